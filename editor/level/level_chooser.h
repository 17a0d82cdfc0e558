#pragma once
// The modal Choose Level dialog as the workflows see it. The window shows the real dialog; tests
// and scripts answer it directly.

#include <string>
#include <vector>

namespace dm {

class LevelChooser {
  public:
    enum class Outcome {
        Chosen,    // OK with a selected line
        Cancelled, // Cancel
        Closed     // closed any other way: the preselected level stays
    };
    struct Choice {
        Outcome outcome = Outcome::Closed;
        int line = -1; // the selected line, for Chosen
    };

    virtual ~LevelChooser() = default;

    // Shows `lines` with `preselectedLine` selected (−1: none) until the user decides.
    virtual Choice chooseLevel(const std::vector<std::string>& lines, int preselectedLine) = 0;
};

} // namespace dm
