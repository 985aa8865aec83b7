/*
 * Fills in the button, the closing and the tracking, while the base class keeps the order: find at
 * the start, then track, close and end on the tap.
 */
#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BasePopupCloseButtonHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "craft_close_button_highlight_action": the workshop's own close button; every staged popup goes.
class CraftCloseButtonHighlightAction : public BasePopupCloseButtonHighlightAction {
protected:
    friend class TutorialBaseAction;
    using BasePopupCloseButtonHighlightAction::BasePopupCloseButtonHighlightAction;

    [[nodiscard]] std::shared_ptr<vess::ui::popups::PopupCloseButton> findCloseButton() const override;
    void closePopups() override;
    // Sends nothing unless one particular tutorial is current.
    void track() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
