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

// The step "highlight_first_object": the scene zooms back out to its whole view (touch off until it
// has), then the first listed object gets a circle with its sparkle, its tile the tutorial glow, and
// an arrow on the side that faces the middle of the scene. The dark layer is all but clear. The tap
// inside the circle is the find; the step's end starts the scene's idle hint timer.
class HighlightFirstSceneObjectAction : public base::CircleCutHighlightAction {
public:
    static constexpr double SPARKLE_SECONDS = 100;
    static constexpr double OVERLAY_ALPHA = 0.001;

    [[nodiscard]] const std::shared_ptr<platform::gpu::DisplayObject>& hiddenObject() const {
        return object_;
    }
    [[nodiscard]] const std::shared_ptr<HOG::effects::MagnifyingGlassAnimator>& sparkle() const {
        return sparkle_;
    }

protected:
    friend class TutorialBaseAction;
    using base::CircleCutHighlightAction::CircleCutHighlightAction;

    void startStep() override;
    void onUIClicked() override;
    void endStep(platform::Event* event = nullptr) override;
    void onReset(platform::Event* event) override;

private:
    void onZoomedOut();
    // Circles the first listed object once a tap can find it; until then each vanished tile looks
    // again.
    void circleWhenFindable();

    std::shared_ptr<platform::gpu::DisplayObject> object_;
    std::shared_ptr<platform::DisplayObject> tile_;
    std::shared_ptr<HOG::effects::MagnifyingGlassAnimator> sparkle_;
    // Touch input is off while the zoom-out runs; a reset then gives it back.
    bool zooming_ = false;
    platform::ScopedListener tileWait_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
