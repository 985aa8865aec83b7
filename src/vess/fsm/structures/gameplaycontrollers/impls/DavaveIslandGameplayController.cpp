/*
 * Shared behaviour of the hub island's buildings: server upgrades, overlays and clicks. An upgrade
 * request carries the city and building id plus data for two special kinds, and its reply moves
 * the camera, plays the effect, updates the structure manager and then announces the change.
 * Overlays are kept by the base controller and, when they are of the hub's kind, also filed with
 * the hub manager. A click asks the active overlay what the touch means before it opens the page
 * through the virtual showClickUI.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IDavaveBuildingOverlay.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/SocialFriendProfiles.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/screens/WorldScreen.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"

namespace vess::fsm::gameplaycontrollers {

using backend::seams::SeamRegistry;
using platform::amf::Value;

namespace {

constexpr const char* WORLD_MAP_SCREEN = "world_map_screen";
constexpr const char* UPGRADE_FAILED = "Structure upgrade failed for --> ";

managers::DavaveIslandManager& hub() {
    return managers::DavaveIslandManager::instance();
}

// What the hub island manager files: the overlays of the hub's own kinds.
std::shared_ptr<managers::IHubBuildingOverlay>
hubOverlayOf(const BaseGameplayController::OverlayPtr& overlay) {
    // Null for an overlay of another kind, and then registering and deregistering leave the hub
    // manager alone. A match shares ownership with the pointer passed in.
    return std::dynamic_pointer_cast<managers::IHubBuildingOverlay>(overlay);
}

} // namespace

const korvex::injection::TypeDescription& DavaveIslandGameplayController::describeStatic() {
    return korvex::injection::describe<DavaveIslandGameplayController>(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::DavaveIslandGameplayController",
        [](auto& d) {
            d.template extends<StructureGameplayController>();
            d.method("onResearchStart", &DavaveIslandGameplayController::onResearchStart);
            d.method("onResearchFinish", &DavaveIslandGameplayController::onResearchFinish);
            d.method("finishResearch", &DavaveIslandGameplayController::finishResearch);
            d.readOnly("workTime", "Number",
                       [](const DavaveIslandGameplayController& c) { return c.workTime(); });
        });
}

DavaveIslandGameplayController::DavaveIslandGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {}

void DavaveIslandGameplayController::startResearch(const std::string&, const std::string&) {}

int DavaveIslandGameplayController::currentLevel() const {
    const auto type = structureEntity ? structureEntity->structureTypeVO() : nullptr;
    // Level 0 stands in for a missing type, so upgradeStructure lets a target of 1 or more through
    // for such a building.
    return type ? type->level : 0;
}

void DavaveIslandGameplayController::createSound(const char* url) {
    audio::AudioManager::instance().CreateAudio(url, audio::AudioConstants::SOUND);
}

void DavaveIslandGameplayController::playSound(const char* url) {
    audio::AudioManager::instance().Play(url);
}

void DavaveIslandGameplayController::upgradeStructure(int targetLevel, const std::string& baseKey) {
    // The target must lie above the present level: at level 2 a target of 2 sends nothing and a
    // target of 3 does. This also stops a repeated request once the new level has arrived.
    if (structureEntity == nullptr || currentLevel() >= targetLevel) {
        return;
    }
    // Copied so that both reply handlers can name the building later without going through the
    // entity.
    const std::uint32_t id = structureEntity->structureId();
    std::vector<Value> args = {Value(UserState::instance().curCityID), Value(static_cast<double>(id))};
    if (baseKey == DAVAVE_SOCIAL) {
        // The friends the building's score counted, so that the server counts the same ones.
        const auto userIds = managers::SocialFriendProfiles::allFriendUserIds();
        std::vector<Value> friends;
        for (const auto& userId : userIds) {
            friends.emplace_back(userId);
        }
        // Sent as one nested array, so the request has three arguments however many friends there
        // are, and an empty list still fills its place.
        args.push_back(Value::array(std::move(friends)));
    } else if (baseKey == DAVAVE_HOUSE) {
        // The whole part of the sum, as the runtime cuts it.
        args.emplace_back(std::trunc(managers::hog::HogMasteryManager::instance().calculateTotalMastery()));
    }
    backend::VessDataManager::instance().send(
        UPGRADE_SPECIAL_COMMAND, guarded([this, id](const r51core::backend::VO::TransportVOPtr& reply) {
            onSpecialUpgrade(id, reply);
        }),
        guarded([id](const r51core::backend::VO::TransportVOPtr&) {
            platform::trace(UPGRADE_FAILED + std::to_string(id));
        }),
        std::move(args));
}

void DavaveIslandGameplayController::onSpecialUpgrade(std::uint32_t id,
                                                      const r51core::backend::VO::TransportVOPtr& reply) {
    // A success without the upgraded record is a failed upgrade: nothing changes.
    const auto upgraded = reply && reply->payload.isObject()
                              ? backend::VO::StructureVO::from(reply->payload.get("upgradedStructureVO"))
                              : nullptr;
    // The entity is tested again because the reply comes later than the test made before sending.
    if (!upgraded || structureEntity == nullptr) {
        platform::trace(UPGRADE_FAILED + std::to_string(id));
        return;
    }
    vess::ui::popups::GamePopupQueue::instance().killActivePopups();
    structureEntity->showMe(false, true);
    // With no upgrade shows set the callback runs at once, inside this call; otherwise it is left
    // to the effect. Since it may come late, it is guarded and tests the entity for itself.
    playUpgradeBuildingEffect(guarded([this] {
        if (structureEntity != nullptr) {
            structureEntity->changeRenderVO();
        }
    }));
    auto& buildings = managers::structures::PlayerStructureManager::instance();
    // Hands over the new record together with the one the entity holds at this moment. It comes
    // before the event, so listeners find a manager that has already been told of the upgrade.
    buildings.onStructureUpgraded(upgraded, structureEntity->structureVO());
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(UPGRADE_EVENT));
    buildings.logBIData(buildings.getStructureEntityById(upgraded->structure_id));
}

void DavaveIslandGameplayController::registerOverlay(const OverlayPtr& overlay, bool) {
    // The caller's show-all flag is ignored: hub buildings pass false to the base both here and
    // when deregistering.
    StructureGameplayController::registerOverlay(overlay, false);
    if (auto filed = hubOverlayOf(overlay)) {
        hub().registerOverlay(filed);
    }
}

void DavaveIslandGameplayController::deregisterOverlay(const OverlayPtr& overlay, bool) {
    // The hub goes first, the reverse of registering. onRemoveOverlay passes _activeOverlay itself
    // by reference, so if the base clears that member, a cast made afterwards would find nothing.
    if (auto filed = hubOverlayOf(overlay)) {
        hub().deregisterOverlay(filed);
    }
    StructureGameplayController::deregisterOverlay(overlay, false);
}

void DavaveIslandGameplayController::refreshActiveOverlay() {
    StructureGameplayController::refreshActiveOverlay();
    if (!_activeOverlay || _owner == nullptr) {
        return;
    }
    const screens::WorldScreen* screen = _owner->screen();
    // Hidden only on the world map screen; an owner without a screen keeps its overlay visible.
    _activeOverlay->setVisible(screen == nullptr || screen->type().type != WORLD_MAP_SCREEN);
}

std::shared_ptr<IDavaveBuildingOverlay> DavaveIslandGameplayController::activeDavaveOverlay() const {
    // Null both without an active overlay and with one of another kind.
    return std::dynamic_pointer_cast<IDavaveBuildingOverlay>(_activeOverlay);
}

void DavaveIslandGameplayController::performActionOnClick() {
    if (isDisposed()) {
        return;
    }
    if (!_activeOverlay) {
        // An active overlay that is not of the hub's kind matches neither branch, so the click
        // opens no page and just the building reaction below follows.
        showClickUI();
    } else if (auto hubOverlay = activeDavaveOverlay()) {
        switch (hubOverlay->touch()) {
        // A touch that clears the facepile is used up by that: it resets the helpers, and the page
        // needs another click.
        case IDavaveBuildingOverlay::TouchAnswer::FacepileCleared:
            helperReset();
            break;
        case IDavaveBuildingOverlay::TouchAnswer::Open:
            showClickUI();
            break;
        case IDavaveBuildingOverlay::TouchAnswer::Ignored:
            break;
        }
    }
    StructureGameplayController::performActionOnClick();
}

void DavaveIslandGameplayController::updateFacepile(const std::vector<std::string>& pictureUrls) {
    if (auto hubOverlay = activeDavaveOverlay()) {
        hubOverlay->refreshFacepileData(pictureUrls);
    }
}

void DavaveIslandGameplayController::toggleStructure(bool on) {
    if (structureEntity == nullptr) {
        return;
    }
    if (on) {
        // The flag is set before the refresh, so a refresh that reads the record finds it on.
        // Without a record the toggled look is still requested.
        if (const auto record = structureEntity->structureVO()) {
            record->structure_toggle = true;
        }
        structureEntity->refreshStructure(TOGGLED_LOOK);
    } else {
        structureEntity->refreshStructure("");
    }
}

void DavaveIslandGameplayController::dispose() {
    // Dropped before the base is torn down, so these listeners no longer reach a controller that
    // is partly disposed.
    listeners_.clear();
    StructureGameplayController::dispose();
}

void DavaveIslandGameplayController::onRemoveOverlay() {
    hideTooltipUI();
    deregisterOverlay(_activeOverlay);
}

} // namespace vess::fsm::gameplaycontrollers
