#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"

namespace vess::fsm::gameplaycontrollers {

class IIslandControllerOwner;
class IIslandOverlay;

// The controller of every kingdom island: "locked" or "idle_forever" from the player's unlocks,
// the overlays above the island on the world map (the lock, the active macro quest's image in
// front of it, the zeppelin of the last kingdom visited), a tap that opens the kingdom or its
// unlock popup, and, when the kingdom is unlocked, the lock's opening and the flight into it.
class IslandGameplayController
    : public DescribedController<IslandGameplayController, BaseGameplayController> {
public:
    static constexpr const char* ZEPPELIN_URL = "$CATALOG$/assets/symbols/zeppelin/iOS/$SCALE$/bitmap1.jxr";
    static constexpr const char* ZEPPELIN_ICON = "zeppelin_icon";
    static constexpr const char* QUESTS_REFRESHED = "QUESTS_REFRESHED";
    static constexpr const char* LOCK_OVERLAY = "Stage3DIslandLockOverlay";
    static constexpr const char* QUEST_OVERLAY = "Stage3DQuestOverlay";
    static constexpr const char* ZEPPELIN_OVERLAY = "Stage3DZeppelinOverlay";

    // `owner` is not owned; it should be an island entity (an IIslandControllerOwner).
    explicit IslandGameplayController(entities::WorldObjectEntity* owner);
    ~IslandGameplayController() override;

    // The state from the player's unlocks; always false.
    bool applyServerState() override;
    // "locked" registers the lock; any other state refreshes the quest overlay.
    bool setCurrentState(const std::string& name) override;
    // The exit callback of "locked": the unlock show, then into the kingdom.
    void onExitLockState();
    void removeLockOverlay();
    void performActionOnClick() override;
    void showClickUI() override;
    void showIslandUnlockPopup();
    // Shown only while the island is on the world map.
    void refreshActiveOverlay() override;
    void addZeppelinToWorldView();
    void addZeppelinToKingdomView();
    void refreshQuestOverlay();
    void dispose() override;
    [[nodiscard]] bool isIslandController() const override { return true; }
    [[nodiscard]] IIslandControllerOwner* ownerIsland() const;

    [[nodiscard]] const std::shared_ptr<IIslandOverlay>& lockOverlay() const { return _lockOverlay; }
    [[nodiscard]] const std::shared_ptr<IIslandOverlay>& questOverlay() const { return questOverlay_; }
    [[nodiscard]] const std::shared_ptr<IIslandOverlay>& zeppelinOverlay() const { return zeppelinOverlay_; }

    // Shared by every island for the run: the zeppelin picture was asked for the hub button.
    [[nodiscard]] static bool zeppelinOnDavaveAdded() { return zeppelinOnDavaveAdded_; }
    static void setZeppelinOnDavaveAdded(bool value) { zeppelinOnDavaveAdded_ = value; }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

    // The kingdom the island entity shows; its lock asks for the unlock material.
    [[nodiscard]] std::string islandKey() const;

private:
    [[nodiscard]] bool isRegistered(const OverlayPtr& overlay) const;

    static inline bool zeppelinOnDavaveAdded_ = false;

    std::shared_ptr<IIslandOverlay> _lockOverlay;
    std::shared_ptr<IIslandOverlay> questOverlay_;
    std::shared_ptr<IIslandOverlay> zeppelinOverlay_;
    platform::ScopedListener questsRefreshed_;
};

} // namespace vess::fsm::gameplaycontrollers
