// Figure 6: drawing a large map area at the largest zoom against filling the same surface. Its
// render is also the baseline of figure 7.

#include "levels/demo_levels.h"
#include "showcase_map.h"
#include "view/map_renderer.h"

#include <benchmark/benchmark.h>

namespace dm::bench {
namespace {

void renderZoomedMap(benchmark::State& state) {
    const LevelBlock level = demo::showcaseLevel().level;
    const MapView view = showcaseMapView(kLargestTileSize);
    RgbSurface image(kLargeAreaWidth, kLargeAreaHeight);
    for (auto _ : state) {
        renderMap(level, view, image);
        benchmark::DoNotOptimize(image.words().data());
        benchmark::ClobberMemory();
    }
}

void fillZoomedMap(benchmark::State& state) {
    RgbSurface image(kLargeAreaWidth, kLargeAreaHeight);
    for (auto _ : state) {
        image.fill({40, 80, 120});
        benchmark::DoNotOptimize(image.words().data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(renderZoomedMap)->Name("Figure6/renderMap48");
BENCHMARK(fillZoomedMap)->Name("Figure6/fill");

} // namespace dm::bench
