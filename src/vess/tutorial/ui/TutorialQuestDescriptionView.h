#pragma once

#include <functional>

#include "vess/quests/ui/popups/QuestDescriptionView.h"

namespace platform {
class Event;
}

namespace vess::tutorial::ui {

// The quest description page in the tutorial: its task rows are the tutorial's (no gold skips,
// show-me ends the step), and its close button always closes, never playing a quest video.
class TutorialQuestDescriptionView : public vess::quests::ui::popups::QuestDescriptionView {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.tutorial.ui::TutorialQuestDescriptionView";
    using CloseFunction = std::function<void(platform::Event*)>;

    explicit TutorialQuestDescriptionView(ConstructionKey key, UserMacroQuest macroQuest = nullptr);

    // Set by the popup to its close callback; handed to every task row as its show-me end.
    CloseFunction onCloseFunction;

protected:
    void setBannerComponent(const std::shared_ptr<platform::DisplayObject>& clip) override;
    void addQuests(const Macro& type) override;
};

} // namespace vess::tutorial::ui
