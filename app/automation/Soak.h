#pragma once
// A soak run: the bot plays headless for a number of game minutes, restarting after every game
// over, while each frame's cost, the process's memory and the log's error lines are watched.
// It fails on any error line, on memory that grows more than 10% past what the first games settle
// at, or on a frame that costs more than 1 ms of the main thread's processor time (processor time,
// not wall time, so other programs on the machine do not make it fail). Frames that build a scene
// (the menu at start, each restart) are loading pauses: their worst is reported, not limited. Builds with the address
// sanitizer keep freed memory aside and run several times slower: there only the error lines
// count, and the figures are reported.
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
    double maxFrameMilliseconds = 1.0;
    double maxMemoryGrowth = 0.10;
    bool timingAndMemoryCount = true; // false in sanitizer builds
};

struct SoakReport {
    double gameSeconds = 0;
    std::uint64_t frames = 0;
    int gamesStarted = 0;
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
