#pragma once
// One running program per data folder: an advisory lock (flock) on a file in the folder, held for
// the lock object's lifetime and released by the kernel when the process ends, even when killed.
#include <filesystem>

namespace engine {

class InstanceLock {
public:
    // Throws std::runtime_error with one line naming the folder when another process holds the
    // lock, or when the lock file can't be opened.
    explicit InstanceLock(const std::filesystem::path& dataFolder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    static constexpr const char* kFileName = "lanerunner.lock";

private:
    [[maybe_unused]] int fd_ = -1; // the browser's lock is the page's
};

} // namespace engine
