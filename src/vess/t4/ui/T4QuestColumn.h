#pragma once

#include <memory>

#include "vess/quests/ui/components/HUDQuestIconColumn.h"

namespace vess::t4::ui {

// The world HUD's right quest column: one icon, for the active tier-4 macro quest, carrying the
// hidden kingdom's theme picture; none on a friend's island, and no reminder arrow.
class T4QuestColumn : public quests::ui::components::HUDQuestIconColumn {
public:
    // The theme picture's box, in points.
    static constexpr double THEME_SIZE = 120;

    explicit T4QuestColumn(ConstructionKey key);

    void populate() override;
    void addT4MacroQuests();
    std::shared_ptr<quests::ui::icons::QuestIcon> addMacroQuestIcon(const MacroQuest& quest) override;

protected:
    void addQuestArrowListeners() override {}
};

} // namespace vess::t4::ui
