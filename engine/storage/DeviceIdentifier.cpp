#include "engine/storage/DeviceIdentifier.h"

#include "engine/storage/AsideName.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace engine {

namespace {

// A machine id is 32 lowercase hex digits; anything else (an empty file, "uninitialized" during
// early boot) is not one, and taking it would bind the data to a value that changes.
bool isIdentifier(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Empty when the file can't be read.
std::string firstLine(const std::filesystem::path& file, int extraFlags = 0) {
    std::string line;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | extraFlags);
    if (fd < 0) return line;
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n > 0) line.assign(buffer, static_cast<std::size_t>(n));
    line = line.substr(0, line.find('\n'));
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

std::string randomIdentifier() {
    std::random_device device; // the kernel's random source on Linux
    static constexpr char digits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) { // 4 words of 4 bytes: 128 bits
        std::uint32_t word = device();
        for (int j = 0; j < 4; ++j, word >>= 8) {
            id += digits[(word >> 4) & 0xf];
            id += digits[word & 0xf];
        }
    }
    return id;
}

// Written to a temporary file, synced, then renamed: a crash leaves either no file or a whole one.
void keepIdentifier(const std::filesystem::path& file, const std::string& id) {
    const auto temporary = file.string() + ".tmp";
    // Not through a link: it would have us overwrite whatever it points to.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    const std::string text = id + "\n";
    const bool written =
        fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        const int cause = written ? errno : error;
        throw std::runtime_error("cannot keep the device identifier in " + file.string() + ": " +
                                 (cause == ELOOP ? temporary + " is a symbolic link; refusing to follow it"
                                                 : std::string(std::strerror(cause))));
    }
}

void moveAsideUnusable(const std::filesystem::path& file, Log& log) {
    const auto aside = unusedAsideName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        throw std::runtime_error("the device identifier file " + file.string() +
                                 " holds no identifier and cannot be moved aside: " + error.message());
    }
    log.error("the device identifier file " + file.string() + " holds no identifier; moved it to " + aside.string() +
              " and made a new one. Saved progress is bound to the old identifier: to use it " +
              "again, start with --device-id and the identifier that file held");
}

} // namespace

std::vector<std::filesystem::path> systemMachineIdFiles() { return {"/etc/machine-id", "/var/lib/dbus/machine-id"}; }

std::string deviceIdentifier(const std::filesystem::path& dataFolder, Log& log,
                             const std::vector<std::filesystem::path>& machineIdFiles) {
    for (const auto& file : machineIdFiles) {
        if (std::string id = firstLine(file); isIdentifier(id)) return id;
    }
    const auto kept = dataFolder / kDeviceIdFileName;
    std::error_code ignored;
    const auto status = std::filesystem::symlink_status(kept, ignored);
    if (std::filesystem::is_symlink(status)) {
        throw std::runtime_error("the device identifier file " + kept.string() +
                                 " is a symbolic link; refusing to follow it: put the file itself there");
    }
    if (std::filesystem::exists(status)) {
        if (std::string id = firstLine(kept, O_NOFOLLOW); isIdentifier(id)) return id;
        moveAsideUnusable(kept, log);
    }
    std::string id = randomIdentifier();
    keepIdentifier(kept, id);
    return id;
}

} // namespace engine
