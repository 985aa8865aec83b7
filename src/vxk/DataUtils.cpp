/*
 * Rebuilds SDK objects from tagged JSON and turns downloaded photo bytes into a bitmap that is
 * shown, stored and reported. The two jobs share no state. A photo passes a status check, a byte
 * limit and a size check on its header before PictureLoader gets it; the rest happens in the
 * decode's callback. There the picture is checked again, flattened, put into the destination,
 * stored on the user and at last given to the game.
 */
#include "vxk/DataUtils.h"

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PictureHeader.h"
#include "platform/media/PictureLoader.h"
#include "vxk/VXKAggregateStatus.h"
#include "vxk/VXKArray.h"
#include "vxk/VXKDictionary.h"
#include "vxk/VXKRequest.h"
#include "vxk/VXKResult.h"
#include "vxk/VXKUser.h"
#include "vxk/VXKUserAccountInfo.h"

namespace vxk {

using platform::amf::Value;

namespace {
// Reuses the target when it really is a T, so the caller's own object is filled in place. A null
// target or one of another type fails the cast and gives a new T.
template <class T>
std::shared_ptr<VXKSerializable> fillOrNew(const std::shared_ptr<VXKSerializable>& target) {
    if (auto t = std::dynamic_pointer_cast<T>(target)) {
        return t;
    }
    return std::make_shared<T>();
}
} // namespace

// Plain values are sorted out first, so the tag is read from objects only. An object with a
// missing, empty or unknown tag comes back as the raw Value, which callers must be ready for.
// VXKUser and VXKDictionary are made new even when a target is given.
VXKValue DataUtils::initializeFromObject(const Value& source, std::shared_ptr<VXKSerializable> target) {
    if (source.isString()) {
        return source.stringRef();
    }
    if (source.isNumber()) {
        return source.asNumber();
    }
    if (source.isNullish() || source.isBoolean()) {
        throw platform::Error(
            "TypeError: Error #1009: Cannot access a property or method of a null object reference.", 1009,
            "TypeError");
    }
    if (!source.isObject()) {
        return source;
    }
    Value tag = source.get(VXKSerializable::JSON_TYPE_KEY);
    if (!tag.isString() || tag.stringRef().empty()) {
        return source;
    }
    // `t` refers into `tag`, so `tag` must stay a named local for as long as the comparisons run.
    const std::string& t = tag.stringRef();
    std::shared_ptr<VXKSerializable> made;
    if (t == "VXKUser") {
        made = std::make_shared<VXKUser>();
    } else if (t == "VXKDictionary") {
        made = std::make_shared<VXKDictionary>();
    } else if (t == "VXKResult") {
        made = fillOrNew<VXKResult>(target);
    } else if (t == "VXKRequest") {
        made = fillOrNew<VXKRequest>(target);
    } else if (t == "VXKAggregateStatus") {
        made = fillOrNew<VXKAggregateStatus>(target);
    } else if (t == "VXKArray") {
        made = fillOrNew<VXKArray>(target);
    } else if (t == "VXKUserAccountInfo") {
        made = fillOrNew<VXKUserAccountInfo>(target);
    } else {
        return source;
    }
    // A failed read still gives the object, empty or partly filled.
    (void)made->fromJSON(source);
    return made;
}

// For a 100 x 50 box and a 200 x 200 picture the ratios are 0.5 and 0.25. The result 0.5 shows the
// picture at 100 x 100, which fills the width and runs past the height.
double DataUtils::coverScale(double boxWidth, double boxHeight, double pictureWidth, double pictureHeight) {
    double ratioW = boxWidth / pictureWidth;
    double ratioH = boxHeight / pictureHeight;
    return ratioH < ratioW ? ratioW : ratioH;
}

void DataUtils::convertByteArraytoBitmap(const VXKStatus& status,
                                         std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                         std::shared_ptr<VXKPhotoRequest> request) {
    // An empty request stands in for a missing one, so the code below and the decode callback can
    // use it without a null check.
    if (!request) {
        request = std::make_shared<VXKPhotoRequest>();
    }
    // A failed fetch is reported within this call, with its own status and no picture, while a
    // success reaches the game from the decode callback.
    if (status.value() != VXKStatus::SUCCESS) {
        if (request->gameCallback) {
            request->gameCallback(status, nullptr);
        }
        return;
    }
    if (!bytes) {
        bytes = std::make_shared<const std::vector<std::uint8_t>>();
    }
    std::string why;
    // The limit itself is still accepted: 8388608 bytes pass, one more is refused.
    if (bytes->size() > MAX_PHOTO_BYTES) {
        platform::trace("loading userPhoto error: the picture is larger than " +
                        std::to_string(MAX_PHOTO_BYTES) + " bytes");
        return;
    }
    // Reading the header gives the size without decoding the pixels. If it can't be read, the
    // bytes still go to the decoder and the size is checked on the decoded picture instead.
    auto header = platform::PictureHeader::read(bytes->data(), bytes->size(), why);
    if (header && (header->width > MAX_PHOTO_SIDE || header->height > MAX_PHOTO_SIDE)) {
        platform::trace("loading userPhoto error: the picture is larger than 4096 x 4096");
        return;
    }
    // The pending decode keeps itself and the request alive until it has run.
    auto token = std::make_shared<std::shared_ptr<void>>();
    *token = platform::media::PictureLoader::decode(
        bytes,
        [token, status, request](std::shared_ptr<platform::BitmapData> picture, const std::string& error) {
            // Emptying the token first means that each return below lets go of the decode's handle
            // when `keep` leaves scope.
            auto keep = std::move(*token);
            if (!picture) {
                platform::trace("loading userPhoto error: " + error);
                return;
            }
            if (picture->width() > MAX_PHOTO_SIDE || picture->height() > MAX_PHOTO_SIDE) {
                platform::trace("loading userPhoto error: the picture is larger than 4096 x 4096");
                return;
            }
            // Transparent parts come out white: the picture is blended over opaque white.
            auto data =
                std::make_shared<platform::BitmapData>(picture->width(), picture->height(), true, 0xFFFFFFFF);
            data->copyPixels(*picture, picture->rect(), platform::Point{0, 0}, true);
            auto shown = std::make_shared<platform::Bitmap>(data);
            // The user gets a separate copy, since `data` is shared by the display and the game,
            // and a change made there must not reach the stored thumbnail.
            auto kept = data->clone();
            if (auto& dest = request->imageDestination) {
                double w = request->imageWidth.value_or(0);
                double h = request->imageHeight.value_or(0);
                // The requested size counts only when both sides are positive. With a width of 100
                // and no height, both sides are taken from the destination.
                if (!(w > 0 && h > 0)) {
                    w = dest->width();
                    h = dest->height();
                }
                double scale = coverScale(w, h, data->width(), data->height());
                shown->setScaleX(scale);
                shown->setScaleY(scale);
                if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(dest)) {
                    container->addChild(shown);
                } else if (auto view = std::dynamic_pointer_cast<platform::Bitmap>(dest)) {
                    view->setBitmapData(data);
                } else {
                    platform::trace("loading userPhoto error: the destination shows no picture");
                }
            }
            if (request->user && request->socialNetwork) {
                request->user->setPhotoThumbnailBitmapData(*request->socialNetwork, kept);
            }
            // Called last, so the destination and the user's thumbnail are already up to date when
            // the game's code runs.
            if (request->gameCallback) {
                request->gameCallback(status, data);
            }
        });
}

} // namespace vxk
