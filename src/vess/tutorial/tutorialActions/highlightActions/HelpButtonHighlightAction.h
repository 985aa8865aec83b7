#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

namespace platform {
class MovieClip;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "help_button_highlight_action": the social meter page's help button, in the first full-screen
// popup on screen, glows under the cut. The tap closes every popup on screen (the ask-friends popup
// is a later step's) and ends the step. Without a help button the step ends at once with no cut.
// Every end is tracked, that one too.
class HelpButtonHighlightAction : public base::RectangleCutHighlightAction {
public:
    static constexpr const char* TRACK_MESSAGE = "ask";
    static constexpr const char* TRACK_CONTEXT = "tutorial-inkmeter-2";
    static constexpr const char* TRACK_ACTION = "tutorial-inkmeter";

    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& button() const { return button_; }

protected:
    friend class TutorialBaseAction;
    using base::RectangleCutHighlightAction::RectangleCutHighlightAction;

    void startStep() override;
    void createRectangleCutSprite() override;
    void onUIClicked() override;
    void endStep(platform::Event* event = nullptr) override;

private:
    std::shared_ptr<platform::MovieClip> button_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
