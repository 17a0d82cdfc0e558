/*
 * Turns an empty result from parseWholeNumber into an InvalidWholeNumber whose message comes from
 * notAWholeNumberMessage.
 */
#include "whole_number.h"

#include "common/whole_number_text.h"

namespace dm {

InvalidWholeNumber::InvalidWholeNumber(const std::string& text)
    : std::runtime_error(notAWholeNumberMessage(text)) {}

std::int32_t toWholeNumber(const std::string& text) {
    const auto value = parseWholeNumber(text);
    if (!value)
        throw InvalidWholeNumber(text);
    return *value;
}

} // namespace dm
