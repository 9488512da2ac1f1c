// Reading content at start: every model and picture of content/models (the model library), and one
// of its larger models alone.
#include "engine/render/ModelFile.h"
#include "game/look/ModelLibrary.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::filesystem::path kModels = std::filesystem::path(LANERUNNER_CONTENT_DIR) / "models";

void ModelLibraryLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::ModelLibrary::load(kModels));
}
BENCHMARK(ModelLibraryLoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void ModelFileLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::ModelFile::load(kModels / "runner.glb"));
}
BENCHMARK(ModelFileLoad)->Unit(benchmark::kMicrosecond);

} // namespace
