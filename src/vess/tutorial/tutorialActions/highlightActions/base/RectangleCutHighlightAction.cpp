/*
 * Builds the rectangle overlay from this step's alpha, arrow and tap callback and stores it in the
 * inherited field before calling `postUISetupDone`, so a subclass's hook can already reach the
 * overlay.
 */
#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

#include "vess/tutorial/ui/highlightUI/RectangleCutHighlightUI.h"

namespace vess::tutorial::tutorialActions::highlightActions::base {

void RectangleCutHighlightAction::showRectangle(const platform::Rectangle& rect) {
    highlightSprite =
        ui::highlightUI::RectangleCutHighlightUI::make(rect, clickCallback(), _alpha, _stepsVO.data("arrow"));
    postUISetupDone();
}

} // namespace vess::tutorial::tutorialActions::highlightActions::base
