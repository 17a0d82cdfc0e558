#pragma once
// The names of the text form of a level (docs/level-json.md): its header, its sections in the
// order they are written, and the fields of the parts that are not bit fields.

#include <string_view>

namespace dm {

inline constexpr std::string_view kFormatField = "format";
inline constexpr std::string_view kFormatName = "delvemark-level";
inline constexpr std::string_view kVersionField = "version";
inline constexpr int kFormatVersion = 1;

inline constexpr std::string_view kTilesField = "tiles";
inline constexpr std::string_view kObjectsField = "objects";
inline constexpr std::string_view kTextureSlotsField = "TextureSlots";
inline constexpr std::string_view kDoorSlotsField = "DoorSlots";
inline constexpr std::string_view kExtraBlockAField = "ExtraBlockA";
inline constexpr std::string_view kExtraBlockBField = "ExtraBlockB";
inline constexpr std::string_view kUnusedBytesField = "unusedBytes";

// Extras that export writes for the reader and import does not take: a tile's position and its
// type's name, an object's name.
inline constexpr std::string_view kTileXField = "X";
inline constexpr std::string_view kTileYField = "Y";
inline constexpr std::string_view kTileTypeNameField = "TileTypeName";
inline constexpr std::string_view kObjectNameField = "Name";

inline constexpr std::string_view kObjectNumberField = "Number";

// An extra block as stored: its compressed flag, its room size and its data.
inline constexpr std::string_view kCompressedField = "Compressed";
inline constexpr std::string_view kRoomSizeField = "RoomSize";
inline constexpr std::string_view kBase64Field = "Base64";

// A run of unused bytes: where it starts in the level block, and its bytes.
inline constexpr std::string_view kOffsetField = "Offset";

} // namespace dm
