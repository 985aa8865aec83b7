#pragma once

#include <functional>
#include <string>

#include "vess/quests/ui/components/QuestActionTile.h"

namespace platform {
class Event;
}

namespace vess::tutorial::ui {

// One task row of the tutorial's quest description: the task can never be skipped for gold (the
// skip button is disabled and hidden), and show-me ends the description step instead of following
// the task's link: `onShowFunction`, the funnel line, then every quest description on screen
// closes without its close action, so the step ends once.
class TutorialQuestActionTile : public vess::quests::ui::components::QuestActionTile {
public:
    using CloseFunction = std::function<void(platform::Event*)>;

    // `holder` is null here: the tutorial's view places the row itself.
    TutorialQuestActionTile(ConstructionKey key, platform::DisplayObjectContainer* holder,
                            std::string questTypeKey, std::string macroQuestTypeKey);

    CloseFunction onShowFunction; // null: show-me only closes

    // Show-me's action, as a tap on the button runs it.
    void onShowMeClicked() override;

protected:
    void setUpButtons() override;
    void addCompleteNowButton(std::int32_t realCashCost) override;
};

} // namespace vess::tutorial::ui
