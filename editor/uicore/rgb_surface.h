#pragma once
// An off-screen RGB picture in plain memory. The editor draws the map and the picture strips into
// it; the window shows it through a QImage that shares these bytes (editor/ui/surface_image.h).
// Every drawing operation clips to the surface, so callers may draw partly or wholly outside it.

#include <cstdint>
#include <span>
#include <vector>

namespace dm {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
};

class RgbSurface {
  public:
    RgbSurface() = default;
    RgbSurface(int width, int height, Rgb colour = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Black outside the surface.
    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb colour);
    void fill(Rgb colour);

    // Rectangles are given by their corner pixels, both included.
    void fillRect(int left, int top, int right, int bottom, Rgb colour);
    // The one-pixel ring of the rectangle; the inside keeps its pixels.
    void frameRect(int left, int top, int right, int bottom, Rgb colour);
    // Every pixel on the triangle's three edges or inside them.
    void fillTriangle(Point a, Point b, Point c, Rgb colour);
    // The pixels on the inner side of all three edges (on an edge's line counts as inside) without
    // the drawn outline fillTriangle adds.
    void fillTriangleSides(Point a, Point b, Point c, Rgb colour);

    // Sets the first pixels of row y from words of the words() layout, as many as the row holds;
    // the top byte of each is set to 0xFF. A row outside the surface is left alone.
    void setRowWords(int y, std::span<const std::uint32_t> words);

    // Rows of 32-bit pixels 0xFFRRGGBB in host order, width() words per row: the layout of
    // QImage::Format_RGB32.
    std::span<const std::uint32_t> words() const { return pixels_; }

  private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    void drawLine(Point from, Point to, std::uint32_t word);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace dm
