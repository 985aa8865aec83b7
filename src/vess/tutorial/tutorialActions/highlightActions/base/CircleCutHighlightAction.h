#pragma once

#include <string>

#include "platform/display/Point.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/HighlightBaseAction.h"

namespace vess::tutorial::tutorialActions::highlightActions::base {

// The highlights that show a round cut over their target.
class CircleCutHighlightAction : public HighlightBaseAction {
protected:
    friend class TutorialBaseAction;
    using HighlightBaseAction::HighlightBaseAction;

    virtual void postUISetupDone() {}
    // The circle overlay (stage pixels) with this step's alpha and arrow, tapped into
    // `onUIClicked`, kept as the overlay; `padding` is the arrow's inset fraction.
    void showCircle(platform::Point centre, double radius, double padding, const std::string& info = {});
    void showCircle(platform::Point centre, double radius, double alpha, double padding,
                    const std::string& info);
    // The same with the arrow's side given instead of the step's "arrow".
    void showCircle(platform::Point centre, double radius, double alpha, const std::string& arrow,
                    double padding, const std::string& info);
    // The step's "padding" as a number (none: 0).
    [[nodiscard]] double stepPadding() const;
};

} // namespace vess::tutorial::tutorialActions::highlightActions::base
