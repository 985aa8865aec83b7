/*
 * Loads a picture and puts it into a bitmap, then scales, places and attaches that bitmap once the
 * picture has arrived. Both public loaders pass a closure to the file-local load, which fetches
 * the asset and either runs the closure with the picture or goes through reportFailure. loadImage
 * sizes by a scale mode through scaleTo, loadImageFromURL by a centred fit through
 * adjustImageSize. The closures own the bitmap until the load ends but hold its parent weakly, and
 * the caller's success callback runs last, on a finished bitmap.
 */
#include "vess/managers/util/LoadImageUtil.h"

#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/net/IOErrorEvent.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/viz/VIZManager.h"

namespace vess::managers::util {

platform::Point LoadImageUtil::scale_;

namespace {

using r51core::assets::AssetsLoaderManager;

std::string failureText(const platform::Event* event) {
    // A null event, or one of another type, fails the cast, and the message then ends with the
    // prefix alone.
    if (const auto* io = dynamic_cast<const platform::net::IOErrorEvent*>(event)) {
        return io->text();
    }
    return {};
}

void reportFailure(const std::string& message, const LoadImageUtil::Error& onError) {
    viz::VIZManager::instance().logError(1, nullptr, message);
    if (onError) {
        onError();
    }
}

// Loads the picture of `url` and hands it to `show`; a load that fails, or brings no picture, goes
// to the failure path with `failurePrefix`.
void load(const std::string& url, const std::string& failurePrefix,
          std::function<void(std::shared_ptr<platform::BitmapData>)> show, LoadImageUtil::Error onError) {
    auto ad = datatypes::VessAssetDescriptorEnum::makeDescriptorForImageLoad(url, true);
    AssetsLoaderManager::instance().getSingleAsset(
        ad,
        [ad, failurePrefix, show, onError](platform::Event*) {
            auto data = AssetsLoaderManager::instance().getContentbyType(ad, "BitmapData").asBitmapData();
            // A load can complete without yielding a picture; sending that to the failure path
            // means the caller still gets onError instead of hearing nothing.
            if (!data) {
                reportFailure(failurePrefix + ": no picture in " + ad->assetID(), onError);
                return;
            }
            show(std::move(data));
        },
        [failurePrefix, onError](platform::Event* event) {
            reportFailure(failurePrefix + failureText(event), onError);
        });
}

} // namespace

std::shared_ptr<platform::Bitmap>
LoadImageUtil::loadImage(const std::string& url, std::shared_ptr<platform::Bitmap> bitmap,
                         const std::shared_ptr<platform::DisplayObjectContainer>& parent, double maxWidth,
                         double maxHeight, Success onSuccess, Error onError, std::uint32_t scaleMode,
                         std::optional<platform::Point> position, bool, double forcedScale, bool,
                         bool allowSmoothing) {
    if (!bitmap) {
        bitmap = std::make_shared<platform::Bitmap>();
    }
    std::weak_ptr<platform::DisplayObjectContainer> holder = parent;
    const bool hasHolder = parent != nullptr;
    load(
        url, "Failed to load image ",
        [bitmap, holder, hasHolder, maxWidth, maxHeight, onSuccess, scaleMode, position, forcedScale,
         allowSmoothing](std::shared_ptr<platform::BitmapData> data) {
            // The picture goes in before any scaling because scaleTo measures the bitmap's own
            // data and returns without effect when there is none.
            bitmap->setBitmapData(std::move(data));
            if (!std::isnan(forcedScale)) {
                bitmap->setScaleX(forcedScale);
                bitmap->setScaleY(forcedScale);
            } else {
                scaleTo(*bitmap, scaleMode, maxWidth, maxHeight);
            }
            if (position) {
                bitmap->setX(position->x);
                bitmap->setY(position->y);
            }
            // A bitmap the holder already contains is not added again, so reloading a picture into
            // it leaves its place among the children alone.
            if (auto p = holder.lock(); hasHolder && p && !p->contains(bitmap.get())) {
                p->addChild(bitmap);
            }
            // autoSmoothing is read when the picture arrives, so a change made while the load is
            // running still counts.
            bitmap->setSmoothing(allowSmoothing && autoSmoothing);
            if (onSuccess) {
                onSuccess(bitmap);
            }
        },
        std::move(onError));
    return bitmap;
}

void LoadImageUtil::loadImageFromURL(const std::shared_ptr<platform::Bitmap>& bitmap, const std::string& url,
                                     const std::shared_ptr<platform::DisplayObjectContainer>& parentSp,
                                     double maxWidth, double maxHeight, double startXPos, double startYPos,
                                     Success callback, bool flip, double defaultScale, Error onError) {
    // Without a bitmap no load is started, and onError runs before this method returns.
    if (!bitmap) {
        reportFailure("Failed to load image: no bitmap for " + url, onError);
        return;
    }
    std::weak_ptr<platform::DisplayObjectContainer> holder = parentSp;
    load(
        url, "Failed to load image",
        [bitmap, holder, maxWidth, maxHeight, startXPos, startYPos, callback, flip,
         defaultScale](std::shared_ptr<platform::BitmapData> data) {
            bitmap->setBitmapData(std::move(data));
            const bool noFit = maxWidth == NO_FIT_LIMIT && maxHeight == NO_FIT_LIMIT;
            // A limit of 0, the default, also turns fitting off: the picture then takes the else
            // branch and is shown at scale 1 at the start position.
            if (maxWidth > 0 && maxHeight > 0 && !noFit && std::isnan(defaultScale)) {
                adjustImageSize(*bitmap, maxWidth, maxHeight);
                // Centring needs the fitted size, so it follows adjustImageSize. A 400 by 200
                // picture fitted into 100 by 100 becomes 100 by 50, which puts x at startXPos and
                // y at startYPos + 25.
                bitmap->setX(startXPos + (maxWidth - bitmap->width()) / 2);
                bitmap->setY(startYPos + (maxHeight - bitmap->height()) / 2);
            } else {
                const double s = std::isnan(defaultScale) ? 1 : defaultScale;
                bitmap->setScaleX(s);
                bitmap->setScaleY(s);
                bitmap->setX(startXPos);
                bitmap->setY(startYPos);
            }
            bitmap->setSmoothing(true);
            // Only a positive scale is negated, so a reused bitmap that is still mirrored after
            // the fit stays mirrored instead of being turned back.
            if (flip && bitmap->scaleX() > 0) {
                bitmap->setScaleX(-bitmap->scaleX());
            }
            // With a left edge of 10 and a width of 80, x becomes 90 and the mirrored picture
            // spans 10 to 90 again.
            if (bitmap->scaleX() < 0) {
                // Mirrored about its left edge: moved right so that it covers the same place.
                bitmap->setX(bitmap->x() + bitmap->width());
            }
            if (auto p = holder.lock()) {
                p->addChild(bitmap);
            }
            if (callback) {
                callback(bitmap);
            }
        },
        std::move(onError));
}

void LoadImageUtil::adjustImageSize(platform::Bitmap& bitmap, double MAX_WIDTH, double MAX_HEIGHT,
                                    bool rescaleFirst) {
    // This comes before the rescale, so without a usable box even rescaleFirst leaves the scale
    // untouched.
    if (MAX_WIDTH <= 0 || MAX_HEIGHT <= 0) {
        return;
    }
    if (rescaleFirst) {
        bitmap.setScaleX(1);
        bitmap.setScaleY(1);
    }
    if (bitmap.width() > MAX_WIDTH) {
        bitmap.setWidth(MAX_WIDTH);
    }
    if (bitmap.height() > MAX_HEIGHT) {
        bitmap.setHeight(MAX_HEIGHT);
    }
    // Each side was limited on its own above, which can distort the picture; taking the smaller
    // factor for both restores the proportions and still fits. For 400 by 200 at scale 1 in a 100
    // by 100 box, the factors are 0.25 and 0.5, so scaleY drops to 0.25.
    if (std::abs(bitmap.scaleX()) > std::abs(bitmap.scaleY())) {
        bitmap.setScaleX(bitmap.scaleY());
    } else {
        bitmap.setScaleY(std::abs(bitmap.scaleX()));
    }
}

void LoadImageUtil::scaleTo(platform::Bitmap& bitmap, std::uint32_t scaleMode, double maxWidth,
                            double maxHeight) {
    const auto& data = bitmap.bitmapData();
    if (!data) {
        return;
    }
    // The factors come from the picture's own pixel size, not from the bitmap's displayed size, so
    // scaling the same bitmap again does not build on its earlier scale.
    r51core::ui::Layout::calculateScale(data->width(), data->height(), maxWidth, maxHeight, scaleMode,
                                        &scale_);
    if (!std::isnan(scale_.x)) {
        bitmap.setScaleX(scale_.x);
    }
    if (!std::isnan(scale_.y)) {
        bitmap.setScaleY(scale_.y);
    }
}

} // namespace vess::managers::util
