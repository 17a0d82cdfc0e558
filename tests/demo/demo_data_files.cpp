/*
 * Builds a demo data path by joining the file name to DEMO_DATA_DIR.
 */
#include "demo_data_files.h"

namespace dm::test {

std::filesystem::path demoData(const std::string& fileName) {
    return std::filesystem::path(DEMO_DATA_DIR) / fileName;
}

} // namespace dm::test
