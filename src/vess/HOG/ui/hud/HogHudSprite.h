#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
}

namespace vess::ui {
class ColumnContainer;
class RowContainer;
} // namespace vess::ui

namespace vess::HOG::controllers {
class HintController;
}

namespace vess::HOG::ui {
class ZoomQuadrantMiniMap;
}

namespace vess::HOG::ui::hud {

class BaseHOGSceneTopHud;
class HogInkPot;
class TooManyClicks;

// The scene HUD's layout over the visible area: the top HUD with the hint panel below it in a
// column from the top, the ink pot and the slow-down panel (each places itself), the mini map in
// the bottom-right corner (hidden until a phone camera shows it) and the bottom bar along the
// bottom edge. It counts as ready once the bottom bar's art has arrived and everything is placed.
class HogHudSprite : public vess::ui::UIComponentSprite {
public:
    // The parts are shared with the scene HUD that made them; `hints` (may be null) must outlive
    // this sprite and receives the hint panel; `sceneName` picks its rules.
    HogHudSprite(ConstructionKey key, std::shared_ptr<BaseHOGSceneTopHud> hud,
                 std::shared_ptr<HogInkPot> inkPot, std::shared_ptr<ZoomQuadrantMiniMap> zoomMiniMap,
                 std::shared_ptr<TooManyClicks> tooManyClicks, std::function<void()> onReadyCB,
                 controllers::HintController* hints, std::string sceneName);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& bottomBar() const { return bottomBar_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& hintPanelHolder() const { return hintPanel_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::ColumnContainer>& topColumn() const { return topColumn_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::RowContainer>& miniMapRow() const { return miniMapRow_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    std::shared_ptr<BaseHOGSceneTopHud> hud_;
    std::shared_ptr<HogInkPot> inkPot_;
    std::shared_ptr<ZoomQuadrantMiniMap> miniMap_;
    std::shared_ptr<TooManyClicks> tooManyClicks_;
    std::function<void()> onReadyCB_;
    controllers::HintController* hints_;
    std::string sceneName_;

    std::shared_ptr<platform::Sprite> topContainer_;
    std::shared_ptr<platform::Sprite> hintPanel_;
    std::shared_ptr<vess::ui::ColumnContainer> topColumn_;
    std::shared_ptr<vess::ui::ColumnContainer> bottomColumn_;
    std::shared_ptr<vess::ui::RowContainer> miniMapRow_;
    std::shared_ptr<platform::Sprite> bottomBar_;
};

} // namespace vess::HOG::ui::hud
