#pragma once

#include <functional>

#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"

namespace vess::HOG::ui::hud {

// The top HUD of "std" scenes: the device HUD art over a row of picture tiles.
class STDSceneTopHud : public BaseHOGSceneTopHud {
public:
    // `onUIReadyCB` runs once the art and every tile of the list are ready.
    STDSceneTopHud(ConstructionKey key, SceneTopHudInfo info, std::function<void()> onUIReadyCB);
};

} // namespace vess::HOG::ui::hud
