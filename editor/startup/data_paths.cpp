/*
 * Finds the directory of the configured texture path and names the palette, doors and string files
 * inside it.
 */
#include "data_paths.h"

namespace dm {

std::string dataDirectory(const std::string& texturePath) {
    const auto lastSeparator = texturePath.find_last_of("/\\");
    // For example, "g/T64.TR" gives "g/", while a bare "T64.TR" gives an empty string.
    return lastSeparator == std::string::npos ? std::string()
                                              : texturePath.substr(0, lastSeparator + 1);
}

DataPaths deriveDataPaths(const std::string& texturePath) {
    const std::string directory = dataDirectory(texturePath);
    return {directory + "pals.dat", directory + "doors.gr", directory + "strings.pak"};
}

} // namespace dm
