/*
 * Turns a dialogue's character key into an art path. Both path builders check the key with
 * isSafeKey before using it, and artURL passes animated keys on to expressionPathURL.
 */
#include "vess/datatypes/ConversationCharacters.h"

#include <algorithm>

namespace vess::datatypes {

bool ConversationCharacters::isSafeKey(const std::string& key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string ConversationCharacters::expressionPathURL(const std::string& name) {
    if (!isSafeKey(name)) {
        return {};
    }
    std::string path = EXPRESSION_PATH_TEMPLATE;
    const std::string marker = "%CHARACTER%";
    path.replace(path.find(marker), marker.size(), name);
    return path;
}

std::string ConversationCharacters::artURL(const std::string& key) {
    if (!isSafeKey(key)) {
        return {};
    }
    if (isAnimated(key)) {
        // "_fox" becomes "fox"; a lone "_" leaves an empty name, which is answered with "".
        return expressionPathURL(key.substr(1));
    }
    return std::string(CHARACTER_ART_BASE_URL) + key + ".jxr";
}

} // namespace vess::datatypes
