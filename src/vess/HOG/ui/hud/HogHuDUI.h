#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/ui/core/VessUIComponent.h"

namespace vess::HOG::controllers {
class HintController;
}

namespace vess::HOG::ui {
class ZoomQuadrantMiniMap;
}

namespace vess::HOG::ui::hud {

class BaseHOGSceneTopHud;
class HogHudSprite;
class HogInkPot;
class TooManyClicks;

// The HUD of one scene module, over the scene on the HUD layer: the top HUD with its object list
// (pictures for "std" scenes, names for every other kind), the hint panel under it, the ink pot,
// the slow-down panel, the quadrant mini map and the bottom bar. It tells its owner once, when the
// top HUD (with every tile), the layout and the slow-down panel are all ready, in whatever order
// their art arrives; the ink pot and the mini map are not waited for.
class HogHuDUI : public vess::ui::VessUIComponent {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.HOG.ui.hud::HogHuDUI";

    // A HUD for a module of `kind` of the scene flow's current scene (its name, title and total),
    // built at once and put on the HUD layer. `hints` (may be null) must outlive the HUD: it gets the
    // hint panel and builds the hints when the top HUD's art arrives.
    [[nodiscard]] static std::shared_ptr<HogHuDUI>
    make(const std::string& kind, std::function<void()> onReadyCB, controllers::HintController* hints);
    // The same with the module given, for callers that know it better than the scene flow.
    [[nodiscard]] static std::shared_ptr<HogHuDUI> make(SceneTopHudInfo info,
                                                        std::function<void()> onReadyCB);

    // The HUD of the module running now; null between modules.
    [[nodiscard]] static std::shared_ptr<HogHuDUI> current();

    HogHuDUI(ConstructionKey key, SceneTopHudInfo info, std::function<void()> onReadyCB);
    ~HogHuDUI() override;

    [[nodiscard]] const std::shared_ptr<BaseHOGSceneTopHud>& topHogHud() const { return topHogHud_; }
    [[nodiscard]] const std::shared_ptr<HogHudSprite>& hogHudSprite() const { return hogHudSprite_; }
    [[nodiscard]] const std::shared_ptr<ZoomQuadrantMiniMap>& zoomMiniMap() const { return zoomMiniMap_; }
    [[nodiscard]] const std::shared_ptr<HogInkPot>& inkPot() const { return inkPot_; }
    [[nodiscard]] const std::shared_ptr<TooManyClicks>& tooManyClicks() const { return tooManyClicks_; }
    [[nodiscard]] bool topHudReady() const { return topHudReady_; }
    [[nodiscard]] bool layoutReady() const { return _inkPotReady; }
    [[nodiscard]] bool tooManyClicksReady() const { return tooManyClicksReady_; }

    void dispose() override;

private:
    void build();
    void checkReady();

    SceneTopHudInfo info_;
    std::shared_ptr<BaseHOGSceneTopHud> topHogHud_;
    std::shared_ptr<HogHudSprite> hogHudSprite_;
    std::shared_ptr<HogInkPot> inkPot_;
    std::shared_ptr<TooManyClicks> tooManyClicks_;
    std::shared_ptr<ZoomQuadrantMiniMap> zoomMiniMap_;
    bool topHudReady_ = false;
    // Set by the layout's callback; the name is the one the scene flow has always read.
    bool _inkPotReady = false;
    bool tooManyClicksReady_ = false;
    std::function<void()> onReadyCB_;

    static std::weak_ptr<HogHuDUI> current_;
};

} // namespace vess::HOG::ui::hud
