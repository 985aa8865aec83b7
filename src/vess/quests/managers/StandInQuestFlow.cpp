/*
 * Settles redeemed quests without playing a conversation: each one is either taken for showing now
 * or parked in the completed-quests store under its kingdom. Quests taken outside a map view wait
 * in `waiting_` until a later redeem call in a map view, which clears their store entries and
 * queues them in `toReward_`. The queue is worked off one flight at a time, each finished flight
 * running the refresh and starting the next. Progress banners are a separate path that touches
 * neither the store nor the queue.
 */
#include "vess/quests/managers/StandInQuestFlow.h"

#include <algorithm>
#include <utility>

#include "backend/VO/UserMacroQuestVO.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/datatypes/UserMacroQuestStatusEnum.h"
#include "vess/quests/events/QuestEvent.h"
#include "vess/quests/managers/QuestManager.h"

namespace vess::quests::managers {

using backend::VO::textOf;
using platform::amf::Value;
using vess::managers::islands::UserIslandManager;

namespace {
constexpr const char* DAVAVE = "davave";

bool isMapView(const std::string& view) {
    return view == UserIslandManager::WORLD_VIEW || view == UserIslandManager::GAME_ISLAND_VIEW ||
           view == UserIslandManager::FRIEND_ISLAND_VIEW;
}

// Anything stored that is not an array reads as nullish, so callers treat a malformed entry like a
// missing one.
Value listOf(const Value& store, const std::string& kingdom) {
    const Value list = store.get(kingdom);
    return list.isArray() ? list : Value();
}

bool holds(const Value& list, const std::string& key) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list.at(i).isObject() && list.at(i).get("key").asString() == key) {
            return true;
        }
    }
    return false;
}
} // namespace

StandInQuestFlow::StandInQuestFlow(vess::managers::WorldHudAccess* hud,
                                   std::shared_ptr<backend::seams::IQuestFlow> earlier,
                                   RewardDoobers rewardDoobers, ProgressBanner progressBanner)
    : hud_(hud), earlier_(std::move(earlier)), rewardDoobers_(std::move(rewardDoobers)),
      progressBanner_(std::move(progressBanner)) {}

void StandInQuestFlow::checkQuestProgressFlow(const std::vector<std::string>& updatedMacroQuestKeys,
                                              const MacroMap& userMacroQuestsByKey) {
    // Without a HUD the mode is empty, which is no map view, so no banner plays.
    const std::string mode = hud_ != nullptr ? hud_->viewMode() : std::string();
    if (!progressBanner_ || !isMapView(mode)) {
        return;
    }
    const auto* tables = QuestManager::instance().questStaticData();
    for (const auto& key : updatedMacroQuestKeys) {
        const auto it = userMacroQuestsByKey.find(key);
        if (it == userMacroQuestsByKey.end() || !it->second ||
            it->second->status != datatypes::UserMacroQuestStatusEnum::ACTIVE) {
            continue;
        }
        // Only a record that is known and says world quest holds the banner back; with no tables
        // or an unknown key it still plays.
        const auto record = tables != nullptr ? tables->getMacroQuestTypeVOByKey(key) : nullptr;
        if (record && record->isWorldQuest()) {
            continue;
        }
        progressBanner_(key);
    }
}

void StandInQuestFlow::performRedeemQuestActions(
    const std::vector<std::string>& redeemedMacroQuestTypeKeyList, MacroMap& userMacroQuestsByKey) {
    auto& quests = QuestManager::instance();
    const auto* tables = quests.questStaticData();
    Value store = quests.completedQuestsStore();
    if (tables == nullptr || !store.isObject()) {
        return;
    }
    const auto& active = UserIslandManager::instance().getActiveIsland();
    // With no active island, or on "world", the hub's list stands in for the island's.
    const std::string here = !active || *active == "world" ? std::string(DAVAVE) : *active;

    // The stored quests of the island (and of the hub) come first, in reverse stored order.
    std::vector<std::string> keys = redeemedMacroQuestTypeKeyList;
    const Value hereList = listOf(store, here);
    if (hereList.isNullish()) {
        store.set(here, Value::array());
    } else {
        std::vector<Value> lists = {hereList};
        const Value hub = listOf(store, DAVAVE);
        // On the hub itself both lists are the same one, so it is added only for another island.
        if (here != DAVAVE && hub.isArray() && hub.size() > 0) {
            lists.push_back(hub);
        }
        for (const auto& list : lists) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string key =
                    list.at(i).isObject() ? list.at(i).get("key").asString() : std::string();
                if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) {
                    // Inserting at the front reverses the stored order, and the search drops
                    // duplicates: stored a, b with c just redeemed gives b, a, c, and a hub entry
                    // d then goes before them all.
                    keys.insert(keys.begin(), key);
                }
            }
        }
    }

    const std::string mode = hud_ != nullptr ? hud_->viewMode() : std::string();
    // Quests left waiting by an earlier call come first in this one; the clear is needed because a
    // moved-from vector has no guaranteed content.
    std::vector<std::string> taken = std::move(waiting_);
    waiting_.clear();
    for (const auto& key : keys) {
        const auto quest = tables->getMacroQuestTypeVOByKey(key);
        // A quest without a record, or an invisible one, is neither taken nor parked.
        if (!quest || quest->invisible == 1) {
            continue;
        }
        const std::string kingdom = textOf(quest->kingdom);
        if ((isMapView(mode) || mode == "conversation_popup_view") &&
            (kingdom == here || (quest->isWorldQuest() && quest->isNormalQuest()))) {
            // The user's entry is replaced by a fresh redeemed one, or created if the map had
            // none.
            userMacroQuestsByKey[key] = std::make_shared<backend::VO::UserMacroQuestVO>(
                key, datatypes::UserMacroQuestStatusEnum::REDEEMED);
            taken.push_back(key);
            continue;
        }
        Value list = listOf(store, kingdom);
        if (list.isNullish()) {
            list = Value::array();
            store.set(kingdom, list);
        }
        // A quest that came from the store is already listed there, so this check keeps it from
        // being parked twice.
        if (!holds(list, key)) {
            Value record = Value::object();
            record.set("key", Value(key));
            record.set("redeemed", Value(true));
            list.push(record);
        }
    }
    if (!isMapView(mode)) {
        // Outside a map view the taken quests are held back and their store entries stay, since
        // the removal below is not reached.
        waiting_ = std::move(taken);
        quests.saveCompletedQuestsStore(store);
        return;
    }
    // Nothing to show: each sequence ends at once. An entry whose redeem has not gone out yet keeps
    // its quest waiting for the redeem's reply.
    for (const auto& kingdom : {here, std::string(DAVAVE)}) {
        const Value list = listOf(store, kingdom);
        if (!list.isArray()) {
            continue;
        }
        Value kept = Value::array();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Value entry = list.at(i);
            // An entry goes only if it is marked redeemed and was taken; entries of untaken quests
            // are kept.
            const bool done =
                entry.isObject() && entry.get("redeemed").asBool() &&
                std::find(taken.begin(), taken.end(), entry.get("key").asString()) != taken.end();
            if (!done) {
                kept.push(entry);
            }
        }
        store.set(kingdom, kept);
    }
    quests.saveCompletedQuestsStore(store);
    if (!rewardDoobers_) {
        onQuestDooberComplete();
        return;
    }
    // Must be read before the insert: a quest stays at the front of the queue while its rewards
    // fly, so a non-empty queue means a flight is under way whose end will start the new ones.
    const bool idle = toReward_.empty();
    toReward_.insert(toReward_.end(), taken.begin(), taken.end());
    if (taken.empty()) {
        // With nothing to fly the refresh runs here, unless a running flight is going to do it
        // anyway.
        if (idle) {
            onQuestDooberComplete();
        }
        return;
    }
    if (idle) {
        playNextRewards();
    }
}

void StandInQuestFlow::playNextRewards() {
    const auto* tables = QuestManager::instance().questStaticData();
    // Quests without a record are dropped until one can fly; the loop then leaves and the listener
    // carries on.
    while (!toReward_.empty()) {
        const auto quest = tables != nullptr ? tables->getMacroQuestTypeVOByKey(toReward_.front()) : nullptr;
        if (quest) {
            // The first landing ends this quest's step; the flight's other landings pass by.
            dooberFinished_ = r51core::managers::GlobalEventManager::instance().addEventListener(
                events::QuestEvent::QUEST_DOOBER_FINISHED, [this](platform::Event&) {
                    // Dropping the listener first keeps this flight's later landings from popping
                    // the next quest.
                    dooberFinished_ = {};
                    if (!toReward_.empty()) {
                        toReward_.pop_front();
                    }
                    onQuestDooberComplete();
                    playNextRewards();
                });
            rewardDoobers_(*quest);
            return;
        }
        toReward_.pop_front();
    }
}

void StandInQuestFlow::onQuestDooberComplete() {
    QuestManager::instance().refreshQuestAfterFinishingOutros();
    UserIslandManager::instance().populateCompletedIslandList();
}

// Dropping the listener along with the queue means a landing that comes after this no longer
// refreshes or starts anything.
void StandInQuestFlow::cleanUp() {
    waiting_.clear();
    toReward_.clear();
    dooberFinished_ = {};
}

} // namespace vess::quests::managers
