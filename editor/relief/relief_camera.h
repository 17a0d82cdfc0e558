#pragma once
// The camera of the 3D relief view, without a toolkit: where the eye stands, where it looks, and
// what the view's pointer and keys do to it. Orbiting, panning and zooming turn about the orbit
// centre, a point `orbitDistance` ahead of the eye; walking moves the eye over the ground and
// looking turns it where it stands. Coordinates are the relief mesh's: x east, y north, one unit a
// tile edge, z up in the same units (height steps over the mesh's vertical scale).

#include "relief_mesh.h"

#include <array>

namespace dm {

// A column-major 4 × 4 matrix, as the graphics library takes it.
using Matrix4 = std::array<float, 16>;

inline constexpr float kFieldOfViewDegrees = 50.0F; // vertical
inline constexpr float kMinimumPitch = -89.0F;
inline constexpr float kMaximumPitch = 89.0F;
inline constexpr float kMinimumOrbitDistance = 0.5F;
inline constexpr float kMaximumOrbitDistance = 400.0F;
// The eye in walk mode stands this many height steps over the floor.
inline constexpr float kEyeHeightSteps = 3.0F;

struct ReliefCamera {
    Vec3 eye{32.0F, -20.0F, 20.0F};
    float yawDegrees = 0.0F;     // 0 looks north, 90 east
    float pitchDegrees = -45.0F; // 0 looks level, −90 straight down
    float orbitDistance = 40.0F;
};

Vec3 forwardOf(const ReliefCamera& camera);
Vec3 rightOf(const ReliefCamera& camera); // level, to the right of the forward direction
Vec3 upOf(const ReliefCamera& camera);    // on the picture, up
Vec3 orbitCentre(const ReliefCamera& camera);

// Turned about the orbit centre; the pitch is kept within kMinimumPitch … kMaximumPitch.
ReliefCamera orbited(const ReliefCamera& camera, float yawDegrees, float pitchDegrees);
// Moved along the picture's right and up directions, orbit centre and all.
ReliefCamera panned(const ReliefCamera& camera, float right, float up);
// How far a pan by one pixel of a picture `height` pixels high moves the orbit centre, so that the
// ground there follows the pointer.
float panPerPixel(const ReliefCamera& camera, int height);
// The orbit distance times `factor` (kept within its limits), toward or away from the centre.
ReliefCamera zoomed(const ReliefCamera& camera, float factor);
// The same direction and distance, looking at `centre`.
ReliefCamera centredOn(const ReliefCamera& camera, Vec3 centre);
// Walk mode: moved over the ground along the level forward and right directions.
ReliefCamera walked(const ReliefCamera& camera, float forward, float right);
// Walk mode: turned where the eye stands.
ReliefCamera looked(const ReliefCamera& camera, float yawDegrees, float pitchDegrees);

// Home: the whole map (64 × 64 tiles, from the base to the tops of solid blocks) in the picture,
// seen from the south at a slant.
ReliefCamera homeCamera(float aspect, float stepsPerTileEdge);
// Walk mode's start: over the middle of the tile at eye height above `floorZ`, looking level in
// the direction the camera looked.
ReliefCamera walkingCamera(const ReliefCamera& camera, Point tile, float floorZ,
                           float stepsPerTileEdge);

// The projection times the view, for a picture of width / height = `aspect`.
Matrix4 viewProjection(const ReliefCamera& camera, float aspect);

struct Ray {
    Vec3 origin;
    Vec3 direction; // unit length
};

// The ray from the eye through the middle of pixel (x, y) of a width × height picture (row 0 at
// the top).
Ray rayThroughPixel(const ReliefCamera& camera, int width, int height, float x, float y);

struct PixelPosition {
    float x = 0;
    float y = 0;
    bool inFront = false; // false: the point lies behind the eye
};
// Where `point` shows in a width × height picture (row 0 at the top).
PixelPosition pixelOf(const ReliefCamera& camera, int width, int height, Vec3 point);

} // namespace dm
