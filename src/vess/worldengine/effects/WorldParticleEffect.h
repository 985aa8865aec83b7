#pragma once

#include "vess/worldengine/effects/PexParticleEffect.h"

namespace platform::gpu {
class DisplayObjectContainer;
}

namespace vess::worldengine::effects {

// A particle effect placed in a map container, its emitter's spread widened to a width and height.
class WorldParticleEffect : public PexParticleEffect {
public:
    using PexParticleEffect::PexParticleEffect;

    // Adds the effect on top of `container` and shows it at (x, y) until hidden or disposed.
    void applyEffect(platform::gpu::DisplayObjectContainer& container, double x, double y);
    // -1 keeps an axis as the description has it; used from the next show on.
    void setBounds(int width, int height);
    [[nodiscard]] int spreadWidth() const { return spreadWidth_; }
    [[nodiscard]] int spreadHeight() const { return spreadHeight_; }

    void showEffectAt(double x, double y, double time = double(FOREVER)) override;
    void dispose() override;

private:
    int spreadWidth_ = -1;
    int spreadHeight_ = -1;
};

} // namespace vess::worldengine::effects
