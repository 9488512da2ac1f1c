// Reading content at start: the whole content folder as the program reads it beside the settings,
// every model and picture of content/models (the model library), and one of its larger models
// alone (files in the system's file cache after the first round).
#include "engine/render/ModelFile.h"
#include "game/content/GameContent.h"
#include "game/look/ModelLibrary.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::filesystem::path kModels = std::filesystem::path(LANERUNNER_CONTENT_DIR) / "models";

void LoadWholeContent(benchmark::State& state) {
    for (auto _ : state) {
        game::GameContent content = game::GameContent::load(LANERUNNER_CONTENT_DIR);
        benchmark::DoNotOptimize(content.segments.all().size());
    }
}
BENCHMARK(LoadWholeContent)->Unit(benchmark::kMillisecond);

void ModelLibraryLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::ModelLibrary::load(kModels));
}
BENCHMARK(ModelLibraryLoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void ModelFileLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::ModelFile::load(kModels / "runner.glb"));
}
BENCHMARK(ModelFileLoad)->Unit(benchmark::kMicrosecond);

} // namespace
