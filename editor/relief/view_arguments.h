#pragma once
// The words of the headless 3D picture command after its archive, level and file:
//   --size WxH                     the picture's width and height in pixels
//   --camera X,Y,HEIGHT,YAW,PITCH  where the eye stands (X and Y in tile edges, x east and y
//                                  north as the map numbers tiles, HEIGHT in height steps) and
//                                  where it looks (YAW degrees clockwise from north, PITCH degrees
//                                  up from level, −90 … 90)
// Every refusal says which word is wrong and why.

#include "relief_camera.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dm {

struct PictureSize {
    int width = 800;
    int height = 600;
};
inline constexpr int kLargestPictureSide = 8192;

struct CameraPlacement {
    float x = 0;
    float y = 0;
    float heightSteps = 0;
    float yawDegrees = 0;
    float pitchDegrees = 0;
};

struct ViewArguments {
    std::string archive;
    std::string level;
    std::string output;
    PictureSize size;
    std::optional<CameraPlacement> camera; // none: the Home view of the whole level
};

struct ViewArgumentsReading {
    std::optional<ViewArguments> arguments;
    std::string error;  // why the words were refused; empty when they were taken
    bool usage = false; // the refusal is a wrong number of words: the usage line tells it
};

ViewArgumentsReading readViewArguments(std::span<const std::string> words);

// One option's value; nothing after writing the reason into `error`.
std::optional<PictureSize> parsePictureSize(std::string_view text, std::string& error);
std::optional<CameraPlacement> parseCameraPlacement(std::string_view text, std::string& error);

// The camera at a placement, with the mesh's vertical scale.
ReliefCamera placedCamera(const CameraPlacement& placement, float stepsPerTileEdge);

} // namespace dm
