#pragma once

#include <functional>

#include "vess/quests/ui/popups/QuestDescriptionPopup.h"

namespace vess::tutorial::ui {

// The quest description of the tutorial's quest step. Its close sends the quest's funnel line,
// closes as the game's description does, then calls `onClose` with the close event; a show-me on
// a task row calls `onClose` (with null) before the popup is taken down without its close. Either
// way `onClose` runs once.
//
// Set the quest (`setMacroQuest`) before handing the popup to the queue.
class TutorialQuestDescriptionPopup : public vess::quests::ui::popups::QuestDescriptionPopup {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.tutorial.ui::TutorialQuestDescriptionPopup";
    using CloseFunction = std::function<void(platform::Event*)>;

    TutorialQuestDescriptionPopup(ConstructionKey key, CloseFunction onClose);

    void closeThisPopup(platform::Event* event = nullptr) override;

protected:
    void setView() override;

private:
    void callOnClose(platform::Event* event);

    CloseFunction onClose_;
};

} // namespace vess::tutorial::ui
