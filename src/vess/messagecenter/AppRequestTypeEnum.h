#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vess::messagecenter {

// The request type codes, shared with the server, and the few names a reply gives its type by.
struct AppRequestTypeEnum {
    static constexpr std::int32_t INVITE = 10;
    static constexpr std::int32_t GIFT = 11;
    static constexpr std::int32_t MATERIAL = 12;
    // Local only: never sent to or received from the server.
    static constexpr std::int32_t GAME_NOTIFICATION = 13;
    static constexpr std::int32_t SPEEDUP = 14;
    static constexpr std::int32_t INKHELP = 15;
    static constexpr std::int32_t HELPNOTIF = 16;
    // A gift in return; listed with the gifts, it has no category of its own.
    static constexpr std::int32_t REVGIFT = 17;

    // The messages tab's categories, in the order it shows them.
    static constexpr std::array<std::int32_t, 7> CATEGORIES = {INVITE, MATERIAL,  SPEEDUP,          INKHELP,
                                                               GIFT,   HELPNOTIF, GAME_NOTIFICATION};
};

struct AppRequestTypeStringEnum {
    static constexpr std::string_view INVITE = "invite";
    static constexpr std::string_view GIFT = "gift";
    static constexpr std::string_view HELP_NOTIF = "help_notif";
    static constexpr std::string_view REVERSE_GIFT = "reverse_gift";
};

// What a help notice (16) says the sender did, when it did not give a material.
struct VessParamTypeEnum {
    static constexpr std::string_view HELP_CRAFT = "help_craft";
    static constexpr std::string_view HELP_INK = "help_ink";
    static constexpr std::string_view INVITE_ACCEPTED = "invite_accepted";
};

// The viral templates a request or reply goes out through.
struct VessViralTypeEnum {
    static constexpr std::string_view GIFT = "Gift";
    static constexpr std::string_view INVITE = "invite";
    static constexpr std::string_view MATERIAL = "material";
    static constexpr std::string_view SPEEDUP = "speedup";
    static constexpr std::string_view METER_HELP = "meter_help";
    static constexpr std::string_view REVERSE_GIFT = "reverse_gift";
    static constexpr std::string_view REV_HELP_MATERIAL = "rev_help_material";
    static constexpr std::string_view REV_HELP_SPEEDUP = "rev_help_speedup";
    static constexpr std::string_view REV_HELP_SOCIALINK = "rev_help_socialink";
    static constexpr std::string_view INVITE_ACCEPTED = "invite_accepted";
};

// Where a request was sent from, put into the template values under "source".
struct RequestSourceTypeEnum {
    static constexpr std::string_view GIFT_TAB = "giftTab";
    static constexpr std::string_view INVITE_TAB = "inviteTab";
    static constexpr std::string_view SPEEDUP_TAB = "speedupTab";
    static constexpr std::string_view INK_HELP_TAB = "inkHelpTab";
    static constexpr std::string_view ASK_TAB = "askTab";
};

// "ACCEPT_SEND_ALL" with its sub-actions, the arguments of "appRequest.processRequest".
struct AppRequestAction {
    static constexpr std::string_view ACCEPT_SEND_ALL = "ACCEPT_SEND_ALL";
};
struct AppRequestSubAction {
    static constexpr std::string_view ACCEPT = "ACCEPT";
    static constexpr std::string_view IGNORE = "IGNORE";
};

// The code of a type name a reply gives; 0 for any other text.
[[nodiscard]] constexpr std::int32_t getRequestType(std::string_view requestType) {
    if (requestType == AppRequestTypeStringEnum::INVITE) {
        return AppRequestTypeEnum::INVITE;
    }
    if (requestType == AppRequestTypeStringEnum::GIFT) {
        return AppRequestTypeEnum::GIFT;
    }
    if (requestType == AppRequestTypeStringEnum::HELP_NOTIF) {
        return AppRequestTypeEnum::HELPNOTIF;
    }
    if (requestType == AppRequestTypeStringEnum::REVERSE_GIFT) {
        return AppRequestTypeEnum::REVGIFT;
    }
    return 0;
}

} // namespace vess::messagecenter
