/*
 * Converts between an object's flag bits and one bool per FlagRows row, in table order, so the
 * dialog indexes boxes, values and fields by the same row.
 */
#include "flags_bits.h"

namespace dm {

ObjectFlagValues readObjectFlags(const LevelBlock& level, ObjectIndex index) {
    ObjectFlagValues values{};
    for (std::size_t row = 0; row < FlagRows.size(); ++row)
        values[row] = level.object(index, FlagRows[row].field) != 0;
    return values;
}

void storeObjectFlags(LevelBlock& level, ObjectIndex index, const ObjectFlagValues& values) {
    for (std::size_t row = 0; row < FlagRows.size(); ++row)
        level.setObject(index, FlagRows[row].field, values[row] ? 1 : 0);
}

bool magicObjectBoxEnabled(bool quantityFlag, bool enchantedFlag) {
    return quantityFlag && enchantedFlag;
}

} // namespace dm
