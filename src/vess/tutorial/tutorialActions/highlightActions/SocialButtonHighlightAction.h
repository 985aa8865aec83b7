#pragma once

#include <memory>
#include <string>

#include "vess/tutorial/tutorialActions/highlightActions/base/CircleCutHighlightAction.h"

namespace platform {
class Sprite;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "social_button": the HUD's social button glows under a round cut; the tap opens the message
// centre on its friends tab, keeps its popup for the following steps (`messageCenterPopup` of the
// tutorial manager) and ends the current step at once.
class SocialButtonHighlightAction : public base::CircleCutHighlightAction {
public:
    static constexpr double OFFSET_X = 25;
    static constexpr double OFFSET_Y = 40;
    static constexpr const char* FRIENDS_TAB = "message_center_category_friends";

protected:
    friend class TutorialBaseAction;
    using base::CircleCutHighlightAction::CircleCutHighlightAction;

    void createCircleCutSprite() override;
    void onUIClicked() override;

private:
    std::shared_ptr<platform::Sprite> _socialButton;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
