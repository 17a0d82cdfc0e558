#pragma once
// Find Object: asks for an object number and tells where that object of the current level lies,
// on which tile and inside which objects. It changes nothing in the level.

#include "common/prompts.h"
#include "level/current_level.h"
#include "object_on_tile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dm {

inline constexpr const char* kNoLevelLoadedMessage = "No Level Loaded!";
inline constexpr const char* kObjectNotInUseMessage = "Object Not in Use!";
inline constexpr const char* kObjectNotFoundMessage = "Object Not Found";
inline constexpr const char* kObjectNumberRangeMessage = "Object numbers run from 0 to 1023!";

// The Find Object dialog: the number typed, or nothing when it was closed without "Find".
class ObjectNumberAsker {
  public:
    virtual ~ObjectNumberAsker() = default;
    virtual std::optional<std::int32_t> askObjectNumber() = 0;
};

// The answer for object `number`: its messages, in the order they are shown, and the tile they
// name. "Object Not in Use!" for a free record; otherwise "Object Found at X: …,  Y: …" for the
// first tile whose chain holds it and one "Object Contained by Object Nr: …" per object in use
// whose link leads to it, in ascending order, or "Object Not Found" when there is neither. A number
// outside 0 … 1023 is answered with kObjectNumberRangeMessage; 0, the end of every chain, lies on
// no tile.
struct FindObjectAnswer {
    std::vector<std::string> messages;
    std::optional<ObjectOnTile> found; // the object on the tile "Object Found at" names
};
FindObjectAnswer findObjectAnswer(const LevelBlock& level, std::int32_t number);

// The whole search: "No Level Loaded!" without a level; nothing when the dialog is closed;
// otherwise the messages above, one message box each. Returns the object and its tile when a
// message named one.
std::optional<ObjectOnTile> findObject(const CurrentLevel& current, Prompts& prompts,
                                       ObjectNumberAsker& asker);

} // namespace dm
