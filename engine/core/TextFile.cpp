/*
 * Reads a file through POSIX calls in chunks and turns a failed open or read into an exception
 * naming the file and cause.
 */
#include "engine/core/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace engine {

std::string readTextFile(const std::filesystem::path& file) {
    const auto fail = [&file](int error) {
        throw std::runtime_error(file.string() + ": cannot be read: " + std::strerror(error));
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(errno);
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close may overwrite errno.
            const int error = errno; // a folder opens, then refuses to be read (EISDIR)
            ::close(fd);
            fail(error);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

} // namespace engine
