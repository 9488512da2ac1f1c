// Reading and checking the whole content folder, as the program does at start (files in the
// system's file cache after the first round).
#include "game/content/GameContent.h"

#include <benchmark/benchmark.h>

namespace {

void LoadWholeContent(benchmark::State& state) {
    for (auto _ : state) {
        game::GameContent content = game::GameContent::load(LANERUNNER_CONTENT_DIR);
        benchmark::DoNotOptimize(content.segments.all().size());
    }
}
BENCHMARK(LoadWholeContent)->Unit(benchmark::kMillisecond);

} // namespace
