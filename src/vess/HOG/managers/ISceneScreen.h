#pragma once

#include <memory>

namespace r51core::ui {
class Screen;
}

namespace platform::gpu {
class Stage;
}

namespace vess::HOG::helper {
class HogScene;
}

namespace vess::HOG::managers {

// The scene view's screen as the scene flow drives it: the flow puts each module's tree on it and
// takes it off again. The scene view's own screen answers this; `StandInSceneScreen` does where no
// factory for it is handed in.
class ISceneScreen {
public:
    virtual ~ISceneScreen() = default;
    // The screen the view "hog_view" holds.
    [[nodiscard]] virtual std::shared_ptr<r51core::ui::Screen> screen() = 0;
    // Shows `sceneSP` at full opacity; a tree shown before is taken off (with `animate`, after the
    // swap animation) and restored.
    virtual void changeSceneSprite(const std::shared_ptr<helper::HogScene>& sceneSP, bool animate) = 0;
    // Takes the shown tree off the screen; nothing without one.
    virtual void removeSceneSprite() = 0;
    [[nodiscard]] virtual bool isShowing(const helper::HogScene& sceneSP) const = 0;
    virtual void addMaskToScene() = 0;
    virtual void removeMaskFromScene() = 0;
    // The GPU stage the screen draws on, which the flow colours behind its loaders and puts the
    // completion banner on; null for a screen on none.
    [[nodiscard]] virtual platform::gpu::Stage* gpuStage() const = 0;
};

} // namespace vess::HOG::managers
