/*
 * Gives repeatable noise from hashed lattice points. Every lattice index goes through wrapIndex,
 * so a pattern repeats every `period` pixels and tiles without seams. valueNoise blends four
 * hashed corners. fractalNoise sums several valueNoise layers. cellNoise finds the nearest
 * jittered feature point and the distance to that point's cell edge. wave gives a cheap sine,
 * measured in turns, for periodic shapes.
 */
#include "pictures/noise.h"

#include "pictures/raster.h"
#include "random.h"

#include <cmath>

namespace dm::demo {

namespace {

// The quintic 6t⁵ − 15t⁴ + 10t³ has zero first and second derivatives at 0 and 1, so no creases
// appear at cell borders. fade(0.5) = 0.5.
double fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

double wave(double turns) {
    // Bhaskara's approximation on each half turn: sin(pi·y) ≈ 16y(1−y) / (5 − 4y(1−y)).
    const double x = turns - std::floor(turns);
    // Each half turn is mapped onto y in [0, 1). wave(0.25) gives x = 0.25, y = 0.5, p = 0.25 and
    // s = 4 / 4 = 1. wave(0.75) gives −1.
    const double y = x < 0.5 ? 2 * x : 2 * x - 1;
    const double p = y * (1 - y);
    const double s = 16 * p / (5 - 4 * p);
    return x < 0.5 ? s : -s;
}

double valueNoise(double x, double y, int period, int cells, std::uint32_t seed) {
    return stretchedNoise(x, y, period, cells, cells, seed);
}

double stretchedNoise(double x, double y, int period, int cellsX, int cellsY, std::uint32_t seed) {
    // With period 64 and 8 cells, each cell is 8 pixels wide. cellsX and cellsY may differ, which
    // stretches the cells along one axis.
    const double gx = x * cellsX / period;
    const double gy = y * cellsY / period;
    const double fx = std::floor(gx);
    const double fy = std::floor(gy);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const auto corner = [&](int dx, int dy) {
        return hashUnit(wrapIndex(ix + dx, cellsX), wrapIndex(iy + dy, cellsY), seed);
    };
    const double tx = fade(gx - fx);
    const double ty = fade(gy - fy);
    const double top = mix(corner(0, 0), corner(1, 0), tx);
    const double bottom = mix(corner(0, 1), corner(1, 1), tx);
    // The result is a blend of four hashUnit values, so it never goes outside the range of those
    // values.
    return mix(top, bottom, ty);
}

double fractalNoise(double x, double y, int period, int cells, int octaves, std::uint32_t seed) {
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave doubles the cell count, halves its weight, and shifts the seed by 977 so the
        // layers differ. Dividing by the total weight (1.5 for two octaves) keeps the result
        // within one octave's range.
        sum += weight * valueNoise(x, y, period, cells << octave, seed + 977u * octave);
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

CellSample cellNoise(double x, double y, int period, int cells, double jitter, std::uint32_t seed) {
    const double cellSize = static_cast<double>(period) / cells;
    const int cx = static_cast<int>(std::floor(x / cellSize));
    const int cy = static_cast<int>(std::floor(y / cellSize));

    // Searches a 5 × 5 block of cells around the sample, because jitter can move a cell's point
    // away from its own cell's centre.
    constexpr int reach = 2;
    constexpr int span = 2 * reach + 1;
    double pointX[span * span];
    double pointY[span * span];
    std::uint32_t ids[span * span];
    int best = 0;
    double bestDistance = 1e30;
    for (int j = 0; j < span; ++j) {
        for (int i = 0; i < span; ++i) {
            const int gx = cx + i - reach;
            const int gy = cy + j - reach;
            const int wx = wrapIndex(gx, cells);
            const int wy = wrapIndex(gy, cells);
            const int k = j * span + i;
            // The position uses the unwrapped index, so points stay continuous across the wrap.
            // The hash uses the wrapped index, so the pattern repeats every `cells` cells.
            pointX[k] = (gx + 0.5 + jitter * (hashUnit(wx, wy, seed) - 0.5)) * cellSize;
            pointY[k] = (gy + 0.5 + jitter * (hashUnit(wx, wy, seed + 1) - 0.5)) * cellSize;
            ids[k] = static_cast<std::uint32_t>(hashPoint(wx, wy, seed + 2));
            const double dx = pointX[k] - x;
            const double dy = pointY[k] - y;
            const double distance = dx * dx + dy * dy;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = k;
            }
        }
    }

    CellSample sample;
    // The search compares squared distances, so the square root is taken only once, here.
    sample.nearest = std::sqrt(bestDistance);
    sample.centreX = pointX[best];
    sample.centreY = pointY[best];
    sample.id = ids[best];
    sample.border = 1e30;
    // border is the smallest distance from the sample to the perpendicular bisector between the
    // nearest point and each other point, found by projecting onto the unit direction between
    // them. It is 0 on a cell edge. Points that coincide with the nearest one are skipped, which
    // avoids dividing by zero.
    for (int k = 0; k < span * span; ++k) {
        if (k == best)
            continue;
        const double dirX = pointX[k] - pointX[best];
        const double dirY = pointY[k] - pointY[best];
        const double length = std::sqrt(dirX * dirX + dirY * dirY);
        if (length <= 0)
            continue;
        const double midX = (pointX[k] + pointX[best]) / 2;
        const double midY = (pointY[k] + pointY[best]) / 2;
        const double distance = ((midX - x) * dirX + (midY - y) * dirY) / length;
        if (distance < sample.border)
            sample.border = distance;
    }
    return sample;
}

} // namespace dm::demo
