#pragma once

#include <memory>

#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
}

namespace vess::ui::overlays {

// The splash of the first frames: the background and the game logo, put straight on the stage by
// the game root before its initialisation, outside the scaled UI root, so it scales itself to the
// stage in device pixels. It goes for good once the first intro splash is made.
class StaticSplashOverlay : public platform::Sprite {
public:
    // Built and laid out at once. `fullScreen` is the stage's full-screen size in device pixels,
    // `appRect` the root's scroll rectangle (design units).
    StaticSplashOverlay(double fullScreenWidth, double fullScreenHeight, const platform::Rectangle& appRect);

    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& background() const { return background_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& logo() const { return logo_; }

private:
    std::shared_ptr<platform::Bitmap> background_;
    std::shared_ptr<platform::Bitmap> logo_;
};

} // namespace vess::ui::overlays
