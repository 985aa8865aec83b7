#pragma once

#include <cstdint>
#include <string>

namespace vess::messagecenter {

// What a message tile shows for a request: its two lines (keys of group "social"), the item named
// in them, its thumbnail and the accept button's label (a key of group "generic"). Material titles
// and pictures are looked up in static data; a material it does not know gets the generic lines
// naming the key and the default picture, so the tile can still be shown, accepted and ignored.
struct MessageTileContent {
    static constexpr const char* IMAGE_FOLDER = "$CATALOG$/img/materials/$UISCALE$/";
    static constexpr const char* FRIEND_INVITE = "$CATALOG$/img/materials/$UISCALE$/friend_invite.jxr";
    static constexpr const char* SOCIAL_SPEEDUP = "$CATALOG$/img/materials/$UISCALE$/social_speedup.jxr";
    static constexpr const char* INK_DROP = "$CATALOG$/img/materials/$UISCALE$/ink_drop.jxr";
    static constexpr const char* XP_GEAR = "$CATALOG$/img/materials/$UISCALE$/xp_gear.jxr";
    static constexpr const char* DEFAULT_ITEM = "$CATALOG$/img/materials/$UISCALE$/default_item.jxr";
    static constexpr const char* UNKNOWN_ITEM_LINE_1 = "message_unknown_item_line_1";
    static constexpr const char* UNKNOWN_ITEM_LINE_2 = "message_unknown_item_line_2";
    static constexpr const char* XP_ITEM = "xp";

    std::string topKey;
    std::string bottomKey;
    // The text put for `item`; empty when the lines name none.
    std::string item;
    // Empty: no thumbnail.
    std::string thumbnail;
    std::string buttonKey = "ACCEPT";

    // `requestParams` is the request's material key, item notation or help kind.
    [[nodiscard]] static MessageTileContent of(std::int32_t requestType, const std::string& requestParams);
    [[nodiscard]] static std::string buttonKeyOf(std::int32_t requestType);
};

} // namespace vess::messagecenter
