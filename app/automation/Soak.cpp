/*
 * Runs the world for a set span of game time and judges how it held up. runSoak measures each
 * frame and puts its cost either with the scene loads or into FrameCosts, which counts costs by
 * size instead of storing each one; it also samples memory and collects the logged errors.
 * SoakReport then compares these figures with the limits, giving the reasons for a failure or the
 * whole result as JSON. The ad network here answers load requests at once with ads that show
 * nothing.
 */
#include "app/automation/Soak.h"

#include "game/ContentNames.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/AdNetwork.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace lanerunner {

namespace {

// Processor time of the calling thread, not clock time, so time the thread spends waiting does not
// count towards a frame. Only the difference of two readings is of use.
double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The resident set of this process, from /proc/self/status.
double residentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The file gives kilobytes after the label: 204800 kB comes out as 200 MB. Without such a
        // line the result is 0.
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

class LoadedAd : public engine::InterstitialAd {
public:
    std::string responseInfo() const override { return "soak stand-in"; }
    void show() override {}
};

class LoadedAppOpenAd : public engine::AppOpenAd {
public:
    std::string responseInfo() const override { return "soak stand-in"; }
    void setEvents(engine::AppOpenAdEvents) override {}
    void show() override {}
};

class AlwaysLoads : public engine::AdNetwork {
public:
    // Calls done before returning, with no error, so the caller gets its answer during the call
    // itself.
    void loadInterstitial(const std::string&, const engine::AdRequest&, InterstitialDone done) override {
        done(std::make_shared<LoadedAd>(), nullptr);
    }
    void loadAppOpen(const std::string&, const engine::AdRequest&, AppOpenDone done) override {
        done(std::make_shared<LoadedAppOpenAd>(), nullptr);
    }
};

bool sanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

std::string percentText(double fraction) {
    std::ostringstream text;
    text << fraction * 100;
    return text.str();
}

} // namespace

void FrameCosts::add(double milliseconds) {
    // Rounds up, so bucket n holds the costs above n - 1 and up to n steps. Costs above kSteps - 1
    // steps share the last bucket, and a negative cost counts as zero.
    const double steps = std::ceil(std::max(0.0, milliseconds) / kStep);
    counts_[steps < static_cast<double>(kSteps) ? static_cast<std::size_t>(steps) : kSteps] += 1;
    ++count_;
    dearest_ = std::max(dearest_, milliseconds);
}

double FrameCosts::percentile(double fraction) const {
    if (count_ == 0) return 0;
    // Nearest rank: the frames past it are at most the share 1 - fraction of them (rounded down).
    const auto beyond = static_cast<std::uint64_t>(std::floor(static_cast<double>(count_) * (1 - fraction) + 1e-9));
    // With 1000 frames and a fraction of 0.99, 10 frames may lie beyond, so the rank is 990. The
    // min keeps the rank at 1 or more, even for a fraction of 0.
    const std::uint64_t rank = count_ - std::min(beyond, count_ - 1);
    std::uint64_t seen = 0;
    for (std::size_t step = 0; step < kSteps; ++step) {
        seen += counts_[step];
        // A bucket's upper edge can lie above the costs in it, so the dearest frame seen caps the
        // answer. A rank that falls in the last bucket gets that dearest cost itself.
        if (seen >= rank) return std::min(static_cast<double>(step) * kStep, dearest_);
    }
    return dearest_;
}

std::vector<std::string> SoakReport::failures(const SoakLimits& limits) const {
    std::vector<std::string> reasons;
    for (const auto& e : errors) reasons.push_back("error line: " + e);
    // Logged errors fail a run in any build; the time and memory limits can be switched off.
    if (!limits.timingAndMemoryCount) return reasons;
    if (const double high = frameCosts.percentile(limits.framePercentile);
        high > limits.maxPercentileFrameMilliseconds) {
        reasons.push_back(percentText(limits.framePercentile) + "% of the frames took up to " + std::to_string(high) +
                          " ms, more than " + std::to_string(limits.maxPercentileFrameMilliseconds) + " ms");
    }
    if (worstFrameMilliseconds > limits.maxWorstFrameMilliseconds) {
        reasons.push_back("frame " + std::to_string(worstFrame) + " took " + std::to_string(worstFrameMilliseconds) +
                          " ms, more than " + std::to_string(limits.maxWorstFrameMilliseconds) + " ms");
    }
    if (memoryGrowth() > limits.maxMemoryGrowth) {
        reasons.push_back("memory grew from " + std::to_string(settledMemoryMb) + " MB to " +
                          std::to_string(endMemoryMb) + " MB");
    }
    return reasons;
}

nlohmann::json SoakReport::toJson(const SoakLimits& limits) const {
    return {{"gameSeconds", gameSeconds},
            {"frames", frames},
            {"gamesStarted", gamesStarted},
            {"framePercentile", limits.framePercentile * 100},
            {"percentileFrameMs", frameCosts.percentile(limits.framePercentile)},
            {"worstFrameMs", worstFrameMilliseconds},
            {"worstFrame", worstFrame},
            {"worstSceneLoadMs", worstLoadMilliseconds},
            {"settledMemoryMb", settledMemoryMb},
            {"peakMemoryMb", peakMemoryMb},
            {"endMemoryMb", endMemoryMb},
            {"memoryGrowth", memoryGrowth()},
            {"errors", errors},
            {"limitsApplied", limits.timingAndMemoryCount},
            {"passed", failures(limits).empty()}};
}

SoakLimits soakLimitsOfThisBuild() {
    SoakLimits limits;
    // An address sanitizer slows the code and adds memory of its own, so its figures say little
    // about the game.
    limits.timingAndMemoryCount = !sanitized();
    return limits;
}

SoakReport runSoak(engine::World& world, double gameMinutes) {
    engine::LogCapture capture(world.log());
    SoakReport report;
    // A run of 10 game minutes ends at 600 s and settles at 60 s; one of 2 ends at 120 s and
    // settles at 30 s.
    const double end = gameMinutes * 60;
    // Memory settles once the first games have loaded everything they load; a tenth of the run,
    // at least half a game minute, is taken as the start.
    const double settleAt = std::max(30.0, end / 10);
    bool loadedLastFrame = false;
    while (world.time().time() < end) {
        const double before = threadMilliseconds();
        // Taken before the frame, so a changed count afterwards shows that this frame built a
        // scene.
        const std::uint64_t scenes = world.scenesBuilt();
        world.runFrame();
        const double cost = threadMilliseconds() - before;
        ++report.frames;
        // A frame that builds a scene, and the next one, which runs the new scene's start steps, are a
        // loading pause, not play: they are reported apart; so are the startup questions of a first
        // start, whose dialogs are built as they open.
        const bool loaded = world.scenesBuilt() != scenes;
        if (loaded || loadedLastFrame || world.sceneName() == game::Scenes::Startup.name) {
            report.worstLoadMilliseconds = std::max(report.worstLoadMilliseconds, cost);
        } else {
            report.frameCosts.add(cost);
            if (cost > report.worstFrameMilliseconds) {
                report.worstFrameMilliseconds = cost;
                report.worstFrame = report.frames;
            }
        }
        loadedLastFrame = loaded;
        // A game is a run scene built: the bot's presses on the startup questions start none.
        if (loaded && world.sceneName() == game::Scenes::Main.name) ++report.gamesStarted;
        // Sampled every 600 frames and at the last one, so even a short run gets an end figure.
        // The first sample at or after settleAt becomes the settled figure, with 0 meaning not
        // taken yet.
        if (report.frames % 600 == 0 || world.time().time() >= end) {
            const double memory = residentMb();
            report.peakMemoryMb = std::max(report.peakMemoryMb, memory);
            if (report.settledMemoryMb == 0 && world.time().time() >= settleAt) report.settledMemoryMb = memory;
            report.endMemoryMb = memory;
        }
    }
    report.gameSeconds = world.time().time();
    report.errors = capture.errors;
    return report;
}

std::unique_ptr<engine::AdNetwork> soakAdNetwork() { return std::make_unique<AlwaysLoads>(); }

} // namespace lanerunner
