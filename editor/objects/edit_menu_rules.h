#pragma once
// When the Edit menu's object commands are enabled. Every command is enabled or disabled by
// events (a map click, a selected node, a mode change, a reload); the property commands differ
// only in which selected objects enable them, which each one states as its scope when it is
// registered with the menu. A property command run for an object outside its scope anyway is
// refused (wrongKindMessage).

#include "level/level_block.h"

#include <string>
#include <string_view>

namespace dm {

// Which selected objects enable a property command.
enum class ObjectScope { AnyObject, MobileOnly, StaticOnly };

constexpr bool scopeIncludes(ObjectScope scope, ObjectIndex index) {
    switch (scope) {
    case ObjectScope::MobileOnly:
        return isMobile(index);
    case ObjectScope::StaticOnly:
        return !isMobile(index);
    case ObjectScope::AnyObject:
        break;
    }
    return true;
}

// What an event does to a command: switch it on, off, or leave it as it is.
enum class Enabling { Keep, Enable, Disable };

// The events, and what each does to the three commands of this menu and to every property
// command of the scope.
struct EditMenuEnabling {
    Enabling deleteObject = Enabling::Keep;
    Enabling copyObject = Enabling::Keep;
    Enabling pasteObject = Enabling::Keep;
    // Enable: the property commands follow the selected object, on where their scope includes it
    // and off elsewhere (propertyEnabling); Disable: every property command goes off.
    Enabling properties = Enabling::Keep;
};

// What an event does to one property command of `scope` while `selected` is the selected object.
constexpr Enabling propertyEnabling(Enabling properties, ObjectScope scope, ObjectIndex selected) {
    if (properties != Enabling::Enable)
        return properties;
    return scopeIncludes(scope, selected) ? Enabling::Enable : Enabling::Disable;
}

// A node was selected: Delete and Copy come on, and each property command comes on when its scope
// includes the selected object and goes off when not, so none stays on for an earlier node of
// another kind.
constexpr EditMenuEnabling onNodeSelected() {
    return {Enabling::Enable, Enabling::Enable, Enabling::Keep, Enabling::Enable};
}

// Any click on the window while a level is open: Copy goes off. A map click also switches Delete
// and the property commands off; on a tile of the map Paste comes on when something was copied,
// off the map it goes off.
constexpr EditMenuEnabling onWindowClick(bool mapClick, bool onMap, bool somethingCopied) {
    if (!mapClick)
        return {Enabling::Keep, Enabling::Disable, Enabling::Keep, Enabling::Keep};
    const Enabling paste =
        !onMap ? Enabling::Disable : (somethingCopied ? Enabling::Enable : Enabling::Keep);
    return {Enabling::Disable, Enabling::Disable, paste, Enabling::Disable};
}

// The tree was built afresh after an undo or redo: no node is selected any more, so Delete, Copy
// and the property commands go off; Paste keeps its state.
constexpr EditMenuEnabling onTreeRebuilt() {
    return {Enabling::Disable, Enabling::Disable, Enabling::Keep, Enabling::Disable};
}

// A mode change or a reload that switches the object commands off: all of them.
constexpr EditMenuEnabling allObjectCommandsOff() {
    return {Enabling::Disable, Enabling::Disable, Enabling::Disable, Enabling::Disable};
}

// The refusal of the property command `command` of `scope` run for `selected`, an object outside
// its scope; empty when the object fits.
std::string wrongKindMessage(std::string_view command, ObjectScope scope, ObjectIndex selected);

} // namespace dm
