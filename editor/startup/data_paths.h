#pragma once
// The game's data files lie next to its texture file T64.TR, whose path the user configures.

#include <string>

namespace dm {

struct DataPaths {
    std::string PalettePath;
    std::string DoorsPath;
    std::string StringPackPath;
};

// `texturePath` up to and including its last "/" or "\"; empty without either.
std::string dataDirectory(const std::string& texturePath);

// pals.dat, doors.gr and strings.pak in the data directory; by their bare names when it is empty.
DataPaths deriveDataPaths(const std::string& texturePath);

} // namespace dm
