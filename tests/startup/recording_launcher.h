#pragma once
// Test stand-in for running programs: records each run and answers it with a set response. By
// default it does what lexipak does for a name list: it appends the list of the block it is asked
// for, two names "Renewed 0" and "Renewed 1", to the file, and ends with status 0.

#include "installation_fixture.h"
#include "uicore/program_launcher.h"

#include <fstream>
#include <functional>

namespace dm::test {

class RecordingLauncher : public ProgramLauncher {
  public:
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
    };
    using Response = std::function<ProgramOutcome(const Start&)>;

    static ProgramOutcome writesTheList(const Start& start) {
        std::ofstream(start.arguments.at(1), std::ios::binary | std::ios::app)
            << renewedList(std::stoi(start.arguments.at(3)));
        return {ProgramOutcome::Ending::Exited, 0, {}};
    }
    static ProgramOutcome cannotStart(const Start&) { return {}; }

    // The list the default response writes for the block.
    static std::string renewedList(int block) {
        return nameListText(block, {"Renewed 0", "Renewed 1"});
    }

    explicit RecordingLauncher(Response respond = writesTheList) : respond_(std::move(respond)) {}

    ProgramOutcome run(const std::string& program,
                       const std::vector<std::string>& arguments) override {
        starts.push_back({program, arguments});
        return respond_(starts.back());
    }

    std::vector<Start> starts;

  private:
    Response respond_;
};

} // namespace dm::test
