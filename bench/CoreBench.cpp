// Frame-step dispatch and template copies: the per-frame fixed costs of the engine core.
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace {

// Does next to nothing per frame, so the timings show the engine's own work rather than the
// component's.
struct Ticker : engine::Component {
    int ticks = 0;
    void onFrame() override { ++ticks; }
};

// 5000 components on 1000 objects; reported per component.
void FrameDispatch(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) {
        auto& object = world.createObject("o");
        for (int c = 0; c < 5; ++c) object.addComponent<Ticker>();
    }
    // The first frame after creation runs before the timed loop, which keeps any one-time start
    // work out of the figure.
    world.runFrame();
    for (auto _ : state) world.runFrame();
    state.SetItemsProcessed(state.iterations() * 5000);
    // An inverted rate is seconds divided by count: a frame of 100 us gives 0.0001 / 5000, or 20
    // ns. Both 5000s must follow the loops above, 1000 * 5.
    state.counters["ns_per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * 5000,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameDispatch)->Unit(benchmark::kMicrosecond);

void TemplateCopyAndDestroy(benchmark::State& state) {
    engine::World world;
    world.defineTemplate("Segment", [](engine::SceneObject& root) {
        for (int i = 0; i < 29; ++i) {
            auto& part = root.world().createObject("part", &root);
            // Even i comes first, so the 29 parts are 15 Obstracles and 14 Coin.
            part.setTag(i % 2 ? "Coin" : "Obstracles");
            part.addComponent<Ticker>();
        }
    });
    for (auto _ : state) {
        engine::SceneObject* copy = world.instantiate("Segment", {0, 0, -95000});
        world.destroy(*copy);
        // Timed too, so each iteration's figure covers the copy, its destruction and a whole
        // frame.
        world.runFrame();
    }
}
BENCHMARK(TemplateCopyAndDestroy)->Unit(benchmark::kMicrosecond);

} // namespace
