#pragma once
// The tool's console: messages one per line, progress without line ends, and a record of whether
// any error was reported, which decides the exit status.

#include <ostream>
#include <string_view>

namespace lexipak {

class Console {
  public:
    explicit Console(std::ostream& out) : out_(out) {}

    // Progress goes out every few pieces (a piece per block, thousands of blocks per run) and
    // before every line, in the order written.
    void write(std::string_view text) {
        out_ << text;
        if (++unflushed_ == progressBatch) {
            out_ << std::flush;
            unflushed_ = 0;
        }
    }
    void line(std::string_view text) {
        out_ << text << '\n' << std::flush;
        unflushed_ = 0;
    }
    void error(std::string_view text) {
        errorReported_ = true;
        line(text);
    }
    bool errorReported() const { return errorReported_; }

    // Puts out what another console wrote to its own stream (work done on the side), and takes
    // over whether it reported an error.
    void takeOver(std::string_view recordedOutput, bool errorAmongIt) {
        out_ << recordedOutput << std::flush;
        unflushed_ = 0;
        errorReported_ = errorReported_ || errorAmongIt;
    }

  private:
    static constexpr int progressBatch = 32;

    std::ostream& out_;
    int unflushed_ = 0;
    bool errorReported_ = false;
};

} // namespace lexipak
