/*
 * Turns the records of a building entity into its controller's answers: locked state and
 * level-ups, context tiles, build times and sounds. The records are read from structureEntity
 * again at each call, so a missing owner or record ends in an early return or a default. A tile
 * build zeroes two counters and arms one bus listener, and tileReady then counts events until the
 * menu can be announced. applyServerState compares the record's level with the one kept from the
 * previous call and reports a rise through the virtual onLevelUpgrade. The upgrade shows are
 * reached through one static pointer shared by all building controllers.
 */
#include "vess/fsm/structures/gameplaycontrollers/StructureGameplayController.h"

#include <cstdint>
#include <utility>

#include "backend/VO/LocationVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/IStructureEntity.h"
#include "korvex/injection/ClassDescriptor.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/events/StructureEntityEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/fsm/base/states/BaseState.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/ui/stage3DEffects/UpgradeEffects.h"

namespace vess::fsm::gameplaycontrollers {

using backend::seams::ContextMenuTile;
using ui::stage3DEffects::UpgradeEffects;

namespace {

// Returns a reference to the pointer itself, so the setter and the getter work on the same slot.
// As a function-local static it is null from its first use, whatever the order in which other
// static objects are set up.
UpgradeEffects*& upgradeEffectsSlot() {
    static UpgradeEffects* effects = nullptr;
    return effects;
}

} // namespace

void StructureGameplayController::setUpgradeEffects(UpgradeEffects* effects) {
    upgradeEffectsSlot() = effects;
}

UpgradeEffects* StructureGameplayController::upgradeEffects() {
    return upgradeEffectsSlot();
}

void StructureGameplayController::playUpgradeBuildingEffect(std::function<void()> onClose) {
    if (auto* effects = upgradeEffects()) {
        // The callback is handed on untested, so the receiver may get an empty one. The branch
        // below has to test it, because calling an empty std::function throws
        // std::bad_function_call.
        effects->playUpgradeBuildingEffect(std::move(onClose));
    } else if (onClose) {
        onClose();
    }
}

void StructureGameplayController::playUpgradeCharacterEffect() {
    if (auto* effects = upgradeEffects()) {
        effects->playUpgradeCharacterEffect();
    }
}

void StructureGameplayController::showEnergyReductionBanner(const std::string& buildingTitle,
                                                            std::function<void()> onPlayed) {
    if (auto* effects = upgradeEffects()) {
        effects->showEnergyReductionBanner(buildingTitle, std::move(onPlayed));
    } else if (onPlayed) {
        onPlayed();
    }
}

const korvex::injection::TypeDescription& StructureGameplayController::describeStatic() {
    return korvex::injection::describe<StructureGameplayController>(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers::StructureGameplayController", [](auto& d) {
            d.template extends<BaseGameplayController>();
            // The string is the name under which a lookup by name finds the value, so a rename of
            // the C++ method must leave it alone.
            d.readOnly("buildTime", "Number",
                       [](const StructureGameplayController& c) { return c.buildTime(); });
        });
}

// The cast gives null both for a null owner and for one that is no building, which is why the
// methods test structureEntity before they read a record.
StructureGameplayController::StructureGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner), structureEntity(dynamic_cast<backend::seams::IStructureEntity*>(owner)) {}

// The listener's lambda holds a raw `this`, so it has to leave the bus here too, in case dispose
// was not called first.
StructureGameplayController::~StructureGameplayController() {
    tileReadyHandle_.remove();
}

StructureGameplayController::TileList StructureGameplayController::getContextMenuTileData() {
    // Zeroed before the early return below: a building without a base type ends with 0 of 0 tiles,
    // and checkIfReady answers true.
    _numOfTiles = 0;
    _numOfTilesReady = 0;
    // A listener still waiting from an earlier build is kept. A second one would count each tile
    // event twice.
    if (!tileReadyHandle_.active()) {
        tileReadyHandle_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            PLAY_SCENE_TILE_READY, guarded([this](platform::Event& e) { tileReady(e); }));
    }
    TileList tiles;
    locations.clear();
    const auto baseType = structureEntity ? structureEntity->structureBaseTypeVO() : nullptr;
    if (!baseType) {
        return tiles;
    }
    auto& scenes = managers::hog::HogStaticDataManager::instance();
    if (const auto* found = scenes.getLocationVOFromBuildings(backend::VO::textOf(baseType->key))) {
        locations = *found;
    }
    for (const auto& location : locations) {
        if (!location) {
            continue;
        }
        for (const auto& scene : location->scenes) {
            // A scene that names a root scene gets no tile; a null or empty root_scene lets it
            // through.
            if (!scene || !backend::VO::isNullOrEmpty(scene->root_scene)) {
                continue;
            }
            if (scene->isSpecialQuestScene() && !scenes.isSpecialQuestScenePlayable(*scene)) {
                continue;
            }
            tiles.push_back({ContextMenuTile::PLAY_SCENE_TILE, scene, {}});
        }
    }
    const auto type = structureEntity->structureTypeVO();
    // The null test must stay first, since the key is read from the type record in the next
    // condition.
    if (type &&
        managers::structures::StructureStaticDataManager::instance().canUpgradeStructure(
            backend::VO::textOf(type->key)) &&
        vess::managers::TutorialStatus::get().isFirstTutorialPlayed()) {
        ContextMenuTile upgrade{ContextMenuTile::SHOW_UPGRADE_TILE, nullptr, {}};
        // The aliasing constructor shares the entity's reference count but points at its building
        // interface, so a tile keeps the entity alive. shared_from_this throws std::bad_weak_ptr
        // unless a shared_ptr already holds the entity. Without an owner the tile's structure
        // stays empty.
        if (_owner != nullptr) {
            // The entity's own life, seen through its building interface.
            upgrade.structure = std::shared_ptr<backend::seams::IStructureEntity>(_owner->shared_from_this(),
                                                                                  structureEntity);
        }
        tiles.push_back(std::move(upgrade));
    }
    // Taken once the list is complete, upgrade tile included: locations with 2 and 1 playable
    // scenes plus the upgrade tile give 4, so the menu is ready at the fourth tile event.
    _numOfTiles = static_cast<int>(tiles.size());
    return tiles;
}

// Counts events by name alone and does not look at which tile sent them.
void StructureGameplayController::tileReady(platform::Event&) {
    ++_numOfTilesReady;
    if (_numOfTilesReady == _numOfTiles) {
        // Removed before the dispatch: a listener of the ready event may build the tiles again,
        // and that build must find the handle inactive in order to arm a new one.
        tileReadyHandle_.remove();
        r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(CONTEXT_MENU_READY));
    }
}

bool StructureGameplayController::setCurrentState(const std::string& name) {
    return BaseGameplayController::setCurrentState(name);
}

bool StructureGameplayController::applyServerState() {
    const auto record = structureEntity ? structureEntity->structureVO() : nullptr;
    if (!record) {
        return false;
    }
    const auto type = structureEntity->structureTypeVO();
    // A record without a type record counts as level 0, and so as locked.
    const double level = type ? static_cast<double>(type->level) : 0;
    if (level == 0) {
        setCurrentState("locked");
        // Remembering 0 makes the first real level a level-up: 0 is below 1.
        _previousLevel = 0;
        return true;
    }
    // _previousLevel starts at the largest double, so the first level read after loading is no
    // level-up: a building loaded at 3 only stores 3, and a later 4 triggers the call. The new
    // level is stored after the call, so an override can still read the old one.
    if (_previousLevel < level) {
        onLevelUpgrade();
    }
    _previousLevel = level;
    return false;
}

void StructureGameplayController::openUpgradeStructurePopup() {
    const auto baseType = structureEntity ? structureEntity->structureBaseTypeVO() : nullptr;
    if (!baseType) {
        return;
    }
    (void)crafts::ui::CraftViewManager::instance().showCraftingPopup(
        std::string("upgrade_details_view"), backend::VO::textOf(baseType->key),
        crafts::ui::CraftPageRecord::of(baseType));
}

void StructureGameplayController::onLevelUpgrade() {
    events::StructureEntityEvent event(events::StructureEvent::UPGRADE_COMPLETE, structureEntity);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}

void StructureGameplayController::performActionOnClick() {
    BaseGameplayController::performActionOnClick();
    // Asked after the base reaction, so the sound follows the state that reaction leaves behind.
    if (isLocked()) {
        audio::AudioManager::instance().Play(LOCK_CLICK_SOUND);
    }
}

void StructureGameplayController::dispose() {
    tileReadyHandle_.remove();
    BaseGameplayController::dispose();
}

// A type that lasts 3,000,000 seconds gives 3,000,000,000 milliseconds, above the 32-bit limit of
// 2,147,483,647. Without a type the default stands for ten seconds.
double StructureGameplayController::buildTime() const {
    const auto type = structureEntity ? structureEntity->structureTypeVO() : nullptr;
    if (!type) {
        return DEFAULT_BUILD_TIME;
    }
    // Wide: 1000 times a 32-bit count of seconds does not fit 32 bits.
    return static_cast<double>(static_cast<std::int64_t>(type->build_duration_secs) * 1000);
}

double StructureGameplayController::timeRemainingToBuild() const {
    const auto record = structureEntity ? structureEntity->structureVO() : nullptr;
    if (!record) {
        return 0;
    }
    const double remaining = static_cast<double>(record->build_completion_timestamp) -
                             backend::VessDataManager::instance().serverTime();
    // Clamped once the time has passed: completion at 1500 with the server at 1470 gives 30, at
    // 1520 it gives 0. A missing record also gives 0.
    return remaining > 0 ? remaining : 0;
}

// Answers the absolute completion timestamp, not a duration; timeRemainingToBuild is the one that
// subtracts the server time.
double StructureGameplayController::timeToBuild() const {
    const auto record = structureEntity ? structureEntity->structureVO() : nullptr;
    return record ? static_cast<double>(record->build_completion_timestamp) : 0;
}

double StructureGameplayController::structureCompletionTimeStamp() {
    const auto baseType = structureEntity ? structureEntity->structureBaseTypeVO() : nullptr;
    auto* state = dynamic_cast<BaseState*>(getCurrentState().get());
    // Only a crafter in its "work" state reports the end of its work, through the virtual
    // timeToComplete. The cast leaves null when there is no current state or it is no BaseState,
    // and the build timestamp is used.
    if (state != nullptr && state->state == "work" && baseType &&
        backend::VO::textOf(baseType->type) == "crafter") {
        return timeToComplete();
    }
    return timeToBuild();
}

bool StructureGameplayController::isLocked() {
    return currentStateName() == "locked";
}

int StructureGameplayController::sortOnGlobalOrder(const ContextMenuTile& a, const ContextMenuTile& b) {
    if (a.tileClass == ContextMenuTile::SHOW_UPGRADE_TILE) {
        return 1;
    }
    if (b.tileClass == ContextMenuTile::SHOW_UPGRADE_TILE) {
        return -1;
    }
    // A tile without a scene sorts as order 0. Orders 5 and 9 give -1, so 5 comes first; comparing
    // instead of subtracting cannot overflow.
    const int x = a.sceneVO ? a.sceneVO->global_order : 0;
    const int y = b.sceneVO ? b.sceneVO->global_order : 0;
    return x < y ? -1 : (x > y ? 1 : 0);
}

void StructureGameplayController::playBuildingSound() const {
    const auto baseType = structureEntity ? structureEntity->structureBaseTypeVO() : nullptr;
    if (!baseType) {
        return;
    }
    const std::string url = baseType->audio_url();
    if (!url.empty()) {
        audio::AudioManager::instance().Play(url);
    }
}

} // namespace vess::fsm::gameplaycontrollers
