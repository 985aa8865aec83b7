/*
 * Runs a visit to a friend's island as two parallel waits: the clouds covering the screen and the
 * server's reply. Whichever ends last builds the map, registers its view and switches to it, then
 * tells the clouds to open. Their outro callback sets the HUD, or on a failed visit restores the
 * old mode and shows a popup. Flags record which waits are over, and a generation number ties each
 * callback to the visit that started it.
 */
#include "vess/managers/islands/FriendIslandManager.h"

#include <utility>

#include "backend/ServiceEnum.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VO/VessUserServerInfoForNeighborsVO.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/PopupQueue.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::managers::islands {

using backend::VO::isNullOrEmpty;
using backend::VO::textOf;
using r51core::ui::ViewManager;

std::optional<std::string> FriendIslandManager::getActiveIsland() const {
    const auto& type = ViewManager::instance().currentViewType();
    return type && *type == FRIEND_ISLAND_VIEW ? std::optional<std::string>(DAVAVE) : std::nullopt;
}

std::string FriendIslandManager::currentFriendUserId() const {
    return currentFriend ? std::to_string(currentFriend->userId) : std::string();
}

void FriendIslandManager::reset() {
    // Callbacks still under way compare their own number with this one, so after the bump they do
    // nothing to the cleared state.
    ++generation_;
    if (friendIslandView_) {
        (void)ViewManager::instance().deregisterView(FRIEND_ISLAND_VIEW, friendIslandView_);
    }
    // The listener captures this manager and others may still hold the map, so it is taken off
    // before the pointer is dropped.
    if (activeIslandMap_) {
        activeIslandMap_->setReadyListener(nullptr);
    }
    davave_ = nullptr;
    activeIslandMap_ = nullptr;
    friendIslandView_ = nullptr;
    currentFriendStructures_.clear();
    isTransitionDone_ = false;
    isFriendDataLoaded_ = false;
    failed_ = false;
    completeTold_ = false;
    modeBefore_.clear();
    visitsShown_ = 0;
    helpsGiven_ = 0;
    visitMode = false;
    currentFriend = nullptr;
    canAssistMeter = false;
    canAssistCraft = false;
    activeLongestCraft = nullptr;
}

bool FriendIslandManager::switchToIslandView(Friend friendRecord) {
    if (!friendRecord) {
        platform::trace("FriendIslandManager.switchToIslandView: no friend to visit");
        return false;
    }
    if (transitions_ != nullptr && transitions_->isTransitionActive()) {
        platform::trace("FriendIslandManager.switchToIslandView: a transition is running; refused");
        return false;
    }
    // The hub's record is looked up once and kept until a reset; while the lookup gives null, each
    // visit tries again.
    if (!davave_) {
        davave_ = UserIslandManager::instance().getIslandInfo(DAVAVE);
    }
    currentFriend = std::move(friendRecord);
    isFriendDataLoaded_ = false;
    isTransitionDone_ = false;
    failed_ = false;
    completeTold_ = false;
    // Read before the clouds start, since the outro callback sets the HUD to its friend mode.
    modeBefore_ = hud_ != nullptr ? hud_->viewMode() : std::string();
    // The number is captured by value: if a first visit holds 1 and a reset makes the member 2,
    // the late reply of the first compares 1 with 2 and is dropped.
    const auto generation = ++generation_;
    auto current = [this, generation] { return generation == generation_; };

    if (transitions_ != nullptr) {
        // The first callback passed is the last to run: it belongs to the finished outro, while
        // the second one runs at the idle point, once the screen is covered.
        transitions_->startCloudTransition(
            [this, current] {
                if (current()) {
                    showFriendIslandHud();
                }
            },
            "friend", "world",
            [this, current] {
                if (current()) {
                    finishTransitionToIslandView();
                }
            },
            true, nullptr);
    } else {
        // With no clouds there is no idle point to wait for, so the reply alone finishes the
        // visit.
        isTransitionDone_ = true;
    }
    backend::VessDataManager::instance().send(
        backend::ServiceEnum::USER_GET_FRIENDS_ISLAND,
        [this, current](const r51core::backend::VO::TransportVOPtr& reply) {
            if (current()) {
                onFriendDataReady(reply);
            }
        },
        [this, current](const r51core::backend::VO::TransportVOPtr&) {
            if (current()) {
                onFriendDataFailed();
            }
        },
        {platform::amf::Value(static_cast<double>(currentFriend->userId))});
    // True means only that the visit has begun; a failure of the request shows up later through
    // failed_ and the popup.
    return true;
}

void FriendIslandManager::finishTransitionToIslandView() {
    isTransitionDone_ = true;
    // The map is built only under closed clouds, so a reply that came early has left this work to
    // the idle point.
    if (isFriendDataLoaded_) {
        onAllLoadedWell();
    }
    // A reply that came before the idle point left the completion to it: told before the idle
    // point, the clouds would open before they had closed and never report the idle point.
    if (isFriendDataLoaded_ || failed_) {
        completeTransition();
    }
}

void FriendIslandManager::onFriendDataReady(const r51core::backend::VO::TransportVOPtr& reply) {
    // A null reply or a payload that is no object leaves the list a non-array, which ends in the
    // failure path below, with both help flags false and no active craft.
    const auto payload = reply ? reply->payload : platform::amf::Value();
    const auto list = payload.isObject() ? payload.get("davaveStructures") : platform::amf::Value();
    canAssistMeter = payload.isObject() && payload.get("canAssistMeter").asBool();
    canAssistCraft = payload.isObject() && payload.get("canAssistCraft").asBool();
    activeLongestCraft = payload.isObject()
                             ? backend::VO::CraftingSlotVO::from(payload.get("friendLongestActiveCraft"))
                             : nullptr;
    currentFriendStructures_.clear();
    // An empty array is a valid answer and gives a hub without buildings; only a missing or
    // wrongly typed list fails the visit.
    if (!list.isArray()) {
        platform::trace("FriendIslandManager: the friend's details came without davaveStructures");
        onFriendDataFailed();
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Entries that give no record are skipped, so the loops further on can dereference each
        // record.
        if (auto record = backend::VO::StructureVO::from(list.at(i))) {
            currentFriendStructures_.push_back(std::move(record));
        }
    }
    // A friend without a network id shows every hub building at its top level.
    if (currentFriend && textOf(currentFriend->snfId) == "0") {
        const auto& statics = structures::StructureStaticDataManager::instance();
        for (const auto& record : currentFriendStructures_) {
            // The upgrade goes from the building's type key to its base type and from there to the
            // top type of that base. If either lookup finds nothing, the building keeps the level
            // the server sent.
            const auto base =
                statics.getStructureBaseTypeByStructureTypeKey(textOf(record->structure_type_key));
            const auto top =
                base ? statics.getFullyUpgradedStructureTypeByBaseKey(textOf(base->key)) : nullptr;
            if (top && !isNullOrEmpty(top->key)) {
                record->structure_type_key = top->key;
            }
        }
    }
    isFriendDataLoaded_ = true;
    // If the clouds are still closing, only the flag is left behind and
    // finishTransitionToIslandView does the rest.
    if (isTransitionDone_) {
        onAllLoadedWell();
        completeTransition();
    }
}

void FriendIslandManager::onFriendDataFailed() {
    // Serves both a failed request and a reply without buildings. isFriendDataLoaded_ stays false,
    // so no map is built, yet the transition must still complete or the clouds would stay closed.
    failed_ = true;
    if (isTransitionDone_) {
        completeTransition();
    }
}

void FriendIslandManager::completeTransition() {
    // Both the loading path and the map's ready listener end here; the first call passes and later
    // ones of the same visit do nothing.
    if (completeTold_) {
        return;
    }
    completeTold_ = true;
    if (transitions_ == nullptr) {
        // Without clouds there is no outro: the visit ends its switch at once.
        showFriendIslandHud();
        return;
    }
    transitions_->transitionComplete();
}

void FriendIslandManager::onAllLoadedWell() {
    platform::amf::Value friendInfo =
        currentFriend ? currentFriend->toValue() : platform::amf::Value::object();
    auto map = maps_ != nullptr
                   ? maps_->createFriendIslandMap(std::move(friendInfo), davave_, currentFriendStructures_)
                   : nullptr;
    // The map of an earlier visit must stop reporting before the pointer to it is replaced.
    if (activeIslandMap_) {
        activeIslandMap_->setReadyListener(nullptr);
    }
    activeIslandMap_ = map;
    // The view has to be registered before switchToView can find it by name.
    createNewIslandView(map);
    addIslandViewSounds();
    ViewManager::instance().switchToView(FRIEND_ISLAND_VIEW);
    visitMode = true;
    if (map) {
        const auto generation = generation_;
        // The map stores this listener, so capturing a shared pointer to the map would form a
        // cycle and keep it alive.
        std::weak_ptr<IMapScreen> weak = map;
        map->setReadyListener([this, generation, weak] {
            if (auto m = weak.lock()) {
                m->setReadyListener(nullptr);
            }
            if (generation == generation_) {
                completeTransition();
            }
        });
    }
}

void FriendIslandManager::createNewIslandView(const std::shared_ptr<IMapScreen>& map) {
    auto& views = ViewManager::instance();
    // The name is reused by each visit, so the old view is deregistered before the new one takes
    // it.
    if (friendIslandView_) {
        (void)views.deregisterView(FRIEND_ISLAND_VIEW, friendIslandView_);
    }
    auto screen = map ? map->screen() : nullptr;
    // A null map or screen still gives a view, with no screens in it, so the switch goes ahead.
    friendIslandView_ = std::make_shared<r51core::ui::View>(
        screen ? std::vector<std::shared_ptr<r51core::ui::Screen>>{std::move(screen)}
               : std::vector<std::shared_ptr<r51core::ui::Screen>>{});
    views.registerView(FRIEND_ISLAND_VIEW, friendIslandView_);
}

void FriendIslandManager::addIslandViewSounds() const {
    auto& audio = audio::AudioManager::instance();
    auto play = [&audio](const backend::VO::Text& name, const std::string& folder, const char* type) {
        // A missing name silences that type, so the sounds of the island just left do not play on.
        // A music name "calm" would give "$CATALOG$/sounds/Music/calm.mp3".
        if (!isNullOrEmpty(name)) {
            audio.CreateAndPlay("$CATALOG$/sounds/" + folder + "/" + *name + ".mp3", type);
        } else {
            audio.StopAll(type, true);
        }
    };
    play(davave_ ? davave_->ambience : backend::VO::Text(), "Ambience", audio::AudioConstants::AMBIENCE);
    play(davave_ ? davave_->music : backend::VO::Text(), "Music", audio::AudioConstants::MUSIC);
}

void FriendIslandManager::showFriendIslandHud() {
    if (!failed_) {
        // Counted here and not at the start, so refused and failed visits do not raise the number.
        ++visitsShown_;
        if (hud_ != nullptr) {
            hud_->setViewMode(FRIEND_ISLAND_VIEW);
        }
        auto& tutorial = vess::managers::TutorialStatus::get();
        if (tutorial.isTutorialPlaying()) {
            tutorial.bus().dispatchEvent(vess::events::TutorialEvent(std::string(FRIEND_VIEW_LOADED)));
        }
    } else {
        // The friend mode's back button would find nothing to return from: the player stays where
        // the visit began and hears why.
        if (hud_ != nullptr && !modeBefore_.empty()) {
            hud_->setViewMode(modeBefore_);
        }
        const auto& texts = r51core::managers::I18nManager::instance();
        PopupQueue::get().showSmallPopup(texts.getGenericText("NET_ISSUE_BODY"),
                                         texts.getGenericText("OKAY"));
    }
    // Runs after success and failure alike, as the last step of the switch.
    if (transitions_ != nullptr) {
        transitions_->clear();
    }
}

} // namespace vess::managers::islands
