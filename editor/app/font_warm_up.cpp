#include "font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace dm {

// FcInit keeps the configuration it reads as the library's current one; a failure leaves nothing
// behind, and the toolkit then reads (and reports) it itself.
FontConfigurationWarmUp::FontConfigurationWarmUp() : reader_([] { FcInit(); }) {}

FontConfigurationWarmUp::~FontConfigurationWarmUp() {
    wait();
}

void FontConfigurationWarmUp::wait() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace dm
