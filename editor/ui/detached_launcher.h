#pragma once
// ProgramLauncher through a detached process: no shell, no window, not waited for.

#include "program_launcher.h"

namespace dm {

class DetachedLauncher : public ProgramLauncher {
  public:
    bool startDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override;
};

} // namespace dm
