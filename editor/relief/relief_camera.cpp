/*
 * Works out the relief camera as plain values, each move returning a new ReliefCamera. Orientation
 * comes only from yaw and pitch; orbiting and zooming read the orbit centre first and then put the
 * eye back at orbitDistance before it, while panning, walking and looking move or turn the eye
 * alone. The field of view is the same for the projection, the pixel rays and pixelOf.
 */
#include "relief_camera.h"

#include "relief_vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dm {
namespace {

constexpr float kNearPlane = 0.05F;
constexpr float kFarPlane = 1000.0F;
constexpr float kHomePitch = -50.0F;

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0F;
}

float tanHalfFieldOfView() {
    // The half height of the view plane at distance 1.
    return std::tan(radians(kFieldOfViewDegrees) / 2.0F);
}

float clampPitch(float pitch) {
    return std::clamp(pitch, kMinimumPitch, kMaximumPitch);
}

// The camera turned to (yaw, pitch) keeping `centre` ahead at its distance.
ReliefCamera aimedAt(ReliefCamera camera, Vec3 centre) {
    // Placing the eye this way makes orbitCentre of the result equal `centre`.
    camera.eye = centre - forwardOf(camera) * camera.orbitDistance;
    return camera;
}

} // namespace

Vec3 forwardOf(const ReliefCamera& camera) {
    const float yaw = radians(camera.yawDegrees);
    const float pitch = radians(camera.pitchDegrees);
    // Yaw 0 and pitch 0 give (0, 1, 0), north; pitch −90 gives (0, 0, −1), straight down.
    return {std::sin(yaw) * std::cos(pitch), std::cos(yaw) * std::cos(pitch), std::sin(pitch)};
}

Vec3 rightOf(const ReliefCamera& camera) {
    const float yaw = radians(camera.yawDegrees);
    // Always level; at yaw 0 it is (1, 0, 0), east.
    return {std::cos(yaw), -std::sin(yaw), 0.0F};
}

Vec3 upOf(const ReliefCamera& camera) {
    // Right and forward are unit length and at right angles, so this is a unit vector; at yaw 0,
    // pitch 0 it is (0, 0, 1).
    return cross(rightOf(camera), forwardOf(camera));
}

Vec3 orbitCentre(const ReliefCamera& camera) {
    return camera.eye + forwardOf(camera) * camera.orbitDistance;
}

ReliefCamera orbited(const ReliefCamera& camera, float yawDegrees, float pitchDegrees) {
    ReliefCamera turned = camera;
    // std::remainder keeps the yaw within −180 … 180: 170 + 20 gives −170.
    turned.yawDegrees = std::remainder(camera.yawDegrees + yawDegrees, 360.0F);
    turned.pitchDegrees = clampPitch(camera.pitchDegrees + pitchDegrees);
    // The centre comes from the camera before the turn, so the turn pivots about it.
    return aimedAt(turned, orbitCentre(camera));
}

ReliefCamera panned(const ReliefCamera& camera, float right, float up) {
    ReliefCamera moved = camera;
    moved.eye = camera.eye + rightOf(camera) * right + upOf(camera) * up;
    return moved;
}

float panPerPixel(const ReliefCamera& camera, int height) {
    // The view's height at the orbit distance, spread over the rows; a height below 1 counts as 1.
    return 2.0F * camera.orbitDistance * tanHalfFieldOfView() /
           static_cast<float>(std::max(height, 1));
}

ReliefCamera zoomed(const ReliefCamera& camera, float factor) {
    ReliefCamera moved = camera;
    moved.orbitDistance =
        std::clamp(camera.orbitDistance * factor, kMinimumOrbitDistance, kMaximumOrbitDistance);
    // The old centre is kept, so the eye slides along its unchanged forward direction.
    return aimedAt(moved, orbitCentre(camera));
}

ReliefCamera centredOn(const ReliefCamera& camera, Vec3 centre) {
    return aimedAt(camera, centre);
}

ReliefCamera walked(const ReliefCamera& camera, float forward, float right) {
    const float yaw = radians(camera.yawDegrees);
    // The pitch is dropped, so walking never changes the eye's height.
    const Vec3 ahead{std::sin(yaw), std::cos(yaw), 0.0F};
    ReliefCamera moved = camera;
    moved.eye = camera.eye + ahead * forward + rightOf(camera) * right;
    return moved;
}

ReliefCamera looked(const ReliefCamera& camera, float yawDegrees, float pitchDegrees) {
    ReliefCamera turned = camera;
    turned.yawDegrees = std::remainder(camera.yawDegrees + yawDegrees, 360.0F);
    // The eye stays, so the orbit centre swings with the look.
    turned.pitchDegrees = clampPitch(camera.pitchDegrees + pitchDegrees);
    return turned;
}

// The nearest distance from the box's middle at which every corner of the box lies inside the
// picture: for each corner, far enough that its offsets across and up fit the field of view.
ReliefCamera homeCamera(float aspect, float stepsPerTileEdge) {
    const float low = static_cast<float>(kBaseHeight) / stepsPerTileEdge;
    const float high = static_cast<float>(kSolidTopHeight) / stepsPerTileEdge;
    const float half = static_cast<float>(kMapSize) / 2.0F;
    const Vec3 centre{half, half, (low + high) / 2.0F};
    ReliefCamera camera;
    camera.yawDegrees = 0.0F;
    camera.pitchDegrees = kHomePitch;
    const Vec3 forward = forwardOf(camera);
    const Vec3 right = rightOf(camera);
    const Vec3 up = upOf(camera);
    const float tanUp = tanHalfFieldOfView();
    // Aspects below 0.01 count as 0.01.
    const float tanAcross = tanUp * std::max(aspect, 0.01F);
    float distance = kMinimumOrbitDistance;
    for (const float x : {0.0F, static_cast<float>(kMapSize)})
        for (const float y : {0.0F, static_cast<float>(kMapSize)})
            for (const float z : {low, high}) {
                const Vec3 offset = Vec3{x, y, z} - centre;
                const float ahead = dot(offset, forward);
                // A corner lies distance + ahead in front of the eye and fits across when |right
                // offset| ≤ (distance + ahead) · tanAcross, hence distance ≥ |right offset| /
                // tanAcross − ahead; likewise for up.
                distance = std::max({distance, std::abs(dot(offset, right)) / tanAcross - ahead,
                                     std::abs(dot(offset, up)) / tanUp - ahead});
            }
    // Adds a five percent margin, capped at kMaximumOrbitDistance; starting from
    // kMinimumOrbitDistance keeps the distance at least that.
    camera.orbitDistance = std::min(distance * 1.05F, kMaximumOrbitDistance);
    return aimedAt(camera, centre);
}

ReliefCamera walkingCamera(const ReliefCamera& camera, Point tile, float floorZ,
                           float stepsPerTileEdge) {
    ReliefCamera walker = camera;
    // The yaw is kept; the orbit centre ends up one tile edge ahead at eye height.
    walker.pitchDegrees = 0.0F;
    walker.orbitDistance = 1.0F;
    walker.eye = {static_cast<float>(tile.x) + 0.5F, static_cast<float>(tile.y) + 0.5F,
                  floorZ + kEyeHeightSteps / stepsPerTileEdge};
    return walker;
}

Matrix4 viewProjection(const ReliefCamera& camera, float aspect) {
    const Vec3 f = forwardOf(camera);
    const Vec3 r = rightOf(camera);
    const Vec3 u = upOf(camera);
    const Vec3 e = camera.eye;
    // The view: rows right, up, −forward, each with its offset from the eye.
    const std::array<std::array<float, 4>, 4> view = {{
        {r.x, r.y, r.z, -dot(r, e)},
        {u.x, u.y, u.z, -dot(u, e)},
        {-f.x, -f.y, -f.z, dot(f, e)},
        {0, 0, 0, 1},
    }};
    const float fy = 1.0F / tanHalfFieldOfView();
    const float fx = fy / aspect;
    // Maps view depth −near to −1 and −far to +1.
    const float depth = (kFarPlane + kNearPlane) / (kNearPlane - kFarPlane);
    const float offset = 2.0F * kFarPlane * kNearPlane / (kNearPlane - kFarPlane);
    const std::array<std::array<float, 4>, 4> projection = {{
        {fx, 0, 0, 0},
        {0, fy, 0, 0},
        {0, 0, depth, offset},
        {0, 0, -1, 0},
    }};
    Matrix4 product{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += projection[row][k] * view[k][column];
            // Written column-major, as Matrix4 is laid out.
            product[column * 4 + row] = sum;
        }
    return product;
}

Ray rayThroughPixel(const ReliefCamera& camera, int width, int height, float x, float y) {
    const float tanUp = tanHalfFieldOfView();
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    // The middle of pixel 0 in a 100-pixel-wide picture gives −0.99 and pixel 99 gives 0.99, which
    // are then scaled to the view plane at distance 1.
    const float across = (2.0F * (x + 0.5F) / static_cast<float>(width) - 1.0F) * tanUp * aspect;
    const float up = (1.0F - 2.0F * (y + 0.5F) / static_cast<float>(height)) * tanUp;
    return {camera.eye, unit(forwardOf(camera) + rightOf(camera) * across + upOf(camera) * up)};
}

PixelPosition pixelOf(const ReliefCamera& camera, int width, int height, Vec3 point) {
    const Vec3 offset = point - camera.eye;
    const float depth = dot(offset, forwardOf(camera));
    // Points at or behind the eye's plane return the default, with inFront false.
    if (depth <= 0.0F)
        return {};
    const float tanUp = tanHalfFieldOfView();
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const float across = dot(offset, rightOf(camera)) / depth / (tanUp * aspect);
    const float up = dot(offset, upOf(camera)) / depth / tanUp;
    // Inverts rayThroughPixel: a point straight ahead lands at ((width − 1) / 2, (height − 1) /
    // 2).
    return {(across + 1.0F) * static_cast<float>(width) / 2.0F - 0.5F,
            (1.0F - up) * static_cast<float>(height) / 2.0F - 0.5F, true};
}

} // namespace dm
