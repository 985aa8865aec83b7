#pragma once

namespace vess::HOG::UIEventHandlers {
class HogBaseUIEventHandler;
}
namespace vess::HOG::ui::hud {
class BaseHOGSceneTopHudShared;
}

namespace vess::tutorial::tutorialActions::gameControlActions {

// The parts of the running hidden-object scene that the tutorial's scene steps switch, asked of
// the scene manager at each call (the tutorial's own manager while its scene plays). Null between
// modules and outside a scene: the step then passes over its target.
class SceneParts {
public:
    [[nodiscard]] static HOG::UIEventHandlers::HogBaseUIEventHandler* inputHandler();
    [[nodiscard]] static HOG::ui::hud::BaseHOGSceneTopHudShared* topHud();
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
