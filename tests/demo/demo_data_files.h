#pragma once
// Where the tests find the demo data set that the build generates for them.

#include <filesystem>
#include <string>

namespace dm::test {

// A file of the demo data set generated at build time. Tests only read it.
std::filesystem::path demoData(const std::string& fileName);

} // namespace dm::test
