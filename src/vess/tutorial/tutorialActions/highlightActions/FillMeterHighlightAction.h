#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

namespace platform {
class Sprite;
}
namespace vess::messagecenter::friends::help {
class FriendsHelpTile;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "fill_meter_highlight_action": the fill-meter button of the default friend's help row, in the
// friends tab of the held message centre, glows under the cut. The tap fills the friend's meter as
// the row's own button does (the ink animation, "socialHelp.helpMeter", the button disabled) and
// ends the step; without that row the step ends at once, logged.
class FillMeterHighlightAction : public base::RectangleCutHighlightAction {
public:
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& button() const { return button_; }

protected:
    friend class TutorialBaseAction;
    using base::RectangleCutHighlightAction::RectangleCutHighlightAction;

    void startStep() override;
    void createRectangleCutSprite() override;
    void onUIClicked() override;

private:
    std::shared_ptr<messagecenter::friends::help::FriendsHelpTile> row_;
    std::shared_ptr<platform::Sprite> button_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
