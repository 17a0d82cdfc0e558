#pragma once
// The directory of the editor's executable, where lexipak lies and, for a copy that may write
// there, all the editor's own files (editor_locations.h).

#include <string>

namespace dm {

// The directory of the running executable with a trailing "/"; empty (the working directory)
// when the system cannot tell.
std::string executableDirectory();

} // namespace dm
