#pragma once
// Floating-point pictures for painting: a scalar field and a colour field over a grid whose
// coordinates wrap around, so everything drawn near one edge continues at the other.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace dm::demo {

// The side of a texture in pixels, and the period over which painted patterns repeat.
inline constexpr int kPictureSize = 64;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator-(Rgb a, Rgb b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b};
}
inline Rgb operator*(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
inline Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}

// A colour from 0 … 255 components.
constexpr Rgb rgb255(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

inline double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
// A component of 0 … 1 as a byte of 0 … 255, rounded to the nearest.
inline std::uint8_t toByte(double component) {
    return static_cast<std::uint8_t>(clamp01(component) * 255 + 0.5);
}
inline double mix(double a, double b, double t) {
    return a + (b - a) * t;
}
inline Rgb mix(Rgb a, Rgb b, double t) {
    return a + (b - a) * t;
}
inline double smoothstep(double edge0, double edge1, double v) {
    const double t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

inline int wrapIndex(int v, int size) {
    const int m = v % size;
    return m < 0 ? m + size : m;
}

template <typename T> class Grid {
  public:
    Grid(int width, int height, T fill = T{})
        : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }

    T& at(int x, int y) { return cells_[index(x, y)]; }
    const T& at(int x, int y) const { return cells_[index(x, y)]; }

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(wrapIndex(y, height_) * width_ + wrapIndex(x, width_));
    }

    int width_;
    int height_;
    std::vector<T> cells_;
};

using Field = Grid<double>;
using RgbField = Grid<Rgb>;

// What a painter produces: a colour, a height for the lighting, a glow that lighting does not
// dim, and a gloss that adds a highlight.
struct Material {
    Material(int columns, int rows)
        : albedo(columns, rows), height(columns, rows), glow(columns, rows), gloss(columns, rows) {}

    RgbField albedo;
    Field height;
    RgbField glow;
    Field gloss;
};

} // namespace dm::demo
