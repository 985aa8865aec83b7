#pragma once

#include <memory>

#include "platform/display/Point.h"

namespace platform {
class Sprite;
namespace gpu {
class Tween;
}
} // namespace platform
namespace r51core::ui {
class UIComponent;
}

namespace vess::managers::hog {

// The scene HUD's ink pot as a loot reward's bottle sees it: the sprite it flies to and lands in,
// and the pot's slide in from the edge. The scene HUD implements it; the gameplay controller hands
// the running module's pot in with each find.
class IInkPot {
public:
    // The name of a bottle that has landed in the pot.
    static constexpr const char* BOTTLE = "bottle";

    virtual ~IInkPot() = default;
    [[nodiscard]] virtual platform::Sprite& potSprite() = 0;
    // A pot disposed with its HUD takes no more bottles.
    [[nodiscard]] virtual bool isDisposed() const = 0;
    // With `showInkDropMoment` the tutorial hears "ink_drop" once the pot is in, and the pot stays
    // until the tutorial lets it go.
    virtual void moveLeftAnimation(bool showInkDropMoment) = 0;

    // The bottle flies on the HUD's layer, which the scene HUD owns: `flyOnHudLayer` puts the flying
    // sprite there and answers the layer's component for it (null once the layer has gone),
    // `toFlightLayer` turns a stage point into that layer's coordinates, and `runFlight` runs the
    // flight's tween on the HUD's clock.
    [[nodiscard]] virtual std::shared_ptr<r51core::ui::UIComponent>
    flyOnHudLayer(const std::shared_ptr<platform::Sprite>& sprite) = 0;
    [[nodiscard]] virtual platform::Point toFlightLayer(platform::Point stagePoint) const = 0;
    virtual void runFlight(std::shared_ptr<platform::gpu::Tween> tween) = 0;
};

} // namespace vess::managers::hog
