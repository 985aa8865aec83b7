#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace backend::seams {

// The hub island's buildings, whose levels follow scores that other parts of the game report.
class IHubIsland {
public:
    virtual ~IHubIsland() = default;
    // Stores the score of the hub building `structureKey` ("davave_trophy", ...).
    virtual void upgradeDavaveIslandStructure(const std::string& structureKey, std::int32_t score) = 0;

    // What the hub buildings' controllers ask of the hub island manager and of its social meter.
    // Until the manager is built there is no hub data: no building is ready to upgrade, nobody has
    // helped, the meter has no levels, and the pages it opens are not there. That is why these
    // answers have their bodies here.
    //
    // Files a hub building overlay under its class, so that the manager can hide every one.
    virtual void registerOverlay(const std::string& overlayClass, const std::shared_ptr<void>& overlay) {
        static_cast<void>(overlayClass);
        static_cast<void>(overlay);
    }
    virtual void deregisterOverlay(const std::string& overlayClass, const std::shared_ptr<void>& overlay) {
        static_cast<void>(overlayClass);
        static_cast<void>(overlay);
    }
    // The hub house page in the full-screen page holder.
    virtual void launchDavaveHousePopup() {}
    // The hub building's score has reached the threshold of a level above its current one.
    [[nodiscard]] virtual bool checkIfUpgradeReady(const std::string& baseKey) const {
        static_cast<void>(baseKey);
        return false;
    }
    // The user ids of the friends who helped crafting and who filled the social meter.
    [[nodiscard]] virtual std::vector<std::string> craftHelpers() const { return {}; }
    virtual void setCraftHelpers(std::vector<std::string> userIds) { static_cast<void>(userIds); }
    [[nodiscard]] virtual std::vector<std::string> socialHelpers() const { return {}; }
    virtual void setSocialHelpers(std::vector<std::string> userIds) { static_cast<void>(userIds); }
    // The social meter: its level has reached the number of its reward levels.
    [[nodiscard]] virtual bool canPlaySocialScene() const { return false; }
    // A reward level lies at or above the ink paid out and below the ink held.
    [[nodiscard]] virtual bool checkForRewards(double inkHeld) const {
        static_cast<void>(inkHeld);
        return false;
    }
    // The ink paid out: it also notifies "social_ink_update_event" and the message centre.
    virtual void setInitialInk(double ink) { static_cast<void>(ink); }
    // Each meter level with the item key of its first reward, in the table's traversal order.
    [[nodiscard]] virtual std::vector<std::pair<std::int32_t, std::string>> meterFirstRewardKeys() const {
        return {};
    }
    // The social meter's page in the full-screen page holder.
    virtual void showSocialMeterView() {}
    // A help on a friend's meter brought these item type keys; "ink_social" tells the message centre.
    virtual void updateSocialInkInfo(const std::vector<std::string>& itemTypeKeys) {
        static_cast<void>(itemTypeKeys);
    }
    // The player has seen the hub after its tutorial. Until the hub's progress is built nothing
    // keeps the mark, which is why this one has its body here.
    virtual void visitedDavave() {}
};

} // namespace backend::seams
