#pragma once

#include <functional>

#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"

namespace vess::HOG::ui::hud {

// The top HUD of every scene kind but "std": the device HUD art over a row of name tiles.
class HOGSceneTopHud : public BaseHOGSceneTopHud {
public:
    // `onUIReadyCB` runs once the art and every tile of the list are ready.
    HOGSceneTopHud(ConstructionKey key, SceneTopHudInfo info, std::function<void()> onUIReadyCB);
};

} // namespace vess::HOG::ui::hud
