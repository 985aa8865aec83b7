/*
 * Pulls the custom action out of a dialogue line in two steps that share no state: getCustomAction
 * cuts out the first tag and drops its delimiters, then parseTag splits what is left into key and
 * value.
 */
#include "vess/datatypes/VessConversationTagEnum.h"

#include "vess/datatypes/VessRegularExpressionEnum.h"

namespace vess::datatypes {

std::optional<std::string> VessConversationTagEnum::getCustomAction(const std::string& line) {
    const auto tag = VessRegularExpressionEnum::AT_AT_REG_EXP().find(line);
    if (!tag) {
        return std::nullopt;
    }
    const std::string found = line.substr(tag->position, tag->length);
    std::string action;
    std::size_t from = 0;
    // In "@@key@val@@" the pairs sit at 0 and 9, so `from` goes 0, 2, 11 and only "key@val" is
    // copied; the single at sign stays for parseTag.
    for (const auto& pair : VessRegularExpressionEnum::AT_REG_EXP().findAll(found)) {
        action.append(found, from, pair.position - from);
        from = pair.position + pair.length;
    }
    action.append(found, from, std::string::npos);
    return action;
}

std::pair<std::string, std::string> VessConversationTagEnum::parseTag(const std::string& actionText) {
    const auto at = actionText.find('@');
    if (at == std::string::npos) {
        return {actionText, std::string()};
    }
    // A second at sign ends the value: "a@b@c" gives "a" and "b".
    const auto end = actionText.find('@', at + 1);
    return {actionText.substr(0, at),
            actionText.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1)};
}

} // namespace vess::datatypes
