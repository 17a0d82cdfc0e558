/*
 * Component-wise arithmetic, dot and cross products and normalisation for Vec3, all taking their
 * arguments by value.
 */
#pragma once
// The few vector operations the relief's camera and picking need.

#include "relief_mesh.h"

#include <cmath>

namespace dm {

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}
inline float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Multiplies by the reciprocal length: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
inline Vec3 unit(Vec3 v) {
    return v * (1.0F / std::sqrt(dot(v, v)));
}

} // namespace dm
