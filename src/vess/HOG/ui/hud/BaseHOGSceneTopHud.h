#pragma once

#include <memory>

#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"

namespace vess::HOG::ui {
class ZoomQuadrantMiniMap;
}

namespace vess::HOG::ui::hud {

// The top HUD of the running scenes: ready as soon as its art is built, and with the special-object
// counter kept at the right edge of the visible area.
class BaseHOGSceneTopHud : public BaseHOGSceneTopHudShared {
public:
    static constexpr const char* SPECIAL_OBJECT_TIME_EXPIRED = "SPECIAL_OBJECT_TIME_EXPIRED";

    using BaseHOGSceneTopHudShared::BaseHOGSceneTopHudShared;

    // The scene HUD's mini map, which the cameras mark through this bar; held weakly, the scene HUD
    // owns it.
    void setMiniMap(std::weak_ptr<ZoomQuadrantMiniMap> miniMap) { miniMap_ = std::move(miniMap); }
    void setSelectedMiniMapRegion(std::int32_t region) override;

protected:
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    std::weak_ptr<ZoomQuadrantMiniMap> miniMap_;
};

} // namespace vess::HOG::ui::hud
