/*
 * Runs a building inside an island: its lock, its location label, its tap menu, its upgrade show
 * and the sequence that unlocks a new scene. A tap sets up one-time waits in showClickUI and then
 * starts the camera move that ends them. The scene sequence goes from onSceneUnlockReady through a
 * tap to onDropStart, onDropComplete and the server's reply. It shares the stored quest, the
 * played flag and the tile generation between these steps. Every listener handle is a member, so
 * that dispose and the destructor can remove it.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/NormalStructureGameplayController.h"

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Stage.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/tiles/CraftOutputTileDrawer.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/events/SceneUnlockReadyEvent.h"
#include "vess/events/StructureEntityEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/events/hog/SceneUnlockEvent.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/ContextOptionsHelper.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IBuildingLockOverlay.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/ISceneUnlockReadyOverlay.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/quests/helpers/QuestLinkHelper.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/screens/WorldScreen.h"
#include "vess/ui/popups/BuildingUnlockPopup.h"
#include "vess/ui/popups/CompleteMoreQuestsToUnlockPopup.h"
#include "vess/vaz/VazPostManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::fsm::gameplaycontrollers {

using backend::seams::SeamRegistry;
using backend::VO::textOf;
using r51core::managers::GlobalEventManager;
using r51core::managers::GlobalGpuEventManager;

namespace {
template <class Seam> Seam& seam() {
    return SeamRegistry::instance().get<Seam>();
}
} // namespace

const korvex::injection::TypeDescription& NormalStructureGameplayController::describeStatic() {
    return korvex::injection::describe<NormalStructureGameplayController>(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::NormalStructureGameplayController",
        [](auto& d) {
            d.template extends<StructureGameplayController>();
            d.method("onExitLockState", &NormalStructureGameplayController::onExitLockState);
        });
}

NormalStructureGameplayController::NormalStructureGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    description = StructuresFSMDescription::instance().normalFSMDescription();
    _lockOverlay = GameplayOverlays::make<IBuildingLockOverlay>(GameplayOverlays::LOCK, owner);
    _locationOverlay = GameplayOverlays::create(GameplayOverlays::LOCATION, owner);
    _sceneUnlockReadyOverlay =
        GameplayOverlays::make<ISceneUnlockReadyOverlay>(GameplayOverlays::SCENE_UNLOCK_READY, owner);

    auto& bus = GlobalEventManager::instance();
    sceneUnlockReadyHandle_ =
        bus.addEventListener(events::SceneUnlockReadyEvent::SHOW_SCENE_UNLOCK_READY,
                             guarded([this](platform::Event& e) { onSceneUnlockReady(e); }));
    // A popup coming on stage silences the lock's loop. The handler captures nothing because the
    // sound is stopped through a static method.
    popupAddedHandle_ =
        bus.addEventListener(POPUP_ADDED_TO_STAGE, guarded([](platform::Event&) { stopLockLoopSound(); }));
    // Going back to the world matters only from the island view, so the view is checked when the
    // event arrives.
    backToWorldHandle_ = GlobalGpuEventManager::instance().addEventListener(
        events::WorldEvents::GO_BACK_TO_WORLD, guarded([](platform::Event&) {
            if (currentViewType() == "game_island_view") {
                stopLockLoopSound();
            }
        }));
    listenForSceneStart();
    // The scene bus loses every listener when a run clears its module data, so each run's
    // "hog_started" needs a registration made after the previous run: the building makes it again
    // once the player has left the scene.
    exitHogHandle_ =
        bus.addEventListener(EXIT_HOG, guarded([this](platform::Event&) { listenForSceneStart(); }));
}

void NormalStructureGameplayController::listenForSceneStart() {
    // Drops the earlier registration first. If that one is still alive, a second would handle the
    // same event twice.
    hogStartedHandle_.remove();
    hogStartedHandle_ = managers::hog::HOGEventManager::instance().addEventListener(
        events::hog::HogEvent::HOG_STARTED, guarded([](platform::Event&) { stopLockLoopSound(); }));
}

// Covers a controller that ends without dispose. The list matches the one in dispose, so a new
// handle member has to be added to both.
NormalStructureGameplayController::~NormalStructureGameplayController() {
    for (auto* h :
         {&sceneUnlockReadyHandle_, &popupAddedHandle_, &backToWorldHandle_, &hogStartedHandle_,
          &exitHogHandle_, &unlockPopupWait_, &dropStartWait_, &dropCompleteWait_, &menuHiddenWait_}) {
        h->remove();
    }
}

// Uses no state of the building, so any building's controller can end the loop, whichever one
// started it.
void NormalStructureGameplayController::stopLockLoopSound() {
    audio::AudioManager::instance().Stop(LOCK_LOOP_SOUND);
}

// The parent class gets the first say. Only when it settles on no state does the building fall
// back to "idle_forever".
bool NormalStructureGameplayController::applyServerState() {
    if (StructureGameplayController::applyServerState()) {
        return true;
    }
    return setCurrentState("idle_forever");
}

bool NormalStructureGameplayController::setCurrentState(const std::string& name) {
    if (!StructureGameplayController::setCurrentState(name)) {
        return false;
    }
    // Each accepted state other than "locked" shows the location label. The lock itself is put up
    // by showLock.
    if (name != "locked") {
        registerOverlay(_locationOverlay);
    }
    return true;
}

// Walks from the entity to its base type to the island record. A gap at any step gives an empty
// title, which the story posts then carry.
std::string NormalStructureGameplayController::islandTitle() const {
    const auto baseType = structureEntity ? structureEntity->structureBaseTypeVO() : nullptr;
    const auto island =
        baseType
            ? managers::islands::UserIslandManager::instance().getIslandInfo(textOf(baseType->island_key))
            : nullptr;
    return island ? island->text_title() : std::string();
}

void NormalStructureGameplayController::onExitLockState() {
    if (isDisposed()) {
        return;
    }
    stopLockLoopSound();
    if (_lockOverlay) {
        // The lock stays registered until its animation calls back, since taking it down now would
        // cut the animation off. The ink effect and the story post below do not wait for it.
        _lockOverlay->playUnlockAnimation(guarded([this] { deregisterOverlay(_lockOverlay); }));
    }
    if (structureEntity != nullptr) {
        structureEntity->showInkDisperseAnimation();
    }
    if (const auto baseType = structureEntity ? structureEntity->structureBaseTypeVO() : nullptr) {
        vaz::VazPostManager::instance().vazStructureUnlocked(baseType->text_title_s(), textOf(baseType->key),
                                                             islandTitle());
    }
}

// Chains the show through callbacks: camera, building effect, new art, banner, then
// finishUpgradeShow. A step from level 1 to 2 runs it, while a new level of 1 returns at the
// check.
void NormalStructureGameplayController::onLevelUpgrade() {
    const auto type = structureEntity ? structureEntity->structureTypeVO() : nullptr;
    if (!type || type->level <= 1) {
        return; // the step from 0 to 1 is the unlock show's
    }
    structureEntity->showMeForUpgrade();
    playUpgradeBuildingEffect(guarded([this] {
        // The new art is swapped in from the effect's callback, so the old look stays up until
        // then.
        structureEntity->changeRenderVO();
        const auto baseType = structureEntity->structureBaseTypeVO();
        showEnergyReductionBanner(baseType ? baseType->text_title_s() : std::string(),
                                  guarded([this] { finishUpgradeShow(); }));
    }));
}

// The parent's upgrade handling is held back until the banner has called back, and the story post
// follows it.
void NormalStructureGameplayController::finishUpgradeShow() {
    StructureGameplayController::onLevelUpgrade();
    if (const auto baseType = structureEntity->structureBaseTypeVO()) {
        vaz::VazPostManager::instance().vazStructureUpgraded(baseType->text_title_s(), textOf(baseType->key),
                                                             islandTitle());
    }
}

void NormalStructureGameplayController::refreshActiveOverlay() {
    StructureGameplayController::refreshActiveOverlay();
    screens::WorldScreen* s = _owner != nullptr ? _owner->screen() : nullptr;
    // Reverses the rule of the island controllers: hidden on the world map and visible on other
    // screens. Without a screen the visibility is left as the parent set it.
    if (_activeOverlay && s != nullptr) {
        _activeOverlay->setVisible(s->type().type != "world_map_screen");
    }
}

void NormalStructureGameplayController::performActionOnClick() {
    StructureGameplayController::performActionOnClick();
    if (currentViewType() == "world_view" || structureEntity == nullptr) {
        return;
    }
    // Has to come before the camera move. showClickUI registers the waits for the end of the
    // transition, and a move that finished at once would otherwise go unheard.
    showClickUI();
    // The camera move that the waits of showClickUI end with.
    structureEntity->showMe(false, true);
}

void NormalStructureGameplayController::showLock() {
    registerOverlay(_lockOverlay);
}

void NormalStructureGameplayController::showUnlockHint() {
    if (_lockOverlay) {
        _lockOverlay->playHintAnimation();
    }
}

// True only while the lock is the overlay on show and an active quest of the island gives a reason
// to unlock. showClickUI uses the answer to choose between the unlock popup and the one asking for
// more quests.
bool NormalStructureGameplayController::canBeUnlocked() {
    if (!isLocked() || !_lockOverlay || overlay() != _lockOverlay || structureEntity == nullptr) {
        return false;
    }
    const auto baseType = structureEntity->structureBaseTypeVO();
    const auto type = structureEntity->structureTypeVO();
    if (!baseType) {
        return false;
    }
    // A story quest of the island that crafts something, or that upgrades to this building's next
    // level (any upgrade when the level names none).
    const std::string upgradeTo = type ? textOf(type->upgrade_to) : std::string();
    const auto& quests = quests::managers::QuestManager::instance();
    for (const auto& macro : quests.getActiveUserMacroQuestsForKingdom(textOf(baseType->island_key))) {
        // A macro quest without static data is passed over, and the first match is enough. With an
        // upgrade_to of "mill_2", an upgrade quest for "mill_2" counts.
        const auto quest = macro->getStaticQuestData();
        if (quest && quest->isNormalQuest() &&
            (quest->isCraftObjectQuest() ||
             quest->isUpgradeLocationQuest(upgradeTo.empty() ? backend::VO::Text()
                                                             : backend::VO::Text(upgradeTo)))) {
            return true;
        }
    }
    return false;
}

// Locked buildings end in one of two popups. Unlocked ones start the scene drop if one is pending
// for them, and otherwise open the context menu.
void NormalStructureGameplayController::showClickUI() {
    if (isDisposed() || structureEntity == nullptr) {
        return;
    }
    playBuildingSound();
    auto& gpuBus = GlobalGpuEventManager::instance();
    if (isLocked()) {
        if (canBeUnlocked()) {
            // Replaces a wait left by an earlier tap, so two quick taps still give one popup. The
            // handler removes itself too, or each later transition would open the popup again.
            unlockPopupWait_.remove();
            unlockPopupWait_ = gpuBus.addEventListener(
                events::WorldEvents::STRUCTURE_TRANSITION_COMPLETED, guarded([this](platform::Event&) {
                    unlockPopupWait_.remove();
                    ui::popups::BuildingUnlockPopup::show(*structureEntity);
                }));
        } else {
            const auto baseType = structureEntity->structureBaseTypeVO();
            // Shown at once, unlike the unlock popup, which waits for the camera.
            ui::popups::CompleteMoreQuestsToUnlockPopup::show(baseType ? textOf(baseType->island_key)
                                                                       : std::string());
        }
        return;
    }
    // Taken down for both paths below. onDropComplete puts it back after a drop, and
    // onContextUITilesHidden does so after the menu closes.
    deregisterOverlay(_locationOverlay);
    if (_questTypeVO && !_isUnlockAnimationPlayed && _sceneUnlockReadyOverlay) {
        // The quest names the scene it unlocks. The drop starts only if that scene is among this
        // building's own tiles, and without a match the tap goes on to the normal menu.
        const std::string& wanted = textOf(_questTypeVO->category_specific_data);
        for (const auto& tile : getContextMenuTileData()) {
            if (tile.sceneVO && textOf(tile.sceneVO->name) == wanted) {
                _sceneUnlockReadyOverlay->setSceneData(tile.sceneVO);
                dropStartWait_.remove();
                dropStartWait_ =
                    gpuBus.addEventListener(events::WorldEvents::STRUCTURE_TRANSITION_COMPLETED,
                                            guarded([this](platform::Event&) { onDropStart(); }));
                return;
            }
        }
    }
    menuHiddenWait_.remove();
    // Registered before the tiles are set, so a menu that closes straight away still brings the
    // location label back.
    menuHiddenWait_ = gpuBus.addEventListener(events::WorldEvents::WORLD_HUD_CONTEXT_MENU_HIDDEN,
                                              guarded([this](platform::Event&) {
                                                  menuHiddenWait_.remove();
                                                  onContextUITilesHidden();
                                              }));
    if (_owner != nullptr) {
        ContextOptionsHelper::setBuildingContextUITiles(*_owner);
    }
}

void NormalStructureGameplayController::onContextUITilesHidden() {
    registerOverlay(_locationOverlay);
}

// The event goes to every listening building, so each controller checks whether the quest refers
// to its own structure. The quest is stored before that check, and showClickUI later matches it
// against the building's own scenes.
void NormalStructureGameplayController::onSceneUnlockReady(platform::Event& event) {
    auto* ready = dynamic_cast<events::SceneUnlockReadyEvent*>(&event);
    if (ready == nullptr || !ready->questTypeVO) {
        return;
    }
    _questTypeVO = ready->questTypeVO;
    const auto refersTo = vess::quests::helpers::QuestLinkHelper::getReferenceStructureEntity(*_questTypeVO);
    // Compares structure ids and not pointers, so two entity objects for the same structure count
    // as equal.
    if (!refersTo || structureEntity == nullptr ||
        refersTo->structureId() != structureEntity->structureId() || !_sceneUnlockReadyOverlay) {
        return;
    }
    const auto recipe = crafts::managers::CraftManager::instance().getCraftForMaterial(ready->craftKey);
    if (!_tile) {
        // Marks a tile as requested, so a repeated event does not draw another. It is set before
        // the draw call because a callback that came at once would otherwise find it false and
        // discard the image.
        _tile = true;
        crafts::ui::tiles::CraftOutputTileDrawer::instance().drawCraftOutputTile(
            recipe,
            guarded([this, generation = tileGeneration_](std::shared_ptr<platform::BitmapData> image) {
                // The flag alone is not enough. Say an image is asked for at generation 0, a drop
                // then clears the flag and moves to generation 1, and a new event sets the flag
                // again. The late first image passes the flag test but is rejected because 0 is
                // not 1.
                if (!_tile || generation != tileGeneration_) {
                    return; // dropped meanwhile
                }
                _sceneUnlockReadyOverlay->setCraftTileImage(std::move(image));
                _sceneUnlockReadyOverlay->playAnimation();
            }));
    }
    _sceneUnlockReadyOverlay->setIsShowingInkingAnimation(ready->isShowingInkingAnimation);
    // Arms the sequence again, so the next tap can start the drop even if an earlier one has
    // already run.
    _isUnlockAnimationPlayed = false;
    deregisterOverlay(_locationOverlay);
    registerOverlay(_sceneUnlockReadyOverlay);
}

void NormalStructureGameplayController::onDropStart() {
    dropStartWait_.remove();
    // Together with the new generation, this turns away a tile image still being drawn, and it
    // lets a later event ask for a new one.
    _tile = false;
    ++tileGeneration_;
    if (auto* hud = worldHud()) {
        hud->hideContextOptions();
    }
    const platform::Stage* stage = r51core::device::StageReference::stage();
    const double w = stage != nullptr ? stage->stageWidth() : 0;
    const double h = stage != nullptr ? stage->stageHeight() : 0;
    // Waiting first: a drop that ends at once still reaches the controller.
    dropCompleteWait_.remove();
    dropCompleteWait_ = GlobalEventManager::instance().addEventListener(
        events::hog::SceneUnlockEvent::SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE,
        guarded([this](platform::Event&) { onDropComplete(); }));
    // The drop is aimed at the middle of the stage: 1024 by 768 gives 512, 384, with a size of 10
    // by 10. Without a stage, the position is 0, 0.
    _sceneUnlockReadyOverlay->playDropAnimation({w * 0.5, h * 0.5, 10, 10});
}

void NormalStructureGameplayController::onDropComplete() {
    dropCompleteWait_.remove();
    // Without scene data nothing is sent, but the overlays below are still put back in order.
    if (const auto scene = _sceneUnlockReadyOverlay->sceneData()) {
        // The scene is captured by value, so the reply works on the scene that was sent even if
        // the overlay is given another one meanwhile.
        backend::VessDataManager::instance().send(
            SCENE_UNLOCK_COMMAND, guarded([this, scene](const r51core::backend::VO::TransportVOPtr&) {
                onSceneUnlockReply(scene);
            }),
            guarded([](const r51core::backend::VO::TransportVOPtr& reply) {
                // Not retried: the badge is gone and the sequence counts as run.
                viz::VIZManager::instance().logError(reply ? reply->errorCode() : 0, nullptr,
                                                     reply ? reply->errorMessage : std::string());
            }),
            {platform::amf::Value(textOf(scene->name))});
    }
    // Set without waiting for the reply, so a tap made in the meantime opens the normal menu and
    // does not start the drop again.
    _isUnlockAnimationPlayed = true;
    deregisterOverlay(_sceneUnlockReadyOverlay);
    registerOverlay(_locationOverlay);
}

// The story post needs the title of the scene's island, found through the scene's location. If
// that lookup fails, only the post is skipped.
void NormalStructureGameplayController::onSceneUnlockReply(
    const std::shared_ptr<backend::VO::SceneVO>& scene) {
    const auto baseType =
        managers::structures::StructureStaticDataManager::instance().getStructureBaseTypeByKey(
            textOf(scene->location));
    const auto island =
        baseType
            ? managers::islands::UserIslandManager::instance().getIslandInfo(textOf(baseType->island_key))
            : nullptr;
    if (baseType && island) {
        vaz::VazPostManager::instance().vazSceneUnlocked(textOf(scene->text_title), textOf(scene->name),
                                                         island->text_title());
    } else {
        platform::DebugOutput::write(platform::TraceLevel::Warning,
                                     "NormalStructureGameplayController: no kingdom for the unlocked scene " +
                                         textOf(scene->name) + ", no story post");
    }
    // Sent whether or not the post was made, so listeners still learn of the unlock.
    GlobalEventManager::instance().dispatchEvent(
        events::hog::SceneUnlockEvent(events::hog::SceneUnlockEvent::SCENE_UNLOCKED, textOf(scene->name)));
}

void NormalStructureGameplayController::dispose() {
    if (isDisposed()) {
        return;
    }
    // The handles go first, so no event can start a step on an overlay that is being disposed. The
    // parent's disposal comes last, and a second call returns at the check above.
    for (auto* h :
         {&sceneUnlockReadyHandle_, &popupAddedHandle_, &backToWorldHandle_, &hogStartedHandle_,
          &exitHogHandle_, &unlockPopupWait_, &dropStartWait_, &dropCompleteWait_, &menuHiddenWait_}) {
        h->remove();
    }
    // The three overlays have different pointer types, so two are converted to the common one to
    // share the loop. Any of them may be null.
    for (const std::shared_ptr<IWorldObjectOverlay>& o :
         {std::shared_ptr<IWorldObjectOverlay>(_lockOverlay), _locationOverlay,
          std::shared_ptr<IWorldObjectOverlay>(_sceneUnlockReadyOverlay)}) {
        if (o) {
            o->dispose();
        }
    }
    StructureGameplayController::dispose();
}

} // namespace vess::fsm::gameplaycontrollers
