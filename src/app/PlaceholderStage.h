#pragma once

#include <memory>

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

    explicit PlaceholderStage(platform::Stage& stage);

private:
    void centre();

    platform::Stage& stage_;
    std::shared_ptr<platform::Sprite> emblem_;
};

} // namespace vessapp
