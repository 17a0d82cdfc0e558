// The level text reader (--import-level, Import Level from JSON) on arbitrary text, strict on
// inputs of odd length. Checked besides the sanitizers: a text is taken exactly when it gives no
// error, and a level taken comes back the same from its own export, whose text is stable.

#include "leveltext/level_text_reader.h"
#include "leveltext/level_text_writer.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const dm::LevelTextReading reading = dm::readLevelText(text, size % 2 == 1);
    if ((reading.content != nullptr) != reading.errors.empty())
        std::abort();
    if (!reading.content)
        return 0;
    const dm::LevelContent& level = *reading.content;
    const std::string written = dm::writeLevelText(level, {});
    const dm::LevelTextReading again = dm::readLevelText(written, false);
    if (!again.content || again.content->level != level.level ||
        again.content->textureMap != level.textureMap ||
        !dm::sameStoredBlock(again.content->extraA, level.extraA) ||
        !dm::sameStoredBlock(again.content->extraB, level.extraB) ||
        dm::writeLevelText(*again.content, {}) != written)
        std::abort();
    return 0;
}
