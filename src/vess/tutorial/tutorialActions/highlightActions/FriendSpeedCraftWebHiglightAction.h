#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendSpeedCraftHiglightAction.h"

namespace vess::friendladder {
class FriendTile;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "friend_speed_craft_web_highlight_action": the same help from the friends ladder's default-friend
// tile, put in tutorial mode while the step lasts. The cut follows the ladder through each of its
// layout passes ("friend_panel_updated"). A tile without the friend's game details ends the step
// without a call.
class FriendSpeedCraftWebHiglightAction : public FriendSpeedCraftHiglightAction {
public:
    [[nodiscard]] const std::shared_ptr<friendladder::FriendTile>& tile() const { return tile_; }

protected:
    friend class TutorialBaseAction;
    using FriendSpeedCraftHiglightAction::FriendSpeedCraftHiglightAction;

    void startStep() override;
    void onUIClicked() override;
    void onReset(platform::Event* event) override;

private:
    void onPanelUpdated();

    std::shared_ptr<friendladder::FriendTile> tile_;
    platform::ScopedListener panelUpdated_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
