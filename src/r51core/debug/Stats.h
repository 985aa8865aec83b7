#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace platform {
class BitmapData;
class TextField;
} // namespace platform

namespace r51core::debug {

// The console's fps panel: frame rate, frame time and memory, with a scrolling graph of the three.
// It sets itself up when first put on the stage and samples every 250 ms of the runtime clock.
class Stats : public platform::Sprite {
public:
    static constexpr int WIDTH = 65;
    static constexpr int GRAPH_HEIGHT = 50;
    static constexpr std::uint32_t BACKGROUND = 0x000033;

    Stats();
    ~Stats() override;

    // One frame's work; public so tests drive it without the stage's frames.
    void onFrame();
    void onClick(double localY);

    [[nodiscard]] const std::shared_ptr<platform::TextField>& fpsText() const { return fpsText_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& msText() const { return msText_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& memText() const { return memText_; }
    [[nodiscard]] const std::shared_ptr<platform::BitmapData>& graph() const { return graph_; }

private:
    void setUp();

    bool setUpDone_ = false;
    int frames_ = 0;
    double sampleTime_ = 0;
    double previousFrame_ = 0;
    double memory_ = 0;
    std::shared_ptr<platform::TextField> fpsText_;
    std::shared_ptr<platform::TextField> msText_;
    std::shared_ptr<platform::TextField> memText_;
    std::shared_ptr<platform::BitmapData> graph_;
    platform::ScopedListener added_;
    platform::ScopedListener frame_;
    platform::ScopedListener click_;
    platform::ScopedListener over_;
    platform::ScopedListener out_;
};

} // namespace r51core::debug
