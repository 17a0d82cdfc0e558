// The delvemark.cfg reader on arbitrary bytes. Checked besides the sanitizers: no value holds a
// line end.

#include "startup/configuration.h"
#include "support/scratch_files.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = dm::fuzz::writeScratchFile(dm::ConfigurationFileName, {data, size});
    dm::Configuration configuration;
    if (!dm::readConfiguration(path, configuration).ok())
        std::abort(); // a file that exists and can be read is always taken
    for (const std::string* value :
         {&configuration.TexturePath, &configuration.OpenDirectory, &configuration.SaveDirectory})
        if (value->find_first_of("\r\n") != std::string::npos)
            std::abort();
    return 0;
}
