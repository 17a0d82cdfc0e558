// Figure 7: a drag stroke of the Terrain mode redraws only the tiles it paints. Its 64 single-tile
// redraws are measured against one redraw of the whole area, figure 6's render.

#include "levels/demo_levels.h"
#include "showcase_map.h"
#include "surface/terrain_stroke.h"
#include "view/map_renderer.h"
#include "view/terrain_edits.h"

#include <benchmark/benchmark.h>

namespace dm::bench {
namespace {

constexpr std::size_t kStrokeLength = 64;

// The first 64 tiles a stroke over the visible part of the map paints, each the single tile of
// one redraw, as the pointer enters it.
std::vector<std::vector<Point>> strokeRedraws(const LevelBlock& level) {
    const Point press{2, 62};
    TerrainStroke stroke(level, press, false);
    std::vector<std::vector<Point>> redraws{{press}};
    for (const Point corner : {Point{30, 50}, Point{4, 46}})
        for (const Point tile : stroke.moveTo(corner))
            redraws.push_back({tile});
    redraws.resize(kStrokeLength);
    return redraws;
}

void redrawStrokeTiles(benchmark::State& state) {
    LevelBlock level = demo::showcaseLevel().level;
    const MapView view = showcaseMapView(kLargestTileSize);
    const std::vector<std::vector<Point>> redraws = strokeRedraws(level);
    for (const std::vector<Point>& tiles : redraws)
        setRamp(level, tiles.front(), 1);
    RgbSurface image(kLargeAreaWidth, kLargeAreaHeight);
    renderMap(level, view, image);
    for (auto _ : state) {
        for (const std::vector<Point>& tiles : redraws)
            renderMapTiles(level, view, image, tiles);
        benchmark::DoNotOptimize(image.words().data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(redrawStrokeTiles)->Name("Figure7/strokeTiles");

} // namespace dm::bench
