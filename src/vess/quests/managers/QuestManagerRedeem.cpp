// The quest manager's operations that change quest state through the server: redeeming and
// parking, the post-redeem run, passive quests, skipping for gold, the client-reported tasks, the
// video and story tasks, the intro queue and the post-outro refresh.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "backend/RepeatableCall.h"
#include "backend/ServiceEnum.h"
#include "backend/VessDataManager.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/ui/managers/ViewManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/UserState.h"
#include "vess/events/QuestEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/util/AssetPreloader.h"
#include "vess/quests/datatypes/QuestCategoryTypeEnum.h"
#include "vess/quests/datatypes/UserMacroQuestStatusEnum.h"
#include "vess/quests/managers/QuestKeys.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::quests::managers {

using backend::seams::SeamRegistry;
using backend::VO::isNullOrEmpty;
using backend::VO::textOf;
using datatypes::QuestCategoryTypeEnum;
using Status = datatypes::UserMacroQuestStatusEnum;
using events::QuestEvent;
using platform::amf::Value;
using r51core::backend::VO::TransportVOPtr;

namespace {
constexpr const char* DAVAVE = "davave";
constexpr const char* CONVERSATION_VIEW = "conversation_popup_view";
constexpr const char* TRANSITION_VIEW = "transition_view";

// Redeeming, the check of parked quests and the choice between sending and parking all go by this
// test, so a view added here widens where quests may be redeemed.
bool isMapView(const std::string& view) {
    using vess::managers::islands::UserIslandManager;
    return view == UserIslandManager::WORLD_VIEW || view == UserIslandManager::GAME_ISLAND_VIEW ||
           view == UserIslandManager::FRIEND_ISLAND_VIEW;
}

bool contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// The Error lives on this stack frame, so the pointer handed to the logger is good for the length
// of the call.
void logError(const std::string& message) {
    const platform::Error error(message, QuestManager::ERROR_ID);
    vess::viz::VIZManager::instance().logError(QuestManager::ERROR_ID, &error, message);
}

// The records of `kingdom`'s list in the store, or an empty list.
Value listOf(const Value& store, const std::string& kingdom) {
    const Value list = store.isObject() ? store.get(kingdom) : Value();
    // The empty array made for a kingdom without records is not part of the store. A caller that
    // adds to it has to set it back under the kingdom's name, as redeemMacroQuests does.
    return list.isArray() ? list : Value::array();
}
} // namespace

std::string QuestManager::getSharedObjectKey() const {
    // The id is a double. Negative values and NaN become 0 before the cast, since casting a
    // negative double to an unsigned type is undefined. The cast also keeps decimals out of the
    // key: 42.0 ends it with "42", where to_string on the double would give "42.000000".
    const auto id = static_cast<std::uint64_t>(std::max(0.0, vess::UserState::instance().userId));
    return STORE_PREFIX + std::to_string(id);
}

Value QuestManager::completedQuestsStore() const {
    const auto store = r51core::utils::SharedObjectUtils::getSharedObject(getSharedObjectKey());
    // Without a shared object the result is not an object. Callers test isObject() and then
    // neither park nor look for parked records.
    if (!store) {
        return Value();
    }
    Value table = store->get(STORE_PROPERTY);
    if (!table.isObject()) {
        // Absent (or not a table at all, which no reader could use): an empty one, saved.
        table = Value::object();
        r51core::utils::SharedObjectUtils::setSharedObject(getSharedObjectKey(), STORE_PROPERTY, table);
    }
    return table;
}

void QuestManager::saveCompletedQuestsStore(const Value& store) const {
    r51core::utils::SharedObjectUtils::setSharedObject(getSharedObjectKey(), STORE_PROPERTY, store);
}

void QuestManager::redeemMacroQuests(KeyList& macroQuestKeyList, Callback onRedeemMacroQuestCB) {
    redeemMacroQuests(macroQuestKeyList, std::move(onRedeemMacroQuestCB), nullptr);
}

void QuestManager::redeemMacroQuests(KeyList& macroQuestKeyList, Callback onRedeemMacroQuestCB,
                                     Callback onFailure) {
    // A null callback leaves an earlier one in place. checkRedeemableQuests passes null and so
    // does not drop a callback that still waits for its redeem.
    if (onRedeemMacroQuestCB) {
        onRedeemCB_ = std::move(onRedeemMacroQuestCB);
    }
    if (!questStaticData_) {
        return;
    }
    // Kingdom and view are read once, so all keys of this call are judged by the same place.
    const std::string here = hereKingdom();
    const auto& view = r51core::ui::ViewManager::instance().currentViewType();
    const bool mapView = view && isMapView(*view);
    KeyList send;
    // The keys this redeem takes out of the unlocked list: a failed one puts them back.
    auto taken = std::make_shared<KeyList>();
    Value store;
    bool parked = false;
    // Walks from the end because parking erases entry i from the caller's list, which leaves the
    // lower indexes valid. With three keys i runs 2, 1, 0. Afterwards the list holds the keys that
    // were sent and those the tables do not know.
    for (std::size_t i = macroQuestKeyList.size(); i-- > 0;) {
        const std::string key = macroQuestKeyList[i];
        const auto staticQuest = questStaticData_->getMacroQuestTypeVOByKey(key);
        if (!staticQuest) {
            // A key without a static record is neither sent nor parked, as its kingdom cannot be
            // told.
            continue;
        }
        const std::string kingdom = textOf(staticQuest->kingdom);
        // A hidden tier-4 kingdom is never the one the player stands in: its line is redeemed from
        // any map, or it could never move on to the reveal.
        if ((kingdom == here || kingdom == DAVAVE || staticQuest->isT4Quest()) && mapView) {
            // Noted before the erase below and at most once, so a failure puts back just the keys
            // that were in the unlocked list.
            if (contains(unlockedMacroQuestKeys_, key) && !contains(*taken, key)) {
                taken->push_back(key);
            }
            // Taken out before the request goes, so that code reading the unlocked list meanwhile
            // does not offer the quest again.
            unlockedMacroQuestKeys_.erase(
                std::remove(unlockedMacroQuestKeys_.begin(), unlockedMacroQuestKeys_.end(), key),
                unlockedMacroQuestKeys_.end());
            // A key given twice is sent once.
            if (!contains(send, key)) {
                send.push_back(key);
            }
            continue;
        }
        // Parked until the player is on the map in the quest's kingdom.
        if (!store.isObject()) {
            // Loaded at the first key that has to be parked, so a redeem that sends everything
            // does not touch the store.
            store = completedQuestsStore();
        }
        if (store.isObject()) {
            Value list = listOf(store, kingdom);
            // The record checkRedeemableQuests looks for: the quest's key and a flag that stays
            // false until a redeem is sent for it. A key parked twice gets two records, which the
            // duplicate check on sending folds into one.
            Value record = Value::object();
            record.set("key", Value(key));
            record.set("redeemed", Value(false));
            list.push(record);
            // Needed because listOf may have made a new array that the store does not hold yet.
            store.set(kingdom, list);
            parked = true;
        }
        macroQuestKeyList.erase(macroQuestKeyList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // One save for the whole loop, however many keys were parked.
    if (parked) {
        saveCompletedQuestsStore(store);
    }
    // With nothing to send there is no reply to wait for, so the callback runs now. It is called
    // through a copy, because it may start another redeem that replaces onRedeemCB_ while it is
    // still running.
    if (send.empty()) {
        if (onRedeemCB_) {
            auto kept = onRedeemCB_;
            kept();
        }
        return;
    }
    std::vector<Value> keys;
    for (const auto& key : send) {
        keys.emplace_back(key);
    }
    // Captured by value and compared when the reply comes. If generation_ has changed by then, the
    // reply belongs to earlier state: it neither applies progress nor restores keys nor calls
    // anyone back.
    const auto generation = generation_;
    // A lost reply is asked again under the same request id: the server redeems once, and a
    // resend of a redeem it made answers with its progress, so the rewards still show.
    backend::RepeatableCall::send(
        backend::ServiceEnum::REDEEM_QUESTS, {Value::array(std::move(keys))},
        backend::RepeatableCall::REDEEM_SENDS,
        [this, generation, taken, onFailure](backend::RepeatableCall::Outcome outcome,
                                             const TransportVOPtr& reply) {
            if (generation != generation_) {
                return;
            }
            if (outcome == backend::RepeatableCall::Outcome::Done) {
                // Progress goes in before the callback runs, so the callback sees the state after
                // the redeem.
                if (reply) {
                    applyPayloadProgress(reply->payload);
                }
                // Moved out and cleared before the call, so a redeem started inside the callback
                // can store its own without losing it afterwards. The explicit null is needed
                // because a moved-from std::function has no specified content.
                auto kept = std::move(onRedeemCB_);
                onRedeemCB_ = nullptr;
                if (kept) {
                    kept();
                }
                return;
            }
            logError("ERROR: QuestManager.onRedeemMacroQuestFailure. Fail to RedeemMacroQuest.");
            // Still completed and still to redeem: the next tap or progress asks again.
            for (const auto& key : *taken) {
                if (!contains(unlockedMacroQuestKeys_, key)) {
                    unlockedMacroQuestKeys_.push_back(key);
                }
            }
            // Runs after the keys are back, so it sees them as still to redeem. The success
            // callback stays stored on this path, and a later redeem without one of its own will
            // call it.
            if (onFailure) {
                onFailure();
            }
        });
}

// Collects the quests whose rewards are to be shown: those named by the caller and the unlocked
// ones whose record already says REDEEMED. They join the pending list, listeners are told, and
// then the flow runs.
void QuestManager::handleRedeemedQuests(const KeyList& fromRecord) {
    KeyList keys = fromRecord;
    for (const auto& key : unlockedMacroQuestKeys_) {
        const auto macro = getUserMacroQuestVOByMacroQuestTypeKey(key);
        if (macro && macro->status == Status::REDEEMED) {
            keys.push_back(key);
        }
    }
    redeemedMacroQuestTypeKeyList_->insert(redeemedMacroQuestTypeKeyList_->end(), keys.begin(), keys.end());
    if (keys.empty()) {
        return;
    }
    // Dispatched before the flow runs, because performRedeemQuestActions swaps in a new list at
    // its end. The event shares the pending list instead of copying it.
    dispatch(QuestEvent::QUESTS_REDEEMED, QuestEvent::KeyList(redeemedMacroQuestTypeKeyList_));
    performRedeemQuestActions(nullptr);
}

// Runs the flow for the pending redeemed quests. A null viewSwitch means a direct call after a
// redeem; a view change also checks progress and parked quests. The early returns leave the
// pending list as it is, so it grows until a run gets through and handles it whole.
void QuestManager::performRedeemQuestActions(const platform::Event* viewSwitch) {
    if (!initDone_) {
        return;
    }
    // Switches into and out of a quest dialogue are not switches of the map.
    if (viewSwitch != nullptr && hud_ != nullptr &&
        (hud_->viewMode() == CONVERSATION_VIEW || hud_->lastViewMode() == CONVERSATION_VIEW)) {
        return;
    }
    if (!questFlowUIController_) {
        return;
    }
    auto& flow = *questFlowUIController_;
    // A second owner keeps the list alive through the flow call, even if that call leads back here
    // and the member is replaced.
    const auto redeemed = redeemedMacroQuestTypeKeyList_;
    flow.performRedeemQuestActions(*redeemed, userMacroQuestsByKey_);
    if (viewSwitch != nullptr) {
        flow.checkQuestProgressFlow(updatedMacroQuestKeys_, userMacroQuestsByKey_);
        // A view change is what can bring the player to the kingdom a parked quest waits for. A
        // direct call skips this, as the place has not changed.
        checkRedeemableQuests();
    }
    // Listeners of "QUESTS_REDEEMED" keep the list they were handed.
    redeemedMacroQuestTypeKeyList_ = std::make_shared<KeyList>();
}

// Sends the quests that redeemMacroQuests parked, once the player is on a map where they can be
// redeemed. Off the map it stops at once, since redeemMacroQuests would only park the same keys
// again.
void QuestManager::checkRedeemableQuests() {
    if (!isMapView(viewMode())) {
        return;
    }
    const std::string here = hereKingdom();
    Value store = completedQuestsStore();
    if (!store.isObject()) {
        return;
    }
    std::vector<Value> records;
    auto gather = [&records](const Value& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            records.push_back(list.at(i));
        }
    };
    gather(listOf(store, here));
    // Standing in that kingdom itself, its list is already gathered and must not be taken twice.
    if (here != DAVAVE) {
        gather(listOf(store, DAVAVE));
    }
    KeyList keys;
    // The records this run marks, so that a failed redeem can give back exactly these.
    auto marked = std::make_shared<std::vector<Value>>();
    // Reversed here because redeemMacroQuests also walks from the end, so the two turns cancel
    // out. Records A, B, C give the keys C, B, A, which are sent as A, B, C.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        Value record = *it;
        if (record.isObject() && !record.get("redeemed").asBool()) {
            keys.push_back(record.get("key").asString());
            // The flag is set through a copy of the Value taken from the list. This reaches the
            // store saved below only as long as copies of an object Value refer to the same
            // object.
            record.set("redeemed", Value(true));
            marked->push_back(record);
        }
    }
    if (keys.empty()) {
        return;
    }
    // Saved before the request goes, so a further view change while it is under way finds these
    // records marked and does not send them again.
    saveCompletedQuestsStore(store);
    redeemMacroQuests(keys, nullptr, [this, marked] {
        for (auto& record : *marked) {
            record.set("redeemed", Value(false));
        }
        // The store is fetched again instead of being captured, so records parked while the
        // request ran are part of what is saved.
        if (const Value current = completedQuestsStore(); current.isObject()) {
            saveCompletedQuestsStore(current);
        }
    });
}

// Lists quests with a passive task that are ready to redeem. Completed quests qualify by their key
// alone; unlocked ones need their recorded tasks checked as well.
QuestManager::KeyList QuestManager::getPassiveQuestsToRedeem() const {
    KeyList out;
    if (!questStaticData_) {
        return out;
    }
    for (const auto& key : completedMacroQuestKeys_) {
        if (questStaticData_->hasPassiveQuest(key)) {
            out.push_back(key);
        }
    }
    for (const auto& key : unlockedMacroQuestKeys_) {
        if (contains(out, key) || !questStaticData_->hasPassiveQuest(key)) {
            continue;
        }
        // Not null here: hasPassiveQuest returns true only after it has found the quest in the
        // same tables.
        const auto staticQuest = questStaticData_->getMacroQuestTypeVOByKey(key);
        // Tasks without a record do not hold the quest back.
        const bool done =
            std::none_of(staticQuest->quests.begin(), staticQuest->quests.end(), [&](const Task& task) {
                const auto record =
                    task ? getUserQuestVOByQuestAndMacroQuestTypeKey(textOf(task->key), key) : nullptr;
                // One recorded task in another status is enough to hold the quest back. Tasks
                // COMPLETED and unrecorded let it through, COMPLETED and ACTIVE do not.
                return record && record->status != Status::COMPLETED;
            });
        if (done) {
            out.push_back(key);
        }
    }
    return out;
}

// Redeems passive quests that already count as completed and whose prerequisites are all redeemed.
// The static tables must be present, as they are read here without a check.
void QuestManager::redeemStartupPassiveQuests(const UserQuestList& tasks) {
    KeyList qualifying;
    for (const auto& task : tasks) {
        // Several tasks may belong to one quest, so its key can qualify more than once.
        // redeemMacroQuests drops the repeats when it sends.
        const std::string key = textOf(task->macro_quest_type_key);
        const auto macro = getUserMacroQuestVOByMacroQuestTypeKey(key);
        if (!macro || macro->status == Status::REDEEMED || macro->status == Status::INACTIVE ||
            !questStaticData_->hasPassiveQuest(key) || !countsAsCompleted(key)) {
            continue;
        }
        const auto staticQuest = questStaticData_->getMacroQuestTypeVOByKey(key);
        // Quests without prerequisites are not redeemed by this path.
        if (!staticQuest || isNullOrEmpty(staticQuest->quest_prereq_keys)) {
            continue;
        }
        const auto prereqs = splitKeys(staticQuest->quest_prereq_keys);
        if (std::all_of(prereqs.begin(), prereqs.end(), [this](const std::string& prereq) {
                const auto record = getUserMacroQuestVOByMacroQuestTypeKey(prereq);
                // A prerequisite without a record counts as not redeemed. Of two prerequisites,
                // one REDEEMED and one unrecorded, the quest stays out.
                return record && record->status == Status::REDEEMED;
            })) {
            qualifying.push_back(key);
        }
    }
    if (!qualifying.empty()) {
        redeemMacroQuests(qualifying);
    }
}

void QuestManager::finishQuestWithGold(const std::string& questTypeKey, const std::string& macroQuestTypeKey,
                                       Callback onFinishQuestCB, Callback onFailure) {
    // Each skip keeps its own callbacks: several may be under way, and each reply belongs to the
    // row that sent it. A soft restart in between leaves them unanswered.
    const auto generation = generation_;
    backend::VessDataManager::instance().send(
        backend::ServiceEnum::SKIP_QUEST,
        [this, generation, onDone = std::move(onFinishQuestCB)](const TransportVOPtr&) {
            if (onDone && generation == generation_) {
                onDone();
            }
        },
        [this, generation, onFailure = std::move(onFailure)](const TransportVOPtr&) {
            // Logged whatever the generation; only the caller's callback depends on it.
            logError("ERROR: QuestManager.onFinishQuestWithGoldError. Skip Cost Failure.");
            if (onFailure && generation == generation_) {
                onFailure();
            }
        },
        {Value(questTypeKey), Value(macroQuestTypeKey)});
}

// Tells the server about something done on the client, provided the rules list the category and an
// active task waits for exactly this category and data. Otherwise nothing is sent and the callback
// is not called.
void QuestManager::checkAnyQuestToUpdate(const std::string& questcategory,
                                         const std::string& questcategoryData, Callback callBackFn) {
    if (!questStaticData_) {
        return;
    }
    // Untrimmed entries; a missing rule reads "null" and matches nothing.
    const auto reported = splitKeys(vess::managers::RuleManager::instance().getQuestActionTriggeredFrmFE());
    if (!contains(reported, questcategory)) {
        return;
    }
    for (const auto& [key, task] : userQuestsByKey_) {
        if (task->status != Status::ACTIVE) {
            continue;
        }
        const auto type = questStaticData_->getQuestTypeVOByKey(textOf(task->quest_type_key));
        if (!type || textOf(type->quest_category) != questcategory ||
            textOf(type->category_specific_data) != questcategoryData) {
            continue;
        }
        r51core::backend::DataManager::Callback success;
        r51core::backend::DataManager::Callback failure;
        // A failure reaches the data manager's caller only together with a success callback.
        if (callBackFn) {
            success = [callBackFn](const TransportVOPtr&) { callBackFn(); };
            failure = [](const TransportVOPtr&) {
                logError(
                    "ERROR: QuestManager.registerQuestUpdateFailure. Register Quest Update from FE failed.");
            };
        }
        backend::VessDataManager::instance().send(backend::ServiceEnum::REGISTER_QUEST_UPDATE, success,
                                                  failure, {Value(questcategory), Value(questcategoryData)});
        // One report is enough even if several tasks match: the request carries category and data,
        // not a task's key.
        return;
    }
}

// Starts the video of the quest's first video task and reports the quest's video tasks when it
// ends. Returns null if there is no such task, no player is installed or the player yields no
// video.
std::shared_ptr<VideoInstance> QuestManager::tryPlayVideoQuest(const Macro& macroQuestVO) {
    if (!macroQuestVO) {
        return nullptr;
    }
    for (const auto& task : macroQuestVO->quests) {
        if (!task || task->quest_category != QuestCategoryTypeEnum::PLAY_VIDEO) {
            continue;
        }
        const std::string video = textOf(task->category_specific_data);
        if (!videoFactory_) {
            platform::trace("QuestManager: no quest video player; \"" + video + "\" not played");
            return nullptr;
        }
        // Set before the factory is called, so a completion that fires during that call already
        // finds its quest.
        currentPlayedVideoQuest_ = macroQuestVO;
        const auto generation = generation_;
        currentVideo_ = videoFactory_(video, [this, generation] {
            if (generation != generation_) {
                return;
            }
            // Taken out of the member first, so a second completion of the same video finds
            // nothing and reports nothing.
            const auto quest = std::move(currentPlayedVideoQuest_);
            currentPlayedVideoQuest_ = nullptr;
            if (quest) {
                // Goes through all video tasks of the quest, not just the one whose video was
                // played.
                for (const auto& t : quest->quests) {
                    if (t && t->quest_category == QuestCategoryTypeEnum::PLAY_VIDEO) {
                        checkAnyQuestToUpdate(QuestCategoryTypeEnum::PLAY_VIDEO,
                                              textOf(t->category_specific_data));
                    }
                }
            }
        });
        // No video means no completion to wait for, so the quest is forgotten.
        if (!currentVideo_) {
            currentPlayedVideoQuest_ = nullptr;
        }
        return currentVideo_;
    }
    return nullptr;
}

void QuestManager::onQuestPlayStoryComplete(const backend::VO::VessMacroQuestTypeVO& playStoryMacroQuest) {
    for (const auto& task : playStoryMacroQuest.quests) {
        if (task && task->quest_category == QuestCategoryTypeEnum::PLAY_STORY) {
            checkAnyQuestToUpdate(QuestCategoryTypeEnum::PLAY_STORY, textOf(task->category_specific_data));
        }
    }
}

void QuestManager::queueQuestIntro(const UserMacroQuest& userMacroQuestVO) {
    if (!userMacroQuestVO) {
        return;
    }
    const auto staticQuest = getStaticQuestData(*userMacroQuestVO);
    // A quest without an intro is not queued, and no event is sent for it.
    if (!staticQuest || staticQuest->intro().empty()) {
        return;
    }
    questIntrosQueue_.push_back(userMacroQuestVO);
    // Kingdom quests before world quests; nothing else is compared.
    std::stable_sort(questIntrosQueue_.begin(), questIntrosQueue_.end(),
                     [this](const auto& a, const auto& b) {
                         const auto sa = getStaticQuestData(*a);
                         const auto sb = getStaticQuestData(*b);
                         return (sa && !sa->isWorldQuest()) && (sb && sb->isWorldQuest());
                     });
    // Sent after the quest is in the queue, so a listener that asks for the next intro at once can
    // find it.
    vess::events::TutorialEvent event(QUEST_INTRO_STARTED, textOf(staticQuest->key));
    vess::managers::TutorialStatus::get().bus().dispatchEvent(event);
}

// Takes the first queued intro that fits the present place out of the queue. A plain kingdom quest
// needs its own island to be active. With such a quest for another island in front of a world
// quest, the world quest is returned and the other waits.
QuestManager::UserMacroQuest QuestManager::NextQuestIntro() {
    const auto& island = vess::managers::islands::UserIslandManager::instance().getActiveIsland();
    for (auto it = questIntrosQueue_.begin(); it != questIntrosQueue_.end(); ++it) {
        const auto staticQuest = getStaticQuestData(**it);
        if (staticQuest &&
            (staticQuest->isWorldQuest() || (island && textOf(staticQuest->kingdom) == *island) ||
             staticQuest->isT4Quest() || staticQuest->isRevisitQuest())) {
            // Copied before the erase, which destroys the element and invalidates the iterator.
            auto next = *it;
            questIntrosQueue_.erase(it);
            return next;
        }
    }
    return nullptr;
}

void QuestManager::queueNewIntros() {
    for (const auto& key : unlockedMacroQuestKeys_) {
        const auto macro = getUserMacroQuestVOByMacroQuestTypeKey(key);
        const auto staticQuest = macro ? getStaticQuestData(*macro) : nullptr;
        // Side quests never get an intro this way.
        if (staticQuest &&
            (staticQuest->isNormalQuest() || staticQuest->isT4Quest() || staticQuest->isRevisitQuest())) {
            queueQuestIntro(macro);
        }
    }
}

// Brings the quests up to date once the outros are over. During a transition it does nothing and
// keeps the unlocked list for a later call.
void QuestManager::refreshQuestAfterFinishingOutros() {
    if (!initDone_ || !questStaticData_ || viewMode() == TRANSITION_VIEW) {
        return;
    }
    // Has to come before the unlocked list is emptied below, since the intros are picked from it.
    queueNewIntros();
    dispatch(QuestEvent::QUESTS_REFRESHED);
    if (!unlockedMacroQuestKeys_.empty()) {
        KeyList beyond;
        for (const auto& key : unlockedMacroQuestKeys_) {
            // Gathers the quests that the newly unlocked ones lead to, so that their assets load
            // one step ahead.
            const auto next = questStaticData_->getNextUnlockMacroQuest(key);
            beyond.insert(beyond.end(), next.begin(), next.end());
        }
        dispatch(QuestEvent::NEW_QUEST_UNLOCKED);
        // Emptied after the event, so its listeners can still read which quests are new.
        unlockedMacroQuestKeys_ = KeyList{};
        vess::managers::util::AssetPreloader::instance().preloadMacroQuestAssets(beyond);
    }
    checkSceneUnlockReady(false);
}

void QuestManager::cheatSkipQuest(const std::string& questKey, const std::string& macroQuestKey,
                                  Callback failureCallBk) {
    // Without a success callback the data manager keeps no failure callback either.
    backend::VessDataManager::instance().send(backend::ServiceEnum::CHEAT_SKIP_QUEST, nullptr,
                                              [failureCallBk](const TransportVOPtr&) {
                                                  if (failureCallBk) {
                                                      failureCallBk();
                                                  }
                                              },
                                              {Value(questKey), Value(macroQuestKey)});
}

// The reply's progress is applied as after a redeem, but only within the same generation. The
// failure callback runs without that check.
void QuestManager::cheatTriggerQuest(const std::string& macroQuestKey, Callback failureCallBack) {
    const auto generation = generation_;
    backend::VessDataManager::instance().send(
        backend::ServiceEnum::CHEAT_TRIGGER_QUEST,
        [this, generation](const TransportVOPtr& reply) {
            if (generation == generation_ && reply) {
                applyPayloadProgress(reply->payload);
            }
        },
        [failureCallBack](const TransportVOPtr&) {
            if (failureCallBack) {
                failureCallBack();
            }
        },
        {Value(macroQuestKey)});
}

} // namespace vess::quests::managers
