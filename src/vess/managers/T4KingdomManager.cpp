/*
 * Works out which tier-4 kingdom is active, numbers its macro quests and craft steps, and runs the
 * reveal of a finished kingdom. The first computation waits until both island and quest data are
 * ready; after that each QUESTS_REDEEMED event repeats it and T4_QUEST_INFO_UPDATE announces the
 * result. The getters and scene checks read the stored keys and indexes, so they are as fresh as
 * the last computation. A reveal is held in reveal_ until revealEnded, and its key is stored apart
 * because the active kingdom can change meanwhile.
 */
#include "vess/managers/T4KingdomManager.h"

#include <utility>

#include "backend/VO/SceneVO.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/QuestEvent.h"
#include "vess/events/UserIslandsEvent.h"
#include "vess/managers/QuestStatus.h"
#include "vess/managers/UnhideT4Kingdom.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"

namespace vess::managers {

using backend::VO::textOf;
using islands::UserIslandManager;
using r51core::managers::GlobalEventManager;
using vess::events::QuestEvent;

namespace {

// Gives null for an empty kingdom, so callers need a single null test to cover both no active
// kingdom and no list.
const IQuestStatus::MacroList* t4MacroQuestsOf(const std::string& kingdom) {
    return !kingdom.empty() ? QuestStatus::get().getT4MacroQuestsByKingdom(kingdom) : nullptr;
}

bool bothReady() {
    return UserIslandManager::instance().islandDataReady() && QuestStatus::get().isReady();
}

} // namespace

T4KingdomManager::T4KingdomManager(Token) {}

T4KingdomManager::~T4KingdomManager() = default;

// Earlier listeners are removed first, so calling this again does not make one event trigger two
// computations.
void T4KingdomManager::initialize() {
    isReady_ = false;
    auto& bus = GlobalEventManager::instance();
    bus.removeEventListener(questsInitialised_);
    bus.removeEventListener(islandsReady_);
    bus.removeEventListener(questsRedeemed_);
    if (bothReady()) {
        setActiveT4QuestInfo();
    } else {
        // The two events can come in either order. Each runs tryFirstComputation, which returns
        // until both sides are ready: if quests come first, that call does nothing and the island
        // event computes.
        questsInitialised_ = bus.addEventListener(QuestEvent::QUEST_MANAGER_INITIALISED,
                                                  [this](platform::Event&) { tryFirstComputation(); });
        islandsReady_ = bus.addEventListener(events::UserIslandsEvent::USER_ISLAND_MANAGER_READY,
                                             [this](platform::Event&) { tryFirstComputation(); });
    }
    // Registered on both paths, since a redeem can change the active quest at any later time.
    questsRedeemed_ = bus.addEventListener(QuestEvent::QUESTS_REDEEMED,
                                           [this](platform::Event&) { setActiveT4QuestInfo(); });
}

void T4KingdomManager::tryFirstComputation() {
    if (!bothReady()) {
        return;
    }
    auto& bus = GlobalEventManager::instance();
    // Both waits are dropped once the first computation is due; later updates come from redeems
    // alone.
    bus.removeEventListener(questsInitialised_);
    bus.removeEventListener(islandsReady_);
    setActiveT4QuestInfo();
}

void T4KingdomManager::reset() {
    isReady_ = false;
    auto& bus = GlobalEventManager::instance();
    bus.removeEventListener(questsInitialised_);
    bus.removeEventListener(islandsReady_);
    bus.removeEventListener(questsRedeemed_);
    clearInfo();
    // clearInfo leaves this map alone, so it is emptied here. The description opener stays, as it
    // is handed in from outside.
    craftStepMap_.clear();
    reveal_ = nullptr;
    revealedKey_.clear();
}

void T4KingdomManager::clearInfo() {
    activeT4IslandKey_.clear();
    activeT4MacroQuestKey_.clear();
    activeQuestIndex_ = 0;
    activeCraftQuestIndex_ = 0;
    macroQuestCount_ = 0;
    crafterQuestCount_ = 0;
}

// With no active kingdom the keys stay empty and the counts 0, yet the manager still becomes ready
// and the event is still sent.
void T4KingdomManager::setActiveT4QuestInfo() {
    // 1.
    clearInfo();
    // 2.
    const auto table = QuestStatus::get().getActiveUserMacroQuestsKeysByKingdom();
    for (const auto& island : UserIslandManager::instance().getIslandTypeVOListByTier(4)) {
        const std::string key = island ? textOf(island->key) : std::string();
        const auto it = table.find(key);
        // The first island with a usable quest wins. A missing key, an empty list or a null first
        // quest moves the search on to the next island.
        if (key.empty() || it == table.end() || !it->second || it->second->empty() || !it->second->front()) {
            continue;
        }
        activeT4IslandKey_ = key;
        activeT4MacroQuestKey_ = textOf(it->second->front()->macro_quest_type_key);
        break;
    }
    // 3, 4.
    std::int32_t i = 0;
    // i numbers the "t4" quests and c the craft tasks across all of them. If quests A, B and C
    // hold 2, 0 and 1 craft tasks, craftStepMap_ becomes 0 to 0, 1 to 0 and 2 to 2, and both
    // counts end at 3.
    std::int32_t c = 0;
    if (const auto* list = t4MacroQuestsOf(activeT4IslandKey_)) {
        for (const auto& macro : *list) {
            if (!macro || !macro->isT4Quest()) {
                continue;
            }
            // Tested before the quest's own tasks are counted, so the craft index is the number of
            // craft steps in the quests before it: 2 when C is active in that example. Without a
            // match both indexes stay 0.
            if (textOf(macro->key) == activeT4MacroQuestKey_) {
                activeQuestIndex_ = i;
                activeCraftQuestIndex_ = c;
            }
            for (const auto& task : macro->quests) {
                if (task && textOf(task->quest_category) == "craft_item") {
                    craftStepMap_[c] = i;
                    ++c;
                }
            }
            ++i;
        }
    }
    macroQuestCount_ = i;
    crafterQuestCount_ = c;
    // 5.
    isReady_ = true;
    // Sent last, so listeners read finished keys, indexes and counts.
    GlobalEventManager::instance().dispatchEvent(platform::Event(T4_QUEST_INFO_UPDATE));
}

// The fallback 0 is also the true answer for steps of the first quest, so the result alone does
// not show whether an entry was found.
std::int32_t T4KingdomManager::getMacroQuestIndexByCraftQuestIndex(std::int32_t i) const {
    const auto it = craftStepMap_.find(i);
    return it == craftStepMap_.end() ? 0 : it->second;
}

// Applies the same null and isT4Quest filter as setActiveT4QuestInfo; the two must stay alike for
// activeQuestIndex_ and the craft map to point at the right quest here.
T4KingdomManager::Macro T4KingdomManager::getActiveT4MacroQuestVOByIndex(std::int32_t i) const {
    const auto* list = t4MacroQuestsOf(activeT4IslandKey_);
    if (list == nullptr || i < 0) {
        return nullptr;
    }
    std::int32_t n = 0;
    for (const auto& macro : *list) {
        if (macro && macro->isT4Quest()) {
            if (n == i) {
                return macro;
            }
            ++n;
        }
    }
    return nullptr;
}

bool T4KingdomManager::isReadyForUnlock() const {
    if (activeT4MacroQuestKey_.empty()) {
        return false;
    }
    const auto macro = QuestStatus::get().getMacroQuestTypeVOByKey(activeT4MacroQuestKey_);
    return macro && macro->isUnlockKingdomQuest();
}

bool T4KingdomManager::isT4ScenePlayable(const backend::VO::SceneVO& scene) const {
    const std::string theme = textOf(scene.theme);
    // Without this test a scene with no theme would equal the empty active key and count as
    // playable whenever no kingdom is active.
    if (theme.empty()) {
        return false;
    }
    return theme == activeT4IslandKey_ || UserIslandManager::instance().ifIslandUnlocked(theme);
}

// Returns a copy of the list, empty when no kingdom is active or the theme has no scenes.
std::vector<T4KingdomManager::Scene> T4KingdomManager::getT4Scenes() const {
    if (activeT4IslandKey_.empty()) {
        return {};
    }
    const auto* scenes = hog::HogStaticDataManager::instance().getSceneVOsByTheme(activeT4IslandKey_);
    return scenes != nullptr ? *scenes : std::vector<Scene>{};
}

std::string T4KingdomManager::themeURL(const std::string& kingdom) const {
    // Every caller passes the active kingdom; the active one is what is drawn.
    static_cast<void>(kingdom);
    return std::string(QUEST_THEME_URL) + activeT4IslandKey_ + ".jxr";
}

// The sound plays only after the opener has run, so a missing popup stays silent.
void T4KingdomManager::showQuestDescription(const UserMacroQuest& userMacroQuest) {
    if (!descriptionOpener_) {
        platform::trace("T4KingdomManager: no tier-4 description popup handed in; nothing is shown");
        return;
    }
    descriptionOpener_(userMacroQuest);
    audio::AudioManager::instance().CreateAndPlay(WINDOW_SOUND, audio::AudioConstants::SOUND);
}

void T4KingdomManager::onT4QuestSequenceComplete() {
    r51core::popups::PopupManager::instance().killActivePopups();
    unlockT4Island(activeT4IslandKey_);
}

void T4KingdomManager::unlockT4Island(const std::string& key) {
    if (key.empty()) {
        platform::trace("T4KingdomManager: no active tier-4 kingdom to reveal");
        return;
    }
    if (reveal_) {
        // A second collect while the first reveal waits for its reply sends nothing more.
        return;
    }
    // Copied before the reveal starts: key can refer to activeT4IslandKey_ itself, which a redeem
    // recomputes.
    revealedKey_ = key;
    reveal_ = std::make_shared<UnhideT4Kingdom>(key);
    // This second owner keeps the reveal alive until start returns, even if revealEnded clears
    // reveal_ during the call.
    auto keep = reveal_;
    keep->start();
}

// Only the reveal now held is released. One left over from before a reset, ending late, does not
// clear its successor. revealedKey_ is kept for onIslandUnlockAnimationComplete.
void T4KingdomManager::revealEnded(const UnhideT4Kingdom* reveal) {
    if (reveal_.get() == reveal) {
        reveal_ = nullptr;
    }
}

void T4KingdomManager::onIslandUnlockAnimationComplete() {
    const auto& world = UserIslandManager::instance().worldMap();
    // The kingdom revealed last: its redeem may already have moved the active kingdom on.
    const std::string key = revealedKey_.empty() ? activeT4IslandKey_ : revealedKey_;
    // With no world map, or no key from either source, nothing is shown.
    if (world && !key.empty()) {
        world->setIslandVisible(key, true);
    }
}

} // namespace vess::managers
