/*
 * Highlights the hub's social building and, on the tap, shows the tutorial's social meter page
 * before ending the step.
 */
#include "vess/tutorial/tutorialActions/highlightActions/DavaveSocialHighlightAction.h"

#include "vess/tutorial/ui/TutorialSocialMeterView.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void DavaveSocialHighlightAction::setWorldObjectEntity() {
    _worldObjectEntity = playerBuilding("davave_social");
}

void DavaveSocialHighlightAction::onUIClicked() {
    // Holds the action until the method returns, since endStep may release other references to it.
    auto self = shared_from_this();
    using vess::ui::popups::PopupManagerBV;
    (void)PopupManagerBV::instance().showSubviewClass(
        PopupManagerBV::SubviewClass::of<vess::tutorial::ui::TutorialSocialMeterView>());
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
