#pragma once
// The texts of the object list check's error codes: a table the main window fills at start-up and
// the report looks texts up in by code.

#include <array>
#include <string>

namespace dm {

struct ErrorTexts {
    std::array<std::string, 7> byCode; // entry 0 unused

    const std::string& text(int code) const;
};

// Fills the table: codes 1 … 5 of the check, and 6 for a chain that runs in a circle.
void fillErrorTexts(ErrorTexts& texts);

} // namespace dm
