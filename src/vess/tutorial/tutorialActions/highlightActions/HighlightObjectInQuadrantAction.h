#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace platform {
class DisplayObject;
}
namespace platform::gpu {
class DisplayObject;
}
namespace vess::HOG::effects {
class MagnifyingGlassAnimator;
}
namespace vess::tutorial::ui::highlightUI {
class CircleCutHighlightUI;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// The step "highlight_object_in_quadrant": the first listed object (on a small screen zoomed into a
// quadrant, one of that quadrant's) circled where the pinch left it, its size times the scene zoom
// (`sceneUIscale`), with the sparkle, the tile's glow and the arrow as the first-object highlight
// has them. The tap inside is the find. A reset takes its overlay down too.
class HighlightObjectInQuadrantAction : public TutorialBaseAction {
public:
    static constexpr double SPARKLE_SECONDS = 100;
    static constexpr double OVERLAY_ALPHA = 0.001;

    [[nodiscard]] const std::shared_ptr<ui::highlightUI::CircleCutHighlightUI>& overlay() const {
        return overlay_;
    }
    [[nodiscard]] const std::shared_ptr<platform::gpu::DisplayObject>& hiddenObject() const {
        return object_;
    }

protected:
    friend class TutorialBaseAction;
    using TutorialBaseAction::TutorialBaseAction;

    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onUIClicked();
    // Circles the first listed object once a tap can find it; until then each vanished tile looks
    // again.
    void circleWhenFindable();

    std::shared_ptr<platform::gpu::DisplayObject> object_;
    std::shared_ptr<platform::DisplayObject> tile_;
    std::shared_ptr<HOG::effects::MagnifyingGlassAnimator> sparkle_;
    std::shared_ptr<ui::highlightUI::CircleCutHighlightUI> overlay_;
    platform::ScopedListener tileWait_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
