#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

namespace platform {
class DisplayObject;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "friend_tile": the friends ladder's first tile (the default friend's, which the ladder puts
// first) glows under the cut. The tap only takes the glow off and ends the step; without a tile
// on the ladder the step ends at once, logged.
class DefaultFriendHighlightAction : public base::RectangleCutHighlightAction {
public:
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& tile() const { return tile_; }

protected:
    friend class TutorialBaseAction;
    using base::RectangleCutHighlightAction::RectangleCutHighlightAction;

    void startStep() override;
    void createRectangleCutSprite() override;
    void onUIClicked() override;

private:
    std::shared_ptr<platform::DisplayObject> tile_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
