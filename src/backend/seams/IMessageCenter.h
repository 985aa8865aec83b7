#pragma once

#include <cstdint>
#include <string>

namespace backend::seams {

// The message centre, as the HUD's social button and badge, the hub, the scenes and the workshop
// below it see it.
class IMessageCenter {
public:
    virtual ~IMessageCenter() = default;
    // The messages waiting for the player.
    [[nodiscard]] virtual std::int32_t getNumRequest() const = 0;
    // The player's friends over all networks.
    [[nodiscard]] virtual std::int32_t numberOfFriends() const = 0;
    // Opens the message centre on that page ("message_center_category_messages", ...).
    virtual void showPopup(const std::string& page) = 0;
    // Opens the request to friends for a material (request type 12: a material) at once, with its
    // dim overlay, above whatever is up. A caller's double that asks nothing keeps the empty bodies.
    virtual void showRequestFromFriendPopup(const std::string& materialKey, std::int32_t requestType) {
        static_cast<void>(materialKey);
        static_cast<void>(requestType);
    }
    // Adds a notification ("inkling_scene_ready", ...) to the message centre, and takes one away.
    virtual void addNotification(const std::string& key) { static_cast<void>(key); }
    virtual void removeNotification(const std::string& key) { static_cast<void>(key); }
    // Where "MessagesChanged" is sent.
    static constexpr const char* MESSAGES_CHANGED = "MessagesChanged";
};

} // namespace backend::seams
