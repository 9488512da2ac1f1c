#include "engine/storage/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder) {
    const auto file = dataFolder / kFileName;
    // Close-on-exec, so a browser or helper we start does not keep the folder locked after we exit.
    // Not through a link, which would have us create or lock a file wherever it points.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        if (errno == ELOOP) {
            throw std::runtime_error("the lock file " + file.string() +
                                     " is a symbolic link; refusing to follow it: remove the link");
        }
        const int error = errno;
        // Most often the folder itself is what may not be written.
        if (::access(dataFolder.c_str(), W_OK) != 0) {
            throw std::runtime_error("cannot write in the data folder " + dataFolder.string() + ": " +
                                     std::strerror(errno) + "; the game needs it writable to keep progress");
        }
        throw std::runtime_error("cannot open the lock file " + file.string() + ": " + std::strerror(error));
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) {
            throw std::runtime_error("another Lane Runner is already running on the data folder " +
                                     dataFolder.string() + "; close it first (it holds " + file.string() + ")");
        }
        throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(error));
    }
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace engine
