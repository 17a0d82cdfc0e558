#pragma once
// The named fields of the level's records, by the names every part of the editor uses. Tile fields
// lie in the 32-bit TileWord; object fields in the 16-bit words of an ObjectRecord (the Npc fields
// only in the 27-byte mobile records); the counters at the end of the LevelBlock.

#include "bit_field.h"

#include <array>
#include <string_view>

namespace dm {

// The shown names of tile types 0 … 9; types 10 … 15 have no meaning in the editor.
inline constexpr std::array<std::string_view, 10> kTileTypeNames{{
    "Solid",
    "Open",
    "Diagonal, open SE",
    "Diagonal, open SW",
    "Diagonal, open NE",
    "Diagonal, open NW",
    "Sloping up to the north",
    "Sloping up to the south",
    "Sloping up to the east",
    "Sloping up to the west",
}};

struct TileWord {
    static constexpr BitField TileType{0, 4, 0, 4};
    static constexpr BitField FloorHeight{0, 4, 4, 4};
    static constexpr BitField SpecialLight{0, 4, 8, 1};
    static constexpr BitField TileUnk1{0, 4, 9, 1};
    static constexpr BitField NoMagic{0, 4, 14, 1};
    static constexpr BitField DoorBit{0, 4, 15, 1};
    static constexpr BitField FirstObject{0, 4, 22, 10};
};

struct ObjectRecord {
    static constexpr std::size_t MobileSize = 27;
    static constexpr std::size_t StaticSize = 8;

    static constexpr BitField ItemId{0, 2, 0, 9};
    static constexpr BitField Unk1Flag{0, 2, 9, 1};
    static constexpr BitField Unk2Flag{0, 2, 10, 1};
    static constexpr BitField SpecialObjectFlag{0, 2, 11, 1};
    static constexpr BitField EnchantedFlag{0, 2, 12, 1};
    static constexpr BitField DoorDirectionFlag{0, 2, 13, 1};
    static constexpr BitField InvisibleFlag{0, 2, 14, 1};
    static constexpr BitField QuantityFlag{0, 2, 15, 1};
    static constexpr BitField Height{2, 2, 0, 7};
    static constexpr BitField Heading{2, 2, 7, 3};
    static constexpr BitField PosY{2, 2, 10, 3};
    static constexpr BitField PosX{2, 2, 13, 3};
    static constexpr BitField Quality{4, 2, 0, 6};
    static constexpr BitField Next{4, 2, 6, 10};
    static constexpr BitField Owner{6, 2, 0, 6};
    static constexpr BitField QuantityOrLink{6, 2, 6, 10};
    // The top bit of QuantityOrLink, shown as "Magic Object".
    static constexpr BitField MagicObjectFlag{6, 2, 15, 1};

    static constexpr BitField NpcGoal{11, 1, 0, 4};
    static constexpr BitField NpcGtarg{11, 2, 4, 8};
    static constexpr BitField NpcLevel{13, 1, 0, 4};
    static constexpr BitField NpcTalkedTo{14, 1, 5, 1};
    static constexpr BitField NpcAttitude{14, 1, 6, 2};
    static constexpr BitField NpcHomeY{22, 2, 4, 6};
    static constexpr BitField NpcHomeX{22, 2, 10, 6};
    static constexpr BitField NpcWhoAmI{26, 1, 0, 8};
};

// Counters at the end of the LevelBlock, as offsets from its start.
struct LevelCounters {
    static constexpr BitField ActiveMobileCount{31744, 2, 0, 16};
    static constexpr BitField MobileFreeTop{31746, 2, 0, 10};
    static constexpr BitField StaticFreeTop{31748, 2, 0, 10};
};

} // namespace dm
