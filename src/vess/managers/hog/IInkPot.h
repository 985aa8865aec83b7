#pragma once

namespace platform {
class Sprite;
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
};

} // namespace vess::managers::hog
