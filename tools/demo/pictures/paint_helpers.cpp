/*
 * Shared painting steps used by several painter files: distance, signed mottling, moss, cracks,
 * and three stampers (domes, rods and leaves). They all write straight into a Material's planes.
 * The stampers combine height differently: stampDome adds, drawRod keeps the maximum and stampLeaf
 * overwrites. Call order therefore decides which shape ends up on top.
 */
#include "pictures/paint_helpers.h"

#include "pictures/noise.h"

#include <cmath>

namespace dm::demo {

double distance(double ax, double ay, double bx, double by) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

double mottle(double x, double y, int cells, std::uint32_t seed) {
    // Maps the fractal noise from [0, 1) to [−1, 1). The period is fixed at 64 pixels.
    return fractalNoise(x, y, 64, cells, 3, seed) * 2 - 1;
}

void growMoss(Material& material, double amount, Rgb colour, std::uint32_t seed) {
    if (amount <= 0)
        return;
    const int width = material.albedo.width();
    const int height = material.albedo.height();
    double lowest = 1e30;
    double highest = -1e30;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            lowest = std::fmin(lowest, material.height.at(x, y));
            highest = std::fmax(highest, material.height.at(x, y));
        }
    // The floor on the range avoids dividing by zero. On a perfectly flat surface `low` is 1
    // everywhere.
    const double range = std::fmax(highest - lowest, 1e-6);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double low = 1 - (material.height.at(x, y) - lowest) / range;
            const double patch = fractalNoise(x, y, 64, 4, 3, seed);
            const double fine = valueNoise(x, y, 64, 32, seed + 5);
            const double cover =
                smoothstep(0.8, 1.0, patch * 0.7 + low * 0.5 + amount * 0.5 - 0.3 + fine * 0.25);
            if (cover <= 0)
                continue;
            const Rgb tuft = colour * (0.7 + 0.6 * fine);
            material.albedo.at(x, y) = mix(material.albedo.at(x, y), tuft, cover);
            material.height.at(x, y) += cover * (0.6 + fine);
            // Moss takes away gloss in proportion to its cover.
            material.gloss.at(x, y) *= 1 - cover;
        }
    }
}

void carveCrack(Material& material, Random& random, double x, double y, int steps) {
    // The heading is in turns. Each step nudges it by up to ±0.08 turn, and the position moves one
    // pixel along it, using wave as cosine and sine.
    double heading = random.between(0.0, 1.0);
    for (int i = 0; i < steps; ++i) {
        const int px = static_cast<int>(std::floor(x));
        const int py = static_cast<int>(std::floor(y));
        // A pixel the crack crosses twice is lowered and darkened twice.
        material.height.at(px, py) -= 1.2;
        material.albedo.at(px, py) = material.albedo.at(px, py) * 0.45;
        heading += random.between(-0.08, 0.08);
        x += wave(heading + 0.25);
        y += wave(heading);
    }
}

namespace {

// Calls visit(px, py, ox, oy) for every pixel within `reach` pixels (and one more) of (cx, cy),
// with the offset (ox, oy) of the pixel's centre from that point.
template <typename Visit> void forEachPixelNear(double cx, double cy, double reach, Visit visit) {
    // For reach 2.2 this gives steps 4: a 9 × 9 block that surely covers every pixel whose centre
    // lies within the radius.
    const int steps = static_cast<int>(std::ceil(reach)) + 1;
    for (int dy = -steps; dy <= steps; ++dy)
        for (int dx = -steps; dx <= steps; ++dx) {
            const int px = static_cast<int>(std::floor(cx)) + dx;
            const int py = static_cast<int>(std::floor(cy)) + dy;
            visit(px, py, px + 0.5 - cx, py + 0.5 - cy);
        }
}

} // namespace

void stampDome(Material& material, double cx, double cy, double radius, double rise, Rgb colour) {
    forEachPixelNear(cx, cy, radius, [&](int px, int py, double ox, double oy) {
        const double d = std::sqrt(ox * ox + oy * oy) / radius;
        if (d >= 1)
            return;
        const double profile = std::sqrt(1 - d * d);
        // Heights are added, so overlapping domes build up, and a negative rise digs a dent.
        // Colour is blended fully inside about three quarters of the radius and fades out towards
        // the rim.
        material.height.at(px, py) += rise * profile;
        const double edge = smoothstep(1.0, 0.75, d);
        material.albedo.at(px, py) = mix(material.albedo.at(px, py), colour, edge);
    });
}

void drawRod(Material& material, double x0, double y0, double x1, double y1, double width,
             double rise, Rgb colour) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    // Flooring the squared length turns a zero-length segment into a round dot rather than
    // dividing by zero.
    const double lengthSquared = std::fmax(dx * dx + dy * dy, 1e-9);
    const double half = width / 2;
    const int minX = static_cast<int>(std::floor(std::fmin(x0, x1) - half)) - 1;
    const int maxX = static_cast<int>(std::ceil(std::fmax(x0, x1) + half)) + 1;
    const int minY = static_cast<int>(std::floor(std::fmin(y0, y1) - half)) - 1;
    const int maxY = static_cast<int>(std::ceil(std::fmax(y0, y1) + half)) + 1;
    for (int py = minY; py <= maxY; ++py) {
        for (int px = minX; px <= maxX; ++px) {
            const double qx = px + 0.5 - x0;
            const double qy = py + 0.5 - y0;
            // Clamping the projection to 0 … 1 measures distance to the nearest point of the
            // segment, which rounds both ends.
            const double t = std::fmin(1.0, std::fmax(0.0, (qx * dx + qy * dy) / lengthSquared));
            const double ex = qx - t * dx;
            const double ey = qy - t * dy;
            const double d = std::sqrt(ex * ex + ey * ey) / half;
            if (d >= 1)
                continue;
            const double profile = std::sqrt(1 - d * d);
            double& h = material.height.at(px, py);
            // A rod never lowers what is already there. It only raises pixels to its own
            // half-round profile.
            h = std::fmax(h, rise * profile);
            material.albedo.at(px, py) = colour;
        }
    }
}

void stampLeaf(Material& material, double cx, double cy, double along, double across, double turns,
               double base, Rgb colour) {
    const double c = wave(turns + 0.25);
    const double s = wave(turns);
    forEachPixelNear(cx, cy, along, [&](int px, int py, double ox, double oy) {
        // Rotates the offset into the leaf's frame: u runs along the leaf and v across it, both
        // scaled to the radii.
        const double u = (ox * c + oy * s) / along;
        const double v = (oy * c - ox * s) / across;
        const double d = u * u + v * v;
        if (d >= 1)
            return;
        const bool rib = std::fabs(v) < 0.25 && std::fabs(u) < 0.8;
        material.albedo.at(px, py) = rib ? colour * 0.7 : colour;
        // Height is overwritten, not added, so a later leaf lies flat on top of earlier ones at
        // its own `base`.
        material.height.at(px, py) = base + std::sqrt(1 - d) * 0.8;
    });
}

} // namespace dm::demo
