#pragma once

#include <cstdint>
#include <string>

namespace backend::seams {

// The message centre and the friends list, as the HUD menu's social button sees them.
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
    // dim overlay, above whatever is up. Until friends are built there is no one to ask.
    virtual void showRequestFromFriendPopup(const std::string& materialKey, std::int32_t requestType) {
        static_cast<void>(materialKey);
        static_cast<void>(requestType);
    }
    // Adds a notification ("inkling_scene_ready", ...) to the message centre, and takes one away.
    // Until the message centre is built nothing is there to show them.
    virtual void addNotification(const std::string& key) { static_cast<void>(key); }
    virtual void removeNotification(const std::string& key) { static_cast<void>(key); }
    // Where "MessagesChanged" is sent.
    static constexpr const char* MESSAGES_CHANGED = "MessagesChanged";
};

} // namespace backend::seams
