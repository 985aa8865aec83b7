#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/base/ShowFilterHighlightAction.h"

namespace platform {
class Sprite;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "back_button": the HUD's button back from a friend's island glows and the step ends at once; the
// button's own tap takes the glow off and brings the player home.
class FriendIslandBackButtonHighlightAction : public base::ShowFilterHighlightAction {
protected:
    friend class TutorialBaseAction;
    explicit FriendIslandBackButtonHighlightAction(datatypes::StepsVO step);

    void createFilter() override;

private:
    std::shared_ptr<platform::Sprite> _backButton;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
