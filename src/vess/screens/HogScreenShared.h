#pragma once

#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/screens/base/Stage3DScreen.h"

namespace platform {
class Timer;
}
namespace platform::gpu {
class Juggler;
}
namespace vess::HOG::helper {
class HogScene;
}

namespace vess::screens {

// The scene screen: shows the current module's scene on the GPU root and, between the modules of
// a chained scene, hands over to the next one with a zoom and a cross-fade. The scene manager makes
// one for the whole run (`HOG_SCREEN`); tests and the gallery set `setParentDOC` themselves.
// Its tweens (linear) run on the GPU stage's juggler; `dispose` stops them and the two timers
// that end a transition.
class HogScreenShared : public Stage3DScreen {
public:
    static constexpr double TWEEN_SCALE_VALUE = 1.3;
    // The screen record's type text.
    static constexpr const char* HOG_SCREEN_TYPE = "hog_screen";

    // The record `HOG_SCREEN`: type "hog_screen", not native, disposed on transition.
    HogScreenShared();
    explicit HogScreenShared(ui::ScreenData type);
    ~HogScreenShared() override;

    // Shows `sceneSP` as the current scene; with `animate` the shown one hands over to it through
    // the module transition (about 4 s), without it the shown one is taken off and restored.
    void changeSceneSprite(const std::shared_ptr<HOG::helper::HogScene>& sceneSP, bool animate = false);
    // Takes a scene off the display and puts its pieces back for a replay.
    void removeSpriteParent(const std::shared_ptr<HOG::helper::HogScene>& spr);
    void transitionAnimatePart2(const std::shared_ptr<HOG::helper::HogScene>& spr1,
                                const std::shared_ptr<HOG::helper::HogScene>& spr2);
    void addMaskToScene() {}
    void removeMaskFromScene() {}
    void handleResize(platform::Event*) {}

    [[nodiscard]] const std::shared_ptr<HOG::helper::HogScene>& currSceneSP() const { return _currSceneSP; }

    void preSwitchFrom(SwitchCallback callback) override;
    void dispose() override;

private:
    void transitionAnimatePart3(const std::shared_ptr<HOG::helper::HogScene>& spr2, double x, double y,
                                double scale);
    [[nodiscard]] platform::gpu::Juggler* juggler() const;
    void stopTransition();
    void startTimer(void (*action)());

    std::shared_ptr<HOG::helper::HogScene> _currSceneSP;
    // The scenes a transition tweens, so that dispose can stop them.
    std::vector<std::weak_ptr<HOG::helper::HogScene>> tweened_;
    std::weak_ptr<platform::gpu::DisplayObject> tweenStage_;
    std::vector<std::shared_ptr<platform::Timer>> timers_;
    std::vector<platform::ScopedListener> timerListeners_;
};

} // namespace vess::screens
