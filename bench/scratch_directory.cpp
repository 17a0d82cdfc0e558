#include "scratch_directory.h"

#include "demo_data.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace dm::bench {
namespace {

std::string& madeDirectory() {
    static std::string directory;
    return directory;
}

} // namespace

const std::string& scratchDirectory() {
    std::string& directory = madeDirectory();
    if (directory.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "delvemark-bench-XXXXXX");
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a scratch directory in " + pattern);
        directory = pattern + "/";
    }
    return directory;
}

const std::string& demoDataDirectory() {
    static const std::string directory = [] {
        const std::string made = scratchDirectory() + "demo/";
        std::filesystem::create_directories(made);
        if (const Status written = demo::writeDemoData({made, false, {}}); !written.ok())
            throw std::runtime_error(written.message());
        return made;
    }();
    return directory;
}

void removeScratchDirectory() {
    if (!madeDirectory().empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(madeDirectory(), ignored);
    }
}

} // namespace dm::bench
