#pragma once
// The names the editor shows for the tile types 0 … 9. Types 10 … 15 have no meaning in the
// editor and no name.

#include <array>

namespace dm {

inline constexpr std::array<const char*, 10> kTileTypeNames{"Solid",
                                                            "Open",
                                                            "Diagonal, open SE",
                                                            "Diagonal, open SW",
                                                            "Diagonal, open NE",
                                                            "Diagonal, open NW",
                                                            "Sloping up to the north",
                                                            "Sloping up to the south",
                                                            "Sloping up to the east",
                                                            "Sloping up to the west"};

} // namespace dm
