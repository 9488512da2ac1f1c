#pragma once
// For the whole-program figures: the wall-clock and process CPU time of every presented frame, kept in
// memory while the program runs and written as one "wall cpu loading scale uploaded" line per frame at
// the end (seconds; 1 for a frame that belonged to a scene's loading, 0 for the others; the share of
// the window's size the 3D scene was drawn at; the bytes of pictures and meshes handed to the driver
// in the frame).
// Off unless LANERUNNER_FRAME_LOG names the file. Header-only and free of our other code, so the bare
// reference window uses it too and both programs pay the same for it.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace engine {

class FrameLog {
public:
    explicit FrameLog(int expectedFrames = 0) : path_(std::getenv("LANERUNNER_FRAME_LOG")) {
        if (path_ && expectedFrames > 0) times_.reserve(static_cast<std::size_t>(expectedFrames));
    }
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool enabled() const { return path_ != nullptr; }

    void frameShown(bool loading = false, float scale = 1.0f, unsigned long long uploaded = 0) {
        if (!path_) return;
        times_.push_back({seconds(CLOCK_MONOTONIC), seconds(CLOCK_PROCESS_CPUTIME_ID), loading, scale, uploaded});
    }

    // Returns false when the file cannot be written.
    bool write() const {
        if (!path_) return true;
        std::FILE* file = std::fopen(path_, "w");
        if (!file) return false;
        for (const Times& t : times_) {
            std::fprintf(file, "%.6f %.6f %d %.2f %llu\n", t.wall, t.cpu, t.loading ? 1 : 0,
                         static_cast<double>(t.scale), t.uploaded);
        }
        return std::fclose(file) == 0;
    }

private:
    struct Times {
        double wall;
        double cpu;
        bool loading;
        float scale;
        unsigned long long uploaded;
    };
    static double seconds(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    const char* path_;
    std::vector<Times> times_;
};

} // namespace engine
