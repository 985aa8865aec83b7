#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"

namespace backend::VO {
class LocationVO;
}
namespace backend::seams {
class IStructureEntity;
}
namespace vess::ui::stage3DEffects {
class UpgradeEffects;
}

namespace vess::fsm::gameplaycontrollers {

// The controller of every building: the locked state and the level-ups read from the player's
// record, the durations the building description names, the context tiles (one play tile per
// playable scene of the building's locations, then the upgrade tile) and when they are ready, and
// the upgrade page. The owner must be a building entity (an IStructureEntity); without one the
// controller sees no record and keeps its state.
class StructureGameplayController
    : public DescribedController<StructureGameplayController, BaseGameplayController> {
public:
    static constexpr const char* CONTEXT_MENU_READY = "context_menu_ready";
    static constexpr const char* PLAY_SCENE_TILE_READY = "play_scene_tile_ready";
    static constexpr const char* STRUCTURE_UPGRADE_COMPLETE = "STRUCTURE_UPGRADE_COMPLETE";
    static constexpr const char* LOCK_CLICK_SOUND = "$CATALOG$/sounds/UI/BV_UI_ClickLock.mp3";
    // The build time of a building without a type record.
    static constexpr double DEFAULT_BUILD_TIME = 10000;

    explicit StructureGameplayController(entities::WorldObjectEntity* owner);
    ~StructureGameplayController() override;

    // The tiles in location and scene order, the upgrade tile last; restarts the readiness count.
    [[nodiscard]] TileList getContextMenuTileData() override;
    // The tile-ready events counted since the last tile build equal its tile count.
    [[nodiscard]] bool checkIfReady() const { return _numOfTilesReady == _numOfTiles; }
    [[nodiscard]] backend::seams::IStructureEntity* ownerStructure() const { return structureEntity; }
    bool setCurrentState(const std::string& name) override;
    // False with no record; level 0 requests "locked" and answers true; else a level above the one
    // seen last runs onLevelUpgrade, and the answer is false (subclasses then choose their state).
    bool applyServerState() override;
    // The workshop's upgrade page of the building.
    virtual void openUpgradeStructurePopup();
    // The base reaction, then the lock click sound while locked.
    void performActionOnClick() override;
    void dispose() override;

    // Milliseconds: the type's build duration in seconds times 1000, computed wide.
    [[nodiscard]] double buildTime() const;
    // Seconds.
    [[nodiscard]] double timeRemainingToBuild() const;
    [[nodiscard]] double timeToBuild() const;
    [[nodiscard]] double structureCompletionTimeStamp();
    [[nodiscard]] bool isLocked();

    // The building's locations of the last tile build.
    std::vector<std::shared_ptr<backend::VO::LocationVO>> locations;
    // The owner seen as a building; null when it is none. Not owned.
    backend::seams::IStructureEntity* structureEntity = nullptr;

    // The upgrade shows that the game root makes with the GPU stage's banner and hands every
    // building controller; null until then and after. Not owned: the root takes them back before
    // they go.
    static void setUpgradeEffects(ui::stage3DEffects::UpgradeEffects* effects);
    [[nodiscard]] static ui::stage3DEffects::UpgradeEffects* upgradeEffects();

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    // The handed-in upgrade shows; without them each ends at once, so that what follows it is
    // not held up.
    static void playUpgradeBuildingEffect(std::function<void()> onClose);
    static void playUpgradeCharacterEffect();
    static void showEnergyReductionBanner(const std::string& buildingTitle, std::function<void()> onPlayed);

    void tileReady(platform::Event& event);
    // "STRUCTURE_UPGRADE_COMPLETE" with the building on the global bus; subclasses replace it.
    virtual void onLevelUpgrade();
    [[nodiscard]] virtual double timeToComplete() const { return 0; }
    // Building tiles after the others, play tiles by their scene's global order. Kept for the
    // lists that want it; the tile build does not sort.
    [[nodiscard]] static int sortOnGlobalOrder(const backend::seams::ContextMenuTile& a,
                                               const backend::seams::ContextMenuTile& b);
    // The base type's sound, when the building has one.
    void playBuildingSound() const;

    int _numOfTiles = 0;
    int _numOfTilesReady = 0;
    double _previousLevel = std::numeric_limits<double>::max();

private:
    platform::ListenerHandle tileReadyHandle_;
};

} // namespace vess::fsm::gameplaycontrollers
