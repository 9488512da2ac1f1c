// The run scene's simulation, headless: one frame of a run (median per frame), and a whole minute
// of running with the peak memory of the process afterwards; and the run frame drawn offscreen.
#include "BenchWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/runner/Controller.h"
#include "game/scenes/StraightTrack.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>

namespace {

// The assembled world on the run scene's flat floor, where a clear run never ends.
struct RunWorld : bench_support::BenchWorld {
    explicit RunWorld(engine::Window* window = nullptr) : BenchWorld(platform(window)) {}

    static game::GamePlatform platform(engine::Window* window) {
        game::GamePlatform p;
        p.window = window;
        p.track = game::buildStraightTrack;
        return p;
    }
};

// Steps `frame` once an iteration, on a fresh clear run every 50 s of play, before the floor ends.
template <class Frame>
void keepRunning(benchmark::State& state, RunWorld& run, Frame frame) {
    run.startClearRun();
    int frames = 0;
    for (auto _ : state) {
        frame(run.world);
        if (++frames == 3000) {
            state.PauseTiming();
            run.startClearRun();
            frames = 0;
            state.ResumeTiming();
        }
    }
    if (game::Controller::iDie) state.SkipWithError("the runner died");
}

void RunSceneFrame(benchmark::State& state) {
    RunWorld run;
    keepRunning(state, run, [](engine::World& world) { world.runFrame(); });
}
BENCHMARK(RunSceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One drawn frame, waited for; a function of its own so a profiler can count it alone
// (valgrind --tool=callgrind --toggle-collect='*drawnFrame*').
[[gnu::noinline]] void drawnFrame(engine::World& world) {
    world.runFrame();
    glFinish();
}

engine::WindowOptions offscreenPortrait() {
    setenv("LP_NUM_THREADS", "2", 0); // read when the context is made; an explicit setting wins
    engine::WindowOptions options;
    options.offscreen = true;
    return options;
}

void countDrawing(benchmark::State& state, RunWorld& run) {
    const engine::RenderStats& stats = run.game.renderer()->lastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
}

// The run frame drawn by Mesa's software rasteriser at 540x960 with two threads, each frame waited
// for as a window's present does: wall time and the process's CPU time (the rasteriser's threads
// included) per frame, and the renderer's counts of the last one.
void RunSceneDrawnFrame(benchmark::State& state) {
    engine::Window window(offscreenPortrait());
    RunWorld run(&window);
    keepRunning(state, run, drawnFrame);
    countDrawing(state, run);
}
BENCHMARK(RunSceneDrawnFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime()->MeasureProcessCPUTime();

// The game-over screen over the stopped run, drawn the same way: it should cost no more than the run.
// Its argument 0 draws the scene behind the panel every frame instead of the still of it.
void GameOverDrawnFrame(benchmark::State& state) {
    engine::Window window(offscreenPortrait());
    RunWorld run(&window);
    run.game.renderer()->setStills(state.range(0) != 0);
    run.startClearRun();
    game::Controller::Distance = 120; // three stars
    game::Controller::iDie = true;
    for (int i = 0; i < 120; ++i) drawnFrame(run.world); // the panel comes up and settles
    for (auto _ : state) drawnFrame(run.world);
    countDrawing(state, run);
}
BENCHMARK(GameOverDrawnFrame)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// 3600 frames of 1/60 s of running on the clear track. Reports the process's peak resident memory.
void RunSceneOneMinute(benchmark::State& state) {
    for (auto _ : state) {
        RunWorld run;
        run.startClearRun();
        for (int i = 0; i < 3600; ++i) run.world.runFrame();
        if (game::Controller::iDie) state.SkipWithError("the runner died");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(RunSceneOneMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
