/*
 * Paints the editor's two start pictures in code. An aged-parchment background comes from noise,
 * then ink is drawn over it: a tiny bitmap font, a compass rose of filled triangles, and a fixed
 * dungeon plan on a grid of 12-pixel cells. Both public painters start from parchment and draw
 * their layers in order, so later layers cover earlier ones. fillRect and fillTriangle skip pixels
 * outside the picture. drawCompass and the strip frames write through RgbField::at instead, which
 * wraps coordinates.
 */
#include "pictures/start_pictures.h"

#include "pictures/noise.h"
#include "random.h"

#include <array>
#include <cmath>
#include <string_view>

namespace dm::demo {

namespace {

const Rgb kParchment = rgb255(226, 204, 156);
const Rgb kInk = rgb255(62, 42, 26);
const Rgb kRedInk = rgb255(150, 44, 30);
constexpr int kCell = 12; // the map's tile size, so the drawn grid matches the editor's
// 384 / 12 = 32 cells per side.
constexpr int kCells = kMapPictureSize / kCell;

// A 5 × 7 pixel font for the letters the pictures use.
struct Glyph {
    char letter;
    std::array<std::string_view, 7> rows;
};

constexpr std::array<Glyph, 13> kFont = {{
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
}};

const Glyph& glyphOf(char letter) {
    for (const Glyph& glyph : kFont)
        if (glyph.letter == letter)
            return glyph;
    // Any character not in the font, lowercase included, falls back to the last entry, the blank
    // space.
    return kFont.back();
}

// Clips to the picture instead of wrapping, so a shape near one edge is cut off rather than
// reappearing at the opposite edge.
void fillRect(RgbField& picture, int left, int top, int width, int height, Rgb colour) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (x >= 0 && y >= 0 && x < picture.width() && y < picture.height())
                picture.at(x, y) = colour;
}

int textWidth(std::string_view text, int scale) {
    // Each glyph takes five columns plus a one-column gap, and the trailing gap is dropped.
    // Example: 'DELVEMARK' at scale 5 is 9 × 30 − 5 = 265 pixels wide.
    return static_cast<int>(text.size()) * 6 * scale - scale;
}

void drawText(RgbField& picture, std::string_view text, int left, int top, int scale, Rgb colour) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph& glyph = glyphOf(text[i]);
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 5; ++column)
                if (glyph.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] ==
                    '#')
                    fillRect(picture, left + (static_cast<int>(i) * 6 + column) * scale,
                             top + row * scale, scale, scale, colour);
    }
}

void drawCentredText(RgbField& picture, std::string_view text, int top, int scale, Rgb colour) {
    // Example: 'DELVEMARK' at scale 5 on the 384-wide map starts at (384 − 265) / 2 = 59.
    const int left = (picture.width() - textWidth(text, scale)) / 2;
    // A drop shadow is drawn first, offset down and right by scale / 2 + 1 (3 pixels at scale 5, 2
    // at scale 2) and faded 40% toward parchment. Drawing the text second keeps it on top.
    drawText(picture, text, left + scale / 2 + 1, top + scale / 2 + 1, scale,
             colour * 0.6 + kParchment * 0.4);
    drawText(picture, text, left, top, scale, colour);
}

// Aged paper: mottled, stained, darker towards the edges.
RgbField parchment(int width, int height, std::uint32_t seed) {
    RgbField picture(width, height);
    const int period = std::max(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double blotch = fractalNoise(x, y, period, 6, 4, seed);
            const double fibre = valueNoise(x, y, period, period / 2, seed + 1);
            // Distance in pixels to the nearest border, 0 on the outermost ring.
            const double edge =
                std::fmin(std::fmin(x, width - 1 - x), std::fmin(y, height - 1 - y));
            // With its edges reversed, this smoothstep gives burn 1 at the border and 0 once edge
            // + 16 × blotch reaches 24. The noise term shifts that boundary, so the browned margin
            // is ragged. The colour moves at most 60% toward brown.
            const double burn = smoothstep(24, 0, edge + blotch * 16);
            Rgb colour = kParchment * (0.92 + 0.16 * blotch + 0.05 * fibre);
            colour = mix(colour, rgb255(150, 100, 50), burn * 0.6);
            picture.at(x, y) = colour;
        }
    }
    return picture;
}

void fillTriangle(RgbField& picture, double ax, double ay, double bx, double by, double cx,
                  double cy, Rgb colour) {
    // Bounding box of the three corners; each pixel is then tested at its centre (x + 0.5, y +
    // 0.5).
    const int minX = static_cast<int>(std::floor(std::fmin(ax, std::fmin(bx, cx))));
    const int maxX = static_cast<int>(std::ceil(std::fmax(ax, std::fmax(bx, cx))));
    const int minY = static_cast<int>(std::floor(std::fmin(ay, std::fmin(by, cy))));
    const int maxY = static_cast<int>(std::ceil(std::fmax(ay, std::fmax(by, cy))));
    const auto side = [](double x0, double y0, double x1, double y1, double px, double py) {
        return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
    };
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double d0 = side(ax, ay, bx, by, px, py);
            const double d1 = side(bx, by, cx, cy, px, py);
            const double d2 = side(cx, cy, ax, ay, px, py);
            // A centre is inside when it lies on the same side of all three edges, whichever way
            // round the corners are given. Points exactly on an edge count as inside.
            const bool inside = (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
            if (inside && x >= 0 && y >= 0 && x < picture.width() && y < picture.height())
                picture.at(x, y) = colour;
        }
    }
}

void drawCompass(RgbField& picture, double cx, double cy, double radius, bool markNorth) {
    for (int y = static_cast<int>(cy - radius - 4); y <= static_cast<int>(cy + radius + 4); ++y) {
        for (int x = static_cast<int>(cx - radius - 4); x <= static_cast<int>(cx + radius + 4);
             ++x) {
            const double d =
                std::sqrt((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy));
            // Two thin rings: one of half-width 1 at 0.7 × radius and one of half-width 0.6 at
            // 0.75 × radius. The scan box reaches 4 pixels past the radius.
            if (std::fabs(d - radius * 0.7) < 1.0 || std::fabs(d - radius * 0.75) < 0.6)
                picture.at(x, y) = kInk;
        }
    }
    for (int point = 0; point < 8; ++point) {
        const double turns = point / 8.0;
        // Even points are full length and drawn in red ink; odd points reach 0.55 × radius and use
        // dark ink.
        const double length = point % 2 == 0 ? radius : radius * 0.55;
        const double tipX = cx + wave(turns) * length;
        const double tipY = cy - wave(turns + 0.25) * length;
        // Each point is split along its centre-to-tip line, with base corners 0.16 × radius to
        // either side. The left triangle takes the point's ink, and the right one ends up as
        // parchment tinted 25% toward it.
        const double width = radius * 0.16;
        const double leftX = cx + wave(turns - 0.25) * width;
        const double leftY = cy - wave(turns) * width;
        const double rightX = cx + wave(turns + 0.25) * width;
        const double rightY = cy - wave(turns + 0.5) * width;
        const Rgb shade = point % 2 == 0 ? kRedInk : kInk;
        fillTriangle(picture, cx, cy, tipX, tipY, leftX, leftY, shade);
        fillTriangle(picture, cx, cy, tipX, tipY, rightX, rightY, kParchment * 0.95);
        fillTriangle(picture, cx, cy, tipX, tipY, rightX, rightY, mix(kParchment, shade, 0.25));
    }
    // At scale 2 a glyph is 10 pixels wide, so −5 centres the N on cx. It sits 20 pixels above the
    // rose's outer radius.
    if (markNorth)
        drawText(picture, "N", static_cast<int>(cx) - 5, static_cast<int>(cy - radius) - 20, 2,
                 kInk);
}

struct Room {
    int left, top, width, height;
};

// Rooms joined by corridors, carved into a grid of open cells.
std::array<std::array<bool, kCells>, kCells> carveDungeon() {
    std::array<std::array<bool, kCells>, kCells> open{};
    static constexpr Room kRooms[] = {{3, 9, 6, 5},   {13, 8, 5, 4},  {22, 10, 6, 6}, {4, 19, 5, 7},
                                      {13, 17, 7, 5}, {12, 25, 4, 4}, {20, 21, 4, 3}};
    // Marks every room cell open. The farthest room cell is column 27, row 28, inside the 32 × 32
    // grid.
    for (const Room& room : kRooms)
        for (int y = room.top; y < room.top + room.height; ++y)
            for (int x = room.left; x < room.left + room.width; ++x)
                open[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
    const auto centre = [](const Room& room) {
        return std::pair{room.left + room.width / 2, room.top + room.height / 2};
    };
    // Joins each room to the next in list order with an L-shaped corridor: along the start row to
    // the target column, then along that column to the target row. Example: centre (6, 11) to (15,
    // 10) opens row 11 from x 6 to 14, then (15, 11). The target centre is not set by the loops
    // but already lies in its room.
    for (std::size_t i = 0; i + 1 < std::size(kRooms); ++i) {
        auto [x, y] = centre(kRooms[i]);
        const auto [toX, toY] = centre(kRooms[i + 1]);
        while (x != toX) {
            open[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
            x += x < toX ? 1 : -1;
        }
        while (y != toY) {
            open[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
            y += y < toY ? 1 : -1;
        }
    }
    return open;
}

void drawDungeon(RgbField& picture) {
    const auto open = carveDungeon();
    const auto isOpen = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kCells && y < kCells &&
               open[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    for (int cellY = 0; cellY < kCells; ++cellY) {
        for (int cellX = 0; cellX < kCells; ++cellX) {
            // True when the cell or any of its eight neighbours is open; only such closed cells
            // get hatched.
            bool nearOpen = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nearOpen = nearOpen || isOpen(cellX + dx, cellY + dy);
            for (int y = 0; y < kCell; ++y) {
                for (int x = 0; x < kCell; ++x) {
                    const int px = cellX * kCell + x;
                    const int py = cellY * kCell + y;
                    Rgb& pixel = picture.at(px, py);
                    if (isOpen(cellX, cellY)) {
                        // Open floor is lightened 60% toward pale paper. Inking every other pixel
                        // of each cell's top row and left column draws a faint dotted 12-pixel
                        // grid.
                        pixel = mix(pixel, rgb255(246, 232, 196), 0.6);
                        if ((x == 0 || y == 0) && (px + py) % 2 == 0)
                            pixel = mix(pixel, kInk, 0.25);
                    } else if (nearOpen && (px + py) % 5 == 0) {
                        pixel = mix(pixel, kInk, 0.55);
                    }
                }
            }
            if (!isOpen(cellX, cellY))
                continue;
            const int left = cellX * kCell;
            const int top = cellY * kCell;
            // A 2-pixel ink wall is drawn on each side whose neighbour is closed. It is centred on
            // the cell border and runs one pixel past each corner, so walls meet without gaps.
            if (!isOpen(cellX - 1, cellY))
                fillRect(picture, left - 1, top - 1, 2, kCell + 2, kInk);
            if (!isOpen(cellX + 1, cellY))
                fillRect(picture, left + kCell - 1, top - 1, 2, kCell + 2, kInk);
            if (!isOpen(cellX, cellY - 1))
                fillRect(picture, left - 1, top - 1, kCell + 2, 2, kInk);
            if (!isOpen(cellX, cellY + 1))
                fillRect(picture, left - 1, top + kCell - 1, kCell + 2, 2, kInk);
        }
    }
    // A red cross where the treasure lies.
    for (int i = -4; i <= 4; ++i) {
        // Two diagonals of 2 × 2 squares through a point 6 pixels into cell (25, 13), which lies
        // inside the third room. They form an X about 10 pixels across.
        fillRect(picture, 25 * kCell + 6 + i, 13 * kCell + 6 + i, 2, 2, kRedInk);
        fillRect(picture, 25 * kCell + 6 + i, 13 * kCell + 6 - i, 2, 2, kRedInk);
    }
}

} // namespace

RgbField paintMapPicture() {
    // Layers go parchment, dungeon, titles, then compass, each covering what lies beneath. The
    // compass at (326, 330) with radius 34 keeps its scan box, 288 … 368, inside the 384-pixel
    // map.
    RgbField picture = parchment(kMapPictureSize, kMapPictureSize, 701);
    drawDungeon(picture);
    drawCentredText(picture, "DELVEMARK", 22, 5, kInk);
    drawCentredText(picture, "LEVEL EDITOR", 70, 2, kRedInk);
    drawCompass(picture, 326, 330, 34, true);
    return picture;
}

RgbField paintStripPicture() {
    RgbField picture = parchment(kStripWidth, kStripHeight, 702);
    // The strip is four 64 × 64 frames stacked vertically (256 / 64); frame f starts at row 64 ×
    // f.
    for (int frame = 0; frame < 4; ++frame) {
        const int top = frame * kStripWidth;
        for (int i = 4; i < kStripWidth - 4; ++i) {
            // Draws a one-pixel square outline inset from the frame's sides, along rows and
            // columns 4 and 59.
            for (const int edge : {4, kStripWidth - 5}) {
                picture.at(i, top + edge) = kInk;
                picture.at(edge, top + i) = kInk;
            }
        }
        // Radius 22 plus the 4-pixel margin reaches 26 pixels from the centre, so the compass
        // stays inside its 64-pixel frame.
        drawCompass(picture, kStripWidth / 2.0, top + kStripWidth / 2.0, 22, false);
    }
    return picture;
}

} // namespace dm::demo
