#pragma once

#include <string>
#include <vector>

#include "backend/VO/ValueText.h"

namespace vess::quests::managers {

// The comma lists of the quest records (task keys, prerequisites, rules), split as the server writes
// them: on every ",", nothing trimmed, so "" gives one empty key and null gives none.
inline std::vector<std::string> splitKeys(const std::string& text) {
    std::vector<std::string> out;
    std::string::size_type from = 0;
    while (true) {
        const auto at = text.find(',', from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            return out;
        }
        from = at + 1;
    }
}

inline std::vector<std::string> splitKeys(const backend::VO::Text& text) {
    return text ? splitKeys(*text) : std::vector<std::string>{};
}

} // namespace vess::quests::managers
