#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace platform {
class Stage;
}

namespace platform::gpu {

class Stage;

// Passes pointer input from the display list's stage down to the GPU stage, as the runtime's GPU
// framework hears it: through listeners on the display-list stage itself (target and bubble
// phase), so the display list sees every pointer event first.
//
// - A press goes to the GPU stage only where the display list has no object under the pointer
//   (its own stage is the target); elsewhere the display list takes it.
// - A GPU touch keeps its target until it ends: moves and the release reach it wherever the
//   pointer is, even over a display-list popup.
// - The game's click cancellers (stage listeners of the highest priority that stop pointer events
//   aimed at display-list objects) keep presses on widgets from the GPU layer, as in the runtime;
//   moves and the release of a GPU touch are taken in the capture phase, ahead of them, and are not
//   stopped, so the display list's own capture-phase move listeners still hear a GPU drag.
class InputRouter {
public:
    InputRouter(const std::shared_ptr<platform::Stage>& displayStage, const std::shared_ptr<Stage>& gpuStage);
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;
    ~InputRouter();

    // "button" when either layer shows a hand cursor under the pointer, else "arrow".
    [[nodiscard]] std::string pointerShape() const;
    [[nodiscard]] bool gpuTouchActive() const { return gpuTouch_; }

private:
    void onDown(platform::Event& e);
    void onMove(platform::Event& e);
    void onUp(platform::Event& e);

    std::weak_ptr<platform::Stage> display_;
    std::weak_ptr<Stage> gpu_;
    std::vector<ScopedListener> listeners_;
    bool gpuTouch_ = false;
};

} // namespace platform::gpu
