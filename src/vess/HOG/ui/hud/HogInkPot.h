#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Rectangle.h"
#include "vess/managers/hog/IInkPot.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
namespace gpu {
class Tween;
}
} // namespace platform

namespace vess::HOG::ui::hud {

// The ink pot that slides in from the right edge to take a reward bottle, then slides back out.
// At rest it waits hidden just beyond the right edge of the visible area.
class HogInkPot : public vess::ui::UIComponentSprite, public vess::managers::hog::IInkPot {
public:
    static constexpr double SLIDE_SECONDS = 1;

    explicit HogInkPot(ConstructionKey key);

    [[nodiscard]] platform::Sprite& potSprite() override { return *this; }
    [[nodiscard]] bool isDisposed() const override { return UIComponentSprite::isDisposed(); }
    void moveLeftAnimation(bool showInkDropMoment) override;
    [[nodiscard]] std::shared_ptr<r51core::ui::UIComponent>
    flyOnHudLayer(const std::shared_ptr<platform::Sprite>& sprite) override;
    [[nodiscard]] platform::Point toFlightLayer(platform::Point stagePoint) const override;
    void runFlight(std::shared_ptr<platform::gpu::Tween> tween) override;
    void moveRightAnimation();
    void realignRect(const platform::Rectangle& newRect);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& pot() const { return pot_; }
    [[nodiscard]] double restX() const { return restX_; }
    [[nodiscard]] bool waitingForTutorial() const { return waitingForTutorial_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    // Top-right of `rect`, 30% of its height down, then `push` times its own width further right.
    void align(const platform::Rectangle& rect, double push);
    void removeBottle();
    void slideTo(double x, std::function<void()> done);
    void stopSlide();
    // The tutorial lets go of the drop's moment: the pot slides out and the scene takes taps again.
    void onResumeInkAnimation();

    std::shared_ptr<platform::Sprite> pot_;
    double restX_ = 0;
    bool waitingForTutorial_ = false;
    std::shared_ptr<platform::gpu::Tween> slide_;
    platform::ScopedListener resume_;
};

} // namespace vess::HOG::ui::hud
