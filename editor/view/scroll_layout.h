#pragma once
// Where the map's two scroll bars go for a window size, and how far they scroll. A window smaller
// than its design shows fewer tiles and lets the map scroll further, so every tile can still be
// brought into view.

namespace dm {

// Tiles the map scrolls in each direction while the window has at least its design size: half of
// the 64, since 32 are in view.
inline constexpr int kFullSizeScroll = 32;

struct ScrollLayout {
    int panel3Left = 0;       // the panel of ScrollBar1, right of the map
    int panel2Top = 0;        // the panel of ScrollBar2, below the map
    int scrollBar1Height = 0; // rows
    int scrollBar1Last = 0;
    int scrollBar2Width = 0; // columns
    int scrollBar2Last = 0;
};

// For the window's outer width and height in pixels.
ScrollLayout scrollLayoutFor(int outerWidth, int outerHeight);

} // namespace dm
