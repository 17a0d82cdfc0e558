// The door bitmap loader on arbitrary doors.gr bytes. Checked besides the sanitizers: the door
// count stays within the table.

#include "common/scripted_prompts.h"
#include "resources/door_images.h"
#include "support/scratch_files.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto doors = std::make_unique<dm::DoorImages>();
    const std::string path = dm::fuzz::writeScratchFile("doors.gr", {data, size});
    dm::ScriptedPrompts prompts;
    dm::loadDoorBitmaps(path, *doors, prompts);
    if (doors->DoorCount < 0 || doors->DoorCount > static_cast<int>(dm::DoorImages::Capacity))
        std::abort();
    return 0;
}
