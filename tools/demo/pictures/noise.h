#pragma once
// Periodic procedural noise. Coordinates are in pixels of a picture `period` pixels wide and
// high; every function repeats with that period, so textures tile without seams.

#include <cstdint>

namespace dm::demo {

// One full turn of a sine wave over t = 0 … 1 (a polynomial, identical on every platform).
double wave(double turns);

// Smooth value noise in [0, 1) with `cells` lattice cells across the period.
double valueNoise(double x, double y, int period, int cells, std::uint32_t seed);

// The same with different cell counts across (x) and down (y), for stretched patterns like grain.
double stretchedNoise(double x, double y, int period, int cellsX, int cellsY, std::uint32_t seed);

// Fractal sum of value noise: `octaves` layers from `cells` upwards, each twice as fine and half
// as strong; the result lies in [0, 1).
double fractalNoise(double x, double y, int period, int cells, int octaves, std::uint32_t seed);

// The nearest feature point of a jittered grid of `cells` × `cells` points.
struct CellSample {
    double nearest = 0; // distance to the nearest point, in pixels
    double border = 0;  // distance to the border with the neighbouring cell, in pixels
    double centreX = 0; // position of the nearest point (may lie outside the period)
    double centreY = 0;
    std::uint32_t id = 0; // stable identity of the nearest point's cell
};

CellSample cellNoise(double x, double y, int period, int cells, double jitter, std::uint32_t seed);

} // namespace dm::demo
