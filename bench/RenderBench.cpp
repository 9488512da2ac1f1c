// Frames per second of the demo scene (a few hundred objects on the curving, fogged track) drawn by
// Mesa's software rasteriser at 1280x720 with two threads, as on a modest machine without a GPU.
// items_per_second is frames per second (wall clock); the goal is at least 120.
#include "app/DemoScene.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

namespace {

void drawDemoScene(benchmark::State& state, int width, int height) {
    setenv("LP_NUM_THREADS", "2", 0); // read when the context is made; an explicit setting wins
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    engine::Window window(options);
    auto world = std::make_unique<engine::World>();
    world->addSystem<engine::Display>();
    auto& renderer =
        world->addSystem<engine::Renderer>(window, std::filesystem::path(LANERUNNER_CONTENT_DIR) / "shaders");
    lanerunner::DemoScene scene;
    world->batch([&] { scene = lanerunner::buildDemoScene(*world); });
    world->runFrame(); // shaders compile and meshes upload on the first frame
    glFinish();

    // Frames go in runs of ten, each handed over as a window's present would (a flush, so the
    // rasteriser threads draw one frame while the next is prepared); a run counts once all of it
    // is drawn.
    constexpr int kFramesPerRun = 10;
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerRun; ++i) {
            world->runFrame();
            glFlush();
        }
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerRun);
    state.counters["draw_calls"] = renderer.lastFrameStats().drawCalls;
    state.counters["objects"] = scene.objectCount;
    state.counters["triangles"] = static_cast<double>(renderer.lastFrameStats().triangles);
    world.reset();
}

void BM_DemoSceneFrame1280x720(benchmark::State& state) { drawDemoScene(state, 1280, 720); }
BENCHMARK(BM_DemoSceneFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_DemoSceneFramePortrait540x960(benchmark::State& state) { drawDemoScene(state, 540, 960); }
BENCHMARK(BM_DemoSceneFramePortrait540x960)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace
