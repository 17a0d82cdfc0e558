#pragma once
// delvemark.cfg: three lines ended by CR LF: the path of the game's T64.TR, the start directory of
// the archive open dialog, and that of the Save As dialog.

#include "common/status.h"

#include <string>

namespace dm {

inline constexpr const char* ConfigurationFileName = "delvemark.cfg";

struct Configuration {
    std::string TexturePath;
    std::string OpenDirectory;
    std::string SaveDirectory;
};

// Reads the three lines; a line the file does not have gives an empty value. Lines may also end
// with a bare LF or CR, as after editing the file by hand. Fails with the system's reason, naming
// the file, when it cannot be read; `configuration` is then unchanged.
Status readConfiguration(const std::string& path, Configuration& configuration);

// Writes the three lines through a temporary file, so a failed write leaves the old file intact.
Status writeConfiguration(const std::string& path, const Configuration& configuration);

// The directory that a dialog's chosen file leaves for the next start: the file name up to its
// last "/", "\" or ":", without that separator unless it follows a ":" or another separator, or
// starts the name (so "/A.ARK" gives "/" and "C:\A.ARK" gives "C:\"). Empty without any.
std::string directoryOfChosenFile(const std::string& fileName);

} // namespace dm
