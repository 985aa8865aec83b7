/*
 * Answers questions about a kingdom's revisit quests and turns the island on screen to night or
 * day to match. The answers come from the player's active quests joined with the static quest
 * tables, whose chains are walked forwards or backwards. initRevisitInfoForIsland() works out the
 * lit buildings and keeps them in activeRevisitIslandInfo_, which canSetNightMode() reads and
 * applyLights() hands to the screen. Quest lists and characters are cached per kingdom; the
 * listeners set in initialize() keep the lights and the character cache current, and reset()
 * empties it all.
 */
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/ValueText.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/events/QuestEvent.h"
#include "vess/kingdomrevisits/IRevisitIslandScreen.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/quests/managers/QuestManager.h"

namespace vess::kingdomrevisits {

namespace {

using backend::VO::textOf;
using vess::events::QuestEvent;
using quests::managers::QuestManager;

constexpr std::uint32_t ACTIVE = 1;
const char* const LOG = "KingdomRevisitsManager";

void dataError(const std::string& what) {
    korvex::KorvexHub::log().warn(LOG, "data error: %s", what);
}

bool isRevisit(const backend::VO::VessMacroQuestTypeVO& quest) {
    return quest.isRevisitQuest();
}

// The first entry of a comma-separated list, trimmed; "" for none.
std::string firstOf(const std::string& list) {
    // Without a comma find gives npos and substr takes the whole text: " a , b" gives "a", and "b"
    // gives "b". Only spaces are trimmed.
    const auto comma = list.find(',');
    std::string first = list.substr(0, comma);
    const auto b = first.find_first_not_of(' ');
    const auto e = first.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : first.substr(b, e - b + 1);
}

// Walks a chain from `start` by `next`, calling `visit` on each quest until it returns true (the
// answer) or the chain ends. A chain that comes back to a quest is a data error: the walk stops there.
template <class Next, class Visit>
void walkChain(const KingdomRevisitsManager::Macro& start, Next next, Visit visit) {
    std::set<const backend::VO::VessMacroQuestTypeVO*> seen;
    for (auto quest = start; quest; quest = next(*quest)) {
        // Quests are told apart by address, not by key. For A, B, A the third insert fails, and
        // the walk ends without visiting A again.
        if (!seen.insert(quest.get()).second) {
            dataError("the quest chain comes back to " + textOf(quest->key));
            return;
        }
        if (visit(quest)) {
            return;
        }
    }
}

} // namespace

void KingdomRevisitsManager::initialize() {
    revisitQuestsByIsland_.clear();
    collectQuestsByIsland_.clear();
    characterByKingdom_.clear();
    auto& bus = r51core::managers::GlobalEventManager::instance();
    questsRefreshed_ = bus.addEventListener(QuestEvent::QUESTS_REFRESHED, [this](platform::Event&) {
        // Refreshed quests can change which buildings are lit, so the active island's entry is
        // rebuilt and pushed to the screen.
        if (const auto island = activeIsland()) {
            initRevisitInfoForIsland(*island, true);
        }
    });
    questsRedeemed_ = bus.addEventListener(QuestEvent::QUESTS_REDEEMED,
                                           [this](platform::Event& event) { onQuestsRedeemed(event); });
    isReady_ = true;
}

void KingdomRevisitsManager::reset() {
    questsRefreshed_ = platform::ScopedListener();
    questsRedeemed_ = platform::ScopedListener();
    revisitQuestsByIsland_.clear();
    collectQuestsByIsland_.clear();
    characterByKingdom_.clear();
    activeRevisitIslandInfo_.clear();
    isReady_ = false;
}

// --- the quest data the answers are made of --------------------------------------------------

std::optional<std::string> KingdomRevisitsManager::activeIsland() const {
    return managers::islands::UserIslandManager::instance().getActiveIsland();
}

std::vector<std::shared_ptr<backend::VO::UserMacroQuestVO>>
KingdomRevisitsManager::activeList(const std::string& kingdom) const {
    return QuestManager::instance().getActiveUserMacroQuestsForKingdom(kingdom);
}

KingdomRevisitsManager::Macro KingdomRevisitsManager::staticQuest(const std::string& key) const {
    const auto* tables = QuestManager::instance().questStaticData();
    return tables != nullptr && !key.empty() ? tables->getMacroQuestTypeVOByKey(key) : nullptr;
}

// Takes the first quest in the active island's list that has the ACTIVE status and is a revisit,
// skipping entries whose static data is not found. Null therefore means either no active island or
// no running revisit there.
KingdomRevisitsManager::Macro KingdomRevisitsManager::activeRevisitQuest() const {
    const auto island = activeIsland();
    if (!island) {
        return nullptr;
    }
    for (const auto& user : activeList(*island)) {
        if (!user || user->status != ACTIVE) {
            continue;
        }
        if (auto quest = staticQuest(textOf(user->macro_quest_type_key)); quest && isRevisit(*quest)) {
            return quest;
        }
    }
    return nullptr;
}

// Follows just the first quest that this one unlocks: with B and C as the next keys the chain goes
// on to B, and this step does not lead to C.
KingdomRevisitsManager::Macro
KingdomRevisitsManager::firstSuccessor(const backend::VO::VessMacroQuestTypeVO& quest) const {
    const auto* tables = QuestManager::instance().questStaticData();
    if (tables == nullptr) {
        return nullptr;
    }
    const auto next = tables->getNextUnlockMacroQuest(textOf(quest.key));
    return next.empty() ? nullptr : staticQuest(next.front());
}

KingdomRevisitsManager::Macro
KingdomRevisitsManager::predecessor(const backend::VO::VessMacroQuestTypeVO& quest) const {
    return staticQuest(firstOf(textOf(quest.quest_prereq_keys)));
}

bool KingdomRevisitsManager::isLightCraft(const backend::VO::QuestTypeVO& task) const {
    if (task.quest_category != "craft_item") {
        return false;
    }
    // The recipe key comes from the rules. While that rule is absent no task matches, and
    // isDayLightRestored() then reports daylight for a running revisit.
    const auto recipe = managers::RuleManager::instance().getRule(REVISIT, LIGHT_RECIPE_RULE);
    return recipe && textOf(task.category_specific_data) == *recipe;
}

// The list is built on the first question for an island and then served from the cache until
// initialize() or reset(); callers get a copy of their own. Once the tables are built, an island
// without quests is cached as an empty list.
KingdomRevisitsManager::MacroList KingdomRevisitsManager::revisitQuests(const std::string& islandKey) {
    if (const auto it = revisitQuestsByIsland_.find(islandKey); it != revisitQuestsByIsland_.end()) {
        return it->second;
    }
    MacroList list;
    const auto* tables = QuestManager::instance().questStaticData();
    if (tables == nullptr || !tables->tablesBuilt()) {
        // Not cached: an early question must not pin an empty list until the next reset.
        return list;
    }
    // Static data order, not priority order: the progress tiles follow the chain as it was written.
    if (const auto* all = tables->getMacroQuestsByKingdom(islandKey)) {
        for (const auto& quest : *all) {
            if (quest && isRevisit(*quest)) {
                list.push_back(quest);
            }
        }
    }
    return revisitQuestsByIsland_.emplace(islandKey, std::move(list)).first->second;
}

KingdomRevisitsManager::MacroList KingdomRevisitsManager::collectQuests(const std::string& islandKey) {
    if (const auto it = collectQuestsByIsland_.find(islandKey); it != collectQuestsByIsland_.end()) {
        return it->second;
    }
    MacroList list;
    for (const auto& quest : revisitQuests(islandKey)) {
        if (getCollectQuestType(*quest)) {
            list.push_back(quest);
        }
    }
    // revisitQuests() leaves no entry when the tables are not built yet. Caching the empty result
    // here would pin it although the revisit list can still fill later.
    if (revisitQuestsByIsland_.count(islandKey) == 0) {
        return list;
    }
    return collectQuestsByIsland_.emplace(islandKey, std::move(list)).first->second;
}

// --- night and lights --------------------------------------------------------------------------

void KingdomRevisitsManager::initRevisitInfoForIsland(const std::string& islandKey, bool toggleLights) {
    if (islandKey.empty()) {
        return;
    }
    // Dropping the old entry first means that each way out below leaves either fresh data or none,
    // and no entry reads as day in canSetNightMode().
    activeRevisitIslandInfo_.erase(islandKey);
    auto& quests = QuestManager::instance();
    if (!quests.isReady()) {
        if (toggleLights) {
            applyLights(islandKey);
        }
        return;
    }
    std::set<std::string> revisited;
    bool allLit = false;
    for (const auto& user : activeList(islandKey)) {
        const auto quest = user ? staticQuest(textOf(user->macro_quest_type_key)) : nullptr;
        if (!quest || !isRevisit(*quest)) {
            continue;
        }
        // The subscript creates the entry even if no building ends up in it, so the island can be
        // at night with every building dark.
        activeRevisitIslandInfo_[islandKey];
        // The buildings of the scenes this revisit and the revisits before it played.
        walkChain(
            quest, [this](const backend::VO::VessMacroQuestTypeVO& q) { return predecessor(q); },
            [&](const Macro& q) {
                // The walk goes back through revisit quests alone. The first ordinary prerequisite
                // ends it, so scenes from before the revisits light nothing.
                if (!isRevisit(*q)) {
                    return true;
                }
                for (const auto& task : q->quests) {
                    // The lit building is the one where the scene plays: a scene located at
                    // "bakery" adds "bakery". The set holds a building shared by several scenes
                    // once.
                    if (task && task->quest_category == "play_scene") {
                        const auto scene = managers::hog::HogStaticDataManager::instance().getSceneVO(
                            textOf(task->category_specific_data));
                        if (scene && !textOf(scene->location).empty()) {
                            revisited.insert(textOf(scene->location));
                        }
                    }
                }
                return false;
            });
        for (const auto& task : quest->quests) {
            if (task && (task->quest_category == "upgrade_location" || isLightCraft(*task))) {
                allLit = true;
            }
        }
        // The first revisit that lights something decides; one that lights nothing leaves its
        // empty entry and lets the next be tried.
        if (!revisited.empty() || allLit) {
            break;
        }
    }
    if (revisited.empty() && !allLit) {
        // A finished revisit quest still parked for redeeming keeps its island at night.
        for (const auto& key : quests.getPassiveQuestsToRedeem()) {
            const auto quest = staticQuest(key);
            if (quest && isRevisit(*quest) && quest->getUpgradeLocationQuest()) {
                activeRevisitIslandInfo_[islandKey];
                allLit = true;
            }
        }
    }
    if (!revisited.empty() || allLit) {
        auto& lit = activeRevisitIslandInfo_[islandKey];
        for (const auto& baseKey :
             managers::structures::StructureStaticDataManager::instance().getStructureBaseKeyListByIslandKey(
                 islandKey)) {
            const auto base =
                managers::structures::StructureStaticDataManager::instance().getStructureBaseTypeByKey(
                    baseKey);
            // Only bases of type "normal" are listed. With normal bases a and b and a base c of
            // another type, revisiting a gives {a}, and allLit gives {a, b}.
            if (base && textOf(base->type) == "normal" && (allLit || revisited.count(baseKey) > 0)) {
                lit.push_back(baseKey);
            }
        }
    }
    if (toggleLights) {
        applyLights(islandKey);
    }
}

void KingdomRevisitsManager::applyLights(const std::string& islandKey) {
    if (screen_ == nullptr) {
        return;
    }
    const auto shown = screen_->islandOnScreen();
    const bool night = shown && *shown == islandKey && canSetNightMode(islandKey);
    // No fade here, since this sets the current state rather than playing a change;
    // showRevisitCompleteEffect() is where the fade runs.
    if (shown && *shown == islandKey) {
        screen_->setNight(night, false, nullptr);
    }
    const auto it = activeRevisitIslandInfo_.find(islandKey);
    // By day the list handed over is empty even if the entry still holds lit buildings, so that
    // the lights go out with the night.
    screen_->setLights(islandKey, night && it != activeRevisitIslandInfo_.end() ? it->second
                                                                                : std::vector<std::string>{});
}

// With an empty baseKey this asks about the island as a whole, otherwise whether that building is
// lit at night. An entry with an empty list still means night for the island but answers false for
// each building.
bool KingdomRevisitsManager::canSetNightMode(const std::string& islandKey, const std::string& baseKey) const {
    const auto it = activeRevisitIslandInfo_.find(islandKey);
    if (it == activeRevisitIslandInfo_.end() || isDayLightRestored()) {
        return false;
    }
    return baseKey.empty() || std::find(it->second.begin(), it->second.end(), baseKey) != it->second.end();
}

// Daylight is back once no light craft lies ahead: the running revisit and its successors are
// searched for one. For a chain A, B, C with the craft in B, the answer is false while A or B runs
// and true while C runs.
bool KingdomRevisitsManager::isDayLightRestored() const {
    const auto active = activeRevisitQuest();
    if (!active) {
        // Without a running revisit the answer is false, which lets a finished quest waiting to be
        // redeemed keep the night its entry stands for.
        return false;
    }
    bool restored = true;
    walkChain(
        active, [this](const backend::VO::VessMacroQuestTypeVO& q) { return firstSuccessor(q); },
        [&](const Macro& q) {
            if (!isRevisit(*q)) {
                restored = true;
                return true;
            }
            for (const auto& task : q->quests) {
                if (task && isLightCraft(*task)) {
                    restored = false;
                    return true;
                }
            }
            return false;
        });
    return restored;
}

// Looks in the "davave" list for a quest that directly unlocks a revisit of islandKey. One step is
// followed, but over all the quests it unlocks, unlike firstSuccessor().
bool KingdomRevisitsManager::isRevisitPrereqActive(const std::string& islandKey) const {
    for (const auto& user : activeList("davave")) {
        const auto quest = user ? staticQuest(textOf(user->macro_quest_type_key)) : nullptr;
        if (!quest) {
            continue;
        }
        const auto* tables = QuestManager::instance().questStaticData();
        for (const auto& key : tables != nullptr ? tables->getNextUnlockMacroQuest(textOf(quest->key))
                                                 : std::vector<std::string>{}) {
            const auto next = staticQuest(key);
            if (next && isRevisit(*next) && textOf(next->kingdom) == islandKey) {
                return true;
            }
        }
    }
    return false;
}

// --- what a revisit runs ---------------------------------------------------------------------

bool KingdomRevisitsManager::isRevisitActive(const std::optional<std::string>& islandKey) const {
    const auto island = islandKey && !islandKey->empty() ? islandKey : activeIsland();
    if (!island) {
        return false;
    }
    for (const auto& user : activeList(*island)) {
        if (!user || user->status != ACTIVE) {
            continue;
        }
        if (const auto quest = staticQuest(textOf(user->macro_quest_type_key)); quest && isRevisit(*quest)) {
            return true;
        }
    }
    return false;
}

// A scene outside the revisits has no status. An unlock already owned is tested before the quests,
// so a scene stays unlocked after its quest has ended; the other answers depend on the scene's
// building and on a running revisit.
std::optional<std::string> KingdomRevisitsManager::getSceneStatus(const backend::VO::SceneVO& scene) const {
    if (!scene.isRevisitScene()) {
        return std::nullopt;
    }
    if (managers::UserUnlocksManager::instance().isUnlocked(SCENE_UNLOCK_TYPE, textOf(scene.name))) {
        return std::string(SCENE_UNLOCKED);
    }
    const auto building =
        managers::structures::PlayerStructureManager::instance().getStructureByBaseId(textOf(scene.location));
    const auto base =
        building ? managers::structures::StructureStaticDataManager::instance().getStructureBaseTypeByKey(
                       textOf(scene.location))
                 : nullptr;
    if (!base) {
        return std::string(SCENE_INVISIBLE);
    }
    bool running = false;
    for (const auto& user : activeList(textOf(base->island_key))) {
        const auto quest =
            user && user->status == ACTIVE ? staticQuest(textOf(user->macro_quest_type_key)) : nullptr;
        if (!quest || !isRevisit(*quest)) {
            continue;
        }
        // Set by any running revisit, even one that unlocks another scene: this scene then shows
        // as locked instead of staying invisible. The loop goes on, as a later quest may still
        // unlock it.
        running = true;
        for (const auto& task : quest->quests) {
            if (task && task->quest_category == "unlock_scene" &&
                task->category_specific_data == scene.name) {
                return std::string(SCENE_UNLOCKABLE);
            }
        }
    }
    return std::string(running ? SCENE_LOCKED : SCENE_INVISIBLE);
}

bool KingdomRevisitsManager::isSceneVisible(const backend::VO::SceneVO& scene) const {
    const auto status = getSceneStatus(scene);
    return status && *status != SCENE_INVISIBLE;
}

// Finds the character the running revisit leads to: the target of the first upgrade task in that
// quest or its successors. A find is cached by kingdom until that quest is redeemed; finding
// nothing is not cached, so the next call walks the chain again.
std::optional<std::string> KingdomRevisitsManager::getUnlockableCharacter() {
    const auto active = activeRevisitQuest();
    if (!active) {
        return std::nullopt;
    }
    if (const auto it = characterByKingdom_.find(textOf(active->kingdom)); it != characterByKingdom_.end()) {
        return it->second;
    }
    std::optional<std::string> character;
    walkChain(
        active, [this](const backend::VO::VessMacroQuestTypeVO& q) { return firstSuccessor(q); },
        [&](const Macro& q) {
            const auto task = isRevisit(*q) ? q->getUpgradeLocationQuest() : nullptr;
            if (!task) {
                return false;
            }
            std::string key = textOf(task->category_specific_data);
            // The first "_1" is cut out: "guard_1" becomes "guard". A key without it is used as it
            // stands.
            if (const auto at = key.find("_1"); at != std::string::npos) {
                key.erase(at, 2);
            }
            // Filed under the kingdom of the quest that was found, because onQuestsRedeemed()
            // erases the entry by that quest's kingdom.
            characterByKingdom_[textOf(q->kingdom)] = key;
            character = key;
            return true;
        });
    return character;
}

void KingdomRevisitsManager::onQuestsRedeemed(const platform::Event& event) {
    const auto* quest = dynamic_cast<const QuestEvent*>(&event);
    const auto keys = quest != nullptr ? quest->keys() : nullptr;
    if (!keys) {
        return;
    }
    // Every redeemed key counts: a character quest redeemed with others must not leave its kingdom's
    // character behind in the cache.
    for (const auto& key : *keys) {
        const auto redeemed = staticQuest(key);
        // Redeeming an earlier quest of the chain, one without the upgrade task, leaves the cached
        // character in place.
        if (redeemed && isRevisit(*redeemed) && redeemed->getUpgradeLocationQuest()) {
            characterByKingdom_.erase(textOf(redeemed->kingdom));
        }
    }
}

std::optional<std::string> KingdomRevisitsManager::activeMacroQuestKey() const {
    const auto active = activeRevisitQuest();
    return active ? std::optional<std::string>(textOf(active->key)) : std::nullopt;
}

std::optional<std::string> KingdomRevisitsManager::getActiveRevisitSceneDrop() const {
    const auto active = activeRevisitQuest();
    const auto task = active ? getCollectQuestType(*active) : nullptr;
    return task ? std::optional<std::string>(textOf(task->category_specific_data)) : std::nullopt;
}

KingdomRevisitsManager::Task
KingdomRevisitsManager::getCollectQuestType(const backend::VO::VessMacroQuestTypeVO& quest) {
    return quest.getQuestOfCategory("collect_item");
}

bool KingdomRevisitsManager::isActiveQuestACollectQuest() const {
    const auto active = activeRevisitQuest();
    return active && getCollectQuestType(*active);
}

// --- chain positions, on the island on screen --------------------------------------------------

int KingdomRevisitsManager::getActiveQuestIndex() {
    const auto active = activeRevisitQuest();
    const auto island = activeIsland();
    if (!active || !island) {
        return -1;
    }
    const auto list = revisitQuests(*island);
    // This compares pointers, so the active quest and the list must come from the same static
    // tables. A quest that is not in the list gives -1 as well.
    const auto it = std::find(list.begin(), list.end(), active);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int KingdomRevisitsManager::getActiveCraftQuestIndex() {
    const auto active = activeRevisitQuest();
    const auto island = activeIsland();
    if (!active || !island) {
        // Asked only during a revisit; without one no tile is the current one.
        return -1;
    }
    int before = 0;
    // Counts the collect quests before the active one. For collect, craft, collect, upgrade the
    // result is 1 while the third runs, its own place among the collect quests, and 2 while the
    // fourth runs.
    for (const auto& quest : revisitQuests(*island)) {
        if (quest == active) {
            return before;
        }
        if (getCollectQuestType(*quest)) {
            ++before;
        }
    }
    return -1;
}

KingdomRevisitsManager::Macro KingdomRevisitsManager::getQuestByIndex(int index) {
    const auto island = activeIsland();
    // The sign is tested before the cast below, which would turn -1 into a huge size.
    if (!island || index < 0) {
        return nullptr;
    }
    const auto list = revisitQuests(*island);
    return static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : nullptr;
}

int KingdomRevisitsManager::getMacroQuestTotalCountForKingdomRevisits() {
    const auto island = activeIsland();
    return island ? static_cast<int>(revisitQuests(*island).size()) : 0;
}

int KingdomRevisitsManager::getCollectTypeMacroQuestCountForKingdomRevisits() {
    return static_cast<int>(getAllCollectQuestsByKingdom().size());
}

KingdomRevisitsManager::MacroList KingdomRevisitsManager::getAllCollectQuestsByKingdom() {
    const auto island = activeIsland();
    return island ? collectQuests(*island) : MacroList{};
}

// Here index counts collect quests alone, so it goes with getActiveCraftQuestIndex() and not with
// getActiveQuestIndex().
KingdomRevisitsManager::Macro KingdomRevisitsManager::getCollectQuestVOByIndex(int index) {
    const auto list = getAllCollectQuestsByKingdom();
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

// Being const, this only reads the cache that collectQuests() fills. Until
// getAllCollectQuestsByKingdom(), or a method built on it, has run for the island with the tables
// built, each index gives null.
KingdomRevisitsManager::Macro KingdomRevisitsManager::getCraftMacroQuestVOByIndex(int index) const {
    const auto island = activeIsland();
    const auto it = island ? collectQuestsByIsland_.find(*island) : collectQuestsByIsland_.end();
    if (it == collectQuestsByIsland_.end() || index < 0 ||
        static_cast<std::size_t>(index) >= it->second.size()) {
        return nullptr;
    }
    return it->second[static_cast<std::size_t>(index)];
}

// --- the daylight's return -------------------------------------------------------------------

void KingdomRevisitsManager::showRevisitCompleteEffect(const std::string& islandKey, Callback callback) {
    const bool shown = screen_ != nullptr && screen_->islandOnScreen() == islandKey;
    if (shown) {
        // The fade gets no callback: the banner below starts without waiting for it, and the
        // banner's end is what reports back.
        screen_->setNight(false, true, nullptr);
    }
    if (screen_ != nullptr) {
        screen_->setLights(islandKey, {});
    }
    // With the entry gone, canSetNightMode() answers false for this island, so a later
    // applyLights() does not bring the night back unless the entry is built again.
    activeRevisitIslandInfo_.erase(islandKey);
    if (screen_ != nullptr) {
        screen_->zoomOutToMinScale();
    }
    if (screen_ == nullptr) {
        korvex::KorvexHub::log().warn(LOG, "no island screen: the revisit banner of %s is not shown",
                                      islandKey);
        // The callback still runs, before this method returns, so that a caller waiting for the
        // banner's end can go on.
        if (callback) {
            callback();
        }
        return;
    }
    screen_->playRevisitCompleteBanner(std::move(callback));
}

} // namespace vess::kingdomrevisits
