/*
 * Creates the run's scratch directory and the demo data inside it on first use, each at most once,
 * through function-local statics.
 */
#include "scratch_directory.h"

#include "demo_data.h"
#include "fixtures/files/scratch_directory.h"

#include <filesystem>
#include <stdexcept>

namespace dm::bench {

const std::string& scratchDirectory() {
    static const std::string directory = fixtures::freshTestDirectory("bench").string() + "/";
    return directory;
}

const std::string& demoDataDirectory() {
    static const std::string directory = [] {
        const std::string made = scratchDirectory() + "demo/";
        std::filesystem::create_directories(made);
        // A failed write throws, so whatever asked for the data fails instead of running on a
        // partial set, and the static stays unset.
        if (const Status written = demo::writeDemoData({made, false, {}}); !written.ok())
            throw std::runtime_error(written.message());
        return made;
    }();
    return directory;
}

} // namespace dm::bench
