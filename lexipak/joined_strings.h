#pragma once
// The strings a section puts together from several lines, in large pieces of memory that never
// move: views of them stay valid wherever the section moves, and a section's many joined strings
// take few allocations.

#include <memory>
#include <string_view>
#include <vector>

namespace lexipak {

class JoinedStrings {
  public:
    // Starts a string; the pieces appended from now on make it.
    void begin() { start_ = end_; }
    void append(std::string_view piece);
    // The string made since begin().
    std::string_view finish() const { return {start_, static_cast<std::size_t>(end_ - start_)}; }

  private:
    static constexpr std::size_t chunkSize = 4096;

    std::vector<std::unique_ptr<char[]>> chunks_;
    char* start_ = nullptr; // the string under way
    char* end_ = nullptr;
    char* chunkEnd_ = nullptr;
};

} // namespace lexipak
