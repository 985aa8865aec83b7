/*
 * Supplies the splash's pictures and its progress bar from the application package, synchronously.
 * Each request first tries the packaged file; on failure it logs the reason and builds a
 * substitute of matching size, so the splash's layout works the same way with either. One table
 * holds the file name, 1x size and fill colour for each picture and serves both the path and the
 * substitute.
 */
#include "vess/ui/overlays/SplashArt.h"

#include <exception>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/media/PictureLoader.h"
#include "platform/storage/FileStore.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/ui/utils/PackagedClips.h"

namespace vess::ui::overlays {

namespace {

void logError(const std::string& message) {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "SplashArt", message, "");
}

struct Stand {
    const char* file;
    int width; // of the 1x picture
    int height;
    std::uint32_t fill; // what stands in for it
};

Stand standFor(SplashArt::Picture picture) {
    switch (picture) {
    case SplashArt::Picture::Background:
        return {"background.png", 480, 320, 0xFF203060};
    case SplashArt::Picture::GameLogo:
        return {"gameLogo.png", 240, 120, 0xFFD0A040};
    // Breaks out to the final return, so that every path through the function returns a value.
    case SplashArt::Picture::MakerLogo:
        break;
    }
    return {"makerLogo.png", 160, 80, 0xFFC0C0C0};
}

// The bar drawn here when the packaged one cannot be read: a track, the gauge on it and the two
// text boxes, in the packaged bar's size.
std::shared_ptr<platform::MovieClip> drawnBar() {
    auto clip = std::make_shared<platform::MovieClip>(std::vector<platform::MovieClip::Frame>(1));
    // Draws from the shape's own origin and then moves the shape, so scaling the gauge
    // horizontally keeps its left edge in place.
    auto box = [&](const char* name, double x, double y, double w, double h, std::uint32_t rgb) {
        auto shape = std::make_shared<platform::Shape>();
        shape->setName(name);
        shape->graphics()->beginFill(rgb);
        shape->graphics()->drawRect(0, 0, w, h);
        shape->graphics()->endFill();
        shape->setX(x);
        shape->setY(y);
        clip->addChild(shape);
    };
    box("track", 20, 48, 600, 28, 0x2A1E14);
    // Inset by 4 on each side of the track: x 24 to 616 inside 20 to 620, y 52 to 72 inside 48 to
    // 76.
    box("gauge", 24, 52, 592, 20, 0xE0B040);
    // Each field spans the full 640 width and centres its text. The names must stay as they are,
    // since the splash looks its children up by name.
    auto field = [&](const char* name, double y, double h, double size) {
        auto tf = std::make_shared<platform::TextField>();
        tf->setName(name);
        tf->setDefaultTextFormat(platform::TextFormat(std::nullopt, size, 0xFFFFFF, {}, {}, {}, "center"));
        tf->setY(y);
        tf->setWidth(640);
        tf->setHeight(h);
        clip->addChild(tf);
    };
    field("gameNameText", 0, 44, 30);
    field("percentText", 80, 36, 24);
    return clip;
}

} // namespace

bool SplashArt::useTwice() {
    auto& device = r51core::managers::DeviceConfigManager::instance();
    // Without a retina screen only a scale of exactly 2 selects the 2x pictures; 1.5 stays with
    // 1x.
    return device.getIsRunningInRetina() || device.getUIScaleFactor() == 2;
}

std::string SplashArt::picturePath(Picture picture, bool twice) {
    // For the game logo at 2x this gives "app:/flash/embed/splash/2x/gameLogo.png".
    return std::string(FOLDER) + (twice ? "2x/" : "1x/") + standFor(picture).file;
}

std::shared_ptr<platform::BitmapData> SplashArt::picture(Picture picture, bool twice) {
    const std::string path = picturePath(picture, twice);
    std::string why;
    try {
        // A read that throws and a decode that returns null both leave their reason in why and go
        // on to the plain picture, so callers need no null check.
        const auto bytes = platform::FileStore::instance().readBytes(path);
        if (auto decoded = platform::media::PictureLoader::decodeNow(bytes, why)) {
            return decoded;
        }
    } catch (const std::exception& e) {
        why = e.what();
    }
    logError("splash picture " + path + " is missing or does not decode (" + why +
             "); a plain one stands in");
    const Stand stand = standFor(picture);
    const int k = twice ? 2 : 1;
    // A 2x background substitute is 960x640, twice the table's 480x320.
    return std::make_shared<platform::BitmapData>(stand.width * k, stand.height * k, false, stand.fill);
}

std::shared_ptr<platform::MovieClip> SplashArt::barClip() {
    std::string why;
    if (auto clip = PackagedClips::make(BAR_FILE, BAR_SYMBOL, why)) {
        return clip;
    }
    logError(std::string("splash bar ") + BAR_FILE + " cannot be read (" + why + "); a drawn one stands in");
    return drawnBar();
}

} // namespace vess::ui::overlays
