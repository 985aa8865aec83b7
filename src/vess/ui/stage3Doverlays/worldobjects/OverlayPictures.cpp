#include "vess/ui/stage3Doverlays/worldobjects/OverlayPictures.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Texture.h"
#include "r51core/assets/AssetsCatalog.h"
#include "vess/managers/util/LoadImageUtil.h"

namespace vess::ui::stage3Doverlays::worldobjects {

namespace {

constexpr const char* CATALOG = "$CATALOG$/";

// "https://host:port/path" -> "host:port"; empty when there is none.
std::string hostOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) {
        return {};
    }
    const auto start = scheme + 3;
    const auto end = url.find_first_of("/?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool hasParentStep(const std::string& path) {
    std::size_t at = 0;
    while (at <= path.size()) {
        const auto next = path.find('/', at);
        const auto piece = path.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (piece == ".." || piece.find('\\') != std::string::npos) {
            return true;
        }
        if (next == std::string::npos) {
            break;
        }
        at = next + 1;
    }
    return false;
}

} // namespace

bool OverlayPictures::isAllowed(const std::string& url) {
    if (url.rfind(CATALOG, 0) == 0) {
        return !hasParentStep(url.substr(std::string(CATALOG).size()));
    }
    if (!r51core::assets::AssetsCatalog::isWebAddress(url)) {
        return false;
    }
    const auto& cdn = r51core::assets::AssetsCatalog::instance().cdnUrl;
    const std::string host = hostOf(url);
    if (!cdn || host.empty() || host.find('@') != std::string::npos) {
        return false;
    }
    // A sharded catalogue spreads its host over digits: "cdn0.", "cdn1.", ... are one host.
    const std::string allowed = hostOf(*cdn);
    if (host == allowed) {
        return true;
    }
    const auto digit = allowed.find('0');
    return digit != std::string::npos && host.size() == allowed.size() &&
           host.compare(0, digit, allowed, 0, digit) == 0 &&
           host.compare(digit + 1, std::string::npos, allowed, digit + 1, std::string::npos) == 0 &&
           host[digit] >= '0' && host[digit] <= '9';
}

void OverlayPictures::load(const std::string& url, OnImage onImage, std::function<void()> onFailure) {
    if (!isAllowed(url)) {
        if (onFailure) {
            onFailure();
        }
        return;
    }
    auto bitmap = std::make_shared<platform::Bitmap>();
    managers::util::LoadImageUtil::loadImageFromURL(
        bitmap, url, nullptr, managers::util::LoadImageUtil::NO_FIT_LIMIT,
        managers::util::LoadImageUtil::NO_FIT_LIMIT, 0, 0,
        [onImage, onFailure](const std::shared_ptr<platform::Bitmap>& loaded) {
            const auto& data = loaded ? loaded->bitmapData() : nullptr;
            if (!data) {
                if (onFailure) {
                    onFailure();
                }
                return;
            }
            if (onImage) {
                onImage(
                    std::make_shared<platform::gpu::Image>(platform::gpu::Texture::fromBitmapData(*data)));
            }
        },
        false, 1,
        [onFailure] {
            if (onFailure) {
                onFailure();
            }
        });
}

void OverlayPictures::loadInto(const std::string& url, const std::shared_ptr<platform::Sprite>& into,
                               double maxWidth, double maxHeight, std::function<void(double height)> onLoaded,
                               std::function<void()> onFailure) {
    if (!isAllowed(url)) {
        if (onFailure) {
            onFailure();
        }
        return;
    }
    (void)managers::util::LoadImageUtil::loadImage(
        url, nullptr, into, maxWidth, maxHeight,
        [onLoaded = std::move(onLoaded)](const std::shared_ptr<platform::Bitmap>& bitmap) {
            if (onLoaded) {
                onLoaded(bitmap ? bitmap->height() : 0);
            }
        },
        [onFailure = std::move(onFailure)] {
            if (onFailure) {
                onFailure();
            }
        },
        managers::util::LoadImageUtil::SHOW_ALL);
}

} // namespace vess::ui::stage3Doverlays::worldobjects
