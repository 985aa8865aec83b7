#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

namespace platform {
class Sprite;
}
namespace vess::friendladder {
class FriendsPanelView;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "friends_panel_hide_highlight_action": the friends ladder's close button glows under the cut.
// The tap slides the ladder down and ends the step; in the speed-up lesson it is tracked first.
// Without the ladder's close button, or with the ladder not up (hidden, still sliding in or on its
// way down), the step ends at once, logged.
class FriendPanelHideHighlightAction : public base::RectangleCutHighlightAction {
public:
    static constexpr const char* TRACKED_TUTORIAL = "ostrel_cart_craft";

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& button() const { return button_; }

protected:
    friend class TutorialBaseAction;
    using base::RectangleCutHighlightAction::RectangleCutHighlightAction;

    void startStep() override;
    void createRectangleCutSprite() override;
    void onUIClicked() override;

private:
    std::shared_ptr<friendladder::FriendsPanelView> view_;
    std::shared_ptr<platform::Sprite> button_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
