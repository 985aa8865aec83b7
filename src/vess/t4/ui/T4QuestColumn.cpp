/*
 * Fills the column in two steps: clearing what it shows, then adding an icon for the active macro
 * quest that T4KingdomManager names. The quest record comes from QuestManager, and
 * addMacroQuestIcon either finds the icon already registered for it or builds one and starts
 * loading its theme picture.
 */
#include "vess/t4/ui/T4QuestColumn.h"

#include "backend/VO/UserMacroQuestVO.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/t4/ui/icons/T4QuestIcon.h"

namespace vess::t4::ui {

using vess::managers::T4KingdomManager;

T4QuestColumn::T4QuestColumn(ConstructionKey key) : HUDQuestIconColumn(key) {
    setName("t4QuestColumn");
}

void T4QuestColumn::populate() {
    // The base's refill of the island's own quests is not wanted: only its clearing.
    QuestIconColumn::populate();
    addT4MacroQuests();
}

void T4QuestColumn::addT4MacroQuests() {
    const std::string& key = T4KingdomManager::instance().activeT4MacroQuestKey();
    // With no current view the name falls back to an empty string, so the comparison below still
    // has something to work on.
    const auto view = r51core::ui::ViewManager::instance().currentViewType().value_or("");
    if (key.empty() || view == vess::managers::islands::UserIslandManager::FRIEND_ISLAND_VIEW) {
        return;
    }
    if (auto quest = quests::managers::QuestManager::instance().getUserMacroQuestVOByMacroQuestTypeKey(key)) {
        (void)addMacroQuestIcon(quest);
        refreshOrder();
    }
}

std::shared_ptr<quests::ui::icons::QuestIcon> T4QuestColumn::addMacroQuestIcon(const MacroQuest& quest) {
    if (!quest) {
        return nullptr;
    }
    // Icons are looked up by the quest's type key, so a repeated call for the same quest returns
    // the existing icon and starts no second picture load.
    if (auto known = getIcon(backend::VO::textOf(quest->macro_quest_type_key))) {
        return std::dynamic_pointer_cast<quests::ui::icons::QuestIcon>(known);
    }
    auto icon = create<icons::T4QuestIcon>(quest);
    auto& manager = T4KingdomManager::instance();
    (void)vess::managers::util::LoadImageUtil::loadImage(manager.themeURL(manager.activeT4IslandKey()),
                                                         nullptr, icon, THEME_SIZE, THEME_SIZE);
    registerIcon(icon);
    // Once on stage the icon checks that its parent is a T4QuestColumn before it slides in.
    addChild(icon);
    return icon;
}

} // namespace vess::t4::ui
