#pragma once
// The editor's reading of a whole number typed into a field or prompt: optional leading blanks, an
// optional sign, decimal digits, nothing after them, and a value that fits 32 bits. Anything else
// is refused with "'<text>' is not a valid integer value".

#include <cstdint>
#include <stdexcept>
#include <string>

namespace dm {

class InvalidWholeNumber : public std::runtime_error {
  public:
    explicit InvalidWholeNumber(const std::string& text);
};

// The value of `text`; throws InvalidWholeNumber when it is not a whole number. Event handlers call
// it inside runGuarded (error_guard.h), which reports the refusal and ends the handler there.
std::int32_t toWholeNumber(const std::string& text);

} // namespace dm
