#pragma once

namespace platform::gpu {

// Anything a Juggler advances each frame (tweens, delayed calls, clips, particle systems).
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

} // namespace platform::gpu
