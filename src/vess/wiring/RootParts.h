#pragma once

#include <functional>
#include <memory>

namespace platform::gpu {
class Stage;
}

namespace vess {
namespace ui::huds {
class CurrentWorldHud;
}
namespace ui::popups {
class GamePopupFront;
}
namespace ui::transitions {
class CloudIslandTransitions;
}
namespace screens::map {
class WorldEngineAdapter;
}
} // namespace vess

namespace vess::wiring {

// What the rows need of the game root: the parts it owns for its whole life. The root outlives every
// row that was handed one: its destructor takes the rows back before its parts go.
struct RootParts {
    ui::huds::CurrentWorldHud& worldHud;
    screens::map::WorldEngineAdapter& worldEngine;
    ui::transitions::CloudIslandTransitions& islandTransitions;
    std::shared_ptr<ui::popups::GamePopupFront> popupFront;
    // The GPU stage is made after the rows go in, at the one-time initialisation: asked when needed.
    std::function<platform::gpu::Stage*()> gpuStage;
};

} // namespace vess::wiring
