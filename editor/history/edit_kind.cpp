/*
 * Maps each kind of edit to a fixed display text, one per enumerator, which names the step in the
 * editor's history. Most texts are the enumerator's words spaced out; a few differ, such as the
 * one for mobile extra info.
 */
#include "edit_kind.h"

namespace dm {

std::string_view editLabel(EditKind kind) {
    switch (kind) {
    case EditKind::PaintTerrain:
        return "Paint Terrain";
    case EditKind::ChooseTexture:
        return "Choose Texture";
    case EditKind::ChooseDoor:
        return "Choose Door";
    case EditKind::NewStaticObject:
        return "New Static Object";
    case EditKind::NewMobileObject:
        return "New Mobile Object";
    case EditKind::DeleteObject:
        return "Delete Object";
    case EditKind::PasteObject:
        return "Paste Object";
    case EditKind::ObjectOwner:
        return "Object Owner";
    case EditKind::ObjectQuantity:
        return "Object Quantity";
    case EditKind::ObjectLink:
        return "Object Link";
    case EditKind::ObjectFlags:
        return "Object Flags";
    case EditKind::MobileExtraInfo:
        return "Mobile Object Extra Info";
    case EditKind::ObjectSpecial:
        return "Object Special";
    case EditKind::TriggersTraps:
        return "Triggers/Traps";
    case EditKind::MiscObject:
        return "Misc. Objects";
    case EditKind::ImportLevel:
        return "Import Level";
    }
    // A value outside the listed enumerators gives an empty label.
    return {};
}

} // namespace dm
