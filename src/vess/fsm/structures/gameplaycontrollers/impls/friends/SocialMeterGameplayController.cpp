/*
 * Lets a visitor fill a friend's social meter once while FriendIslandManager allows it. The
 * permission flag decides both whether the overlay is registered and what a tap does. The first
 * tap clears the flag, notes the help, starts the redeem animation and sends the call. The item
 * keys in the reply then go to DavaveIslandManager, without passing through this controller.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/SocialMeterGameplayController.h"

#include "backend/VO/InventoryVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/SocialMeterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/islands/FriendIslandManager.h"

namespace vess::fsm::gameplaycontrollers::friends {

using backend::seams::SeamRegistry;

namespace {
vess::managers::islands::FriendIslandManager& visit() {
    return vess::managers::islands::FriendIslandManager::instance();
}
} // namespace

const korvex::injection::TypeDescription& SocialMeterGameplayController::describeStatic() {
    return describeExtendingBase(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls.friends::SocialMeterGameplayController");
}

SocialMeterGameplayController::SocialMeterGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    description = StructuresFSMDescription::instance().normalFSMDescription();
}

void SocialMeterGameplayController::constructed() {
    // Made before the permission is tested and kept either way, so meterOverlay can return it even
    // if it was never registered.
    overlay_ = GameplayOverlays::makeDavave(gameplaycontrollers::SocialMeterGameplayController::OVERLAY,
                                            _owner, true);
    if (canRegisterOverlay()) {
        registerOverlay(overlay_);
    }
}

bool SocialMeterGameplayController::canRegisterOverlay() {
    return visit().canAssistMeter;
}

void SocialMeterGameplayController::showClickUI() {
    if (!canRegisterOverlay()) {
        // The maker may have supplied no overlay, in which case a tap without permission does
        // nothing.
        if (overlay_) {
            overlay_->removeOverlay();
        }
        return;
    }
    // Cleared before the call is sent, so a second tap takes the branch above and cannot send the
    // help again.
    visit().canAssistMeter = false;
    visit().noteHelpGiven();
    // Held in a local so that the animation and the later disableEvent reach the same overlay,
    // even if the active one changes in between.
    const auto active = activeDavaveOverlay();
    if (active) {
        active->showRedeemAnimation();
    }
    std::vector<platform::amf::Value> friendId = {platform::amf::Value(visit().currentFriendUserId())};
    backend::VessDataManager::instance().send(
        HELP_METER,
        [](const r51core::backend::VO::TransportVOPtr& reply) {
            // The reply handler captures nothing from the controller, so it can run after the
            // controller is gone. A missing reply or one without an object payload leaves the ink
            // info as it was.
            if (!reply || !reply->payload.isObject()) {
                return;
            }
            std::vector<std::string> keys;
            const auto list = reply->payload.get("userInventoryVOList");
            for (std::size_t i = 0; i < list.size(); ++i) {
                // Entries that cannot be read as an inventory item are skipped: three entries with
                // one unreadable give two keys, in list order.
                if (const auto item = backend::VO::InventoryVO::from(list.at(i))) {
                    keys.push_back(backend::VO::textOf(item->item_type_key));
                }
            }
            managers::DavaveIslandManager::instance().updateSocialInkInfo(keys);
        },
        [](const r51core::backend::VO::TransportVOPtr&) {},
        {platform::amf::Value::array(std::move(friendId))});
    // Touch events go off only after the redeem animation has been started and the call sent.
    if (active) {
        active->disableEvent();
    }
}

} // namespace vess::fsm::gameplaycontrollers::friends
