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
    // Where "MessagesChanged" is sent.
    static constexpr const char* MESSAGES_CHANGED = "MessagesChanged";
};

} // namespace backend::seams
