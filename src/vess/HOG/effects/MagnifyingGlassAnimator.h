#pragma once

#include <memory>

#include "platform/display/Point.h"
#include "vess/HOG/effects/HogParticleEffects.h"

namespace platform::gpu {
class DisplayObject;
}

namespace vess::HOG::effects {

// The magnifying glass's ring of sparkles around an object, on top of the object's GPU stage. The
// ring's radius follows the object's size on the stage, capped by the rules; each showing plays the
// sparkle sound.
class MagnifyingGlassAnimator : public HogParticleEffects {
public:
    static constexpr const char* SPARKLE_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_HintSparkle.mp3";

    // Shows the ring around `dob` at `loc` (stage coordinates) for `duration` whole seconds at once;
    // off the stage it waits, unshown, until it is stopped.
    [[nodiscard]] static std::shared_ptr<MagnifyingGlassAnimator>
    start(std::shared_ptr<platform::gpu::DisplayObject> dob, platform::Point loc, double duration);

    // The ring around an object whose larger side on the stage is `largerSide`: an object over 100
    // is circled 75 inside its edge, the cap is the rule's, and the ring is 40 wide at content
    // scale 2, else 10. {minimum, maximum}.
    struct Radii {
        double minRadius;
        double maxRadius;
    };
    [[nodiscard]] static Radii ringRadii(double largerSide, double maxRadius, double contentScale);

    MagnifyingGlassAnimator(ConstructionKey key, std::shared_ptr<platform::gpu::DisplayObject> dob,
                            platform::Point loc);

    void showEffectAt(double x, double y, double time = 0) override;
    void updateSparklesPosition(double x, double y, double time = 0);
    void stopParticleEffect();

    [[nodiscard]] const platform::Point& centre() const { return loc_; }

private:
    std::shared_ptr<platform::gpu::DisplayObject> dob_;
    platform::Point loc_;
};

} // namespace vess::HOG::effects
