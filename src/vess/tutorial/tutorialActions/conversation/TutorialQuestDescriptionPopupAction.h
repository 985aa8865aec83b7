#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace backend::VO {
class UserMacroQuestVO;
} // namespace backend::VO

namespace r51core::popups {
class Popup;
} // namespace r51core::popups

namespace vess::tutorial::tutorialActions::conversation {

// "quest_description_popup_action": the tutorial's description of the step's "macroQuest", queued,
// with the window sound. While the player has no record of that quest yet, it waits for
// "QUESTS_REFRESHED" on the global bus and looks again each time. The step ends when the popup
// calls back (closed, or a task's show-me pressed).
//
// A reset drops the wait: a popup shown after it would end a step of whatever tutorial runs then.
class TutorialQuestDescriptionPopupAction : public TutorialBaseAction {
public:
    static constexpr const char* MACRO_QUEST = "macroQuest";
    static constexpr const char* WINDOW_SOUND = "$CATALOG$/sounds/UI/BV_UI_WindowPopUp.mp3";

    using UserMacroQuest = std::shared_ptr<backend::VO::UserMacroQuestVO>;
    using PopupPtr = std::shared_ptr<r51core::popups::Popup>;

    [[nodiscard]] bool isWaitingForQuest() const { return waiting_.active(); }
    [[nodiscard]] const PopupPtr& popup() const { return popup_; }

protected:
    friend class TutorialBaseAction;
    explicit TutorialQuestDescriptionPopupAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    // True once the popup is queued.
    bool tryShow();

    platform::ScopedListener waiting_;
    PopupPtr popup_;
};

} // namespace vess::tutorial::tutorialActions::conversation
