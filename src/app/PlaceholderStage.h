#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"

namespace platform {
class Stage;
class Sprite;
} // namespace platform

namespace vessapp {

// What the program shows until the game's own start-up exists: a plain backdrop with a simple
// vector emblem in the middle, kept centred when the window resizes. It pretends nothing else.
class PlaceholderStage {
public:
    static constexpr unsigned BACKDROP = 0x1F3B4D;
    static constexpr unsigned RING = 0xE8B04A;
    static constexpr unsigned CORE = 0xF4EBD9;

    // The stage must outlive the placeholder.
    explicit PlaceholderStage(platform::Stage& stage);
    PlaceholderStage(platform::Stage&&) = delete;
    PlaceholderStage(const PlaceholderStage&) = delete;
    PlaceholderStage& operator=(const PlaceholderStage&) = delete;

private:
    void centre();

    platform::Stage& stage_;
    std::shared_ptr<platform::Sprite> emblem_;
    // Its lambda holds `this`: the registration ends with the placeholder.
    platform::ScopedListener onResize_;
};

} // namespace vessapp
