#pragma once
// The kinds of edit of the level in memory, each with the name the Edit menu gives its step:
// "Undo Paint Terrain", "Redo Delete Object".

#include <string_view>

namespace dm {

enum class EditKind {
    PaintTerrain,
    ChooseTexture,
    ChooseDoor,
    NewStaticObject,
    NewMobileObject,
    DeleteObject,
    PasteObject,
    ObjectOwner,
    ObjectQuantity,
    ObjectLink,
    ObjectFlags,
    MobileExtraInfo,
    ObjectSpecial,
    TriggersTraps,
    MiscObject,
    ImportLevel,
};

std::string_view editLabel(EditKind kind);

} // namespace dm
