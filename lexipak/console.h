#pragma once
// The tool's console: messages one per line, progress without line ends, and a record of whether
// any error was reported, which decides the exit status.

#include <ostream>
#include <string_view>

namespace lexipak {

class Console {
  public:
    explicit Console(std::ostream& out) : out_(out) {}

    void write(std::string_view text) { out_ << text << std::flush; }
    void line(std::string_view text) { out_ << text << '\n' << std::flush; }
    void error(std::string_view text) {
        errorReported_ = true;
        line(text);
    }
    bool errorReported() const { return errorReported_; }

  private:
    std::ostream& out_;
    bool errorReported_ = false;
};

} // namespace lexipak
