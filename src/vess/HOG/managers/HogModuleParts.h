#pragma once

#include <memory>

namespace platform::gpu {
class DisplayObjectContainer;
class Sprite;
} // namespace platform::gpu
namespace vess::HOG::controllers {
class HintController;
}
namespace vess::HOG::ui {
class ZoomQuadrantMiniMap;
}
namespace vess::HOG::ui::hud {
class BaseHOGSceneTopHudShared;
class HogInkPot;
class TooManyClicks;
} // namespace vess::HOG::ui::hud
namespace vess::HOG::helper {
class ICameraSurround;
}
namespace vess::HOG::UIEventHandlers {
class HogBaseUIEventHandler;
}
namespace vess::managers {
class WorldHudAccess;
}

namespace vess::HOG::managers {

// What the input handler and the gameplay controller of one playing module work on. The scene play
// fills it from the running module when it makes them; a test hands its own. Every part may be
// missing (null), and then the step that needs it does nothing.
struct HogModuleParts {
    // The module's tree, as the camera moves and scales it.
    std::shared_ptr<platform::gpu::Sprite> scene;
    // The tree's root, whose direct children are the scene objects named by symbol.
    std::shared_ptr<platform::gpu::DisplayObjectContainer> root;
    std::shared_ptr<ui::hud::BaseHOGSceneTopHudShared> topHogHud;
    std::shared_ptr<ui::ZoomQuadrantMiniMap> zoomMiniMap;
    std::shared_ptr<ui::hud::TooManyClicks> tooManyClicks;
    // Where the loot reward's bottles fly to.
    std::shared_ptr<ui::hud::HogInkPot> inkPot;
    // Kept by the scene play across scenes: it outlives every module.
    controllers::HintController* hintController = nullptr;
    // The module's input handler, for the controller; it outlives the controller (the scene play
    // drops the controller first).
    UIEventHandlers::HogBaseUIEventHandler* uiEventHandler = nullptr;
    // What the camera follows and refills; kept by the scene play, which outlives every module.
    helper::ICameraSurround* camera = nullptr;
    // The world HUD, whose conversation mode takes the touches; handed to the flow by the game
    // root, which outlives every module.
    const ::vess::managers::WorldHudAccess* worldHud = nullptr;
    // High-density screens measure the small-object rule in twice the units.
    bool retina = false;
};

} // namespace vess::HOG::managers
