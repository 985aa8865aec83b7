/*
 * Chooses a picture address that may be shown and starts loading it into a tile's holder. Another
 * player's address has to go through `addressOf` first, because the two loading functions take
 * whatever address they are given. Both return the bitmap without waiting for the picture:
 * `centreIn` sizes and places it in a callback, while `fitInto` measures the holder beforehand and
 * hands the box to the loader.
 */
#include "vess/messagecenter/ui/tiles/PortraitLoader.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/managers/util/PictureAddress.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::messagecenter {

namespace {
// A holder 60 wide at scale 0.5 has a box 120 wide in its own coordinates. The absolute value
// keeps a mirrored holder's size positive, and the floor prevents a division by zero.
double unscaled(double size, double scale) {
    return size / std::max(std::abs(scale), 1e-9);
}
} // namespace

std::string PortraitLoader::addressOf(const std::string& url, const std::string& fallback,
                                      const std::string& who) {
    if (url.empty()) {
        return fallback;
    }
    if (!managers::util::PictureAddress::isAllowed(url)) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, who,
                                   "a picture from outside the catalogue is not shown");
        return fallback;
    }
    return url;
}

std::shared_ptr<platform::Bitmap>
PortraitLoader::centreIn(const std::string& address,
                         const std::shared_ptr<platform::DisplayObjectContainer>& holder, double padding) {
    if (!holder || address.empty()) {
        return nullptr;
    }
    // Held weakly so that a pending load does not keep the holder alive; once the holder is gone
    // the callback does nothing.
    std::weak_ptr<platform::DisplayObjectContainer> weak = holder;
    const auto pad = static_cast<std::int32_t>(padding);
    auto bitmap = std::make_shared<platform::Bitmap>();
    managers::util::LoadImageUtil::loadImageFromURL(
        bitmap, address, nullptr, managers::util::LoadImageUtil::NO_FIT_LIMIT,
        managers::util::LoadImageUtil::NO_FIT_LIMIT, 0, 0,
        [weak, pad](const std::shared_ptr<platform::Bitmap>& loaded) {
            if (auto h = weak.lock(); h && loaded) {
                (void)vess::ui::DisplayUtils::centerImage(*h, loaded, pad);
            }
        });
    return bitmap;
}

std::shared_ptr<platform::Bitmap>
PortraitLoader::fitInto(const std::string& address,
                        const std::shared_ptr<platform::DisplayObjectContainer>& holder, double inset) {
    if (!holder || address.empty()) {
        return nullptr;
    }
    // An unscaled width of 120 with an inset of 4 leaves 112. A holder narrower than two insets
    // would give a negative size, so the loader is passed at least 1.
    const double w = unscaled(holder->width(), holder->scaleX()) - 2 * inset;
    const double h = unscaled(holder->height(), holder->scaleY()) - 2 * inset;
    auto bitmap = std::make_shared<platform::Bitmap>();
    managers::util::LoadImageUtil::loadImageFromURL(bitmap, address, holder, std::max(w, 1.0),
                                                    std::max(h, 1.0), inset, inset);
    return bitmap;
}

} // namespace vess::messagecenter
