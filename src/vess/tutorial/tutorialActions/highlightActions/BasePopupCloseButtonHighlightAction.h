#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/base/CircleCutHighlightAction.h"

namespace vess::ui::popups {
class PopupCloseButton;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// The close buttons of the workshop's popups under a round cut: the tap closes the popups and ends
// the step. A popup (or view, or button) that is not there is closed as if tapped at once.
class BasePopupCloseButtonHighlightAction : public base::CircleCutHighlightAction {
public:
    // The circle's offsets from the button's corner: x scaled against the UI, y as it stands.
    static constexpr double OFFSET_X = 50;
    static constexpr double OFFSET_Y = 40;

protected:
    friend class TutorialBaseAction;
    using base::CircleCutHighlightAction::CircleCutHighlightAction;

    void startStep() override;
    void createCircleCutSprite() override;
    void onUIClicked() override;
    void endStep(platform::Event* event = nullptr) override;

    // The popup's close button; null when the popup, its view or the button is missing.
    [[nodiscard]] virtual std::shared_ptr<vess::ui::popups::PopupCloseButton> findCloseButton() const = 0;
    virtual void closePopups() = 0;
    virtual void track() {}

    std::shared_ptr<vess::ui::popups::PopupCloseButton> closeBtn_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
