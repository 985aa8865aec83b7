#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/gpu/Sprite.h"

namespace vess::ui {

// A button of the GPU layer around one sprite: shrinks while touched and sends a bubbling
// "clicked" when the touch ends, unless the finger went more than MAX_DRAG_DIST beyond the button
// first. Every touch event that reaches it stops there.
class GpuButton : public platform::gpu::Sprite {
public:
    static constexpr const char* CLICKED = "clicked";
    static constexpr double MAX_DRAG_DIST = 50;
    static constexpr double PRESSED_SCALE = 0.9;

    explicit GpuButton(std::shared_ptr<platform::gpu::DisplayObject> sprite);

    [[nodiscard]] bool pressed() const { return pressed_; }

private:
    void onTouch(platform::Event& e);
    void release();

    std::shared_ptr<platform::gpu::DisplayObject> sprite_;
    bool pressed_ = false;
    double savedX_ = 0;
    double savedY_ = 0;
    platform::ScopedListener touch_;
};

} // namespace vess::ui
