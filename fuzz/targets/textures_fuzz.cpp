// The texture loader on arbitrary T64.TR bytes. The table (2 MiB) is kept from one input to the
// next, as in the editor, where a later load finds the pictures of the earlier one. Checked besides
// the sanitizers: the texture count stays within the table.

#include "common/scripted_prompts.h"
#include "resources/texture_images.h"
#include "support/scratch_files.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto textures = std::make_unique<dm::TextureImages>();
    const std::string path = dm::fuzz::writeScratchFile("T64.TR", {data, size});
    dm::ScriptedPrompts prompts;
    dm::loadTextures(path, *textures, prompts);
    if (textures->TextureCount < 0 ||
        textures->TextureCount > static_cast<int>(dm::TextureImages::Capacity))
        std::abort();
    return 0;
}
