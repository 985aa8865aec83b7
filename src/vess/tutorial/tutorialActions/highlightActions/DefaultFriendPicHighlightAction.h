#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

namespace platform {
class Sprite;
}
namespace vess::messagecenter::friends {
class FriendTile;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "default_friend_highlight_action": the default friend's picture in the gift picker of the held
// message centre, the whole tile glowing. The tap selects the tile (its mark shown, the picker's
// send button left as it is) and ends the step. The picker leaves fake friends out, the default
// friend among them, so on the game's own picker the step finds no tile: it ends at once, logged.
class DefaultFriendPicHighlightAction : public base::RectangleCutHighlightAction {
public:
    [[nodiscard]] const std::shared_ptr<messagecenter::friends::FriendTile>& tile() const { return tile_; }

protected:
    friend class TutorialBaseAction;
    using base::RectangleCutHighlightAction::RectangleCutHighlightAction;

    void startStep() override;
    void createRectangleCutSprite() override;
    void onUIClicked() override;

private:
    std::shared_ptr<messagecenter::friends::FriendTile> tile_;
    std::shared_ptr<platform::Sprite> picture_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
