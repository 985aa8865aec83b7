#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vess::messagecenter::friends {

// The checks a new play id must pass before the community tab asks the server for it, in the order
// the player is told about them: long enough, letters, digits and underscores only, not one of the
// ids the server hands out, and no banned word.
class PlayIdValidation {
public:
    static constexpr std::size_t MIN_LENGTH = 5;
    static constexpr const char* DEFAULT_PREFIX = "PlayId";
    static constexpr const char* NOT_VALID = "StrangerFriendTab_NewID_Not_Valid";
    static constexpr const char* ALPHA_NUMERIC = "StrangerFriendTab_NewID_AlphaNumeric";
    static constexpr const char* TAKEN = "StrangerFriendTab_NewID_Taken";
    static constexpr const char* BANNED_WORD = "StrangerFriendTab_NewID_Banned_Word";

    // The message key (group "social") of the first check the text fails; none when it passes.
    // The banned words are those of static data, asked for on first use.
    [[nodiscard]] static std::optional<std::string> refusalOf(std::string_view text);
    // The same with the prefix given and the banned-word test handed in.
    [[nodiscard]] static std::optional<std::string> refusalOf(std::string_view text, std::string_view prefix,
                                                              bool (*isStringValid)(std::string_view));

    // The whole text is the prefix followed by nothing or by the digits 1 to 9 only, case counting:
    // the form of the ids the server gives out.
    [[nodiscard]] static bool isServerGivenForm(std::string_view text, std::string_view prefix);
    // Rule game/"default_play_id_prefix", or "PlayId" without it.
    [[nodiscard]] static std::string defaultPlayIdPrefix();
};

} // namespace vess::messagecenter::friends
