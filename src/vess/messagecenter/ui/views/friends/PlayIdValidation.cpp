/*
 * Tests a proposed play id check by check and stops at the first failure. The short refusalOf
 * fetches the prefix and the banned-word test from the managers, then hands both to the longer
 * one, which asks no manager itself.
 */
#include "vess/messagecenter/ui/views/friends/PlayIdValidation.h"

#include <algorithm>

#include "vess/managers/BannedWordsManager.h"
#include "vess/managers/RuleManager.h"

namespace vess::messagecenter::friends {

namespace {
// Plain ranges keep the answer free of the locale and refuse every byte of an accented letter in
// UTF-8.
bool isIdCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool staticDataAllows(std::string_view text) {
    auto& words = managers::BannedWordsManager::instance();
    words.initialize();
    return words.isStringValid(text);
}
} // namespace

std::string PlayIdValidation::defaultPlayIdPrefix() {
    const auto rule = managers::RuleManager::instance().getDefaultPlayIdPrefix();
    return rule && !rule->empty() ? *rule : std::string(DEFAULT_PREFIX);
}

bool PlayIdValidation::isServerGivenForm(std::string_view text, std::string_view prefix) {
    // substr cuts its count to what is there, so a text shorter than the prefix just compares
    // unequal.
    if (text.substr(0, prefix.size()) != prefix) {
        return false;
    }
    const auto rest = text.substr(prefix.size());
    // With the prefix "PlayId", "PlayId42" matches; so does the bare "PlayId", because all_of is
    // true for an empty rest.
    return std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '1' && c <= '9'; });
}

std::optional<std::string> PlayIdValidation::refusalOf(std::string_view text) {
    const auto prefix = defaultPlayIdPrefix();
    return refusalOf(text, prefix, &staticDataAllows);
}

std::optional<std::string> PlayIdValidation::refusalOf(std::string_view text, std::string_view prefix,
                                                       bool (*isStringValid)(std::string_view)) {
    if (text.size() < MIN_LENGTH) {
        return std::string(NOT_VALID);
    }
    if (!std::all_of(text.begin(), text.end(), isIdCharacter)) {
        return std::string(ALPHA_NUMERIC);
    }
    if (isServerGivenForm(text, prefix)) {
        return std::string(TAKEN);
    }
    // A null function skips this last check.
    if (isStringValid && !isStringValid(text)) {
        return std::string(BANNED_WORD);
    }
    return std::nullopt;
}

} // namespace vess::messagecenter::friends
