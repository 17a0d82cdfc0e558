#pragma once
// Starting another program without waiting for it. The window uses a detached process
// (detached_launcher.h); tests record the calls instead.

#include <string>
#include <vector>

namespace dm {

class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;

    // Starts `program` with exactly these arguments, no shell in between, its output discarded.
    // True when the program was started.
    virtual bool startDetached(const std::string& program,
                               const std::vector<std::string>& arguments) = 0;
};

} // namespace dm
