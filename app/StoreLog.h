#pragma once
// The log the store writes to. The store outlives the world (destroy steps may still write) and
// writes its last lines after it (changes lost at exit), so it can't hold the world's log: while
// the world lives its lines go there (the log file, stderr, a soak's watch for errors), and once
// detached straight to stderr and the log file.
#include "engine/core/Log.h"

#include <filesystem>
#include <optional>

namespace lanerunner {

class StoreLog {
public:
    StoreLog() { log_.setStderr(false); }
    StoreLog(const StoreLog&) = delete;
    StoreLog& operator=(const StoreLog&) = delete;

    // `file`: the log file the world writes, if it could open it.
    engine::Log& attach(engine::Log& world, std::optional<std::filesystem::path> file) {
        file_ = std::move(file);
        forward_ = log_.addSink([&world](engine::LogLevel level, std::string_view text) { world.write(level, text); });
        return log_;
    }
    // Before the world's log goes.
    void detach() {
        if (forward_ < 0) return;
        log_.removeSink(forward_);
        forward_ = -1;
        log_.setStderr(true);
        if (file_) log_.openFile(*file_);
    }

private:
    engine::Log log_;
    std::optional<std::filesystem::path> file_;
    int forward_ = -1;
};

// Detaches the store's log on every way out of the scope it is declared in, after the world's
// (declared later) and before the store's (declared earlier) end.
struct DetachStoreLog {
    StoreLog& log;
    ~DetachStoreLog() { log.detach(); }
};

} // namespace lanerunner
