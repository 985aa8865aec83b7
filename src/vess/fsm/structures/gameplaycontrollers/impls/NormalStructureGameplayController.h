#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/StructureGameplayController.h"

namespace backend::VO {
class QuestTypeVO;
class SceneVO;
} // namespace backend::VO

namespace vess::fsm::gameplaycontrollers {

class IBuildingLockOverlay;
class ISceneUnlockReadyOverlay;
class IWorldObjectOverlay;

// An ordinary building of a kingdom (base type "normal" and every kind without a controller of
// its own): its lock, location marker and scene-unlock-ready badge, its context menu of scenes,
// the unlock and upgrade shows, and the scene unlock with a crafted item ("scene.unlock").
class NormalStructureGameplayController
    : public DescribedController<NormalStructureGameplayController, StructureGameplayController> {
public:
    static constexpr const char* LOCK_LOOP_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_LockClickMeLoop.mp3";
    static constexpr const char* SHOW_SCENE_UNLOCK_READY = "SHOW_SCENE_UNLOCK_READY";
    static constexpr const char* POPUP_ADDED_TO_STAGE = "popupEvent_addedToStage";
    // The scene manager's, sent on the global bus once the player has left a scene.
    static constexpr const char* EXIT_HOG = "exit_hog";
    static constexpr const char* SCENE_UNLOCK_COMMAND = "scene.unlock";

    explicit NormalStructureGameplayController(entities::WorldObjectEntity* owner);
    ~NormalStructureGameplayController() override;

    // The building rule; when it answers false, the answer of a request for "idle_forever".
    bool applyServerState() override;
    // On success with any name but "locked", the location marker is registered (again).
    bool setCurrentState(const std::string& name) override;
    // The exit callback of "locked": the unlock show.
    void onExitLockState();
    // Hidden on the world map, shown on every other screen.
    void refreshActiveOverlay() override;
    void performActionOnClick() override;
    // The lock, for the building that the kingdom's next unlock quest opens.
    void showLock();
    void showUnlockHint();
    [[nodiscard]] bool canBeUnlocked();
    void showClickUI() override;
    void onContextUITilesHidden();
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<IBuildingLockOverlay>& lockOverlay() const { return _lockOverlay; }
    [[nodiscard]] const std::shared_ptr<IWorldObjectOverlay>& locationOverlay() const {
        return _locationOverlay;
    }
    [[nodiscard]] const std::shared_ptr<ISceneUnlockReadyOverlay>& sceneUnlockReadyOverlay() const {
        return _sceneUnlockReadyOverlay;
    }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    // The upgrade show, for levels above 1.
    void onLevelUpgrade() override;

    std::shared_ptr<IBuildingLockOverlay> _lockOverlay;
    std::shared_ptr<IWorldObjectOverlay> _locationOverlay;
    std::shared_ptr<ISceneUnlockReadyOverlay> _sceneUnlockReadyOverlay;
    std::shared_ptr<backend::VO::QuestTypeVO> _questTypeVO;
    bool _isUnlockAnimationPlayed = false;
    // The crafted item's picture is being drawn for the badge.
    bool _tile = false;

private:
    void onSceneUnlockReady(platform::Event& event);
    void onDropStart();
    void onDropComplete();
    void onSceneUnlockReply(const std::shared_ptr<backend::VO::SceneVO>& scene);
    static void stopLockLoopSound();
    void listenForSceneStart();
    // The level-up event and the post, once the energy banner has played.
    void finishUpgradeShow();
    [[nodiscard]] std::string islandTitle() const;

    // The constructor's handlers, and the waits of a tap and of the drop sequence; each removed
    // when it is answered and at disposal.
    platform::ListenerHandle sceneUnlockReadyHandle_, popupAddedHandle_, backToWorldHandle_,
        hogStartedHandle_, exitHogHandle_;
    platform::ListenerHandle unlockPopupWait_, dropStartWait_, dropCompleteWait_, menuHiddenWait_;
    // Grows at each drop, so that a picture asked for before it is not used.
    unsigned tileGeneration_ = 0;
};

} // namespace vess::fsm::gameplaycontrollers
