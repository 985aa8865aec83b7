#pragma once

#include <cstdint>
#include <string>

#include "vess/util/InstalledSlot.h"

namespace vess::managers {

// What the HUD's social button and badge, the hub, the workshop's tiles and the quests' links ask of
// the message centre and tell it. The message centre opens pages of all of them, so it sits above
// them and they reach it only through this; the message centre's manager implements it.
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
    // Adds a notification ("inkling_scene_ready", ...) to the message centre.
    virtual void addNotification(const std::string& key) { static_cast<void>(key); }
    // Sent on the global bus whenever the waiting messages change.
    static constexpr const char* MESSAGES_CHANGED = "MessagesChanged";
};

// Where the message centre is reached. Its wiring installs the manager before anything asks and
// takes it back when it goes; with nothing installed no message waits, the player has no friends,
// no page opens and notifications go nowhere.
class MessageCenterStatus : public vess::util::InstalledSlot<MessageCenterStatus, IMessageCenter> {
public:
    [[nodiscard]] static IMessageCenter& none();
};

} // namespace vess::managers
