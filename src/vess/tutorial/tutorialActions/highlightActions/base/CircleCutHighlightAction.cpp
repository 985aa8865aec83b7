/*
 * Funnels the shorter showCircle forms into the longest one, which builds the overlay, stores it
 * and then calls the hook for subclasses.
 */
#include "vess/tutorial/tutorialActions/highlightActions/base/CircleCutHighlightAction.h"

#include "vess/tutorial/ui/highlightUI/CircleCutHighlightUI.h"

namespace vess::tutorial::tutorialActions::highlightActions::base {

// The overloads differ by argument count, and the third number changes meaning: with three or four
// arguments it is the padding, with five or six the alpha.
void CircleCutHighlightAction::showCircle(platform::Point centre, double radius, double padding,
                                          const std::string& info) {
    showCircle(centre, radius, _alpha, padding, info);
}

void CircleCutHighlightAction::showCircle(platform::Point centre, double radius, double alpha, double padding,
                                          const std::string& info) {
    showCircle(centre, radius, alpha, _stepsVO.data("arrow"), padding, info);
}

void CircleCutHighlightAction::showCircle(platform::Point centre, double radius, double alpha,
                                          const std::string& arrow, double padding, const std::string& info) {
    highlightSprite =
        ui::highlightUI::CircleCutHighlightUI::make(centre, radius, clickCallback(), alpha, arrow, padding, info);
    // Called once `highlightSprite` is set, so an override can work on the finished overlay.
    postUISetupDone();
}

double CircleCutHighlightAction::stepPadding() const {
    return toNumber(stepText("padding"));
}

} // namespace vess::tutorial::tutorialActions::highlightActions::base
