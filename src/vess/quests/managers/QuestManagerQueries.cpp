// The read side of the quest manager: the player's records, active task lists and the per-kingdom
// table most features read.
#include <algorithm>
#include <limits>
#include <set>

#include "backend/VO/SceneVO.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/quests/datatypes/QuestCategoryTypeEnum.h"
#include "vess/quests/datatypes/UserMacroQuestStatusEnum.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::quests::managers {

using backend::VO::isNullOrEmpty;
using backend::VO::textOf;
using datatypes::QuestCategoryTypeEnum;
using Status = datatypes::UserMacroQuestStatusEnum;

namespace {
// Kingdom key of the world map. The per-kingdom table treats it as an alias of the hub's entry, so
// code walking that table skips it to avoid meeting the hub's quests twice.
constexpr const char* WORLD = "world";
constexpr const char* DAVAVE = "davave";
} // namespace

QuestManager::UserQuest
QuestManager::getUserQuestVOByQuestAndMacroQuestTypeKey(const std::string& questTypeKey,
                                                        const std::string& macroQuestTypeKey) const {
    // Task records are filed under both keys joined by the delimiter: task "t1" of macro quest
    // "m1" is looked up as "t1|m1". An unknown pair gives null and adds nothing to the map.
    const auto it = userQuestsByKey_.find(questTypeKey + QUEST_DICT_DELIMITER + macroQuestTypeKey);
    return it == userQuestsByKey_.end() ? nullptr : it->second;
}

QuestManager::UserMacroQuest
QuestManager::getUserMacroQuestVOByMacroQuestTypeKey(const std::string& macroQuestTypeKey) const {
    const auto it = userMacroQuestsByKey_.find(macroQuestTypeKey);
    return it == userMacroQuestsByKey_.end() ? nullptr : it->second;
}

QuestManager::Macro QuestManager::getStaticQuestData(const backend::VO::UserMacroQuestVO& quest) const {
    return questStaticData_ ? questStaticData_->getMacroQuestTypeVOByKey(textOf(quest.macro_quest_type_key))
                            : nullptr;
}

// Walks the records in the order of their joined keys, so with several active tasks the
// alphabetically first one is named, whatever its progress. Only the status is tested here, not
// the count against the threshold as in isQuestActive.
std::optional<std::string> QuestManager::getActiveQuest() const {
    for (const auto& [key, task] : userQuestsByKey_) {
        if (task->status == Status::ACTIVE) {
            return textOf(task->quest_type_key);
        }
    }
    return std::nullopt;
}

QuestManager::UserQuest QuestManager::getActiveQuestByMacroQuestKey(const std::string& macroQuestKey) const {
    for (const auto& [key, task] : userQuestsByKey_) {
        // Splits at the first delimiter: for "t1|m1" the cut is 2 and the text from position 3,
        // "m1", is compared. Task keys must therefore not contain the delimiter themselves.
        const auto cut = key.find(QUEST_DICT_DELIMITER);
        if (cut != std::string::npos && key.substr(cut + 1) == macroQuestKey) {
            return task;
        }
    }
    return nullptr;
}

// A task is active while its count is below the static threshold: with a threshold of 3, a count
// of 2 is active and 3 is not. Any status but INACTIVE passes, and a task without a static record
// is never active.
bool QuestManager::isQuestActive(const backend::VO::UserQuestVO& quest) const {
    const auto type =
        questStaticData_ ? questStaticData_->getQuestTypeVOByKey(textOf(quest.quest_type_key)) : nullptr;
    return type && quest.status != Status::INACTIVE && quest.count < type->threshold;
}

// Keeps the tasks that pass isQuestActive, belong to one of the categories and match the given
// data. Results follow the order of the joined task and macro keys, which matters to callers that
// take the first one.
QuestManager::UserQuestList
QuestManager::listAllActiveQuestsOfTypeName(const KeyList& questCategories,
                                            const std::string& questSpecData) const {
    UserQuestList out;
    if (!questStaticData_) {
        return out;
    }
    const auto& scenes = vess::managers::hog::HogStaticDataManager::instance();
    for (const auto& [key, task] : userQuestsByKey_) {
        if (!task || !isQuestActive(*task)) {
            continue;
        }
        const auto type = questStaticData_->getQuestTypeVOByKey(textOf(task->quest_type_key));
        // The server may name a task the tables do not have: it matches no category.
        if (!type) {
            continue;
        }
        const std::string category = textOf(type->quest_category);
        if (std::find(questCategories.begin(), questCategories.end(), category) == questCategories.end()) {
            continue;
        }
        // An empty filter accepts every task of the categories; the branches below can only add a
        // match, never take this one away.
        bool matches = questSpecData.empty();
        if (category == QuestCategoryTypeEnum::COLLECT_ITEM) {
            // An item's task is about the scene that gives it, read as its root scene when it has one.
            const auto* giving = scenes.getSceneFromRewardTypeKey(textOf(type->category_specific_data));
            // When no scene gives the item, the task is kept only if the filter was empty. When
            // several do, only the first listed scene is compared.
            if (giving != nullptr && !giving->empty()) {
                std::string name = giving->front();
                // The root replaces the scene's own name: if scene "s2" has root "s1", a filter of
                // "s1" matches and "s2" does not.
                if (const auto scene = scenes.getSceneVO(name); scene && !isNullOrEmpty(scene->root_scene)) {
                    name = textOf(scene->root_scene);
                }
                matches = matches || name == questSpecData;
            }
        } else {
            matches = matches || textOf(type->category_specific_data) == questSpecData;
        }
        if (matches) {
            out.push_back(task);
        }
    }
    return out;
}

QuestManager::UserQuestList
QuestManager::listAllActiveQuestsOfSingleType(const std::string& questCategoryType,
                                              const std::string& questSpecData) const {
    return listAllActiveQuestsOfTypeName({questCategoryType}, questSpecData);
}

QuestManager::Macro QuestManager::getMacroQuestByCategoryDataIfActive(const std::string& questCategory,
                                                                      const std::string& categoryData) const {
    // Several macro quests may have a matching task; the first in joined-key order decides which
    // static record is returned.
    const auto tasks = listAllActiveQuestsOfSingleType(questCategory, categoryData);
    if (tasks.empty() || !questStaticData_) {
        return nullptr;
    }
    return questStaticData_->getMacroQuestTypeVOByKey(textOf(tasks.front()->macro_quest_type_key));
}

// Built afresh on each call from the player's records and the completed-quests store, so callers
// hold a snapshot of the lists, though the quest records in them are shared with the manager. The
// order within a list is part of the result: active quests as sorted, then parked ones.
QuestManager::KingdomTable QuestManager::getActiveUserMacroQuestsKeysByKingdom() const {
    KingdomTable table;
    auto entry = [&table](const std::string& kingdom) -> UserMacroQuestList& {
        // Indexing creates a null pointer for a new kingdom, which is filled at once. Every list
        // in the finished table is therefore non-null, and readers dereference it unchecked.
        auto& list = table[kingdom];
        if (!list) {
            list = std::make_shared<UserMacroQuestList>();
        }
        return *list;
    };
    // 1, 2. The active visible quests in display order, by kingdom.
    if (isReady_ && questStaticData_) {
        QuestStaticData::MacroList active;
        // Sorting works on static records, so this map leads back from each one to the player's
        // record. It is keyed by address: sortQuests has to hand back the same objects, or the
        // lookup below would put a null record in the list.
        std::map<const backend::VO::VessMacroQuestTypeVO*, UserMacroQuest> records;
        for (const auto& [key, macro] : userMacroQuestsByKey_) {
            if (macro->status != Status::ACTIVE) {
                continue;
            }
            const auto staticQuest = questStaticData_->getMacroQuestTypeVOByKey(key);
            // Invisible quests and those without static data stay out of the table, although their
            // records remain in the macro map.
            if (staticQuest && staticQuest->invisible != 1) {
                active.push_back(staticQuest);
                records[staticQuest.get()] = macro;
            }
        }
        for (const auto& staticQuest : questStaticData_->sortQuests(active)) {
            entry(textOf(staticQuest->kingdom)).push_back(records[staticQuest.get()]);
        }
    }
    // 3. The store's quests after them, the most recently parked first.
    const auto store = completedQuestsStore();
    if (store.isObject()) {
        for (const auto& kingdom : store.keys()) {
            // The list is made before its records are read, so a stored kingdom appears in the
            // table even when none of its keys resolves. A kingdom's presence does not prove that
            // its list has quests.
            auto& list = entry(kingdom);
            const auto parked = store.get(kingdom);
            // Counts down without letting the unsigned index wrap inside the body: three records
            // are visited as 2, 1, 0, and an empty list is not entered.
            for (std::size_t i = parked.size(); i-- > 0;) {
                const auto record = parked.at(i);
                if (!record.isObject()) {
                    continue;
                }
                // Only the key is taken from the store; the quest itself comes from the current
                // macro map. A key the player has no record for is skipped, and the status is not
                // tested.
                if (auto macro = getUserMacroQuestVOByMacroQuestTypeKey(record.get("key").asString())) {
                    list.push_back(std::move(macro));
                }
            }
        }
    }
    // 4. The world map shows the hub's quests: one list for both.
    if (const auto hub = table.find(DAVAVE); hub != table.end()) {
        // Replaces whatever was gathered under "world" itself. Both keys now point to one list, so
        // a change made through either shows in the other.
        table[WORLD] = hub->second;
    } else {
        // Without a hub entry the world map has no list at all, even if quests were filed under
        // "world" above.
        table.erase(WORLD);
    }
    return table;
}

// Returns a copy of the list, so changing it leaves the table alone, but the records in it are the
// manager's own. No kingdom, or one without an entry, gives an empty list.
QuestManager::UserMacroQuestList
QuestManager::getActiveUserMacroQuestsForKingdom(const std::optional<std::string>& kingdomKey) const {
    if (!kingdomKey) {
        return {};
    }
    const auto table = getActiveUserMacroQuestsKeysByKingdom();
    const auto it = table.find(*kingdomKey);
    return it == table.end() ? UserMacroQuestList{} : *it->second;
}

bool QuestManager::ifQuestsActiveForIsland(const std::string& userIslandKey) const {
    // Parked quests count as well, since they are in the same list as the active ones.
    return !getActiveUserMacroQuestsForKingdom(userIslandKey).empty();
}

bool QuestManager::ifQuestsActiveForCurrentIsland() const {
    const auto& island = vess::managers::islands::UserIslandManager::instance().getActiveIsland();
    // With no active island the world map is meant, whose list is the hub's.
    return ifQuestsActiveForIsland(island.value_or(WORLD));
}

// The first quest of a wanted type wins, in table order: active quests in display order come
// before parked ones.
QuestManager::Macro QuestManager::getActiveStoryQuestForKingdom(const std::string& kingdom,
                                                                const KeyList& questTypes) const {
    for (const auto& macro : getActiveUserMacroQuestsForKingdom(kingdom)) {
        const auto staticQuest = getStaticQuestData(*macro);
        if (staticQuest &&
            std::find(questTypes.begin(), questTypes.end(), textOf(staticQuest->type)) != questTypes.end()) {
            return staticQuest;
        }
    }
    return nullptr;
}

// True for a quest that unlocks a scene, or one with a task to upgrade a building that is locked
// at present. The second case depends on the player's buildings, so the answer for the same quest
// can change during play.
bool QuestManager::isUnlockQuest(const backend::VO::VessMacroQuestTypeVO& quest) const {
    if (quest.isUnlockSceneQuest()) {
        return true;
    }
    const auto& buildings = vess::managers::structures::PlayerStructureManager::instance();
    for (const auto& task : quest.quests) {
        if (!task || task->quest_category != QuestCategoryTypeEnum::UPGRADE_LOCATION) {
            continue;
        }
        const auto entity = buildings.getStructureEntityByNextUpgrade(textOf(task->category_specific_data));
        if (entity && entity->currentState() == "locked") {
            return true;
        }
    }
    return false;
}

// Looks first among the kingdom's current quests for one that unlocks something. Failing that, it
// takes the normal quest found there as the position in the kingdom's priority chain and searches
// on from it for the next unlock quest.
QuestManager::Macro
QuestManager::getNextSceneOrLocationUnlockQuestForKingdom(const std::string& kingdom) const {
    Macro story;
    for (const auto& macro : getActiveUserMacroQuestsForKingdom(kingdom)) {
        const auto staticQuest = getStaticQuestData(*macro);
        if (!staticQuest) {
            continue;
        }
        if (isUnlockQuest(*staticQuest)) {
            return staticQuest;
        }
        // Keeps overwriting, so with several normal quests the last in the list becomes the
        // starting point.
        if (staticQuest->isNormalQuest()) {
            story = staticQuest;
        }
    }
    if (!story || !questStaticData_) {
        return nullptr;
    }
    const auto* chain = questStaticData_->getMacroQuestsByPriorityForKingdom(kingdom);
    // Priorities below 1 give no usable position: 0 would start the search at the head of the
    // chain.
    if (chain == nullptr || story->priority < 1) {
        return nullptr;
    }
    // The priority serves directly as the first index. With priority 3 and a chain of five,
    // entries 3 and 4 are tried; with a chain of three nothing is left and the result is null.
    for (auto i = static_cast<std::size_t>(story->priority); i < chain->size(); ++i) {
        const auto& next = (*chain)[i];
        if (!next) {
            auto& viz = vess::viz::VIZManager::instance();
            viz.Trace({"debug----something went wrong with quest data in "
                       "getNextSceneOrLocationUnlockQuestForKingdom"});
            viz.Trace({"debug----Kingdom key--" + kingdom + "    Story quest---" + textOf(story->key)});
            viz.Trace({"debug----priority--" + std::to_string(story->priority)});
            // A gap in the chain is logged and passed over, so a later unlock quest can still be
            // found.
            continue;
        }
        if (isUnlockQuest(*next)) {
            return next;
        }
    }
    return nullptr;
}

// Takes the first kingdom of the table in alphabetical order. The hub can be returned, since only
// its "world" alias is skipped.
std::optional<std::string> QuestManager::getActiveIslandKeyByUserQuests() const {
    for (const auto& [kingdom, list] : getActiveUserMacroQuestsKeysByKingdom()) {
        if (kingdom != WORLD) {
            return kingdom;
        }
    }
    return std::nullopt;
}

bool QuestManager::isAnyKingdomQuestActive(const std::string& kingdomKey) const {
    for (const auto& [key, macro] : userMacroQuestsByKey_) {
        // Wider than a test for ACTIVE: any normal quest of the kingdom not yet redeemed counts.
        // It reads the records directly, so invisible quests count too.
        if (macro->status == Status::REDEEMED) {
            continue;
        }
        const auto staticQuest = getStaticQuestData(*macro);
        if (staticQuest && staticQuest->isNormalQuest() && textOf(staticQuest->kingdom) == kingdomKey) {
            return true;
        }
    }
    return false;
}

bool QuestManager::doesCurrentWorldQuestTriggerAnyKingdomQuest(const std::string& kingdom) const {
    if (!questStaticData_) {
        return false;
    }
    // With several active world quests the first in static-data row order decides.
    for (const auto& worldQuest : questStaticData_->getMacroQuestsInRowOrder()) {
        if (!worldQuest->isWorldQuest() || !worldQuest->isNormalQuest()) {
            continue;
        }
        const auto macro = getUserMacroQuestVOByMacroQuestTypeKey(textOf(worldQuest->key));
        if (!macro || macro->status != Status::ACTIVE) {
            continue;
        }
        for (const auto& next : questStaticData_->getNextUnlockMacroQuest(textOf(worldQuest->key))) {
            const auto unlocked = questStaticData_->getMacroQuestTypeVOByKey(next);
            if (unlocked && textOf(unlocked->kingdom) == kingdom) {
                return true;
            }
        }
        // The search ends at the first active world quest, even when that one unlocks nothing in
        // the kingdom; later ones are not consulted.
        return false;
    }
    return false;
}

bool QuestManager::hasAnyActiveQuests() const {
    const auto& view = r51core::ui::ViewManager::instance().currentViewType();
    // While a friend's island is shown the answer is no, whatever the state of the player's own
    // quests.
    if (view && *view == vess::managers::islands::UserIslandManager::FRIEND_ISLAND_VIEW) {
        return false;
    }
    return std::any_of(userMacroQuestsByKey_.begin(), userMacroQuestsByKey_.end(),
                       [](const auto& entry) { return entry.second->status == Status::ACTIVE; });
}

// Among the kingdoms in the quest table, picks the active tier 2 island whose end time is
// earliest.
std::optional<std::string> QuestManager::getT2QuestWithLowestTime() const {
    const auto& islands = vess::managers::islands::UserIslandManager::instance();
    std::optional<std::string> best;
    std::int32_t bestEnd = std::numeric_limits<std::int32_t>::max();
    for (const auto& [kingdom, list] : getActiveUserMacroQuestsKeysByKingdom()) {
        if (kingdom == WORLD) {
            continue;
        }
        const auto island = islands.getIslandInfo(kingdom);
        // Testing for no choice yet lets the first candidate in even if its end time equals the
        // maximum. The strict comparison keeps the earlier kingdom on a tie: end times 500, 300,
        // 300 select the second.
        if (island && island->isTier2() && island->isActive() && (!best || island->endTime < bestEnd)) {
            best = kingdom;
            bestEnd = island->endTime;
        }
    }
    return best;
}

// An active island other than the hub or world map is returned without checking that it gives the
// reward. Otherwise the unlocked islands are searched for an unlocked scene that has it.
std::optional<std::string> QuestManager::getUnlockedIslandKeyWithReward(const std::string& rewardKey) const {
    const auto& active = vess::managers::islands::UserIslandManager::instance().getActiveIsland();
    if (active && *active != DAVAVE && *active != WORLD) {
        return active;
    }
    const auto unlocked = vess::managers::UserUnlocksManager::instance().getSortedUserUnlockedIslands();
    if (unlocked.empty()) {
        // With nothing unlocked, the result is whatever is active: the hub, the world map or no
        // value.
        return active;
    }
    const auto& scenes = vess::managers::hog::HogStaticDataManager::instance();
    // Goes from the end of the sorted list to its start: islands a, b, c are tried as c, b, a, and
    // the first with a fitting scene is returned.
    for (auto it = unlocked.rbegin(); it != unlocked.rend(); ++it) {
        const std::string key = textOf((*it)->item_type_key);
        for (const auto& scene : scenes.getSceneVOsByIsland(key)) {
            if (scene && scene->isUnlocked() && scene->hasReward(rewardKey)) {
                return key;
            }
        }
    }
    // None gives it: the island examined last, the first of the sorted list.
    return textOf(unlocked.front()->item_type_key);
}

bool QuestManager::isWorldMainQuest(const std::string& macroQuestKey) const {
    const auto staticQuest =
        questStaticData_ ? questStaticData_->getMacroQuestTypeVOByKey(macroQuestKey) : nullptr;
    return staticQuest && staticQuest->isWorldQuest() && !staticQuest->isSideQuest();
}

// Overrides the kingdom's entry only until the next rebuildGlowTable, which replaces the whole
// table.
void QuestManager::setQuestGlowFor(Task quest, const std::string& kingdom) {
    questGlowDictAtQuestLevel_[kingdom] = std::move(quest);
}

QuestManager::Task QuestManager::getQuestToGlowInKingdom(const std::string& kingdomKey) const {
    const auto it = questGlowDictAtQuestLevel_.find(kingdomKey);
    return it == questGlowDictAtQuestLevel_.end() ? nullptr : it->second;
}

// Chooses for each kingdom a task of its normal quests that is still active. Kingdoms without one
// get no entry, so getQuestToGlowInKingdom gives null for them.
void QuestManager::rebuildGlowTable() {
    std::map<std::string, Task> glow;
    for (const auto& [kingdom, list] : getActiveUserMacroQuestsKeysByKingdom()) {
        for (const auto& macro : *list) {
            const auto staticQuest = getStaticQuestData(*macro);
            if (!staticQuest || !staticQuest->isNormalQuest()) {
                continue;
            }
            for (const auto& task : staticQuest->quests) {
                // Static tasks are matched to the player's active ones by category and data, not
                // by key, so an active task of another quest with the same pair also counts.
                if (task && !listAllActiveQuestsOfSingleType(textOf(task->quest_category),
                                                             textOf(task->category_specific_data))
                                 .empty()) {
                    glow[kingdom] = task;
                    // Ends only the task loop, so the first active task of a quest is used, while
                    // a later normal quest in the same list can still overwrite the entry.
                    break;
                }
            }
        }
    }
    // The new table is swapped in whole, which also drops entries of kingdoms that no longer have
    // quests.
    questGlowDictAtQuestLevel_ = std::move(glow);
}

} // namespace vess::quests::managers
