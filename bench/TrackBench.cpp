// The generated track, headless: a frame in which both chains replace a segment (destroy and
// create), a minute of play by the lane bot (mean frame), and ten minutes of it against one (the
// process's peak memory at each mark, so what piles up shows).
#include "BenchWorld.h"
#include "game/runner/Controller.h"
#include "game/scenes/GeneratedTrack.h"
#include "game/track/Generation.h"
#include "game/track/LaneBot.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

namespace {

// The assembled world on the generated track (the game's own).
struct TrackWorld : bench_support::BenchWorld {
    TrackWorld() {
        world.loadScene("main");
        world.runFrame();
        generation = world.findComponent<game::Generation>();
    }

    game::Generation* generation = nullptr;
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The runner stands still and is put on the newest obstacle segment before each frame, so both
// chains find their oldest segment behind the threshold and replace it.
void FrameReplacingASegmentOfEachChain(benchmark::State& state) {
    TrackWorld t;
    auto* controller = t.world.findComponent<game::Controller>();
    controller->setEnabled(false);
    engine::Transform& runner = controller->transform();
    std::size_t objects = 0;
    for (auto _ : state) {
        runner.setPosition({0, 0.25f, t.generation->obstracles.back()->position().z});
        t.world.runFrame();
        objects = t.world.objects().size();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(FrameReplacingASegmentOfEachChain)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same standing frame with nothing replaced, for the difference.
void FrameStandingStill(benchmark::State& state) {
    TrackWorld t;
    t.world.findComponent<game::Controller>()->setEnabled(false);
    for (auto _ : state) t.world.runFrame();
}
BENCHMARK(FrameStandingStill)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Plays `seconds` of the run with the lane bot; the mean frame in microseconds.
double play(TrackWorld& t, int seconds) {
    const int frames = seconds * 60;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames && !game::Controller::iDie; ++i) t.world.runFrame();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / frames;
}

void MinuteOfBotPlay(benchmark::State& state) {
    double mean = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TrackWorld t;
        t.world.createObject("Bot").addComponent<game::LaneBotPlayer>();
        state.ResumeTiming();
        mean = play(t, 60);
        if (game::Controller::iDie) state.SkipWithError("the bot died");
    }
    state.counters["mean_frame_us"] = mean;
}
BENCHMARK(MinuteOfBotPlay)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

void TenMinutesOfBotPlayAgainstOne(benchmark::State& state) {
    for (auto _ : state) {
        TrackWorld t;
        t.world.createObject("Bot").addComponent<game::LaneBotPlayer>();
        play(t, 60);
        state.counters["peak_mb_1min"] = peakMegabytes();
        play(t, 540);
        state.counters["peak_mb_10min"] = peakMegabytes();
        state.counters["objects"] = static_cast<double>(t.world.objects().size());
        if (game::Controller::iDie) state.SkipWithError("the bot died");
    }
}
BENCHMARK(TenMinutesOfBotPlayAgainstOne)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
