/*
 * Draws into an RgbSurface's pixel vector of 0xFFRRGGBB words, one word per pixel and row after
 * row. Every drawing call clips to the surface: rectangles and triangles clamp their bounding box
 * before touching pixels, and lines test each pixel with contains. fillTriangle tests each pixel
 * of its clamped box against the three edges, then draws the outline through drawLine, which takes
 * a colour already packed by toWord.
 */
#include "rgb_surface.h"

#include <algorithm>
#include <cstdlib>

namespace dm {
namespace {

// The top byte is always 0xFF; for example red 1, green 2, blue 3 packs to 0xFF010203.
std::uint32_t toWord(Rgb colour) {
    return 0xFF000000u | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) |
           colour.blue;
}

// Each cast keeps only the low 8 bits of its shift, so the top byte is dropped.
Rgb toRgb(std::uint32_t word) {
    return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word)};
}

// Twice the signed area of (a, b, p): positive on one side of the edge a-b, negative on the
// other, zero on the line through it.
long long edgeSide(Point a, Point b, Point p) {
    // The multiplications are done in long long so that two large coordinate differences do not
    // overflow int when multiplied.
    return static_cast<long long>(b.x - a.x) * (p.y - a.y) -
           static_cast<long long>(b.y - a.y) * (p.x - a.x);
}

} // namespace

// A negative size becomes 0, which gives an empty surface with no pixels.
RgbSurface::RgbSurface(int width, int height, Rgb colour)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              toWord(colour)) {}

Rgb RgbSurface::pixel(int x, int y) const {
    if (!contains(x, y))
        return {};
    return toRgb(pixels_[indexOf(x, y)]);
}

void RgbSurface::setPixel(int x, int y, Rgb colour) {
    if (contains(x, y))
        pixels_[indexOf(x, y)] = toWord(colour);
}

void RgbSurface::fill(Rgb colour) {
    std::fill(pixels_.begin(), pixels_.end(), toWord(colour));
}

// The corners may come in either order, because min and max sort them before clamping. For
// example, left 5 and right -3 on a surface 4 wide give x0 0 and x1 3.
void RgbSurface::fillRect(int left, int top, int right, int bottom, Rgb colour) {
    const int x0 = std::max(std::min(left, right), 0);
    const int x1 = std::min(std::max(left, right), width_ - 1);
    const int y0 = std::max(std::min(top, bottom), 0);
    const int y1 = std::min(std::max(top, bottom), height_ - 1);
    // A rectangle wholly outside the surface leaves x0 > x1 or y0 > y1, and nothing is drawn.
    if (x0 > x1 || y0 > y1)
        return;
    const std::uint32_t word = toWord(colour);
    for (int y = y0; y <= y1; ++y) {
        // The fill end is x1 + 1 because both corner columns are included.
        const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(indexOf(0, y));
        std::fill(row + x0, row + x1 + 1, word);
    }
}

// The frame is four rectangles one pixel thick, and the corner pixels are drawn twice in the same
// colour. When left equals right, the frame is a single line.
void RgbSurface::frameRect(int left, int top, int right, int bottom, Rgb colour) {
    fillRect(left, top, right, top, colour);
    fillRect(left, bottom, right, bottom, colour);
    fillRect(left, top, left, bottom, colour);
    fillRect(right, top, right, bottom, colour);
}

void RgbSurface::fillTriangle(Point a, Point b, Point c, Rgb colour) {
    const std::uint32_t word = toWord(colour);
    const int x0 = std::max(std::min({a.x, b.x, c.x}), 0);
    const int x1 = std::min(std::max({a.x, b.x, c.x}), width_ - 1);
    const int y0 = std::max(std::min({a.y, b.y, c.y}), 0);
    const int y1 = std::min(std::max({a.y, b.y, c.y}), height_ - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Point p{x, y};
            const long long ab = edgeSide(a, b, p);
            const long long bc = edgeSide(b, c, p);
            const long long ca = edgeSide(c, a, p);
            // A pixel is inside when all three side values share a sign or are zero, so either
            // winding order of a, b and c fills. A pixel on an edge's line counts as inside.
            const bool inside = (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
            if (inside)
                pixels_[indexOf(x, y)] = word;
        }
    // The outline, so that thin and degenerate triangles still show their edges.
    drawLine(a, b, word);
    drawLine(b, c, word);
    drawLine(c, a, word);
}

// This is an integer line walk with a running error term, where dy is kept negative. Each step
// moves x, y or both, until the walk lands on `to`. From (0,0) to (3,1): dx is 3, dy is -1 and the
// error starts at 2, so the drawn pixels are (0,0), (1,0), (2,1) and (3,1).
void RgbSurface::drawLine(Point from, Point to, std::uint32_t word) {
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    for (Point p = from;;) {
        // Points off the surface are skipped, but the walk goes on, so the part of the line inside
        // the surface is still drawn.
        if (contains(p.x, p.y))
            pixels_[indexOf(p.x, p.y)] = word;
        if (p.x == to.x && p.y == to.y)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.y += stepY;
        }
    }
}

} // namespace dm
