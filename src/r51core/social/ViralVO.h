#pragma once

#include <memory>
#include <string>

namespace r51core::social {

// The viral kinds.
struct ViralTypeEnum {
    static constexpr const char* U2U_NOTIF = "u2u_notif";
    static constexpr const char* LOCAL_NOTIFS = "local_notifs";
    static constexpr const char* NEWSFEED = "newsfeed";
};

// One viral ready to send, built from a template by the viral store.
struct ViralVO {
    std::string kind;
    std::string viralTemplatekey;
    std::string title;
    std::string message;
    std::string description;
    std::string action;
    std::string trackCode;
    // Sent along with a request: the active server type, a comma and the track code.
    std::string data;
    std::string image_url;
};

using ViralVOPtr = std::shared_ptr<ViralVO>;

} // namespace r51core::social
