#pragma once

#include <string>
#include <vector>

#include "platform/amf/Value.h"

namespace r51core::social {

// The start parameters of a login; only the Facebook network reads them.
struct SocialNetworkInitializationData {
    std::string appId;
    std::vector<std::string> permissions;
    std::string appName;
    std::string appPageUrl;
    bool apptoUserABTestEnabled = false;
    std::string canvasUrl;
    std::string forumUrl;
    bool throttleToNotifications = false;
    std::string permissionString;

    // Fills the fields from launch parameters of the same names ("fbAppId", ...); an absent or
    // non-object value changes nothing.
    void initializeFacebookDetails(const platform::amf::Value& launchParameters);
};

} // namespace r51core::social
