#pragma once
// Whole numbers typed into fields and prompts, for event handlers: the rule of parseWholeNumber
// (common/whole_number_text.h), with text that is not a whole number refused by an exception that
// carries "'<text>' is not a valid integer value".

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
