/*
 * Lets a visitor speed up a friend's longest craft by tapping the building. FriendIslandManager
 * holds the shared visit state: the craft, whether it may still be helped, and the friend's id. A
 * tap sends the help call and closes the permission; the reply replaces the stored craft and is
 * passed on as a global event. Separately from this, the building's animation follows the global
 * craft status, read on construction and at every slot update.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/ResearchGameplayController.h"

#include "backend/VO/CraftingSlotVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/ResearchGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/managers/islands/FriendIslandManager.h"

namespace vess::fsm::gameplaycontrollers::friends {

using backend::seams::SeamRegistry;

namespace {
vess::managers::islands::FriendIslandManager& visit() {
    return vess::managers::islands::FriendIslandManager::instance();
}
} // namespace

const korvex::injection::TypeDescription& ResearchGameplayController::describeStatic() {
    return describeExtendingBase(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls.friends::ResearchGameplayController");
}

ResearchGameplayController::ResearchGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    description = StructuresFSMDescription::instance().researchFSMDescription();
}

void ResearchGameplayController::constructed() {
    // Kept in the field even when it is not registered below, so that crafterOverlay can return it
    // and a later tap can remove it. It may be null if no overlay of this kind can be made.
    overlay_ =
        GameplayOverlays::makeDavave(gameplaycontrollers::ResearchGameplayController::OVERLAY, _owner, true);
    if (canRegisterOverlay()) {
        registerOverlay(overlay_);
    }
    // A controller without a structure entity registers the craft house under id 0.
    crafts::managers::CraftManager::instance().registerCraftHouse(
        structureEntity ? structureEntity->structureId() : 0);
    onCraftStateChange();
    keepListening(r51core::managers::GlobalEventManager::instance().addEventListener(
        gameplaycontrollers::ResearchGameplayController::CRAFT_SLOT_UPDATE,
        guarded([this](platform::Event&) { onCraftStateChange(); })));
}

bool ResearchGameplayController::canRegisterOverlay() {
    return visit().activeLongestCraft != nullptr && visit().canAssistCraft;
}

void ResearchGameplayController::onCraftStateChange() {
    // Leaves a disposed controller's state alone, whichever caller gets here.
    if (isDisposed()) {
        return;
    }
    // The player's own slots, without the art switch of the hub's building.
    const std::string state = gameplaycontrollers::ResearchGameplayController::getEntityStateEnumByCraftState(
        static_cast<int>(crafts::managers::CraftSlotManager::instance().getGlobalCraftStatus()));
    // Slot updates that map to the state already showing do not request it again.
    if (state != currentStateName()) {
        setCurrentState(state);
    }
}

bool ResearchGameplayController::applyServerState() {
    // Idle is requested only when the base rule answers false; on true, the state is left as the
    // rule set it.
    if (!StructureGameplayController::applyServerState()) {
        (void)setCurrentState("idle_forever");
    }
    return true;
}

void ResearchGameplayController::showClickUI() {
    // The same test that decided on registration is made again at each tap, since the permission
    // may have gone in between.
    if (!canRegisterOverlay()) {
        if (overlay_) {
            overlay_->removeOverlay();
        }
        return;
    }
    // The friend's id travels as a one-element array that is itself the single argument of the
    // call.
    std::vector<platform::amf::Value> friendId = {platform::amf::Value(visit().currentFriendUserId())};
    backend::VessDataManager::instance().send(
        HELP_CRAFT, guarded([this](const r51core::backend::VO::TransportVOPtr& reply) {
            onHelped(reply ? reply->payload : platform::amf::Value());
        }),
        nullptr, {platform::amf::Value::array(std::move(friendId))});
    // At once: a second tap during the call must not help twice.
    visit().canAssistCraft = false;
    visit().noteHelpGiven();
}

// Without an object as payload nothing changes and no event goes out. If the payload is an object
// but yields no slot, the earlier craft stays in place and the event is still sent with the
// "userCraftList" value.
void ResearchGameplayController::onHelped(const platform::amf::Value& payload) {
    if (!payload.isObject()) {
        return;
    }
    if (auto slot = backend::VO::CraftingSlotVO::from(payload.get("friendCraftingSlotVO"))) {
        visit().activeLongestCraft = std::move(slot);
    }
    events::CraftTimerUpdateEvent event(events::CraftTimerUpdateEvent::CRAFT_FRIEND_SPEED_UP_EVENT, 0,
                                        payload.get("userCraftList"));
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}

} // namespace vess::fsm::gameplaycontrollers::friends
