// The palette loader on arbitrary pals.dat bytes. Checked besides the sanitizers: the colours the
// file has are its bytes times 4, kept to 8 bits, and the ones it lacks keep their old value.

#include "resources/palette.h"
#include "support/scratch_files.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = dm::fuzz::writeScratchFile("pals.dat", {data, size});
    dm::Palette palette;
    palette.Bytes.fill(0x77);
    dm::loadPalette(path, palette);
    for (std::size_t i = 0; i < palette.Bytes.size(); ++i) {
        const auto expected = static_cast<std::uint8_t>(i < size ? data[i] * 4 : 0x77);
        if (palette.Bytes[i] != expected)
            std::abort();
    }
    return 0;
}
