/*
 * Copies the Facebook launch parameters into the fields and splits the permission string into a
 * list. Any value that is neither kind of object leaves every field as it was.
 */
#include "r51core/social/SocialNetworkInitializationData.h"

namespace r51core::social {

void SocialNetworkInitializationData::initializeFacebookDetails(
    const platform::amf::Value& launchParameters) {
    if (!launchParameters.isObject() && !launchParameters.isTypedObject()) {
        return;
    }
    const auto text = [&](const char* key) { return launchParameters.get(key).asString(); };
    appId = text("fbAppId");
    permissionString = text("fbUserPermissions");
    appName = text("fbAppName");
    appPageUrl = text("fbAppPageUrl");
    apptoUserABTestEnabled = launchParameters.get("fbAppToUserABTestEnabled").asBool();
    canvasUrl = text("fbCanvasUrl");
    forumUrl = text("fbForumUrl");
    throttleToNotifications = launchParameters.get("fbThrottleToNotifications").asBool();
    // Cleared first, so a second call replaces the list instead of adding to it.
    permissions.clear();
    std::string::size_type start = 0;
    // "a/b" gives "a" and "b", and "a/" gives "a" and an empty entry. An empty string never enters
    // the loop, so it gives no entries.
    while (!permissionString.empty()) {
        const auto slash = permissionString.find('/', start);
        permissions.push_back(permissionString.substr(start, slash - start));
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
}

} // namespace r51core::social
