/*
 * Declares the two hooks that fit the shared close-button highlight to the craft slots popup.
 */
#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/BasePopupCloseButtonHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "slot_popup_close_button_highlight_action": the craft-slots popup's close button; the slots
// popups go.
class SlotPopupCloseButtonHighlightAction : public BasePopupCloseButtonHighlightAction {
protected:
    friend class TutorialBaseAction;
    using BasePopupCloseButtonHighlightAction::BasePopupCloseButtonHighlightAction;

    // Null when no slots popup is staged or it has no overlay view.
    [[nodiscard]] std::shared_ptr<vess::ui::popups::PopupCloseButton> findCloseButton() const override;
    // Works by popup type, not on the popup that findCloseButton saw.
    void closePopups() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
