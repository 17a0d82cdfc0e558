// Figure 10: rebuilding the relief mesh of the whole showcase level against drawing the whole 2D
// map of it as `--render` does (64 × 64 tiles of 12 pixels).

#include "levels/demo_levels.h"
#include "relief/relief_mesh.h"
#include "view/render_command.h"

#include <benchmark/benchmark.h>

namespace dm::bench {
namespace {

void rebuildRelief(benchmark::State& state) {
    const LevelBlock level = demo::showcaseLevel().level;
    ReliefMesh mesh = buildReliefMesh(level);
    for (auto _ : state) {
        rebuildReliefMesh(mesh, level);
        benchmark::DoNotOptimize(mesh.faces.data());
        benchmark::ClobberMemory();
    }
}

void renderWholeMap(benchmark::State& state) {
    const LevelBlock level = demo::showcaseLevel().level;
    for (auto _ : state) {
        RgbSurface picture = renderWholeLevel(level);
        benchmark::DoNotOptimize(picture.words().data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(rebuildRelief)->Name("Figure10/rebuildRelief");
BENCHMARK(renderWholeMap)->Name("Figure10/renderWholeMap");

} // namespace dm::bench
