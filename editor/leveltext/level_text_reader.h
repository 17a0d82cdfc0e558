#pragma once
// Reads the text form of a level (docs/level-json.md), checking all of it before taking any of it:
// unknown and missing fields, values outside their fields, lists longer than their room or not as
// long as their counter says, objects in use that are not listed. Each message names the place in
// the text ("objects[312].Next") and the reason. Links to free objects are warnings, since the
// editor itself can leave such links; `strict` refuses them too.

#include "level_content.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

struct LevelTextReading {
    std::unique_ptr<LevelContent> content; // none when the text was refused
    std::vector<std::string> errors;       // "place: reason", in the order found
    std::vector<std::string> warnings;
};

// At most this many errors are listed; a last line counts the others.
inline constexpr std::size_t kListedErrors = 50;

LevelTextReading readLevelText(std::string_view text, bool strict);

} // namespace dm
