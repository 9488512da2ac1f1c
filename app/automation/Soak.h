#pragma once
// A soak run: the bot plays headless for a number of game minutes, restarting after every game
// over, while each frame's cost, the process's memory and the log's error lines are watched.
// It fails on any error line, on memory that grows more than 10% past what the first games settle
// at, or on frames that cost more than 1 ms of the main thread's processor time beyond one in ten
// thousand (the 99.99th percentile), or on any one frame that costs more than a whole 60 Hz frame.
// Processor time, not wall time, so other programs on the machine do not stretch it; but a busy
// machine still makes a few frames dearer (caches, page faults, clock rates), which is why single
// frames are judged by the percentile and the worst one is reported. Frames that build a scene (the
// menu at start, each restart) are loading pauses: their worst is reported, not limited. Builds
// with the address sanitizer keep freed memory aside and run several times slower: there only the
// error lines count, and the figures are reported.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>

namespace engine {
class AdNetwork;
class World;
} // namespace engine

namespace lanerunner {

struct SoakLimits {
    double framePercentile = 0.9999;                // the share of frames held to the next limit
    double maxPercentileFrameMilliseconds = 1.0;    // what that share of frames may cost at most
    double maxWorstFrameMilliseconds = 1000.0 / 60; // what any one frame may cost
    double maxMemoryGrowth = 0.10;
    bool timingAndMemoryCount = true; // false in sanitizer builds
};

// The frames' costs counted in steps of 10 microseconds up to 100 ms (one count above), so that a
// percentile of millions of frames takes a fixed amount of memory and no sorting.
class FrameCosts {
public:
    void add(double milliseconds);
    std::uint64_t count() const { return count_; }
    // The cost that the share `fraction` of the frames stays within (nearest rank, rounded up to
    // its step and never past the dearest frame); 0 without frames.
    double percentile(double fraction) const;

private:
    static constexpr double kStep = 0.01; // milliseconds
    static constexpr std::size_t kSteps = 10'000;
    std::array<std::uint64_t, kSteps + 1> counts_{}; // the last: above kSteps * kStep
    std::uint64_t count_ = 0;
    double dearest_ = 0;
};

struct SoakReport {
    double gameSeconds = 0;
    std::uint64_t frames = 0;
    int gamesStarted = 0;  // run scenes built: games played, the startup questions not counted
    FrameCosts frameCosts; // the frames of play, scene builds left out
    double worstFrameMilliseconds = 0;
    std::uint64_t worstFrame = 0;     // its number, from 1
    double worstLoadMilliseconds = 0; // frames that build a scene (start, restart) are apart
    double settledMemoryMb = 0;       // after the first games
    double peakMemoryMb = 0;
    double endMemoryMb = 0;
    std::vector<std::string> errors;

    double memoryGrowth() const { return settledMemoryMb > 0 ? endMemoryMb / settledMemoryMb - 1 : 0; }
    // The reasons it failed (empty: it passed).
    std::vector<std::string> failures(const SoakLimits& limits) const;
    nlohmann::json toJson(const SoakLimits& limits) const;
};

SoakLimits soakLimitsOfThisBuild();

// Runs `world` (the game on its menu, the bot on) until `gameMinutes` of game time have passed.
SoakReport runSoak(engine::World& world, double gameMinutes);

// An ad network whose interstitials always load (and show nothing): a build without a network
// logs an error for every game over, which a soak must not count.
std::unique_ptr<engine::AdNetwork> soakAdNetwork();

} // namespace lanerunner
