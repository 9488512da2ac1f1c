// One rig of 16 parts animated for a frame: the runner's model playing its run clip, as the
// Animation component does after every frame step (median per frame).
#include "BenchContent.h"
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "game/scenes/RunnerRig.h"

#include <benchmark/benchmark.h>

namespace {

void RunnerRigFrame(benchmark::State& state) {
    engine::World world;
    world.log().setStderr(false);
    engine::SceneObject& runner = world.createObject("Player");
    game::buildRunnerModel(world, runner, {0, 0, 0});
    auto& animation = runner.addComponent<engine::Animation>();
    animation.addClips(bench_support::content().rigs.clips("runner"));
    animation.play("Run");
    animation.state("Run")->speed = 1.75f;
    for (auto _ : state) {
        animation.advance(1.0f / 60);
        benchmark::DoNotOptimize(runner.transform().changeStamp());
    }
}
BENCHMARK(RunnerRigFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
