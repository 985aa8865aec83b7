#include "vess/ui/overlays/StaticSplashOverlay.h"

#include <algorithm>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "vess/ui/overlays/SplashArt.h"

namespace vess::ui::overlays {

StaticSplashOverlay::StaticSplashOverlay(double fullScreenWidth, double fullScreenHeight,
                                         const platform::Rectangle& appRect) {
    const bool twice = SplashArt::useTwice();
    background_ = std::make_shared<platform::Bitmap>(
        SplashArt::picture(SplashArt::Picture::Background, twice), "auto", true);
    logo_ = std::make_shared<platform::Bitmap>(SplashArt::picture(SplashArt::Picture::GameLogo, twice),
                                               "auto", true);
    // The logo keeps its place in the design as the UI root would scale it.
    const double sx = appRect.width > 0 ? fullScreenWidth / appRect.width : 1;
    const double sy = appRect.height > 0 ? fullScreenHeight / appRect.height : 1;
    logo_->setScaleX(sx);
    logo_->setScaleY(sy);
    logo_->setX((fullScreenWidth - logo_->width()) / 2);
    logo_->setY((fullScreenHeight - logo_->height()) / 2);
    // The background covers the screen and may be cut on one side.
    const auto& data = *background_->bitmapData();
    const double cover = std::max(fullScreenWidth / data.width(), fullScreenHeight / data.height());
    background_->setScaleX(cover);
    background_->setScaleY(cover);
    addChild(background_);
    addChild(logo_);
}

} // namespace vess::ui::overlays
