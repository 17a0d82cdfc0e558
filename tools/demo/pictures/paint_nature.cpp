/*
 * Paints natural ground materials, each returning a Material whose albedo, height, gloss and glow
 * layers are filled per pixel from seeded noise and then decorated with stamped domes, rods or
 * leaves. Grass, leaves, straw, roots and bones start from paintSoil and draw over it, and
 * paintCrystals starts from paintRock, so later strokes overwrite the base wherever they land.
 * Each noise channel uses the seed plus its own small offset, while a separate Random stream,
 * usually seeded with a further offset, places the scattered features.
 */
#include "pictures/paint_nature.h"

#include "pictures/noise.h"
#include "pictures/paint_helpers.h"
#include "random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dm::demo {

namespace {} // namespace

// Two mottle scales set both colour and height, so brighter soil is also higher; puddles and
// pebbles are then laid over that base.
Material paintSoil(Rgb soil, double pebbles, double wetness, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    forEachPixel(material, [&](int x, int y) {
        const double broad = mottle(x, y, 4, seed);
        const double fine = mottle(x, y, 16, seed + 1) * 0.6 + mottle(x, y, 32, seed + 2) * 0.4;
        material.albedo.at(x, y) = soil * (1 + broad * 0.25 + fine * 0.2);
        material.height.at(x, y) = broad * 1.5 + fine * 0.8;
        // Puddles fade in as the fractal noise rises from 0.62 to 0.7, and wetness scales that
        // weight; with wetness 0 the weight stays 0, the branch below never runs and no gloss is
        // written.
        const double puddle =
            smoothstep(0.62, 0.7, fractalNoise(x, y, kPictureSize, 4, 3, seed + 3)) * wetness;
        if (puddle > 0) {
            // A full puddle darkens the pixel to 45% of the soil colour and sinks it toward height
            // -1.5; partial weights blend linearly.
            material.albedo.at(x, y) = mix(material.albedo.at(x, y), soil * 0.45, puddle);
            material.height.at(x, y) = mix(material.height.at(x, y), -1.5, puddle);
            material.gloss.at(x, y) = puddle * 0.6;
        }
    });
    // Pebbles are stamped after the per-pixel pass so they sit on top of soil and puddles;
    // changing the order of the random calls below moves every pebble for the same seed.
    Random random(seed);
    // pebbles is a density: 1.0 gives 60 stones and 0.5 gives 30, and the cast truncates, so
    // anything under 1/60 gives none.
    const int count = static_cast<int>(pebbles * 60);
    for (int i = 0; i < count; ++i) {
        const double grey = random.between(0.5, 1.1);
        // Each pebble's colour lies between the soil and a fixed grey, then scales by 0.5 to 1.1,
        // so some come out darker than the soil.
        const Rgb colour = mix(soil, rgb255(130, 126, 118), random.unit()) * grey;
        const double x = random.between(0.0, 64.0);
        const double y = random.between(0.0, 64.0);
        stampDome(material, x, y, random.between(0.8, 2.4), 1.5, colour);
    }
    return material;
}

Material paintSand(Rgb sand, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    forEachPixel(material, [&](int x, int y) {
        const double drift = fractalNoise(x, y, kPictureSize, 2, 3, seed) * 1.5;
        // The phase grows by 6 over the picture height and by 1 over its width, so the ripples run
        // as slanted bands down the picture, bent by drift of up to 1.5.
        const double ripple = wave(6.0 * y / kPictureSize + 1.0 * x / kPictureSize + drift);
        const double speck = valueNoise(x, y, kPictureSize, 64, seed + 1) - 0.5;
        material.albedo.at(x, y) =
            sand * (1 + ripple * 0.06 + speck * 0.18 + mottle(x, y, 4, seed + 2) * 0.08);
        // Height follows only the ripple, so the specks and mottle change colour without adding
        // relief.
        material.height.at(x, y) = ripple * 1.2;
    });
    return material;
}

Material paintGrass(Rgb blades, int bladeCount, std::uint32_t seed) {
    // The blades are drawn over a dark, lightly pebbled, dry soil; its Random uses seed while the
    // blades use seed + 7, so blade and pebble positions are drawn from separate streams.
    Material material = paintSoil(rgb255(56, 44, 28), 0.2, 0, seed);
    Random random(seed + 7);
    struct Blade {
        double x, y, length, lean, shade, hue;
    };
    std::vector<Blade> all;
    for (int i = 0; i < bladeCount; ++i)
        all.push_back({random.between(0.0, 64.0), random.between(0.0, 64.0),
                       random.between(4.0, 9.0), random.between(-2.5, 2.5),
                       random.between(0.6, 1.3), random.between(-0.15, 0.15)});
    // Sorting by root y draws blades from the top of the picture down, and since blades grow
    // upward, a blade rooted lower overwrites any blade above it where they cross.
    std::sort(all.begin(), all.end(), [](const Blade& a, const Blade& b) { return a.y < b.y; });
    for (const Blade& blade : all) {
        // The hue offset is applied to red only, shifting each blade between yellower and bluer
        // green.
        const Rgb colour{blades.r * (blade.shade + blade.hue), blades.g * blade.shade,
                         blades.b * blade.shade};
        // Two samples per pixel of length avoid gaps; the shortest blade, 4 px, still gets 8
        // steps, so the division below never divides by zero.
        const int steps = static_cast<int>(blade.length * 2);
        for (int step = 0; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            // The sideways offset grows with t squared, so the blade curves and its tip ends up to
            // 2.5 px to either side of the root.
            const int px = static_cast<int>(std::floor(blade.x + blade.lean * t * t));
            const int py = static_cast<int>(std::floor(blade.y - blade.length * t));
            // Brightness rises from 0.7 at the root to 1.2 at the tip, and height is set, not
            // added, from 2 to 5.
            material.albedo.at(px, py) = colour * (0.7 + 0.5 * t);
            material.height.at(px, py) = 2 + 3 * t;
        }
    }
    return material;
}

Material paintMoss(Rgb moss, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    forEachPixel(material, [&](int x, int y) {
        const CellSample tuft = cellNoise(x + 0.5, y + 0.5, kPictureSize, 10, 1.0, seed);
        // bump rises from 0 at a tuft's border to 1 once tuft.border reaches 4, rounding each cell
        // into a cushion.
        const double bump = smoothstep(0, 4, tuft.border);
        const double fine = valueNoise(x, y, kPictureSize, 32, seed + 1);
        const double lift = bump * 1.8 + fine * 1.2 + mottle(x, y, 4, seed + 2);
        // The tuft id's last two digits give a per-tuft offset from -0.5 to 0.49, which changes
        // red by up to about ±25%.
        const double tint = static_cast<double>(tuft.id % 100) / 100 - 0.5;
        Rgb colour = moss * (0.55 + 0.35 * bump + 0.35 * fine);
        colour.r *= 1 + tint * 0.5;
        // Fine noise above 0.97 marks rare specks, which take a fixed yellow colour while keeping
        // the moss height.
        if (valueNoise(x, y, kPictureSize, 64, seed + 3) > 0.97)
            colour = rgb255(190, 190, 90);
        material.albedo.at(x, y) = colour;
        material.height.at(x, y) = lift;
    });
    return material;
}

Material paintLeaves(std::uint32_t seed) {
    Material material = paintSoil(rgb255(52, 38, 24), 0, 0, seed);
    static constexpr Rgb kColours[] = {rgb255(170, 90, 30),  rgb255(120, 70, 30),
                                       rgb255(180, 140, 50), rgb255(140, 50, 30),
                                       rgb255(100, 100, 40), rgb255(90, 60, 34)};
    Random random(seed + 3);
    for (int i = 0; i < 170; ++i) {
        const int hue = random.between(0, 5);
        // hue picks one of the six autumn colours, and the factor of 0.75 to 1.15 varies each
        // leaf's brightness.
        const Rgb colour = kColours[hue] * random.between(0.75, 1.15);
        const double x = random.between(0.0, 64.0);
        const double y = random.between(0.0, 64.0);
        const double along = random.between(3.0, 5.0);
        const double across = random.between(1.5, 2.4);
        stampLeaf(material, x, y, along, across, random.unit(), i * 0.02, colour);
    }
    return material;
}

Material paintStraw(std::uint32_t seed) {
    Material material = paintSoil(rgb255(120, 96, 50), 0, 0, seed);
    Random random(seed + 3);
    for (int i = 0; i < 260; ++i) {
        const double x = random.between(0.0, 64.0);
        const double y = random.between(0.0, 64.0);
        const double length = random.between(7.0, 18.0);
        const double lean = random.between(-0.07, 0.07);
        // With 30% chance a quarter turn is added, so straws lie near two directions a quarter
        // turn apart, each jittered by up to 0.07 turn.
        const double turns = lean + (random.chance(0.3) ? 0.25 : 0);
        const Rgb colour = mix(rgb255(214, 180, 90), rgb255(160, 120, 50), random.unit());
        // The wave pair turns the heading into the x and y extents of a straw 7 to 18 px long; the
        // height argument rises by 0.01 per straw, so later straws lie over earlier ones.
        drawRod(material, x, y, x + wave(turns + 0.25) * length, y + wave(turns) * length, 1.3,
                1 + i * 0.01, colour);
    }
    return material;
}

Material paintRoots(std::uint32_t seed) {
    Material material = paintSoil(rgb255(84, 62, 40), 0.4, 0, seed);
    Random random(seed + 3);
    for (int root = 0; root < 7; ++root) {
        double x = random.between(0.0, 64.0);
        double y = random.between(0.0, 64.0);
        double heading = random.unit();
        double width = random.between(2.0, 3.6);
        const Rgb colour = mix(rgb255(110, 84, 60), rgb255(80, 64, 52), random.unit());
        // Each root is a walk of 18 segments, 3 px each, whose heading drifts by up to 0.06 turn
        // per step.
        for (int step = 0; step < 18; ++step) {
            const double nx = x + wave(heading + 0.25) * 3;
            const double ny = y + wave(heading) * 3;
            // Height equals width, so a root sinks as it thins.
            drawRod(material, x, y, nx, ny, width, width, colour * random.between(0.9, 1.1));
            x = nx;
            y = ny;
            heading += random.between(-0.06, 0.06);
            // Width shrinks 5% per step but not below 1.2: starting at 3.6 it ends near 1.5, while
            // a start of 2.0 hits the 1.2 floor after about ten steps.
            width = std::fmax(1.2, width * 0.95);
        }
    }
    return material;
}

Material paintBones(std::uint32_t seed) {
    Material material = paintSoil(rgb255(60, 50, 40), 0.3, 0, seed);
    Random random(seed + 3);
    const Rgb bone = rgb255(222, 208, 178);
    for (int i = 0; i < 26; ++i) {
        const double x = random.between(0.0, 64.0);
        const double y = random.between(0.0, 64.0);
        const double turns = random.unit();
        const double half = random.between(3.0, 7.0);
        // dx and dy are half the bone's extent along its heading, so the shaft runs from (x - dx,
        // y - dy) to (x + dx, y + dy).
        const double dx = wave(turns + 0.25) * half;
        const double dy = wave(turns) * half;
        // lift rises by 0.1 per bone, and the shaft height is lift + 1, so later bones lie over
        // earlier ones in the heap.
        const double lift = 1 + i * 0.1;
        const Rgb colour = bone * random.between(0.8, 1.05);
        drawRod(material, x - dx, y - dy, x + dx, y + dy, 1.8, lift + 1, colour);
        for (const double end : {-1.0, 1.0}) {
            // (-dy, dx) is perpendicular to the shaft, so each end gets two knobs, one on each
            // side, a quarter of the half-length out.
            stampDome(material, x + end * dx - dy * 0.25, y + end * dy + dx * 0.25, 1.3, 0.8,
                      colour);
            stampDome(material, x + end * dx + dy * 0.25, y + end * dy - dx * 0.25, 1.3, 0.8,
                      colour);
        }
    }
    // Three skulls: a large pale dome, then two dark domes with negative height cut hollows 1.8 px
    // left and right of centre and 0.5 px above it.
    for (int i = 0; i < 3; ++i) {
        const double x = random.between(0.0, 64.0);
        const double y = random.between(0.0, 64.0);
        stampDome(material, x, y, 5, 4, bone * 0.95);
        stampDome(material, x - 1.8, y - 0.5, 1.2, -2.5, rgb255(30, 24, 20));
        stampDome(material, x + 1.8, y - 0.5, 1.2, -2.5, rgb255(30, 24, 20));
    }
    return material;
}

Material paintRock(Rgb rock, Rgb second, int layers, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    forEachPixel(material, [&](int x, int y) {
        double ridges = 0;
        double weight = 1;
        for (int octave = 0; octave < 4; ++octave) {
            // Octave frequencies are 4, 8, 16 and 32 with weights 1, 0.5, 0.25 and 0.125; each
            // term 1 - |2n - 1| peaks where n is 0.5, which makes ridges rather than blobs.
            const double n = valueNoise(x, y, kPictureSize, 4 << octave, seed + 31u * octave);
            ridges += weight * (1 - std::fabs(2 * n - 1));
            weight *= 0.5;
        }
        // Without layers, blend stays this fractal noise and mixes the two rock colours in
        // patches.
        double blend = fractalNoise(x, y, kPictureSize, 4, 3, seed + 9);
        double lift = ridges * 4;
        if (layers > 0) {
            const double band = wave(layers * static_cast<double>(y) / kPictureSize + blend * 0.8);
            // The smoothstep from -0.3 to 0.3 turns the smooth wave into fairly sharp sediment
            // bands, and these replace the patchy blend.
            blend = smoothstep(-0.3, 0.3, band);
            lift += blend * 1.5;
        }
        // The weights above sum to 1.875, so dividing by it maps ridges to 0 to 1 and brightness
        // to 0.75 to 1.05.
        material.albedo.at(x, y) = mix(rock, second, blend) * (0.75 + 0.3 * ridges / 1.875);
        material.height.at(x, y) = lift;
    });
    return material;
}

Material paintCrystals(Rgb rock, Rgb crystal, std::uint32_t seed) {
    // The base is unlayered rock whose second colour is the same rock at 80%.
    Material material = paintRock(rock, rock * 0.8, 0, seed);
    forEachPixel(material, [&](int x, int y) {
        const CellSample cell = cellNoise(x + 0.5, y + 0.5, kPictureSize, 5, 0.8, seed + 4);
        // Every third cell id is skipped, so about a third of the cells stay bare rock.
        if (cell.id % 3 == 0)
            return;
        const double dx = x + 0.5 - cell.centreX;
        const double dy = y + 0.5 - cell.centreY;
        const double radius = 3.5 + static_cast<double>(cell.id % 5);
        // The weight 1.6 on |dx| makes each crystal a diamond taller than it is wide: radius 3.5
        // reaches 3.5 px up and down but only about 2.2 px sideways, and radii run from 3.5 to
        // 7.5.
        const double pyramid = radius - (std::fabs(dx) * 1.6 + std::fabs(dy));
        if (pyramid <= 0)
            return;
        // Crystal pixels replace the rock height, starting at 4 so even a crystal's rim stands
        // above the rock, and glow grows toward the peak.
        material.height.at(x, y) = 4 + pyramid * 1.4;
        material.albedo.at(x, y) = crystal * (0.8 + 0.05 * pyramid);
        material.glow.at(x, y) = crystal * (0.06 * pyramid);
        material.gloss.at(x, y) = 0.6;
    });
    return material;
}

Material paintIce(Rgb ice, bool glassy, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    forEachPixel(material, [&](int x, int y) {
        const CellSample cell =
            cellNoise(x + 0.5, y + 0.5, kPictureSize, glassy ? 6 : 4, 1.0, seed);
        const double cloud = mottle(x, y, 4, seed + 1);
        if (glassy) {
            material.albedo.at(x, y) = ice * (1 + cloud * 0.3);
            // Glassy height drops by 0.5 per unit of cell.nearest, shaping each cell into a facet.
            material.height.at(x, y) = -cell.nearest * 0.5;
            material.gloss.at(x, y) = 0.7;
            return;
        }
        // Pixels within 0.7 of a cell border form bright, sunken, matte crack lines, except where
        // the pixel's cell id is a multiple of four, which stays plain ice.
        const bool crack = cell.border < 0.7 && cell.id % 4 != 0;
        material.albedo.at(x, y) = crack ? rgb255(240, 250, 255) : ice * (1 + cloud * 0.15);
        material.height.at(x, y) = crack ? -0.6 : cloud * 0.8;
        material.gloss.at(x, y) = crack ? 0 : 0.5;
    });
    return material;
}

Material paintWater(Rgb deep, Rgb light, double murk, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    forEachPixel(material, [&](int x, int y) {
        const CellSample first = cellNoise(x + 0.5, y + 0.5, kPictureSize, 5, 1.0, seed);
        const CellSample second = cellNoise(x + 0.5, y + 0.5, kPictureSize, 7, 1.0, seed + 1);
        const double caustic =
            smoothstep(2.2, 0.0, first.border) * 0.6 + smoothstep(1.6, 0.0, second.border) * 0.4;
        const double depth = fractalNoise(x, y, kPictureSize, 2, 3, seed + 2);
        const Rgb base = mix(deep, deep * 0.6, depth);
        // murk pulls the colour toward a green-brown, more in the deeper parts.
        const Rgb murky = mix(base, rgb255(60, 70, 30), murk * (0.6 + 0.4 * depth));
        // murk also dims the caustics: at murk 1 only 40% of their strength remains.
        material.albedo.at(x, y) = mix(murky, light, caustic * (1 - murk * 0.6));
        material.height.at(x, y) = caustic * 0.8 + depth;
        material.gloss.at(x, y) = 0.3;
    });
    return material;
}

Material paintLava(double crust, Rgb hot, std::uint32_t seed) {
    Material material(kPictureSize, kPictureSize);
    forEachPixel(material, [&](int x, int y) {
        const CellSample cell = cellNoise(x + 0.5, y + 0.5, kPictureSize, 5, 1.0, seed);
        const double swirl = fractalNoise(x, y, kPictureSize, 4, 3, seed + 1);
        // Hot seams are 1.2 px wide at crust 1 and 8.2 px at crust 0.
        const double width = 1.2 + (1 - crust) * 7;
        // heat is 1 where border + 2 × swirl - 1 is at most 0 and falls to 0 at width, so the
        // noise makes the seams wander and swell.
        const double heat = clamp01(smoothstep(width, 0.0, cell.border + swirl * 2 - 1));
        const Rgb crustColour =
            rgb255(46, 30, 26) * (0.7 + 0.6 * mottle(x, y, 16, seed + 2) * 0.5 + 0.3);
        const Rgb molten =
            mix(rgb255(150, 20, 0), mix(hot, rgb255(255, 240, 150), heat * heat), heat);
        // Only 40% of the molten colour reaches albedo; glow carries most of the brightness, and
        // hot seams sit lower than the crust.
        material.albedo.at(x, y) = mix(crustColour, molten * 0.4, heat);
        material.glow.at(x, y) = molten * heat * 0.8;
        material.height.at(x, y) = (1 - heat) * 2.5 + swirl;
    });
    return material;
}

} // namespace dm::demo
