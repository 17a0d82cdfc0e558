#pragma once
// The figures the suite reports: each is the time of one benchmark over the time of another,
// measured in the same run, with the goal that ratio must stay within.

#include <array>
#include <string_view>

namespace dm::bench {

struct Figure {
    int number;
    std::string_view what;     // the measured work
    std::string_view measured; // benchmark names
    std::string_view baseline;
    double maxRatio;       // measured time / baseline time must not exceed this
    std::string_view goal; // the goal as people state it
    // A third benchmark reported beside the figure against the same baseline, and what it is.
    std::string_view reference = {};
    std::string_view referenceWhat = {};
};

// Figure 1's goal is a throughput of at least 6 % of memcpy's, i.e. at most 1 / 0.06 the time.
inline constexpr std::array<Figure, 10> kFigures{{
    {1, "decodeAll of a compressed level vs memcpy of its bytes", "Figure1/decodeAll",
     "Figure1/memcpy", 1.0 / 0.06, "throughput >= 6 % of memcpy"},
    {2, "renderMap of the visible map vs a plain fill", "Figure2/renderMap", "Figure2/fill", 4.0,
     "<= 4x"},
    {3, "Check Object List, worst case vs the demo level", "Figure3/checkWorstCase",
     "Figure3/checkDemoLevel", 10.0, "<= 10x"},
    {4, "lexipak /E then /P of a 4 MB pack vs a durable copy of it (processes)",
     "Figure4/extractAndPack", "Figure4/durableCopy", 6.0, "<= 6x"},
    {5, "editor start to first paint of level 0 vs a minimal window", "Figure5/editorFirstPaint",
     "Figure5/windowFirstPaint", 1.3, "<= 1.3x", "Figure5/textWindowFirstPaint",
     "a window with only a menu bar and one label"},
    {6, "renderMap of a 1600 x 1000 area at 48 pixels a tile vs a plain fill",
     "Figure6/renderMap48", "Figure6/fill", 4.0, "<= 4x"},
    {7, "a drag stroke: 64 single-tile redraws vs one whole redraw of the same area",
     "Figure7/strokeTiles", "Figure6/renderMap48", 2.0, "<= 2x"},
    {8, "export of a full level as JSON vs reading the level from its archive",
     "Figure8/exportLevel", "Figure8/readLevelBlocks", 10.0, "<= 10x"},
    {9, "import of that JSON (parse and checks) vs reading the level from its archive",
     "Figure9/importLevel", "Figure8/readLevelBlocks", 10.0, "<= 10x", "Figure9/parseOnly",
     "the JSON library's parse of the text alone"},
    {10, "rebuilding the relief mesh of a whole level vs renderMap of the whole level at 12",
     "Figure10/rebuildRelief", "Figure10/renderWholeMap", 2.0, "<= 2x"},
}};

} // namespace dm::bench
