/*
 * Turns nullable record texts into plain texts, numbers and asset addresses, with a defined result
 * for null in each case.
 */
#include "backend/VO/ValueText.h"

#include <cmath>

#include "platform/amf/RecordLog.h"
#include "platform/amf/Value.h"
#include "platform/core/PathCheck.h"
#include "r51core/utils/MiscUtils.h"

namespace backend::VO {

const std::string& textOf(const Text& text) noexcept {
    // Static because the function returns a reference. For a text that is present, the reference
    // is into the argument and lasts no longer than it does.
    static const std::string empty;
    return text ? *text : empty;
}

std::int32_t ceilOfText(const Text& text) noexcept {
    if (!text) {
        return 0;
    }
    // NaN is the fallback for a text that is not a number, so the result then rests on how the
    // game's ceiling treats NaN.
    return r51core::utils::MiscUtils::ceil(platform::amf::Value(*text).asNumber(std::nan("")));
}

std::string blankToEmpty(std::string text) {
    // Only the exact marker is replaced; "_blank_ " with a trailing space stays as it is.
    return text == "_blank_" ? std::string() : text;
}

std::string assetPath(std::string_view prefix, const Text& name, std::string_view suffix,
                      std::string_view recordName, std::string_view property) {
    // The null test must come first, since the name check dereferences the text.
    if (!name || !platform::PathCheck::isSafeName(*name)) {
        platform::amf::RecordLog::warning(std::string(recordName) + "." + std::string(property) +
                                          ": refused name \"" + textOf(name) + "\"");
        return {};
    }
    std::string out;
    // "img/", "a" and ".png" reserve 4 + 1 + 4 = 9 characters, so the appends need no regrowth.
    out.reserve(prefix.size() + name->size() + suffix.size());
    out.append(prefix).append(*name).append(suffix);
    return out;
}

} // namespace backend::VO
