#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

namespace platform {
class Sprite;
}
namespace vess::messagecenter::tabs {
class GiftsTabContent;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "request_button_highlight_action": the gift picker's send button in the held message centre
// glows under the cut. The tap sends the chosen gift to the friends selected in the picker (even
// while the picker's own button is disabled), leaves the message centre open and ends the step;
// with no gift chosen or nobody selected nothing is sent and the step ends all the same.
class RequestButtonHighlightAction : public base::RectangleCutHighlightAction {
public:
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& button() const { return button_; }

protected:
    friend class TutorialBaseAction;
    using base::RectangleCutHighlightAction::RectangleCutHighlightAction;

    void startStep() override;
    void createRectangleCutSprite() override;
    void onUIClicked() override;

private:
    std::shared_ptr<messagecenter::tabs::GiftsTabContent> gifts_;
    std::shared_ptr<platform::Sprite> button_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
