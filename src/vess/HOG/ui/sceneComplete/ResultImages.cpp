/*
 * Loads a player's photo from the catalogue or over the network, fits it to a given size, and
 * answers with a plain coloured picture when that fails. loadPhoto() checks the address, picks one
 * of the two ways, and returns a token that owns the running work. The callbacks hold that token
 * weakly, so letting it go silences them. They share its ended flag, which lets the first outcome
 * through and turns later ones away.
 */
#include "vess/HOG/ui/sceneComplete/ResultImages.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/media/PictureLoader.h"
#include "platform/net/HttpClient.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/managers/util/PictureAddress.h"

namespace vess::HOG::ui::sceneComplete {

namespace {

// What a photo load holds while it runs; the token given to the caller.
struct PhotoLoad {
    platform::net::HttpHandle request;
    std::shared_ptr<void> decoding;
    // The pending refusal task, or 0 when none is waiting.
    platform::MainLoop::TaskId refusal = 0;
    // Set just before done is called, so that the caller hears of one outcome at most.
    bool ended = false;
    // Runs when the caller lets go of the token: the request is cancelled, and a refusal still
    // waiting in the loop is withdrawn.
    ~PhotoLoad() {
        request.cancel();
        if (refusal != 0) {
            platform::MainLoop::instance().cancel(refusal);
        }
    }
};

// Scales by the smaller ratio, so the whole picture fits and keeps its proportions: 200 x 100 into
// 50 x 50 takes 0.25 and becomes 50 x 25. Smaller pictures are enlarged. An empty picture or
// target leaves the scale alone, which also avoids a division by zero.
void fit(platform::Bitmap& bitmap, double width, double height) {
    const double w = bitmap.width();
    const double h = bitmap.height();
    if (w <= 0 || h <= 0 || width <= 0 || height <= 0) {
        return;
    }
    const double s = std::min(width / w, height / h);
    bitmap.setScaleX(s);
    bitmap.setScaleY(s);
}

} // namespace

std::shared_ptr<platform::Bitmap> ResultImages::failureImage(double width, double height) {
    // A side is at least 1 and at most MAX_SIDE, so a width of 0.3, which rounds to 0, still gives
    // a bitmap one pixel wide.
    const int w = std::max(1, static_cast<int>(std::lround(width)));
    const int h = std::max(1, static_cast<int>(std::lround(height)));
    return std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(
        std::min(w, platform::BitmapData::MAX_SIDE), std::min(h, platform::BitmapData::MAX_SIDE), true,
        FAILURE_COLOR));
}

bool ResultImages::isAcceptedPhotoAddress(const std::string& url) {
    return !url.empty() && std::none_of(url.begin(), url.end(), [](char c) {
        // Rejects control characters, the space and DEL. Without the cast, bytes from 0x80 up
        // would be negative where char is signed, and would count as control characters.
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
    }) && managers::util::PictureAddress::isAllowed(url);
}

// The caller has to hold the result until done has run. done receives the fitted picture with
// false, or the failure picture with true.
std::shared_ptr<void> ResultImages::loadPhoto(const std::string& url, double width, double height,
                                              Done done) {
    auto load = std::make_shared<PhotoLoad>();
    std::weak_ptr<PhotoLoad> weak = load;
    // The common end for failures, copied into the callbacks below. It locks the load weakly,
    // because a shared pointer inside the request's own callbacks would keep the load alive after
    // the caller dropped it.
    auto fail = [weak, width, height, done](const std::string& why) {
        auto l = weak.lock();
        if (!l || l->ended) {
            return;
        }
        l->ended = true;
        korvex::KorvexHub::log().warn("ResultImages", "photo not shown: %s", why);
        done(failureImage(width, height), true);
    };
    if (!isAcceptedPhotoAddress(url)) {
        // Answered from the loop like every other outcome.
        load->refusal = platform::MainLoop::instance().callAfter(0, [weak, fail, url] {
            if (auto l = weak.lock()) {
                // The task is running now, so its id is cleared before done can make the caller
                // drop the token.
                l->refusal = 0;
            }
            fail("refused address " + url);
        });
        return load;
    }
    if (managers::util::PictureAddress::isCataloguePath(url)) {
        // The catalogue's own pictures come through its loader (and its cache), not as raw bytes.
        auto bitmap = std::make_shared<platform::Bitmap>();
        // Asked for without a fit limit, as fit() does the sizing once the picture is there.
        managers::util::LoadImageUtil::loadImageFromURL(
            bitmap, url, nullptr, managers::util::LoadImageUtil::NO_FIT_LIMIT,
            managers::util::LoadImageUtil::NO_FIT_LIMIT, 0, 0,
            [weak, fail, width, height, done](const std::shared_ptr<platform::Bitmap>& loaded) {
                auto l = weak.lock();
                if (!l || l->ended) {
                    return;
                }
                // An answer without pixel data counts as a failure too.
                if (!loaded || !loaded->bitmapData()) {
                    fail("no picture");
                    return;
                }
                l->ended = true;
                loaded->setSmoothing(true);
                fit(*loaded, width, height);
                done(loaded, false);
            },
            false, 1, [fail] { fail("catalogue picture not loaded"); });
        return load;
    }
    platform::net::HttpRequest request(url);
    request.dataFormat = platform::net::HttpDataFormat::Binary;
    platform::net::HttpCallbacks callbacks;
    callbacks.onProgress = [weak, fail](double loaded, double total) {
        // The announced total is tested as well as the bytes received, so an oversized photo can
        // be stopped before its body has come in.
        if (loaded > static_cast<double>(MAX_PHOTO_BYTES) || total > static_cast<double>(MAX_PHOTO_BYTES)) {
            if (auto l = weak.lock()) {
                l->request.cancel();
            }
            fail("larger than the photo limit");
        }
    };
    callbacks.onComplete = [weak, fail, width, height, done](const platform::net::HttpResponse& response) {
        auto l = weak.lock();
        if (!l || l->ended) {
            return;
        }
        // Tested again on the finished body, so the limit does not depend on progress having been
        // reported.
        if (response.body.size() > MAX_PHOTO_BYTES) {
            fail("larger than the photo limit");
            return;
        }
        // The body is copied into shared storage, because the response is just a reference here
        // and decoding may go on after this callback returns.
        auto bytes =
            std::make_shared<const std::vector<std::uint8_t>>(response.body.begin(), response.body.end());
        l->decoding = platform::media::PictureLoader::decode(
            bytes, [weak, fail, width, height, done](std::shared_ptr<platform::BitmapData> picture,
                                                     const std::string& error) {
                // The token may have been dropped during decoding, so it is locked afresh here
                // instead of being captured from the outer callback.
                auto l2 = weak.lock();
                if (!l2 || l2->ended) {
                    return;
                }
                if (!picture) {
                    fail("no picture: " + error);
                    return;
                }
                l2->ended = true;
                auto bitmap = std::make_shared<platform::Bitmap>(std::move(picture));
                bitmap->setSmoothing(true);
                fit(*bitmap, width, height);
                done(std::move(bitmap), false);
            });
    };
    callbacks.onIOError = [fail](const platform::net::HttpError&, const platform::net::HttpResponse&) {
        fail("download failed");
    };
    callbacks.onSecurityError = [fail](const platform::net::HttpError&) { fail("download refused"); };
    // The handle is stored in the token, which lets both the size check and the token's destructor
    // cancel the request.
    load->request = platform::net::HttpClient::instance().send(std::move(request), std::move(callbacks));
    return load;
}

} // namespace vess::HOG::ui::sceneComplete
