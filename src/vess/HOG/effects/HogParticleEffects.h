#pragma once

#include <optional>

#include "vess/worldengine/effects/PexParticleEffect.h"

namespace vess::HOG::effects {

// The particle effect of scenes (the find burst and trail, the hint sparkle): a show remembers its
// duration for later shows without one, and an emitter angle set at any time is applied as soon as
// the system exists.
class HogParticleEffects : public worldengine::effects::PexParticleEffect {
public:
    static constexpr double NO_ANGLE = -1;

    HogParticleEffects(ConstructionKey key, r51core::assets::AssetDescriptorPtr pexAssetDescriptor,
                       r51core::assets::AssetDescriptorPtr pngAssetDescriptor);

    // A `time` of 0 is the remembered duration.
    void showEffectAt(double x, double y, double time = 0) override;
    void updateAngle(double angle);
    // Remembers `time`, joins `container` and shows the effect at (x, y).
    void applyEffect(platform::gpu::DisplayObjectContainer& container, double x, double y, double time);
    // Leaves its parent, then disposes as the base does.
    void dispose() override;

    [[nodiscard]] double angle() const { return angle_; }
    [[nodiscard]] std::optional<double> duration() const { return duration_; }
    [[nodiscard]] const std::string& pexKey() const { return pexKey_; }

private:
    std::optional<double> duration_;
    double angle_ = NO_ANGLE;
    std::string pexKey_;
};

} // namespace vess::HOG::effects
