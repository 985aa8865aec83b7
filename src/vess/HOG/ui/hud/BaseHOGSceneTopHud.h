#pragma once

#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"

namespace vess::HOG::ui::hud {

// The top HUD of the running scenes: ready as soon as its art is built, and with the special-object
// counter kept at the right edge of the visible area.
class BaseHOGSceneTopHud : public BaseHOGSceneTopHudShared {
public:
    using BaseHOGSceneTopHudShared::BaseHOGSceneTopHudShared;

protected:
    void onAssetsArrived() override;
    void updateLayout() override;
};

} // namespace vess::HOG::ui::hud
