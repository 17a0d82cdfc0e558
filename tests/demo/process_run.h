#pragma once
// Running a built program from a test and waiting for it.

#include <filesystem>
#include <string>
#include <vector>

namespace dm::test {

// Runs `program` with `arguments`, its standard output going to `output` (or nowhere when empty).
// Returns its exit status; throws when it cannot be started or does not end normally.
int runProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& output = {});

// The demo data set generated at build time. Tests only read it.
std::filesystem::path demoData(const std::string& fileName);

} // namespace dm::test
