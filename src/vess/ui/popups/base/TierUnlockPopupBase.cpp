/*
 * Runs a kingdom unlock in stages: the view's button sends the request, the reply is parsed, the
 * sequence applies the new data, and a later refresh updates the map and closes the popup. The key
 * and the building list carry the result from stage to stage, while the kingdom record may be
 * dropped and looked up again. View, event and frame callbacks hold weak references; the reply
 * handlers hold strong ones, and after a successful reply the popup holds itself.
 */
#include "vess/ui/popups/base/TierUnlockPopupBase.h"

#include <utility>

#include "assets/utils/TimeWindowUtils.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VessClientErrorReportManager.h"
#include "platform/core/DebugOutput.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/events/KingdomEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/islands/IKingdomEntity.h"
#include "vess/managers/islands/IslandUnlockRequest.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/ui/popups/views/TierUnlockViewBase.h"

namespace vess::ui::popups {

namespace {
using managers::islands::UserIslandManager;
}

// The look-up reads the member, not the parameter, which has been moved from by then. This relies
// on islandKey_ being declared before island_.
TierUnlockPopupBase::TierUnlockPopupBase(ConstructionKey key, std::string islandTypeKey)
    : VessPopup(key), islandKey_(std::move(islandTypeKey)),
      island_(UserIslandManager::instance().getIslandInfo(islandKey_)) {}

void TierUnlockPopupBase::cleanupPreTransition() {
    VessPopup::cleanupPreTransition();
    // Later stages cope with the dropped record by calling takeIslandAgain.
    island_.reset();
}

void TierUnlockPopupBase::setView(std::shared_ptr<TierUnlockViewBase> view) {
    view_ = std::move(view);
    if (!view_) {
        return;
    }
    // The popup owns the view and the view owns this callback, so a strong reference here would
    // form a cycle that keeps both alive.
    std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
    view_->requestUnlockCB = [this, weak] {
        if (auto self = weak.lock()) {
            requestUnlockIsland();
        }
    };
    display(view_);
}

// Does nothing while a record is held. Otherwise it looks up the manager's recent key and, on
// success, makes islandKey_ match the record found; on failure the old key stays for messages and
// map look-ups.
void TierUnlockPopupBase::takeIslandAgain() {
    if (island_) {
        return;
    }
    auto& islands = UserIslandManager::instance();
    island_ = islands.getIslandInfo(islands.recentIslandUnlocked());
    if (island_) {
        islandKey_ = backend::VO::textOf(island_->key);
    }
}

void TierUnlockPopupBase::requestUnlockIsland() {
    takeIslandAgain();
    if (!island_) {
        platform::trace("TierUnlockPopup: no record of the kingdom " + islandKey_ + "; nothing is asked");
        return;
    }
    // The reply may come after the popup has closed: its object goes on with the sequence.
    auto self = std::static_pointer_cast<TierUnlockPopupBase>(shared_from_this());
    const bool sent = managers::islands::requestIslandUnlockForReply(
        island_,
        [self](const r51core::backend::VO::TransportVOPtr& reply) {
            // A missing reply is passed on as a default value, not dropped, so the sequence still
            // runs, without new buildings.
            self->onUnlockIsland(reply ? reply->payload : platform::amf::Value());
        },
        [self](const r51core::backend::VO::TransportVOPtr& reply) { self->onUnlockFailed(reply); });
    if (!sent) {
        // Too little gold: the need-more-gold popup is open instead.
        closeThisPopup();
    }
}

// Step 1 reads the buildings, step 2 records the key and takes the self-reference, step 3 runs the
// sequence at once on the world view, and step 4 otherwise waits for the view switch.
void TierUnlockPopupBase::onUnlockIsland(const platform::amf::Value& payload) {
    // 1.
    structures_.clear();
    const auto list = payload.isObject() ? payload.get("structureVOList") : platform::amf::Value();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A bad entry costs only itself: of three entries with an unreadable second one, the first
        // and third are kept.
        if (auto record = backend::VO::StructureVO::from(list.at(i))) {
            structures_.push_back(record);
        } else {
            platform::trace("TierUnlockPopup: an entry of structureVOList is not a structure; skipped");
        }
    }
    // 2.
    takeIslandAgain();
    auto& islands = UserIslandManager::instance();
    // Stored before step 4 closes the popups, because closing can drop the record and
    // takeIslandAgain finds it again through this key.
    islands.recentIslandUnlocked(islandKey_);
    // A deliberate cycle: the popup owns itself until refreshUnlockedIsland moves this reference
    // out, so every path from here has to lead there.
    keepAlive_ = std::static_pointer_cast<TierUnlockPopupBase>(shared_from_this());
    // 3.
    const auto& view = r51core::ui::ViewManager::instance().currentViewType();
    if (view && *view == UserIslandManager::WORLD_VIEW) {
        runUnlockSequence(false);
        return;
    }
    // 4.
    std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
    // Registered before the popups close and the switch is requested, so the event cannot slip
    // past.
    switchedView_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
        events::WorldEvents::SWITCHED_VIEW, [this, weak](platform::Event&) {
            if (auto self = weak.lock()) {
                runUnlockSequence(true);
            }
        });
    r51core::popups::PopupManager::instance().killActivePopups();
    (void)islands.switchToWorldView();
}

void TierUnlockPopupBase::runUnlockSequence(bool afterSwitch) {
    // 1.
    switchedView_ = platform::ScopedListener();
    // Done before the recount and the event below, so code reacting to them finds the buildings
    // already added.
    managers::structures::PlayerStructureManager::instance().addNewStructures(structures_);
    // 2.
    refreshPending_ = true;
    std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
    if (afterSwitch) {
        takeIslandAgain();
        // After a switch the refresh waits for the transition to end. On the world map no
        // transition is under way, so the other branch uses a time window instead.
        transitionComplete_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
            events::WorldEvents::TRANSITION_COMPLETE, [this, weak](platform::Event&) {
                if (auto self = weak.lock()) {
                    refreshUnlockedIsland();
                }
            });
    } else {
        assets::utils::TimeWindowUtils::registerForTimeWindow(std::weak_ptr<const void>(weak), [this, weak] {
            if (auto self = weak.lock()) {
                refreshUnlockedIsland();
            }
        });
    }
    // 3, 4.
    UserIslandManager::instance().onUnlockIsland();
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        events::KingdomEvent(events::KingdomEvent::KINGDOM_UNLOCKED, islandKey_));
    // 5.
    auto& workshop = crafts::ui::CraftViewManager::instance();
    if (workshop.isWorkshopUp()) {
        workshop.hideCraftingPopup();
    }
}

void TierUnlockPopupBase::refreshUnlockedIsland() {
    // Released on return: the queue may hold this popup no longer.
    auto self = std::move(keepAlive_);
    transitionComplete_ = platform::ScopedListener();
    refreshPending_ = false;
    takeIslandAgain();
    const auto& world = UserIslandManager::instance().worldMap();
    // The entity is null when there is no world map or the map lacks this kingdom; the popup
    // closes in either case.
    if (auto entity = world ? world->getKingdomEntity(islandKey_) : nullptr) {
        entity->serverDataChanged();
    } else {
        platform::trace("TierUnlockPopup: the world map shows no kingdom " + islandKey_ + " to refresh");
    }
    closeThisPopup();
}

void TierUnlockPopupBase::onUnlockFailed(const std::shared_ptr<r51core::backend::VO::TransportVO>& reply) {
    // Without a reply there is nothing to display, so the failure passes silently.
    if (reply) {
        backend::VessClientErrorReportManager::instance().displayErrorPopup(reply);
    }
}

void TierUnlockPopupBase::dispose() {
    // The sequence's listeners stay: they outlive the display.
    VessPopup::dispose();
    view_.reset();
}

} // namespace vess::ui::popups
