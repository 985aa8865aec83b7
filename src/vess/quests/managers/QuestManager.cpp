/*
 * Keeps the player's quest records in step with the server and passes each change on to the quest
 * flow controller and the global event buses. A start runs in stages: the static tables load
 * first, then the handlers and requests are set up, and the start-up quest list fills the maps and
 * marks the manager ready. After that each progress record is merged by one refresh routine,
 * whether it comes through the common data handler or inside a reply's payload. Tasks and quests
 * live in two maps, and a quest's status is worked out from its tasks. Reset ends a session but
 * leaves a few fields that outlive a soft restart, which have their own clearing method.
 */
#include "vess/quests/managers/QuestManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "backend/VO/MacroQuestLookup.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/UserState.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/events/SceneUnlockReadyEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/util/AssetPreloader.h"
#include "vess/quests/datatypes/QuestCategoryTypeEnum.h"
#include "vess/quests/datatypes/UserMacroQuestStatusEnum.h"
#include "vess/quests/managers/QuestKeys.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::quests::managers {

using backend::seams::SeamRegistry;
using backend::VO::isNullOrEmpty;
using backend::VO::textOf;
using datatypes::QuestCategoryTypeEnum;
using Status = datatypes::UserMacroQuestStatusEnum;
using events::QuestEvent;
using platform::amf::Value;

namespace {
bool contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// One task type can belong to several quests, so a task record is found only by both keys
// together. The order is fixed, task key first and quest key second; a lookup built the other way
// round finds nothing.
std::string taskMapKey(const std::string& questTypeKey, const std::string& macroKey) {
    return questTypeKey + QuestManager::QUEST_DICT_DELIMITER + macroKey;
}
} // namespace

// The provider reads `questStaticData_` on every call instead of capturing the table, so it keeps
// working after `initialize` replaces the table. Between `reset` and the next `initialize` it
// answers null.
QuestManager::QuestManager(Token) {
    // Wiring, not state: the player's macro quest records find their static records here from now on.
    backend::VO::MacroQuestLookup::setProvider([this](const std::string& key) -> Macro {
        return questStaticData_ ? questStaticData_->getMacroQuestTypeVOByKey(key) : nullptr;
    });
}

void QuestManager::initialize() {
    // The intro queue outlives a soft restart, but only for the account it was filled for.
    const double userId = vess::UserState::instance().userId;
    // A first start has no stored id and clears nothing. Restarting with id 7 after id 7 keeps the
    // queue; id 8 after id 7 empties it.
    if (introQueueUserId_ && *introQueueUserId_ != userId) {
        questIntrosQueue_.clear();
    }
    introQueueUserId_ = userId;

    // Progress handlers registered by an earlier start carry the old number, so raising it here
    // makes `onProgressRecord` drop whatever still reaches them.
    ++generation_;
    isReady_ = false;
    clearPlayerQuests();
    // The completed-quests store gets its empty table when it has none.
    (void)completedQuestsStore();
    questStaticData_ = std::make_unique<QuestStaticData>();
    // The new controller is constructed before the assignment destroys the old one, so the old
    // one's waits are removed first and the two never listen side by side.
    if (questFlowUIController_) {
        questFlowUIController_->cleanUp();
    }
    questFlowUIController_ = std::make_unique<QuestFlowUISequenceController>(questFlowUIParts_);
    // Set before the tables are asked for, because `applyUserQuestInfo` and `refreshUserQuests`
    // return at once while it is false.
    initDone_ = true;
    questStaticData_->initialize([this] { onStaticTablesReady(); });
}

// The parts are stored as well as handed on, so they may arrive before or after `initialize`: a
// controller built later receives the stored copy.
void QuestManager::setQuestFlowUIParts(QuestFlowUIParts parts) {
    questFlowUIParts_ = std::move(parts);
    if (questFlowUIController_) {
        questFlowUIController_->setParts(questFlowUIParts_);
    }
}

void QuestManager::clearPlayerQuests() {
    userMacroQuestsByKey_.clear();
    userQuestsByKey_.clear();
    completedMacroQuestKeys_.clear();
    updatedMacroQuestKeys_.clear();
    unlockedMacroQuestKeys_.clear();
    // A new list replaces the old one instead of emptying it, so anyone still sharing the old
    // pointer keeps its contents.
    redeemedMacroQuestTypeKeyList_ = std::make_shared<KeyList>();
    currentPlayedVideoQuest_ = nullptr;
    currentVideo_ = nullptr;
}

// Does nothing unless a start has taken place, so a second call in a row is harmless. The flag
// drops first, which makes any quest data arriving during the teardown bounce off. The intro
// queue, its user id, the glow table and the abort listener are left for `forgetProcessState`.
void QuestManager::reset() {
    if (!initDone_) {
        return;
    }
    initDone_ = false;
    isReady_ = false;
    // Zero means that no request was made, so there is nothing to withdraw.
    if (questInfoRequest_ != 0) {
        vess::managers::UserInitialDataManager::instance().removeMe(
            vess::managers::UserInitialDataManager::USER_QUEST_INFO, questInfoRequest_);
        questInfoRequest_ = 0;
    }
    rewardRequest_.withdraw();
    clearPlayerQuests();
    rewardLists_.clear();
    onRedeemCB_ = nullptr;
    if (questStaticData_) {
        questStaticData_->reset();
        questStaticData_.reset();
    }
    if (questFlowUIController_) {
        questFlowUIController_->cleanUp();
        questFlowUIController_.reset();
    }
    switchedView_.remove();
    worldHudReady_.remove();
    // Still the old account's id: the user state is reset after the quests.
    r51core::utils::SharedObjectUtils::setSharedObject(getSharedObjectKey(), STORE_PROPERTY, Value::null());
}

void QuestManager::forgetProcessState() {
    questIntrosQueue_.clear();
    introQueueUserId_.reset();
    questGlowDictAtQuestLevel_.clear();
    abortScene_.remove();
}

void QuestManager::onStaticTablesReady() {
    // Copied into a local so the handler captures the number of this start by value; reading the
    // member inside the handler would always match and filter nothing.
    const auto generation = generation_;
    r51core::backend::NetController::instance().registerCommonDataHandler(
        USER_QUEST_PROGRESS, [this, generation](const Value& value) { onProgressRecord(value, generation); });
    questInfoRequest_ = vess::managers::UserInitialDataManager::instance().giveMe(
        vess::managers::UserInitialDataManager::USER_QUEST_INFO,
        [this](const Value& data) { applyUserQuestInfo(data); });
    rewardRequest_.request(vess::datatypes::VOEnum::QUEST_REWARDS_DATA, this,
                           &QuestManager::onMacroQuestRewards);

    auto& gpuBus = r51core::managers::GlobalGpuEventManager::instance();
    switchedView_.remove();
    switchedView_ = gpuBus.addEventListener(vess::events::WorldEvents::SWITCHED_VIEW,
                                            [this](platform::Event& e) { performRedeemQuestActions(&e); });
    worldHudReady_.remove();
    // Works once per start: the first event removes the listener before the redeemed quests are
    // handled, so later HUD events do not run them again.
    worldHudReady_ =
        gpuBus.addEventListener(vess::events::WorldEvents::WORLD_HUD_READY, [this](platform::Event&) {
            worldHudReady_.remove();
            performRedeemQuestActions(nullptr);
        });
    // This listener survives `reset`, so it is added only when none is active; the view and HUD
    // listeners are renewed on every start. An aborted scene empties only the list of updated
    // quests, not the records themselves.
    if (!abortScene_.active()) {
        abortScene_ =
            gpuBus.addEventListener(vess::events::hog::HogEvent::ABORT_SCENE,
                                    [this](platform::Event&) { updatedMacroQuestKeys_ = KeyList{}; });
    }
    vess::managers::islands::UserIslandManager::instance().populateCompletedIslandList();
}

void QuestManager::onProgressRecord(const Value& value, std::uint64_t generation) {
    // Nothing is queued: a record of an earlier start, or one that arrives while a soft restart is
    // under way, is dropped.
    if (generation != generation_ || !initDone_ ||
        !SeamRegistry::instance().get<backend::seams::IGameRoot>().isGameFullyLoaded()) {
        return;
    }
    const auto record = backend::VO::UserQuestProgressVO::from(value);
    if (!record) {
        platform::trace("QuestManager: a userQuestProgressVO that is no progress record; ignored");
        return;
    }
    refreshUserQuests(*record);
}

// Takes the same kind of record from inside a reply. Unlike `onProgressRecord` it checks neither
// the generation nor whether the game is fully loaded, and an entry that does not parse is passed
// over without a trace.
void QuestManager::applyPayloadProgress(const Value& payload) {
    if (!initDone_ || !payload.has(USER_QUEST_PROGRESS)) {
        return;
    }
    if (const auto record = backend::VO::UserQuestProgressVO::from(payload.get(USER_QUEST_PROGRESS))) {
        refreshUserQuests(*record);
    }
}

void QuestManager::onMacroQuestRewards(const vess::managers::StaticDataRequests::Records& rows) {
    for (const auto& macro :
         vess::managers::VessXmlStaticDataManager::recordsOf<backend::VO::VessMacroQuestTypeVO>(rows)) {
        // Quests without a reward text get no entry, and `getRewardItemAmountList` answers the
        // empty list for them.
        if (!isNullOrEmpty(macro->reward_key)) {
            rewardLists_[textOf(macro->key)] = util::common::ItemNotationParser::parse(macro->reward_key);
        }
    }
}

const util::common::ItemAmount::List&
QuestManager::getRewardItemAmountList(const std::string& macroKey) const {
    // Static, so the returned reference stays valid for an unknown key. A reference to a real
    // entry lasts only until `reset` clears the reward lists, so callers should not hold it beyond
    // that.
    static const util::common::ItemAmount::List none;
    const auto it = rewardLists_.find(macroKey);
    return it == rewardLists_.end() ? none : it->second;
}

void QuestManager::applyUserQuestInfo(const Value& data) {
    if (!initDone_ || !questStaticData_) {
        return;
    }
    UserQuestList tasks;
    const Value list = data.get("userQuestVOList");
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto task = backend::VO::UserQuestVO::from(list.at(i))) {
            tasks.push_back(std::move(task));
        } else {
            platform::trace("QuestManager: a start-up quest entry is not a task record; skipped");
        }
    }
    KeyList preload;
    auto addPreload = [&preload](const std::string& key) {
        if (!contains(preload, key)) {
            preload.push_back(key);
        }
    };
    for (const auto& task : tasks) {
        const std::string macroKey = textOf(task->macro_quest_type_key);
        userQuestsByKey_[taskMapKey(textOf(task->quest_type_key), macroKey)] = task;
        // Indexing creates a null entry for a quest seen for the first time, which the test below
        // treats as not active. Tasks ACTIVE then COMPLETED leave the quest ACTIVE; COMPLETED then
        // REDEEMED leave it REDEEMED.
        auto& macro = userMacroQuestsByKey_[macroKey];
        // Once a task has made the quest active it stays active; otherwise the last task's status holds.
        if (!macro || macro->status != Status::ACTIVE) {
            macro = std::make_shared<backend::VO::UserMacroQuestVO>(macroKey, task->status);
        }
        // A quest that already has a task record at start-up is marked as introduced.
        if (const auto staticQuest = questStaticData_->getMacroQuestTypeVOByKey(macroKey)) {
            staticQuest->isIntroShown = true;
        }
        if (macro->status == Status::ACTIVE) {
            addPreload(macroKey);
            // The quests that follow an active one are preloaded with it, so their assets are
            // requested before they unlock. `addPreload` keeps the order of first mention and
            // drops repeats.
            for (const auto& next : questStaticData_->getNextUnlockMacroQuest(macroKey)) {
                addPreload(next);
            }
        }
    }
    redeemStartupPassiveQuests(tasks);
    if (const auto first = getUserMacroQuestVOByMacroQuestTypeKey(WORLD_QUEST_1);
        first && first->status == Status::ACTIVE) {
        // The intro is queued before the completion step is run, since that step is what moves the
        // flow on to the next queued intro.
        queueQuestIntro(first);
        if (questFlowUIController_) {
            questFlowUIController_->onQuestDooberComplete();
        }
    }
    // Announced before the manager is ready: lists built now hold only the store's quests.
    dispatch(QuestEvent::QUESTS_REFRESHED);
    vess::managers::util::AssetPreloader::instance().preloadMacroQuestAssets(preload);
    // Set between the two announcements, so listeners to the second one find the manager ready.
    isReady_ = true;
    dispatch(QuestEvent::QUEST_MANAGER_INITIALISED);
    rebuildGlowTable();
}

// True when each task listed for the quest has a stored record that is COMPLETED. With keys "a,b",
// a COMPLETED and b ACTIVE or without a record gives false. A REDEEMED task does not count as
// COMPLETED here. A quest without static data, or with a null key list, gives true.
bool QuestManager::countsAsCompleted(const std::string& macroKey) const {
    const auto staticQuest =
        questStaticData_ ? questStaticData_->getMacroQuestTypeVOByKey(macroKey) : nullptr;
    if (!staticQuest) {
        return true;
    }
    for (const auto& key : splitKeys(staticQuest->quest_type_keys)) {
        const auto task = getUserQuestVOByQuestAndMacroQuestTypeKey(key, macroKey);
        if (!task || task->status != Status::COMPLETED) {
            return false;
        }
    }
    return true;
}

// The order of the steps matters: completed and unlocked keys must be known before the updated
// tasks are judged, and the quest map must be current before the banners, the passive redeeming
// and the glow table read it.
void QuestManager::refreshUserQuests(const backend::VO::UserQuestProgressVO& progress) {
    if (!initDone_ || !questStaticData_) {
        return;
    }
    auto isInvisible = [this](const std::string& key) {
        const auto staticQuest = questStaticData_->getMacroQuestTypeVOByKey(key);
        return staticQuest && staticQuest->invisible == 1;
    };
    // 1. Completed quests: fresh records, so their intro and outro flags start over.
    completedMacroQuestKeys_ = KeyList{};
    for (const auto& key : progress.completedMacroQuestTypeKeyList) {
        userMacroQuestsByKey_[key] = std::make_shared<backend::VO::UserMacroQuestVO>(key, Status::COMPLETED);
        // Invisible quests get their COMPLETED record but stay out of the announced list, so below
        // their status rests on `countsAsCompleted`.
        if (!isInvisible(key)) {
            completedMacroQuestKeys_.push_back(key);
        }
    }
    // 2. Unlocked quests gather until the post-outro refresh.
    for (const auto& key : progress.unlockedMacroQuestTypeKeyList) {
        if (questStaticData_->getMacroQuestTypeVOByKey(key) && !contains(unlockedMacroQuestKeys_, key)) {
            unlockedMacroQuestKeys_.push_back(key);
        }
    }
    // 3. Updated tasks: all stored first, so each quest's status sees every task of the record.
    updatedMacroQuestKeys_ = KeyList{};
    // If tasks a and b of one quest both arrive COMPLETED, storing and judging them in a single
    // pass would judge a against the old b and find the quest unfinished.
    for (const auto& task : progress.updatedUserQuestVOList) {
        if (task) {
            userQuestsByKey_[taskMapKey(textOf(task->quest_type_key), textOf(task->macro_quest_type_key))] =
                task;
        }
    }
    for (const auto& task : progress.updatedUserQuestVOList) {
        if (!task) {
            continue;
        }
        const std::string macroKey = textOf(task->macro_quest_type_key);
        const bool completed = contains(completedMacroQuestKeys_, macroKey);
        std::uint32_t status = Status::ACTIVE;
        // Completion wins over the task's own status. Otherwise a REDEEMED task makes the quest
        // REDEEMED, and anything else makes it ACTIVE. When several tasks of one quest are
        // updated, the last one in the record decides.
        if (completed || countsAsCompleted(macroKey)) {
            status = Status::COMPLETED;
        } else if (task->status == Status::REDEEMED) {
            status = Status::REDEEMED;
        }
        userMacroQuestsByKey_[macroKey] = std::make_shared<backend::VO::UserMacroQuestVO>(macroKey, status);
        // Only quests worth a progress banner are listed: invisible ones, those just completed and
        // those still waiting as unlocked are left out.
        if (!isInvisible(macroKey) && !completed && !contains(unlockedMacroQuestKeys_, macroKey)) {
            updatedMacroQuestKeys_.push_back(macroKey);
        }
    }
    // 4. Progress banners.
    if (questFlowUIController_) {
        questFlowUIController_->checkQuestProgressFlow(updatedMacroQuestKeys_, userMacroQuestsByKey_);
    }
    // 5. Passive quests redeem themselves.
    if (auto passive = getPassiveQuestsToRedeem(); !passive.empty()) {
        redeemMacroQuests(passive);
    }
    // 6. Redeemed quests.
    handleRedeemedQuests(progress.redeemedMacroQuestTypeKeyList);
    // 7, 8.
    rebuildGlowTable();
    checkSceneUnlockReady(true);
}

// Announces that the scene named by the active story quest can be unlocked, once the inventory
// covers its requirements. It changes no quest state, so it can be called again after any refresh.
void QuestManager::checkSceneUnlockReady(bool isShowingInkingAnimation) {
    if (!questStaticData_) {
        return;
    }
    const auto& island = vess::managers::islands::UserIslandManager::instance().getActiveIsland();
    const std::string kingdom = island.value_or("");
    const auto story = getActiveStoryQuestForKingdom(kingdom, {"normal", "t4", "revisit"});
    if (!story) {
        return;
    }
    Task unlockTask;
    // The loop does not stop at the first match, so with several scene-unlocking tasks the last
    // one is used.
    for (const auto& task : story->quests) {
        if (task && task->quest_category == QuestCategoryTypeEnum::UNLOCK_SCENE) {
            unlockTask = task;
        }
    }
    if (!unlockTask) {
        return;
    }
    const std::string sceneName = textOf(unlockTask->category_specific_data);
    const auto& inventory = vess::managers::UserInventoryManager::instance();
    for (const auto& scene :
         vess::managers::hog::HogStaticDataManager::instance().getSceneVOsByIsland(kingdom)) {
        if (!scene || textOf(scene->name) != sceneName) {
            continue;
        }
        const auto requirements = util::common::ItemNotationParser::parse(scene->unlock_requirements);
        // An owned count equal to the required amount is enough: needing 3, owning 3 passes and
        // owning 2 fails. Null entries are skipped, and a scene without requirements is ready at
        // once.
        const bool ready = std::all_of(requirements.begin(), requirements.end(), [&](const auto& entry) {
            return !entry || static_cast<double>(inventory.getMaterialCountInInventory(entry->itemKey)) >=
                                 entry->amount;
        });
        if (ready) {
            // The event carries the item key of the last requirement, or an empty text when there
            // is none or that entry is null.
            const std::string craftKey =
                requirements.empty() || !requirements.back() ? std::string() : requirements.back()->itemKey;
            vess::events::SceneUnlockReadyEvent event(unlockTask, craftKey, isShowingInkingAnimation);
            r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
        }
    }
}

// The event lives on the stack for this call only, so a listener that needs the data later must
// copy it.
void QuestManager::dispatch(const std::string& type, std::any data) {
    QuestEvent event(type, std::move(data));
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}

// Answers an empty text while no HUD is set.
std::string QuestManager::viewMode() const {
    return hud_ != nullptr ? hud_->viewMode() : std::string();
}

// No active island and "world" both map to the default kingdom, so the result can be used as a
// kingdom key. `checkSceneUnlockReady` does not use this mapping and passes an empty text when
// there is no island.
std::string QuestManager::hereKingdom() const {
    const auto& island = vess::managers::islands::UserIslandManager::instance().getActiveIsland();
    return !island || *island == "world" ? std::string(vess::managers::islands::UserIslandManager::DAVAVE)
                                         : *island;
}

} // namespace vess::quests::managers
