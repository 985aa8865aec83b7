#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}
namespace platform::gpu {
class DisplayObject;
class GlowFilter;
class Stage;
class Tween;
} // namespace platform::gpu

namespace vess::HOG::effects {

class HogParticleEffects;

// The flight of a found object: it lifts out of the scene enlarged and glowing in the colour of the
// ink its find drops, over a burst; half a second later it flies to its tile with a trail, shrinking
// until its larger side is 50 points times the content scale, and then leaves the display with its
// scale and alpha as they were. Nothing keeps the animator: it holds itself until its end.
class FoundObjectAnimator : public std::enable_shared_from_this<FoundObjectAnimator> {
public:
    static constexpr double EFFECT_DUR_SECS = 1;
    static constexpr double LIFT_SCALE = 1.4;
    static constexpr double TRAIL_DELAY_SECS = 0.5;
    static constexpr double FLIGHT_SECS = 1;
    static constexpr double FINAL_SIDE = 50;

    // Where a find flies and in what colour, as the gameplay controller knows them at the find.
    struct Destination {
        // The object list's tile that shows the object; none flies to the stage's centre.
        std::shared_ptr<platform::DisplayObject> tile;
        // The material key of the reward the find drops; none glows white.
        std::optional<std::string> inkKey;
    };

    // Starts the animation of the `itemFound`-th find of the module. `contentScale` is the device's
    // content scale factor unless given.
    static std::shared_ptr<FoundObjectAnimator>
    start(const std::shared_ptr<platform::gpu::DisplayObject>& dob, std::int32_t itemFound,
          double contentScale = 0, Destination destination = {});
    virtual ~FoundObjectAnimator();
    FoundObjectAnimator(const FoundObjectAnimator&) = delete;
    FoundObjectAnimator& operator=(const FoundObjectAnimator&) = delete;

    // The burst first, the trail second.
    [[nodiscard]] const std::vector<std::shared_ptr<HogParticleEffects>>& effects() const { return effects_; }
    [[nodiscard]] std::uint32_t inkColour() const { return colour_; }
    [[nodiscard]] bool finished() const { return finished_; }

protected:
    FoundObjectAnimator(std::shared_ptr<platform::gpu::DisplayObject> dob, std::int32_t itemFound,
                        double contentScale, Destination destination);
    // The burst: the ordinary one here.
    [[nodiscard]] virtual std::shared_ptr<HogParticleEffects> getDefaultEffect() const;
    void run();

    template <class T>
    static std::shared_ptr<T> startAs(const std::shared_ptr<platform::gpu::DisplayObject>& dob,
                                      std::int32_t itemFound, double contentScale, Destination destination) {
        std::shared_ptr<T> animator(new T(dob, itemFound, contentScale, std::move(destination)));
        animator->run();
        return animator;
    }

private:
    void startTrail();
    void finish();

    std::shared_ptr<platform::gpu::DisplayObject> dob_;
    std::vector<std::shared_ptr<HogParticleEffects>> effects_;
    std::int32_t itemFound_;
    std::optional<std::string> inkKey_;
    std::weak_ptr<platform::DisplayObject> _tile;
    double scaleX_ = 1, scaleY_ = 1;
    double _alpha = 1;
    bool touchable_ = true;
    double contentScale_;
    std::uint32_t colour_ = 0xFFFFFF;
    std::shared_ptr<platform::gpu::GlowFilter> glow_;
    std::weak_ptr<platform::gpu::DisplayObject> _stage;
    std::shared_ptr<platform::gpu::Tween> flight_;
    // Held from the start to the end: nobody else keeps the animator.
    std::shared_ptr<FoundObjectAnimator> self_;
    bool finished_ = false;
};

// The flight of a special object: the special burst, the ordinary trail.
class FoundSpecialObjectAnimator : public FoundObjectAnimator {
public:
    static std::shared_ptr<FoundSpecialObjectAnimator>
    start(const std::shared_ptr<platform::gpu::DisplayObject>& dob, std::int32_t itemFound,
          double contentScale = 0, Destination destination = {}) {
        return startAs<FoundSpecialObjectAnimator>(dob, itemFound, contentScale, std::move(destination));
    }

protected:
    friend class FoundObjectAnimator;
    using FoundObjectAnimator::FoundObjectAnimator;
    [[nodiscard]] std::shared_ptr<HogParticleEffects> getDefaultEffect() const override;
};

} // namespace vess::HOG::effects
