#pragma once
// ProgramLauncher through a process that the window waits for: while the program runs, the window
// goes on drawing itself and shows the busy cursor, and what the user does meanwhile is held back
// until the program has ended. A program that runs longer than the time limit is stopped.

#include "uicore/program_launcher.h"

#include <chrono>

namespace dm {

class WaitingLauncher : public ProgramLauncher {
  public:
    explicit WaitingLauncher(std::chrono::milliseconds timeLimit = std::chrono::minutes(1))
        : timeLimit_(timeLimit) {}

    ProgramOutcome run(const std::string& program,
                       const std::vector<std::string>& arguments) override;

  private:
    std::chrono::milliseconds timeLimit_;
};

} // namespace dm
