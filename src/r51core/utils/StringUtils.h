#pragma once

#include <string>
#include <string_view>

#include "platform/amf/Value.h"

namespace r51core::utils {

// Text helpers: trimming, filling "%name%" placeholders from a record, comparing dotted versions.
class StringUtils {
public:
    // Without white space (blanks, tabs, line breaks) at its start and end.
    [[nodiscard]] static std::string trim(std::string_view input);
    // Every "%name%" of each entry of `templateData` (an object) replaced by the entry's value as
    // text ("null" for a missing value), inserted unchanged. Entries are applied one after the
    // other, so a value holding a placeholder may be filled by a later entry.
    [[nodiscard]] static std::string createsStringWithTemplateData(std::string base,
                                                                   const platform::amf::Value& templateData);
    // -1, 0 or 1. Parts are compared as integers (not a number or empty: 0); when all compared
    // parts are equal, the version with more parts is the greater, even when they are 0.
    [[nodiscard]] static int compareVersion(std::string_view versionA, std::string_view versionB);
};

} // namespace r51core::utils
