#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/CircleCutHighlightAction.h"

namespace platform {
class DisplayObject;
}
namespace platform::gpu {
class DisplayObject;
}
namespace vess::HOG::effects {
class MagnifyingGlassAnimator;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// The "highlight_action" sub-types that circle one object of the running scene, with the step's
// alpha and arrow: the member picks the object and its tile, the idle hint timer is locked while the
// step waits, and the tap inside the circle clears the tile's glow, makes the find, stops the sparkle
// and releases the timer. Without an object to circle the step ends at once; a reset releases the
// timer and takes the sparkle and glow down as the tap would.
class BaseSelectObjectHighlightAction : public base::CircleCutHighlightAction {
public:
    static constexpr double SPARKLE_SECONDS = 3000;

    [[nodiscard]] const std::shared_ptr<platform::gpu::DisplayObject>& hiddenObject() const {
        return _hiddenObject;
    }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& hudTile() const { return _hudTile; }
    [[nodiscard]] const std::shared_ptr<HOG::effects::MagnifyingGlassAnimator>& goldenCircle() const {
        return _goldenCircle;
    }
    [[nodiscard]] bool idleTimerLockHeld() const { return locked_; }

protected:
    friend class TutorialBaseAction;
    using base::CircleCutHighlightAction::CircleCutHighlightAction;

    void startStep() override;
    // Picks object and tile, in the member's order.
    virtual void chooseTarget();
    virtual void setHiddenObject();
    virtual void setHudTile();
    void createCircleCutSprite() override;
    void onUIClicked() override;
    void onReset(platform::Event* event) override;

    std::shared_ptr<platform::gpu::DisplayObject> _hiddenObject;
    std::shared_ptr<platform::DisplayObject> _hudTile;
    std::shared_ptr<HOG::effects::MagnifyingGlassAnimator> _goldenCircle;

private:
    // Picks the object and circles it once a tap can find it; until then each vanished tile picks
    // again.
    void circleWhenFindable();
    void releaseIdleTimer();

    bool locked_ = false;
    platform::ScopedListener tileWait_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
