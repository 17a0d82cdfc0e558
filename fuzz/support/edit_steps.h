#pragma once
// The steps of fuzz_edit_sequence, by the byte that names one (taken modulo kEditStepCount), and
// the bytes each reads after it. A flag is one byte (its low bit), "below n" one byte (two when n
// is above 256) taken modulo n, a text a byte choosing its kind (0 empty, 1 a word as a signed
// number, 2 a byte as a number, 3 two words as a signed number, 4 one past the largest number,
// 5 "-1", 6 a number after a blank, 7 a letter) and the bytes of that kind.

#include <cstdint>

namespace dm::fuzz {

enum class EditStep : std::uint8_t {
    // A flag: the strip (then x below 64, y below 256) or the map (then column and row below 68
    // counting from two tiles before the map, x and y below the tile size within the tile); then
    // the ramp direction below 4, the Ramp, Flags, four flag boxes and Height flags, a text.
    ClickMap,
    ChangeMode,     // the mode below 4, and in a strip mode the strip's position below its range
    SelectNode,     // the position below the tree's size + 1 (the last: none)
    NewObject,      // a flag for mobile, a flag for Sp-Linked
    DeleteObject,   // nothing
    CopyObject,     // nothing
    PasteObject,    // nothing
    TypeIntoBox,    // the box below 3 (owner, quantity, link), a text
    PropertyDialog, // the dialog below 5 (Flags, Mobile Extra Info, Object Special,
                    // Triggers/Traps, Misc. Objects), then its values
    SelectTexture,  // the list's position below its range, x below 64, y below 256
    Undo,
    Redo,
};
inline constexpr int kEditStepCount = 12;

} // namespace dm::fuzz
