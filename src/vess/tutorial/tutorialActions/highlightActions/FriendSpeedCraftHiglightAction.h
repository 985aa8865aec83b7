#pragma once

#include <cstdint>
#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

namespace platform {
class Sprite;
}
namespace vess::messagecenter::friends::help {
class FriendsHelpTile;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "friend_speed_craft_highlight_action": the default friend's speed-craft button in the message
// centre's friends tab under the cut. The tap asks the server for that friend's help with the
// player's crafts; the step ends on the reply: the slots the friend sped up, or the server-error
// popup with the button enabled again. There is no retry.
class FriendSpeedCraftHiglightAction : public base::RectangleCutHighlightAction {
public:
    static constexpr const char* DEFAULT_FRIEND_SOCIAL_ID = "2";
    static constexpr const char* DISABLE_STYLE = "disable_desaturate";

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& button() const { return button_; }

protected:
    friend class TutorialBaseAction;
    using base::RectangleCutHighlightAction::RectangleCutHighlightAction;

    void startStep() override;
    void createRectangleCutSprite() override;
    void onUIClicked() override;

    // The cut over the button: its bounds on the stage in the overlay's units.
    [[nodiscard]] platform::Rectangle buttonRect() const;
    // The BI line of the tap, during the speed-up lesson only.
    static void trackTap();
    // "socialHelp.helpCraft" for `userId`, the button disabled until the reply ends the step.
    void askForHelp(std::int32_t userId);

    std::shared_ptr<platform::Sprite> button_;

private:
    std::shared_ptr<messagecenter::friends::help::FriendsHelpTile> row_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
