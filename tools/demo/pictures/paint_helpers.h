#pragma once
// Touches shared by several painters: moss in the hollows, cracks, round bumps and strokes.

#include "pictures/raster.h"
#include "random.h"

#include <cstdint>

namespace dm::demo {

// Calls paint(x, y) for every pixel of the material, row after row.
template <typename PixelFunction>
void forEachPixel(const Material& material, PixelFunction&& paint) {
    for (int y = 0; y < material.albedo.height(); ++y)
        for (int x = 0; x < material.albedo.width(); ++x)
            paint(x, y);
}

// Distance between two points.
double distance(double ax, double ay, double bx, double by);

// Mottling in [−1, 1] at a scale of `cells` across a 64-pixel period.
double mottle(double x, double y, int cells, std::uint32_t seed);

// Grows moss of `colour` over the lower parts of the surface; `amount` 0 … 1.
void growMoss(Material& material, double amount, Rgb colour, std::uint32_t seed);

// A hairline crack wandering `steps` pixels from (x, y).
void carveCrack(Material& material, Random& random, double x, double y, int steps);

// A round bump (or dent, for a negative `rise`) of `radius` pixels, coloured `colour`.
void stampDome(Material& material, double cx, double cy, double radius, double rise, Rgb colour);

// A straight stroke of `width` pixels from (x0, y0) to (x1, y1) that rises by `rise`, rounded
// across its width like a rod.
void drawRod(Material& material, double x0, double y0, double x1, double y1, double width,
             double rise, Rgb colour);

// A leaf: an ellipse of radii (along, across) turned by `turns`, domed on top of `base`, with a
// darker midrib.
void stampLeaf(Material& material, double cx, double cy, double along, double across, double turns,
               double base, Rgb colour);

} // namespace dm::demo
