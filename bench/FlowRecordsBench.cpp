// Reading the startup flow's records: a chain of nested flows, each holding the next and a dialog,
// which must take time in proportion to its length (the Big-O shown by the benchmark).
#include "game/startup/FlowRecords.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string nestedChain(int length) {
    std::string text = R"({"records": [{"kind": "Dialog_Standard", "name": "D"})";
    for (int i = 0; i < length; ++i) {
        const std::string next = i + 1 < length ? R"(", "F)" + std::to_string(i + 1) + R"(")" : R"(")";
        text +=
            R"(, {"kind": "Flow", "name": "F)" + std::to_string(i) + R"(", "dialogsAndSubFlows": ["D)" + next + "]}";
    }
    return text + "]}";
}

void FlowRecordsNestedChain(benchmark::State& state) {
    const std::string text = nestedChain(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Overture::FlowRecords::parse(text, "chain.json").size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FlowRecordsNestedChain)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
