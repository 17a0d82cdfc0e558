/*
 * Keeps one text per error code: fillErrorTexts writes codes 1 … 6 into their slots, and text
 * reads them back.
 */
#include "error_texts.h"

#include "object_check.h"

namespace dm {

const std::string& ErrorTexts::text(int code) const {
    // A static, so the returned reference outlives the call. Code 0, negative codes and codes 7
    // and up all get it.
    static const std::string none;
    return code > 0 && code < static_cast<int>(byCode.size())
               ? byCode[static_cast<std::size_t>(code)]
               : none;
}

void fillErrorTexts(ErrorTexts& texts) {
    texts.byCode[kNoLocation] = "Object has no physical location";
    texts.byCode[kChainToFree] = "Link to non-existing object";
    texts.byCode[kLinkToFree] = "Sp-link to non-existing object";
    texts.byCode[kUnflaggedTrigger] = "Trigger quantity flag is not set";
    texts.byCode[kSeveralPlaces] = "Object exists in more than one place";
    texts.byCode[kChainCycle] = "Chain runs in a circle back to this object";
}

} // namespace dm
