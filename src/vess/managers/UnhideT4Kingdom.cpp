/*
 * Reveals one hidden island in a chain of steps: start() gets the world map on screen,
 * onWorldShown() prepares the island and sends the unlock request, and onUnlocked() applies the
 * reply. Success and failure of the request both end in T4KingdomManager::revealEnded(). The
 * object must be owned by a shared_ptr, because the steps use weak_from_this() and
 * shared_from_this().
 */
#include "vess/managers/UnhideT4Kingdom.h"

#include <utility>
#include <vector>

#include "assets/utils/TimeWindowUtils.h"
#include "backend/VO/StructureVO.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/UserState.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/islands/IKingdomEntity.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"

namespace vess::managers {

using islands::UserIslandManager;

UnhideT4Kingdom::UnhideT4Kingdom(std::string islandKey) : islandKey_(std::move(islandKey)) {}

void UnhideT4Kingdom::start() {
    auto& islands = UserIslandManager::instance();
    // Read before the switch below, because the later choice between acting now and waiting
    // depends on where the player was. No current view counts as not being on the world map.
    const auto view = r51core::ui::ViewManager::instance().currentViewType().value_or("");
    const bool onWorld = view == UserIslandManager::WORLD_VIEW;
    if (!onWorld) {
        (void)islands.switchToWorldView();
    }
    const auto& world = islands.worldMap();
    if (!world) {
        platform::trace("UnhideT4Kingdom: no world map to reveal " + islandKey_ + " on");
        return;
    }
    // Weak, because the map keeps its hooks: a strong pointer would hold this object for as long
    // as the map holds the hook.
    std::weak_ptr<UnhideT4Kingdom> weak = weak_from_this();
    // After a switch the hook is awaited even if the map is already loaded, since loaded does not
    // mean shown.
    if (onWorld && world->isLoaded()) {
        onWorldShown();
        return;
    }
    // The map's shown hooks stay registered; this one acts once, on the first showing.
    world->addShownCallback([weak] {
        if (auto self = weak.lock()) {
            self->onWorldShown();
        }
    });
}

void UnhideT4Kingdom::onWorldShown() {
    // The hook runs on later showings too, and a second run would hide the island again and send
    // another request.
    if (shownHandled_) {
        return;
    }
    shownHandled_ = true;
    const auto& world = UserIslandManager::instance().worldMap();
    if (!world) {
        return;
    }
    // The island must be placed before it can be made invisible, so these calls keep this order.
    world->unHideIsland(islandKey_);
    // Shown again by the dialogue's unlock effect, through `onIslandUnlockAnimationComplete`.
    world->setIslandVisible(islandKey_, false);
    world->removeIslandOverlays(islandKey_);
    r51core::popups::PopupManager::instance().killActivePopups();
    // A missing entity skips only the selection effect; the request is sent all the same.
    if (auto entity = world->getKingdomEntity(islandKey_)) {
        entity->showMe(false);
        entity->showSelectionEffectOnEntity();
    }
    requestSent_ = true;
    // Both reply handlers hold this strong pointer, so the object lives until the reply even if
    // its owner lets go of it.
    auto self = shared_from_this();
    // No failure path: the island stays placed and invisible until the next start, where it is
    // hidden again and the collect button is offered again.
    backend::VessDataManager::instance().send(
        "island.unlock",
        [self](const r51core::backend::VO::TransportVOPtr& reply) {
            self->onUnlocked(reply ? reply->payload : platform::amf::Value());
        },
        [self](const r51core::backend::VO::TransportVOPtr&) {
            platform::trace("UnhideT4Kingdom: \"island.unlock\" of " + self->islandKey_ +
                            " failed; the island stays hidden until the next start");
            T4KingdomManager::instance().revealEnded(self.get());
        },
        {platform::amf::Value(UserState::instance().curCityID), platform::amf::Value(islandKey_)});
}

void UnhideT4Kingdom::onUnlocked(const platform::amf::Value& payload) {
    std::vector<std::shared_ptr<backend::VO::StructureVO>> structures;
    // A payload that is not an object is not searched for the list. The steps after the loop run
    // whatever was read, so the reveal still ends.
    const auto list = payload.isObject() ? payload.get("structureVOList") : platform::amf::Value();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto record = backend::VO::StructureVO::from(list.at(i))) {
            structures.push_back(record);
        } else {
            platform::trace("UnhideT4Kingdom: an entry of structureVOList is not a structure; skipped");
        }
    }
    structures::PlayerStructureManager::instance().addNewStructures(structures);
    // The callback gets its own copy of the key and looks the map and entity up again, because
    // this object or the map may be gone when it runs.
    const std::string key = islandKey_;
    assets::utils::TimeWindowUtils::registerForTimeWindow([key] {
        const auto& world = UserIslandManager::instance().worldMap();
        if (auto entity = world ? world->getKingdomEntity(key) : nullptr) {
            entity->serverDataChanged();
        }
    });
    UserIslandManager::instance().onUnlockIsland();
    // Comes last, as the manager may drop its reference here.
    T4KingdomManager::instance().revealEnded(this);
}

} // namespace vess::managers
