#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vess::datatypes {

// The custom actions a dialogue line can carry, as a tag "@@key@value@@" in the line, and the
// reading of such a tag. Key and value are word characters (letters, digits, "_"); a line counts
// only its first tag.
struct VessConversationTagEnum {
    static constexpr const char* SHOW_KINGDOM_UNLOCK_EFFECT = "kingdom_unlock_effect";
    static constexpr const char* ZOOM_BUILDING = "zoom_building";
    static constexpr const char* SHOW_QOV_REVISIT_EFFECT = "kingdom_revisit_effect";
    static constexpr const char* SHOW_REVISIT_CHILDHOOD_HISTORY_EFFECT =
        "kingdom_revisit_childhood_history_effect";
    static constexpr const char* SHOW_REVISIT_DAY_EFFECT = "kingdom_revisit_day_effect";

    // The action text of the line's first tag, its at-sign pairs removed ("key@value"); none when
    // the line holds no tag.
    [[nodiscard]] static std::optional<std::string> getCustomAction(const std::string& line);
    // The action text split at its at sign: key first, value second ("" when there is none).
    [[nodiscard]] static std::pair<std::string, std::string> parseTag(const std::string& actionText);
};

} // namespace vess::datatypes
