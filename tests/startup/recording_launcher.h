#pragma once
// Test stand-in for starting programs: records each start and answers with a set result.

#include "ui/program_launcher.h"

namespace dm::test {

class RecordingLauncher : public ProgramLauncher {
  public:
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
    };

    explicit RecordingLauncher(bool succeeds = true) : succeeds_(succeeds) {}

    bool startDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override {
        starts.push_back({program, arguments});
        return succeeds_;
    }

    std::vector<Start> starts;

  private:
    bool succeeds_;
};

} // namespace dm::test
