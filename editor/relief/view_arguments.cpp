/*
 * Turns the headless picture command's words into ViewArguments. readViewArguments walks the words
 * once: it takes each --size or --camera together with the word after it, and keeps every other
 * word as positional. It then needs exactly three positionals. The two option parsers split their
 * value on a separator and check each part with std::from_chars, which must read the whole part.
 * Any refusal writes its reason into the caller's error string and returns nothing. placedCamera
 * turns a parsed placement into a ReliefCamera, using the mesh's vertical scale.
 */
#include "view_arguments.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace dm {
namespace {

constexpr std::string_view kSizeOption = "--size";
constexpr std::string_view kCameraOption = "--camera";
constexpr std::string_view kCameraForm = "X,Y,HEIGHT,YAW,PITCH";
constexpr std::size_t kPositionalWords = 3;
constexpr float kStraightPitch = 90.0F;

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Takes only text that from_chars reads entirely as an int. "12" gives 12, while "12px", "" and
// "+5" give nothing, since from_chars takes no leading plus. A value beyond int's range also gives
// nothing, as from_chars then reports an error.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Works as wholeNumber does, for a float. from_chars reads "inf" and "nan", so the isfinite test
// is what refuses them.
std::optional<float> finiteNumber(std::string_view text) {
    float value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Always returns at least one part. "" gives one empty part, "800x600" gives "800" and "600", and
// "1x2x" gives "1", "2" and an empty last part, which the number readers then refuse.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

} // namespace

std::optional<PictureSize> parsePictureSize(std::string_view text, std::string& error) {
    const auto parts = split(text, 'x');
    // "800x" splits into "800" and "", and the empty height fails wholeNumber, so it falls through
    // to the message. The separator is lower-case only, so "800X600" is a single part.
    if (parts.size() == 2) {
        const auto width = wholeNumber(parts[0]);
        const auto height = wholeNumber(parts[1]);
        if (width && height && *width >= 1 && *height >= 1 && *width <= kLargestPictureSide &&
            *height <= kLargestPictureSide)
            return PictureSize{*width, *height};
    }
    error = std::string(kSizeOption) + ": " + quoted(text) +
            " is not WIDTHxHEIGHT in whole pixels from 1 to " +
            std::to_string(kLargestPictureSide) + ", such as 800x600";
    return std::nullopt;
}

std::optional<CameraPlacement> parseCameraPlacement(std::string_view text, std::string& error) {
    const auto parts = split(text, ',');
    // "1,2,3,4" is refused here, before any number is read. After this, the loop reports only the
    // first part that is not a number, naming it by its place in the form.
    if (parts.size() != 5) {
        error = std::string(kCameraOption) + ": " + quoted(text) + " is not five numbers " +
                std::string(kCameraForm);
        return std::nullopt;
    }
    constexpr std::string_view kNames[] = {"X", "Y", "HEIGHT", "YAW", "PITCH"};
    float values[5] = {};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto value = finiteNumber(parts[i]);
        if (!value) {
            error = std::string(kCameraOption) + ": " + std::string(kNames[i]) + " " +
                    quoted(parts[i]) + " is not a number";
            return std::nullopt;
        }
        values[i] = *value;
    }
    // PITCH may be exactly ±90. YAW is taken as any finite number, with no range.
    if (std::abs(values[4]) > kStraightPitch) {
        error = std::string(kCameraOption) + ": PITCH " + quoted(parts[4]) +
                " is not from -90 to 90 degrees";
        return std::nullopt;
    }
    return CameraPlacement{values[0], values[1], values[2], values[3], values[4]};
}

// The result holds either arguments, an error text, or usage set. The options may stand anywhere
// among the positional words.
ViewArgumentsReading readViewArguments(std::span<const std::string> words) {
    ViewArgumentsReading reading;
    ViewArguments arguments;
    std::vector<std::string> positional;
    bool sizeGiven = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool isSize = word == kSizeOption;
        if (!isSize && word != kCameraOption) {
            positional.push_back(word);
            continue;
        }
        // An option as the last word, or one given a second time, counts as a usage refusal rather
        // than an error text. For example, "--size 10x10 --size 20x20" sets usage.
        if (i + 1 == words.size() || (isSize ? sizeGiven : arguments.camera.has_value())) {
            reading.usage = true;
            return reading;
        }
        // The pre-increment consumes the value, so the loop does not read it again as a
        // positional. A value that is itself "--camera" is taken as the value and fails to parse.
        const std::string& value = words[++i];
        if (isSize) {
            const auto size = parsePictureSize(value, reading.error);
            if (!size)
                return reading;
            arguments.size = *size;
            sizeGiven = true;
        } else {
            // The parser's result is stored as it comes. On failure camera stays empty, and
            // reading.error already holds the reason.
            arguments.camera = parseCameraPlacement(value, reading.error);
            if (!arguments.camera)
                return reading;
        }
    }
    // The first three non-option words become archive, level and output, in that order.
    if (positional.size() != kPositionalWords) {
        reading.usage = true;
        return reading;
    }
    arguments.archive = positional[0];
    arguments.level = positional[1];
    arguments.output = positional[2];
    reading.arguments = std::move(arguments);
    return reading;
}

// X and Y pass through unchanged. The height becomes tile edges by dividing by the scale: 6 steps
// at 2 steps per tile edge put the eye 3 tile edges up.
ReliefCamera placedCamera(const CameraPlacement& placement, float stepsPerTileEdge) {
    ReliefCamera camera;
    camera.eye = {placement.x, placement.y, placement.heightSteps / stepsPerTileEdge};
    camera.yawDegrees = placement.yawDegrees;
    camera.pitchDegrees = placement.pitchDegrees;
    camera.orbitDistance = 10.0F;
    return camera;
}

} // namespace dm
