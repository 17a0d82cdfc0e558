#include "rgb_surface.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace dm {
namespace {

std::uint32_t toWord(Rgb colour) {
    return 0xFF000000u | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) |
           colour.blue;
}

Rgb toRgb(std::uint32_t word) {
    return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word)};
}

// Twice the signed area of (a, b, p): positive on one side of the edge a-b, negative on the
// other, zero on the line through it.
long long edgeSide(Point a, Point b, Point p) {
    return static_cast<long long>(b.x - a.x) * (p.y - a.y) -
           static_cast<long long>(b.y - a.y) * (p.x - a.x);
}

struct Edge {
    Point from;
    Point to;
};

struct Span {
    int first;
    int last;
};

// Rounding towards minus infinity, for a positive divisor.
long long floorDivide(long long a, long long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The pixels x0 … x1 of row y where every edge's side value, times `sign`, is at least 0. Along
// the row each value is linear in x, so each edge keeps a half-line of x and the pixels form one
// span: the same pixels as testing each one.
Span spanOnSide(const std::array<Edge, 3>& edges, int y, int x0, int x1, long long sign) {
    long long first = x0;
    long long last = x1;
    for (const Edge& edge : edges) {
        const long long start = sign * edgeSide(edge.from, edge.to, {x0, y});
        const long long step = -sign * static_cast<long long>(edge.to.y - edge.from.y);
        if (step > 0)
            first = std::max(first, x0 - floorDivide(start, step));
        else if (step < 0)
            last = std::min(last, x0 + floorDivide(start, -step));
        else if (start < 0)
            return {x0, x0 - 1};
    }
    if (first > last)
        return {x0, x0 - 1};
    return {static_cast<int>(first), static_cast<int>(last)};
}

} // namespace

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

void RgbSurface::setRowWords(int y, std::span<const std::uint32_t> words) {
    if (y < 0 || y >= height_)
        return;
    const std::size_t count = std::min(words.size(), static_cast<std::size_t>(width_));
    std::uint32_t* row = pixels_.data() + indexOf(0, y);
    for (std::size_t x = 0; x < count; ++x)
        row[x] = 0xFF000000u | words[x];
}

void RgbSurface::fill(Rgb colour) {
    std::fill(pixels_.begin(), pixels_.end(), toWord(colour));
}

void RgbSurface::fillRect(int left, int top, int right, int bottom, Rgb colour) {
    const int x0 = std::max(std::min(left, right), 0);
    const int x1 = std::min(std::max(left, right), width_ - 1);
    const int y0 = std::max(std::min(top, bottom), 0);
    const int y1 = std::min(std::max(top, bottom), height_ - 1);
    if (x0 > x1 || y0 > y1)
        return;
    const std::uint32_t word = toWord(colour);
    const auto count = static_cast<std::size_t>(x1 - x0 + 1);
    std::uint32_t* row = pixels_.data() + indexOf(x0, y0);
    // Four pixels per store: rows of a tile square are short, too short for a general fill.
    const std::array<std::uint32_t, 4> four{word, word, word, word};
    for (int y = y0; y <= y1; ++y, row += width_) {
        std::size_t x = 0;
        for (; x + 4 <= count; x += 4)
            std::memcpy(row + x, four.data(), sizeof four);
        for (; x < count; ++x)
            row[x] = word;
    }
}

void RgbSurface::frameRect(int left, int top, int right, int bottom, Rgb colour) {
    fillRect(left, top, right, top, colour);
    fillRect(left, bottom, right, bottom, colour);
    fillRect(left, top, left, bottom, colour);
    fillRect(right, top, right, bottom, colour);
}

void RgbSurface::fillTriangle(Point a, Point b, Point c, Rgb colour) {
    fillTriangleSides(a, b, c, colour);
    // The outline, so that thin and degenerate triangles still show their edges.
    const std::uint32_t word = toWord(colour);
    drawLine(a, b, word);
    drawLine(b, c, word);
    drawLine(c, a, word);
}

void RgbSurface::fillTriangleSides(Point a, Point b, Point c, Rgb colour) {
    const std::uint32_t word = toWord(colour);
    const int x0 = std::max(std::min({a.x, b.x, c.x}), 0);
    const int x1 = std::min(std::max({a.x, b.x, c.x}), width_ - 1);
    const int y0 = std::max(std::min({a.y, b.y, c.y}), 0);
    const int y1 = std::min(std::max({a.y, b.y, c.y}), height_ - 1);
    const std::array<Edge, 3> edges{Edge{a, b}, Edge{b, c}, Edge{c, a}};
    for (int y = y0; y <= y1; ++y) {
        for (const long long sign : {1, -1}) {
            const Span span = spanOnSide(edges, y, x0, x1, sign);
            if (span.first <= span.last)
                std::fill_n(pixels_.data() + indexOf(span.first, y), span.last - span.first + 1,
                            word);
        }
    }
}

void RgbSurface::drawLine(Point from, Point to, std::uint32_t word) {
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    for (Point p = from;;) {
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
