/*
 * Loads the quest tables and answers lookups on them. The load runs in two steps, first the tasks,
 * then the macro quests that refer to them by key. From these it builds lists per kingdom and
 * type, a priority chain per kingdom and an index of what each quest may unlock. The ready
 * callback follows at once, or for a new player when the tutorial asks for quests. Pointers to the
 * lists hold until the next reset.
 */
#include "vess/quests/managers/QuestStaticData.h"

#include <algorithm>
#include <set>
#include <utility>

#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/Game.h"
#include "r51core/debug/Profiler.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/managers/util/AssetPreloader.h"
#include "vess/quests/datatypes/QuestCategoryTypeEnum.h"
#include "vess/quests/managers/QuestKeys.h"
#include "vess/viz/VIZManager.h"

namespace vess::quests::managers {

using backend::seams::SeamRegistry;
using backend::VO::isNullOrEmpty;
using backend::VO::textOf;
using datatypes::QuestCategoryTypeEnum;

namespace {
// These two kingdoms get no lists by type, and so no priority chain either.
constexpr const char* WORLD = "world";
constexpr const char* DAVAVE = "davave";

// The debug console's line.
void consoleLine(const std::string& line) {
    r51core::Game::Trace(line);
}
} // namespace

QuestStaticData::~QuestStaticData() {
    // Both the requests and the tutorial listener call back into this object, so they have to go
    // before it does.
    requests_.withdraw();
    initQuests_.remove();
}

void QuestStaticData::initialize(std::function<void()> ready) {
    reset();
    // Stored after the reset, which clears ready_.
    ready_ = std::move(ready);
    r51core::debug::Profiler::enter("initQuestTypes");
    // The macro quests are requested from the answer to this one, as their task keys can be
    // resolved only once the tasks are in.
    requests_.request(vess::datatypes::VOEnum::QUEST_TYPE, this, &QuestStaticData::onQuestTypes);
}

void QuestStaticData::reset() {
    // Pending answers are cut off first, so none of an earlier load can fill the tables emptied
    // here.
    requests_.withdraw();
    initQuests_.remove();
    questTypes_.clear();
    macroQuests_.clear();
    rowOrder_.clear();
    byKingdom_.clear();
    kingdomOrder_.clear();
    normalLists_.clear();
    t4Lists_.clear();
    revisitLists_.clear();
    priorityChains_.clear();
    lastMacroQuests_.clear();
    potentialUnlocks_.clear();
    ready_ = nullptr;
    built_ = false;
}

void QuestStaticData::onQuestTypes(const vess::managers::StaticDataRequests::Records& rows) {
    for (const auto& task :
         vess::managers::VessXmlStaticDataManager::recordsOf<backend::VO::QuestTypeVO>(rows)) {
        questTypes_[textOf(task->key)] = task;
    }
    r51core::debug::Profiler::exit("initQuestTypes");
    r51core::debug::Profiler::report();
    r51core::debug::Profiler::enter("initMacroQuestTypes");
    requests_.request(vess::datatypes::VOEnum::MACRO_QUEST_TYPE, this, &QuestStaticData::onMacroQuestTypes);
}

void QuestStaticData::onMacroQuestTypes(const vess::managers::StaticDataRequests::Records& rows) {
    using Row = backend::VO::VessMacroQuestTypeVO;
    for (const auto& macro : vess::managers::VessXmlStaticDataManager::recordsOf<Row>(rows)) {
        // A quest without tasks enters no table at all, so looking up its key gives null.
        if (isNullOrEmpty(macro->quest_type_keys)) {
            continue;
        }
        // The records are shared objects and may have been through an earlier build. Without this,
        // their tasks would be added a second time and buildChain would take the old priority for
        // a clash; -1 means not set.
        macro->quests.clear();
        macro->priority = -1;
        const std::string kingdom = textOf(macro->kingdom);
        // Keeps the kingdoms in the order the rows first name them, which a map sorted by name
        // would lose.
        if (byKingdom_.count(kingdom) == 0) {
            kingdomOrder_.push_back(kingdom);
        }
        byKingdom_[kingdom].push_back(macro);
        for (const auto& key : splitKeys(macro->quest_type_keys)) {
            // A key that names no task adds nothing, so no reader meets a hole in the list.
            if (auto task = getQuestTypeVOByKey(key)) {
                macro->quests.push_back(std::move(task));
            }
        }
        macroQuests_[textOf(macro->key)] = macro;
        rowOrder_.push_back(macro);
    }
    // Needs all rows in place, and the chains below need the lists made here.
    buildTypeLists();
    // A kingdom may have both a normal and a revisit list. Its chain is then built twice, and the
    // later one, for the revisit, replaces the stored chain.
    for (const auto* group : {&normalLists_, &t4Lists_, &revisitLists_}) {
        for (const auto& kingdom : kingdomOrder_) {
            if (const auto it = group->find(kingdom); it != group->end()) {
                buildChain(kingdom, it->second);
            }
        }
    }
    buildPotentialUnlocks();
    built_ = true;
    r51core::debug::Profiler::exit("initMacroQuestTypes");
    r51core::debug::Profiler::report();

    auto& tutorial = vess::managers::TutorialStatus::get();
    if (tutorial.isFirstTutorialPlayed()) {
        callReady();
        return;
    }
    // A new player's quests start when the tutorial says so; until then its first kingdom loads.
    initQuests_ = tutorial.bus().addEventListener(INIT_QUESTS, [this](platform::Event&) {
        // Removed before the callback, so a repeated event does not start the quests again.
        initQuests_.remove();
        callReady();
    });
    vess::managers::util::AssetPreloader::instance().preloadKingdom(FIRST_KINGDOM);
}

void QuestStaticData::callReady() {
    // Moved out before the call, so ready() runs at most once per initialize and may itself begin
    // a new load that stores another callback.
    auto ready = std::move(ready_);
    ready_ = nullptr;
    if (ready) {
        ready();
    }
}

void QuestStaticData::buildTypeLists() {
    auto& islands = vess::managers::islands::UserIslandManager::instance();
    // Asked for the island shown now: tables built on the world map have no revisit lists.
    const bool revisit = vess::kingdomrevisits::KingdomRevisitsManager::instance().isRevisitActive();
    for (const auto& kingdom : kingdomOrder_) {
        if (kingdom == WORLD || kingdom == DAVAVE) {
            continue;
        }
        const auto island = islands.getIslandInfo(kingdom);
        // A kingdom without island info has no known tier and gets no lists, so lookups for it
        // return null.
        if (!island) {
            continue;
        }
        const bool tier4 = island->isTier4();
        if (tier4) {
            // The bare index creates an empty list, so a known kingdom without such quests yields
            // an empty list instead of null.
            t4Lists_[kingdom];
        } else {
            normalLists_[kingdom];
        }
        if (revisit) {
            revisitLists_[kingdom];
        }
        // Kind and tier have to agree: a tier-4 quest in an ordinary kingdom, or a normal one in a
        // tier-4 kingdom, goes into neither list. Other kinds of quest are left out here.
        for (const auto& macro : byKingdom_[kingdom]) {
            if (macro->isNormalQuest()) {
                if (!tier4) {
                    normalLists_[kingdom].push_back(macro);
                }
            } else if (macro->isT4Quest()) {
                if (tier4) {
                    t4Lists_[kingdom].push_back(macro);
                }
            } else if (macro->isRevisitQuest() && revisit) {
                revisitLists_[kingdom].push_back(macro);
            }
        }
    }
}

// Puts a kingdom's quests in order by following prerequisites back from the last quest to the
// first, then turning the result round. For A, B after A, and C after B, first is A and last is C;
// the walk gives C, B, A, stored as A, B, C with priorities 1, 2, 3.
void QuestStaticData::buildChain(const std::string& kingdom, const MacroList& list) {
    std::map<const backend::VO::VessMacroQuestTypeVO*, Macro> predecessor;
    std::set<const backend::VO::VessMacroQuestTypeVO*> named;
    for (const auto& macro : list) {
        const auto prereqs = splitKeys(macro->quest_prereq_keys);
        if (prereqs.size() > 1) {
            consoleLine("questPrereqs.length > 1 is unexpected! Please check data/change logic ." +
                        textOf(macro->key));
        }
        // Only the first prerequisite counts for the chain; further ones are reported above and
        // otherwise ignored here.
        Macro before = prereqs.empty() ? nullptr : getMacroQuestTypeVOByKey(prereqs.front());
        if (before) {
            named.insert(before.get());
        }
        predecessor[macro.get()] = std::move(before);
    }
    Macro first;
    Macro last;
    for (const auto& macro : list) {
        const auto& before = predecessor[macro.get()];
        // The start is the first quest in the list with no known predecessor, or with one from
        // another kingdom.
        if (!first && (!before || textOf(before->kingdom) != kingdom)) {
            first = macro;
        }
        // The end is a quest that no other in the list names as its predecessor. If there are
        // several, the last in list order wins.
        if (named.count(macro.get()) == 0) {
            last = macro;
        }
    }
    if (!first) {
        consoleLine("Error! firstMacro == null in kingdom = " + kingdom);
    }
    if (!last) {
        consoleLine("Error! lastMacro  == null in kingdom = " + kingdom);
    }

    MacroList chain;
    if (last) {
        chain.push_back(last);
        Macro current = last;
        while (current != first) {
            const auto found = predecessor.find(current.get());
            Macro before = found == predecessor.end() ? nullptr : found->second;
            if (!before) {
                break;
            }
            // Stops a circle from looping for ever. If D follows C, C follows B and B follows C,
            // the walk gives D, C, B and ends on meeting C again.
            if (std::find(chain.begin(), chain.end(), before) != chain.end()) {
                consoleLine("Error! Kingdom non-side quest chain must be linear " + textOf(before->key));
                break;
            }
            chain.push_back(before);
            // A predecessor from another kingdom still joins the chain, as its head, before the
            // walk ends.
            if (textOf(before->kingdom) != kingdom) {
                // Only the list's own quests have recorded predecessors.
                break;
            }
            current = before;
        }
    }
    std::reverse(chain.begin(), chain.end());
    MacroList& stored = priorityChains_[kingdom];
    stored = MacroList{};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // A priority already set means the quest is in another chain too. It is reported, and the
        // newer number replaces the old.
        if (chain[i]->priority != -1) {
            consoleLine("Error! Trying to set priority again for macro = " + textOf(chain[i]->key));
        }
        chain[i]->priority = static_cast<std::int32_t>(i + 1);
        stored.push_back(chain[i]);
    }
    // Also covers a walk that ended before reaching the first quest, which would otherwise keep no
    // priority from this chain.
    if (first) {
        first->priority = 1;
    }
    if (last && textOf(last->kingdom) != DAVAVE) {
        // Filed under the quest's own kingdom, and later groups overwrite earlier ones.
        lastMacroQuests_[textOf(last->kingdom)] = textOf(last->key);
    }
}

// Turns the prerequisites round, from a quest to those it may unlock. If C needs A and B, C is
// listed under both, so being listed does not mean that the other prerequisites are met.
void QuestStaticData::buildPotentialUnlocks() {
    for (const auto& [key, macro] : macroQuests_) {
        if (isNullOrEmpty(macro->quest_prereq_keys)) {
            continue;
        }
        for (const auto& prereq : splitKeys(macro->quest_prereq_keys)) {
            potentialUnlocks_[prereq].push_back(key);
        }
    }
}

QuestStaticData::Task QuestStaticData::getQuestTypeVOByKey(const std::string& key) const {
    const auto it = questTypes_.find(key);
    return it == questTypes_.end() ? nullptr : it->second;
}

QuestStaticData::Macro QuestStaticData::getMacroQuestTypeVOByKey(const std::string& key) const {
    const auto it = macroQuests_.find(key);
    return it == macroQuests_.end() ? nullptr : it->second;
}

namespace {
const QuestStaticData::MacroList* listIn(const std::map<std::string, QuestStaticData::MacroList>& table,
                                         const std::string& kingdom) {
    // Uses find, not the index operator, so asking for an unknown kingdom does not create a list.
    // The returned pointer leads into the table itself.
    const auto it = table.find(kingdom);
    return it == table.end() ? nullptr : &it->second;
}
} // namespace

const QuestStaticData::MacroList* QuestStaticData::getMacroQuestsByKingdom(const std::string& kingdom) const {
    return listIn(byKingdom_, kingdom);
}

const QuestStaticData::MacroList*
QuestStaticData::getNormalMacroQuestsByKingdom(const std::string& kingdom) const {
    return listIn(normalLists_, kingdom);
}

const QuestStaticData::MacroList*
QuestStaticData::getT4MacroQuestsByKingdom(const std::string& kingdom) const {
    return listIn(t4Lists_, kingdom);
}

const QuestStaticData::MacroList*
QuestStaticData::getKingdomRevisitMacroQuestsByKingdom(const std::string& kingdom) const {
    return listIn(revisitLists_, kingdom);
}

const QuestStaticData::MacroList*
QuestStaticData::getMacroQuestsByPriorityForKingdom(const std::string& kingdom) const {
    return listIn(priorityChains_, kingdom);
}

std::optional<std::string> QuestStaticData::getLastMacroQuestKeyFromIsland(const std::string& kingdom) const {
    const auto it = lastMacroQuests_.find(kingdom);
    return it == lastMacroQuests_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

QuestStaticData::KeyList QuestStaticData::getNextUnlockMacroQuest(const std::string& key) const {
    const auto it = potentialUnlocks_.find(key);
    return it == potentialUnlocks_.end() ? KeyList{} : it->second;
}

bool QuestStaticData::hasPassiveQuest(const std::string& macroQuestKey) const {
    // A missing quest, or a missing task before a passive one, is bad data: false, and logged.
    bool missing = true;
    if (const auto macro = getMacroQuestTypeVOByKey(macroQuestKey)) {
        missing = false;
        for (const auto& key : splitKeys(macro->quest_type_keys)) {
            const auto task = getQuestTypeVOByKey(key);
            if (!task) {
                missing = true;
                break;
            }
            // Ends at the first passive task, so a missing task after it goes unnoticed. Keys
            // passive then missing give true; missing then passive give false and a log entry.
            if (task->is_passive != 0) {
                return true;
            }
        }
    }
    if (missing) {
        const platform::Error error("no macro quest or task record for " + macroQuestKey);
        vess::viz::VIZManager::instance().logError(error.errorID(), &error,
                                                   "Invalid Quest Active - " + macroQuestKey);
    }
    return false;
}

// A quest counts as a character quest if one of its upgrade tasks aims at a structure whose base
// type is "character". Tasks whose structure is unknown are passed over.
bool QuestStaticData::isCharacterQuest(const backend::VO::VessMacroQuestTypeVO& quest) {
    const auto& structures = vess::managers::structures::StructureStaticDataManager::instance();
    for (const auto& task : quest.quests) {
        if (task && task->quest_category == QuestCategoryTypeEnum::UPGRADE_LOCATION) {
            const auto base =
                structures.getStructureBaseTypeByStructureTypeKey(textOf(task->category_specific_data));
            if (base && base->type == "character") {
                return true;
            }
        }
    }
    return false;
}

QuestStaticData::MacroList QuestStaticData::sortQuests(const MacroList& quests) const {
    // The group order of the result; mastery is tested before character but listed after it.
    enum Group { MAIN_KINGDOM, REVISIT, CHARACTER, MASTERY, UPGRADE, REST, GROUPS };
    std::vector<MacroList> groups(GROUPS);
    for (const auto& quest : quests) {
        if (!quest) {
            continue;
        }
        // The first test that fits decides. A character quest is also made of upgrade tasks, so it
        // has to be tested before the plain upgrade quests.
        Group group = REST;
        if (quest->isNormalQuest()) {
            group = MAIN_KINGDOM;
        } else if (quest->isRevisitQuest()) {
            group = REVISIT;
        } else if (quest->isMasteryQuest()) {
            group = MASTERY;
        } else if (isCharacterQuest(*quest)) {
            group = CHARACTER;
        } else if (quest->isUpgradeLocationQuest()) {
            group = UPGRADE;
        }
        groups[group].push_back(quest);
    }
    MacroList out;
    for (auto& group : groups) {
        // Stable, so that equal sorts keep the order they came in.
        std::stable_sort(group.begin(), group.end(),
                         [](const Macro& a, const Macro& b) { return a->sort < b->sort; });
        // Joined in group order, so sort counts only within a group: a main kingdom quest with
        // sort 9 still comes before a revisit quest with sort 1.
        out.insert(out.end(), group.begin(), group.end());
    }
    return out;
}

// Builds a picture path from a name taken from data. Only ASCII letters, digits, "_" and "-" pass,
// so the name cannot bring in a slash or a dot and leave the folder given by the prefix.
// "castle_2" becomes the prefix plus "castle_2.jxr"; an empty name or "a/b" gives nothing and a
// trace line.
std::optional<std::string> QuestStaticData::safePath(const std::string& prefix, const std::string& name,
                                                     const char* what) {
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
    if (!plain) {
        platform::trace(std::string("QuestStaticData: ") + what + " \"" + name +
                        "\" is not a plain name; no picture");
        return std::nullopt;
    }
    return prefix + name + ".jxr";
}

std::optional<std::string> QuestStaticData::getQuestBookIconUrlForKingdom(const std::string& kingdom) const {
    return safePath("$CATALOG$/img/quests/questBook/$UISCALE$/", kingdom, "the quest book's kingdom");
}

std::optional<std::string> QuestStaticData::getQuestOverlayIcon(const std::string& imageBaseName) const {
    return safePath("$CATALOG$/img/quests/$SCALE$/", imageBaseName, "the overlay picture");
}

std::optional<std::string> QuestStaticData::getIconUrlForMacroQuest(const std::string& key) const {
    const auto macro = getMacroQuestTypeVOByKey(key);
    // An unknown quest or an absent picture name is answered quietly; a name that is present but
    // malformed is traced by safePath.
    if (!macro || isNullOrEmpty(macro->image_url)) {
        return std::nullopt;
    }
    return safePath("$CATALOG$/img/quests/$UISCALE$/", textOf(macro->image_url),
                    "the macro quest's image_url");
}

std::optional<std::string> QuestStaticData::getIconUrlForQuestTask(const std::string& key) const {
    const auto task = getQuestTypeVOByKey(key);
    if (!task || isNullOrEmpty(task->image_url)) {
        return std::nullopt;
    }
    return safePath("$CATALOG$/img/quests/tasks/$UISCALE$/", textOf(task->image_url), "the task's image_url");
}

} // namespace vess::quests::managers
