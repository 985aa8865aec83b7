/*
 * Checks a picture's address, then hands it to LoadImageUtil, giving the result either as a GPU
 * image or inside a display-list sprite. Both loaders refuse a disallowed address before any
 * request is made, and report it through the same callback as a failed load. All callbacks are
 * optional and are tested before they are called.
 */
#include "vess/ui/stage3Doverlays/worldobjects/OverlayPictures.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Texture.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/managers/util/PictureAddress.h"

namespace vess::ui::stage3Doverlays::worldobjects {

bool OverlayPictures::isAllowed(const std::string& url) {
    return managers::util::PictureAddress::isAllowed(url);
}

void OverlayPictures::load(const std::string& url, OnImage onImage, std::function<void()> onFailure) {
    // A refusal calls `onFailure` before load returns, so the caller must be ready for it by then.
    if (!isAllowed(url)) {
        if (onFailure) {
            onFailure();
        }
        return;
    }
    auto bitmap = std::make_shared<platform::Bitmap>();
    // No fit limit is set, so the bitmap is not shrunk before it becomes a texture. `onFailure` is
    // copied into two lambdas here, since either of them may have to report.
    managers::util::LoadImageUtil::loadImageFromURL(
        bitmap, url, nullptr, managers::util::LoadImageUtil::NO_FIT_LIMIT,
        managers::util::LoadImageUtil::NO_FIT_LIMIT, 0, 0,
        [onImage, onFailure](const std::shared_ptr<platform::Bitmap>& loaded) {
            const auto& data = loaded ? loaded->bitmapData() : nullptr;
            // A load that answers without pixel data counts as a failure, so `onImage` is never
            // given a null image.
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
                // An answer without a bitmap still counts as loaded here, with a height of 0.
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
