#pragma once
// Running another program and waiting for it to end. The window waits without freezing
// (waiting_launcher.h); tests answer the calls themselves.

#include <string>
#include <vector>

namespace dm {

struct ProgramOutcome {
    enum class Ending { NotStarted, Exited, Crashed, TimedOut };
    Ending ending = Ending::NotStarted;
    int exitStatus = -1; // when it exited
    std::string output;  // what it wrote on its standard output and error, interleaved
};

class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;

    // Runs `program` with exactly these arguments, no shell in between, and waits for it to end.
    virtual ProgramOutcome run(const std::string& program,
                               const std::vector<std::string>& arguments) = 0;
};

} // namespace dm
