#include "vess/quests/ui/components/QuestIconColumn.h"

#include <algorithm>

#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/EventDispatcher.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/events/QuestEvent.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/icons/QuestIcon.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::quests::ui::components {

namespace {
constexpr const char* NEW_QUEST_LAUNCHED = "new_quest_launched";
using vess::managers::islands::UserIslandManager;
} // namespace

void QuestIconColumn::addIslandMacroQuests(const std::string& islandKey) {
    const auto& view = r51core::ui::ViewManager::instance().currentViewType();
    if (view && *view == UserIslandManager::FRIEND_ISLAND_VIEW) {
        return;
    }
    auto& tutorial = vess::tutorial::TutorialManager::instance();
    const auto quests = managers::QuestManager::instance().getActiveUserMacroQuestsForKingdom(islandKey);
    const std::size_t considered = std::min(quests.size(), MAX_QUESTS);
    for (std::size_t i = 0; i < considered; ++i) {
        const auto& quest = quests[i];
        if (!quest) {
            continue;
        }
        const std::string key = backend::VO::textOf(quest->macro_quest_type_key);
        if (!tutorial.isTutorialPlaying() && view &&
            (*view == UserIslandManager::WORLD_VIEW || *view == UserIslandManager::GAME_ISLAND_VIEW)) {
            tutorial.tryLaunchingTutorial(key);
        }
        if (tutorial.isTutorialPlaying()) {
            vess::events::TutorialEvent launched(NEW_QUEST_LAUNCHED, key);
            tutorial.dispatchEvent(launched);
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
