// Figure 3: Check Object List on the hardest level the records allow against the clean demo
// showcase level.

#include "checks/object_check.h"
#include "fixtures/level/worst_case_level.h"
#include "levels/demo_levels.h"

#include <benchmark/benchmark.h>

namespace dm::bench {
namespace {

void checkLevel(benchmark::State& state, const LevelBlock& level) {
    for (auto _ : state) {
        std::vector<ObjectError> errors = checkObjectList(level);
        benchmark::DoNotOptimize(errors.data());
    }
}

void checkWorstCase(benchmark::State& state) {
    checkLevel(state, fixtures::worstCaseCheckLevel());
}

void checkDemoLevel(benchmark::State& state) {
    checkLevel(state, demo::showcaseLevel().level);
}

} // namespace

BENCHMARK(checkWorstCase)->Name("Figure3/checkWorstCase");
BENCHMARK(checkDemoLevel)->Name("Figure3/checkDemoLevel");

} // namespace dm::bench
