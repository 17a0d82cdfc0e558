// Figure 2: drawing the map as the window shows it against filling the same surface.

#include "levels/demo_levels.h"
#include "showcase_map.h"
#include "view/map_renderer.h"

#include <benchmark/benchmark.h>

namespace dm::bench {
namespace {

constexpr int kVisibleSide = 384; // the window's map image: 32 × 32 tiles of 12 pixels

void renderVisibleMap(benchmark::State& state) {
    const LevelBlock level = demo::showcaseLevel().level;
    const MapView view = showcaseMapView(12);
    RgbSurface image(kVisibleSide, kVisibleSide);
    for (auto _ : state) {
        renderMap(level, view, image);
        benchmark::DoNotOptimize(image.words().data());
        benchmark::ClobberMemory();
    }
}

void fillVisibleMap(benchmark::State& state) {
    RgbSurface image(kVisibleSide, kVisibleSide);
    for (auto _ : state) {
        image.fill({40, 80, 120});
        benchmark::DoNotOptimize(image.words().data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(renderVisibleMap)->Name("Figure2/renderMap");
BENCHMARK(fillVisibleMap)->Name("Figure2/fill");

} // namespace dm::bench
