/*
 * Builds readable names from underscore-separated keys in a single pass over the characters, and
 * kingdom titles from those names.
 */
#include "DisplayNames.h"

#include <cctype>

namespace contentgen {

std::string displayNameOf(const std::string& key) {
    std::string name;
    for (const char c : key) {
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (c == '_') {
            // Leading and repeated underscores add no space, so "__a__b" becomes "A b".
            if (!name.empty() && name.back() != ' ') {
                name += ' ';
            }
            continue;
        }
        // "quest1" reads "quest 1".
        if (digit && !name.empty() && std::isalpha(static_cast<unsigned char>(name.back())) != 0) {
            name += ' ';
        }
        name += c;
    }
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    // An empty key, or one of underscores alone, leaves no first character to capitalise.
    if (!name.empty()) {
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    return name;
}

std::string kingdomTitleOf(const std::string& kingdom) {
    return "The kingdom of " + displayNameOf(kingdom);
}

} // namespace contentgen
