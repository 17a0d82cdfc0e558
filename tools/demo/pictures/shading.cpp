/*
 * Lights a material per pixel. Central differences of the height field give a normal, which is
 * scored against a fixed upper-left light. Pixels below their 5 × 5 mean darken, and gloss scales
 * a narrow highlight. Glow is added unlit at the end. Neighbour reads go through Grid::at, which
 * wraps, so edges take their slopes from the opposite side.
 */
#include "pictures/shading.h"

#include <cmath>

namespace dm::demo {

namespace {

constexpr double kAmbient = 0.35;
constexpr double kHollowDarkening = 0.12;

struct Vector {
    double x, y, z;
};

Vector normalised(Vector v) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / length, v.y / length, v.z / length};
}

double dot(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Squares five times, giving v to the 32nd power, which keeps the highlight tight.
double power32(double v) {
    for (int i = 0; i < 5; ++i)
        v *= v;
    return v;
}

double neighbourhoodMean(const Field& height, int x, int y) {
    double sum = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            sum += height.at(x + dx, y + dy);
    return sum / 25;
}

} // namespace

RgbField shade(const Material& material) {
    const Vector light = normalised({-1, -1, 1.4});
    const Vector halfway = normalised({light.x, light.y, light.z + 1});
    const int width = material.albedo.width();
    const int height = material.albedo.height();
    RgbField lit(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Field& h = material.height;
            const double slopeX = (h.at(x + 1, y) - h.at(x - 1, y)) / 2;
            const double slopeY = (h.at(x, y + 1) - h.at(x, y - 1)) / 2;
            const Vector normal = normalised({-slopeX, -slopeY, 1});
            // Dividing by light.z makes a flat pixel (normal 0, 0, 1) score exactly 1, so only
            // slopes facing the light go above full brightness.
            const double diffuse = std::fmax(0.0, dot(normal, light)) / light.z;
            // Only negative values darken. Example: a pixel 2 below its neighbourhood gives -0.24,
            // so it keeps 76% of its light.
            const double hollow = (h.at(x, y) - neighbourhoodMean(h, x, y)) * kHollowDarkening;
            const double brightness =
                (kAmbient + (1 - kAmbient) * diffuse) * (1 + std::fmin(hollow, 0.0));
            const double highlight =
                material.gloss.at(x, y) * power32(std::fmax(0.0, dot(normal, halfway)));
            const Rgb sheen{highlight, highlight, highlight};
            lit.at(x, y) = material.albedo.at(x, y) * brightness + sheen + material.glow.at(x, y);
        }
    }
    return lit;
}

} // namespace dm::demo
