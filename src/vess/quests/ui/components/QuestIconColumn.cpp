#include "vess/quests/ui/components/QuestIconColumn.h"

#include <algorithm>

#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/EventDispatcher.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/events/QuestEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/datatypes/UserMacroQuestStatusEnum.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/icons/QuestIcon.h"

namespace vess::quests::ui::components {

namespace {
constexpr const char* NEW_QUEST_LAUNCHED = "new_quest_launched";
using vess::managers::islands::UserIslandManager;
using MacroQuestList = std::vector<std::shared_ptr<backend::VO::UserMacroQuestVO>>;

// The location's quests done but not redeemed, which the listing of active quests leaves out. A
// quest is done where its kingdom is not on screen when its task is done there (a hub quest whose
// "tapped" task is the arrival in a kingdom): without an icon it could never be redeemed. The world
// map shows the hub's quests.
MacroQuestList completedMacroQuests(const std::string& location, const MacroQuestList& listed) {
    const std::string kingdom = location == "world" ? std::string("davave") : location;
    MacroQuestList out;
    for (const auto& entry : managers::QuestManager::instance().userMacroQuestsByKey()) {
        const auto& key = entry.first;
        const auto& quest = entry.second;
        if (!quest || quest->status != datatypes::UserMacroQuestStatusEnum::COMPLETED) {
            continue;
        }
        const auto record = quest->getStaticQuestData();
        if (!record || record->invisible == 1 || record->isT4Quest() ||
            backend::VO::textOf(record->kingdom) != kingdom) {
            continue;
        }
        const bool known = std::any_of(listed.begin(), listed.end(), [&key](const auto& other) {
            return other && backend::VO::textOf(other->macro_quest_type_key) == key;
        });
        if (!known) {
            out.push_back(quest);
        }
    }
    return out;
}
} // namespace

void QuestIconColumn::addIslandMacroQuests(const std::string& islandKey) {
    const auto& view = r51core::ui::ViewManager::instance().currentViewType();
    if (view && *view == UserIslandManager::FRIEND_ISLAND_VIEW) {
        return;
    }
    auto& tutorial = vess::managers::TutorialStatus::get();
    const auto active = managers::QuestManager::instance().getActiveUserMacroQuestsForKingdom(islandKey);
    // Done quests first: each waits only for its tap, and must not be pushed out by the limit.
    auto quests = completedMacroQuests(islandKey, active);
    const std::size_t done = quests.size();
    quests.insert(quests.end(), active.begin(), active.end());
    const std::size_t considered = std::min(quests.size(), MAX_QUESTS);
    for (std::size_t i = 0; i < considered; ++i) {
        const auto& quest = quests[i];
        if (!quest) {
            continue;
        }
        const std::string key = backend::VO::textOf(quest->macro_quest_type_key);
        if (i < done) {
            addMacroQuestIcon(quest);
            continue;
        }
        // The column refills at every quest refresh: a quest's answer (no such tutorial, played
        // already, or started) does not change while it is shown, so it is asked for once. Before the
        // tutorial table is in, the answer is not the quest's yet and is asked for again.
        if (!tutorial.isTutorialPlaying() && view && launchAsked_.count(key) == 0 &&
            (*view == UserIslandManager::WORLD_VIEW || *view == UserIslandManager::GAME_ISLAND_VIEW)) {
            tutorial.tryLaunchingTutorial(key);
            if (tutorial.isReady()) {
                launchAsked_.insert(key);
            }
        }
        if (tutorial.isTutorialPlaying()) {
            vess::events::TutorialEvent launched(NEW_QUEST_LAUNCHED, key);
            tutorial.bus().dispatchEvent(launched);
        }
        const auto record = quest->getStaticQuestData();
        if (!record || !record->isT4Quest()) {
            addMacroQuestIcon(quest);
        }
    }
    refreshOrder();
}

std::shared_ptr<icons::QuestIcon> QuestIconColumn::addMacroQuestIcon(const MacroQuest&) {
    return nullptr;
}

bool QuestIconColumn::isQuestPrerequisiteStillShown(const icons::QuestIcon& icon) const {
    const auto& prereq = icon.prereqQuestKey();
    if (!prereq) {
        return false;
    }
    return std::any_of(iconHolders_.begin(), iconHolders_.end(), [&](const auto& holder) {
        const auto* quest = dynamic_cast<const icons::QuestIcon*>(holder.get());
        return quest != nullptr && quest != &icon && quest->macroQuestKey() == *prereq;
    });
}

void QuestIconColumn::removeQuestIcon(const std::string& iconKey) {
    removeIcon(iconKey);
    refreshOrder();
}

void QuestIconColumn::refreshOrder() {
    const double step = spacing * r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
    double offset = 0;
    // A copy: laying out adds and removes display children, never icons.
    const auto holders = iconHolders_;
    for (const auto& holder : holders) {
        const auto* quest = dynamic_cast<const icons::QuestIcon*>(holder.get());
        if (quest != nullptr && isQuestPrerequisiteStillShown(*quest)) {
            if (holder->parent() == this) {
                UIComponentSprite::removeChild(holder);
            }
            continue;
        }
        holder->setY(offset);
        offset += step;
        if (holder->parent() != this) {
            UIComponentSprite::addChild(holder);
            holder->refresh();
        }
    }
}

} // namespace vess::quests::ui::components
