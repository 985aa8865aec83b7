#include "r51core/assets/loading/bulkloader/loadingtypes/ImageItem.h"

#include "platform/amf/ByteArray.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/media/PictureLoader.h"

namespace r51core::assets {

ImageItem::ImageItem(platform::net::HttpRequest request, std::string type, std::string uid)
    : LoadingItem(std::move(request), std::move(type), std::move(uid)) {
    specificAvailableProps = {"context"};
}

std::vector<std::string> ImageItem::_parseOptions(const LoadingOptions& options) {
    auto policy = options.find("checkPolicyFile");
    _checkPolicyFile = (policy != options.end() && policy->second.asBool()) ? true : DEFAULT_POLICY_CHECK;
    auto decoding = options.find("imageDecodingPolicy");
    _imageDecodingPolicy = decoding != options.end() ? decoding->second.asString() : DEFAULT_DECODING_POLICY;
    return LoadingItem::_parseOptions(options);
}

void ImageItem::startAttempt() {
    raw_.reset();
    decode_.reset();
    startFetch(platform::net::HttpDataFormat::Binary, [this](std::string&& body) {
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(body.begin(), body.end());
        if (isClipLibrary()) {
            raw_ = std::make_shared<platform::ByteArray>(*bytes);
            _content = AssetContent::bytes(std::make_shared<platform::ByteArray>(*bytes));
            onCompleteHandler();
            return;
        }
        decode_ = platform::media::PictureLoader::decode(
            bytes, [this, bytes](std::shared_ptr<platform::BitmapData> picture, const std::string& error) {
                auto self = shared_from_this();
                decode_.reset();
                if (!picture) {
                    _dispatchErrorEvent("Error #2124: Loaded file is an unknown type. " + error +
                                            " URL: " + url.url,
                                        UNKNOWN_TYPE_ERROR_ID);
                    return;
                }
                raw_ = std::make_shared<platform::ByteArray>(*bytes);
                _content = AssetContent::bitmap(std::make_shared<platform::Bitmap>(picture));
                onCompleteHandler();
            });
    });
}

std::shared_ptr<platform::ByteArray> ImageItem::getData() const {
    return status == STATUS_FINISHED ? raw_ : nullptr;
}

void ImageItem::stop() {
    closeFetch();
    decode_.reset();
    LoadingItem::stop();
}

void ImageItem::destroy() {
    stop();
    source_.reset();
    raw_.reset();
    LoadingItem::destroy();
}

} // namespace r51core::assets
