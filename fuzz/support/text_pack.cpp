#include "support/text_pack.h"

#include "strings/string_pack_builder.h"

namespace dm::fuzz {

std::vector<std::uint8_t> textPackBytes() {
    return fixtures::buildStringPack(std::vector<fixtures::StringBlock>{
        {7, {"The quick brown fox jumps over the lazy dog.", "0123456789", "a: b, c; d!"}},
        {12, {"THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG?", "line one\nline two", ""}},
        {300, {"(x) [y] 'z' \"w\" -+*/=_#%&@"}},
    });
}

} // namespace dm::fuzz
