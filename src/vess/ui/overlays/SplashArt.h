#pragma once

#include <memory>
#include <string>

namespace platform {
class BitmapData;
class MovieClip;
} // namespace platform

namespace vess::ui::overlays {

// The start-up splash's art, read from the application package at once: the splash is up from the
// first frame and never waits for a download. A picture or bar that is missing or does not decode
// is logged and replaced by one drawn here, so the splash still covers the window.
class SplashArt {
public:
    enum class Picture { Background, GameLogo, MakerLogo };

    static constexpr const char* FOLDER = "app:/flash/embed/splash/";
    static constexpr const char* BAR_FILE = "app:/flash/embed/splash/SplashProgressBar.clip";
    static constexpr const char* BAR_SYMBOL = "SplashProgressBar";

    // The 2x picture on a retina screen or at UI scale 2, else the 1x one.
    [[nodiscard]] static bool useTwice();
    [[nodiscard]] static std::string picturePath(Picture picture, bool twice);
    [[nodiscard]] static std::shared_ptr<platform::BitmapData> picture(Picture picture, bool twice);
    // A new bar clip (drawn for UI scale 2) with "gauge", "percentText" and "gameNameText".
    [[nodiscard]] static std::shared_ptr<platform::MovieClip> barClip();
};

} // namespace vess::ui::overlays
