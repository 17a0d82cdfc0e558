#pragma once
// Where the editor keeps its own files: delvemark.cfg, lvstuff.dat, the start pictures, the name
// lists and the lexipak executable all lie next to the editor's executable.

#include <string>

namespace dm {

// The directory of the running executable with a trailing "/"; empty (the working directory)
// when the system cannot tell.
std::string executableDirectory();

} // namespace dm
