#pragma once

namespace vess::datatypes {

// Action types of links (newspaper banners and other go-now buttons).
struct ClickLinkTypeEnum {
    static constexpr const char* TAKE_TO_LOCATION = "take_to_location";
    static constexpr const char* TAKE_TO_CRAFT = "take_to_craft";
    static constexpr const char* TAKE_TO_KINGDOM = "take_to_kingdom";
    static constexpr const char* TAKE_TO_SOCIAL_LOBBY = "take_to_social_lobby";
    static constexpr const char* TAKE_TO_DAVAVE = "take_to_davave";
};

} // namespace vess::datatypes
