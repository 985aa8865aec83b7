#pragma once

#include <string>

namespace vess::datatypes {

// How a dialogue's character key names its art. A key beginning with "_" is an animated character
// of the GPU view, whose expression folder is named by the key without the "_"; any other key is a
// still picture of the display-list view. It sits here, below the managers, because the asset
// preloader fetches the same art ahead of a conversation.
//
// Keys steer paths, so only keys of letters, digits and "_" name art; any other key names none
// ("" is answered) and its speaker shows no picture.
struct ConversationCharacters {
    static constexpr const char* EXPRESSION_PATH_TEMPLATE =
        "$CATALOG$/assets/characters/expressions/%CHARACTER%/jxr/$SCALE$/";
    static constexpr const char* CHARACTER_ART_BASE_URL = "$CATALOG$/img/characters/$UISCALE$/";

    [[nodiscard]] static bool isAnimated(const std::string& key) {
        return !key.empty() && key.front() == '_';
    }
    // Letters, digits and "_" only, at least one of them.
    [[nodiscard]] static bool isSafeKey(const std::string& key);
    // The expression folder of an animated character, named without its "_"; "" for an unsafe name.
    [[nodiscard]] static std::string expressionPathURL(const std::string& name);
    // The art of a speaker by its key: the expression folder or the still picture; "" when unsafe.
    [[nodiscard]] static std::string artURL(const std::string& key);
};

} // namespace vess::datatypes
