/*
 * Builds the pack bytes anew on every call from three fixed blocks, numbered 7, 12 and 300; block
 * 12 includes an empty string.
 */
#include "support/text_pack.h"

#include "lexipak/pack_builder.h"

namespace dm::fuzz {

std::vector<std::uint8_t> textPackBytes() {
    return lexipak::buildStringPack(std::vector<lexipak::StringBlock>{
        {7, {"The quick brown fox jumps over the lazy dog.", "0123456789", "a: b, c; d!"}},
        {12, {"THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG?", "line one\nline two", ""}},
        {300, {"(x) [y] 'z' \"w\" -+*/=_#%&@"}},
    });
}

} // namespace dm::fuzz
