/*
 * Fetches a file as bytes and turns it into either a bitmap or a clip library, chosen by
 * isClipLibrary. Both paths are asynchronous and end the same way: store the raw bytes and the
 * content, then call onCompleteHandler, or report an unknown-type error. A library also leaves
 * behind its class domain, which getDefinitionByName searches. The fetch, the decode and the
 * library loader can each be in progress, so stop has to end all three.
 */
#include "r51core/assets/loading/bulkloader/loadingtypes/ImageItem.h"

#include "platform/amf/ByteArray.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/media/ClipLibrary.h"
#include "platform/media/ClipLibraryLoader.h"
#include "platform/media/PictureLoader.h"
#include "r51core/managers/DeviceConfigManager.h"

namespace r51core::assets {

ImageItem::ImageItem(platform::net::HttpRequest request, std::string type, std::string uid)
    : LoadingItem(std::move(request), std::move(type), std::move(uid)) {
    specificAvailableProps = {"context"};
}

// Defined here because destroying the unique_ptr to ClipLibraryLoader needs the complete type,
// which this file includes.
ImageItem::~ImageItem() = default;

std::vector<std::string> ImageItem::_parseOptions(const LoadingOptions& options) {
    auto policy = options.find("checkPolicyFile");
    // The option can only switch the check on: an explicit false falls back to
    // DEFAULT_POLICY_CHECK, just as a missing key does.
    _checkPolicyFile = (policy != options.end() && policy->second.asBool()) ? true : DEFAULT_POLICY_CHECK;
    auto decoding = options.find("imageDecodingPolicy");
    _imageDecodingPolicy = decoding != options.end() ? decoding->second.asString() : DEFAULT_DECODING_POLICY;
    return LoadingItem::_parseOptions(options);
}

void ImageItem::startAttempt() {
    // A retry or reload starts here too, so results and work left from the previous attempt are
    // dropped first. The library loader is closed but kept, and loadClipLibrary uses it again.
    raw_.reset();
    decode_.reset();
    if (clipLoader_) {
        clipLoader_->close();
    }
    startFetch(platform::net::HttpDataFormat::Binary, [this](std::string&& body) {
        // Copied into shared storage because decoding goes on after this handler returns, and the
        // callbacks need the same bytes for raw_.
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(body.begin(), body.end());
        if (isClipLibrary()) {
            loadClipLibrary(bytes);
            return;
        }
        decode_ = platform::media::PictureLoader::decode(
            bytes, [this, bytes](std::shared_ptr<platform::BitmapData> picture, const std::string& error) {
                // Keeps the item alive to the end of the callback, even if a listener drops the
                // last outside reference during dispatch.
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

void ImageItem::loadClipLibrary(const std::shared_ptr<std::vector<std::uint8_t>>& bytes) {
    if (!clipLoader_) {
        clipLoader_ = std::make_unique<platform::media::ClipLibraryLoader>();
    }
    // On iOS a library's classes are defined in the application's own domain; elsewhere each
    // library keeps a child domain of its own.
    std::shared_ptr<platform::media::ClassDomain> domain;
    if (managers::DeviceConfigManager::instance().deviceIsiOS()) {
        domain = platform::media::ClassDomain::application();
    }
    platform::media::ClipLibraryLoader::Callbacks cb;
    cb.onInit = [this](const std::shared_ptr<platform::media::ClipLibraryRoot>&) {
        auto self = shared_from_this();
        // INIT goes out before _content is set, so its listeners cannot take the clip yet; they
        // have to wait for completion.
        platform::Event init(INIT);
        dispatchEvent(init);
    };
    cb.onComplete = [this, bytes](const std::shared_ptr<platform::media::ClipLibraryRoot>& root) {
        auto self = shared_from_this();
        raw_ = std::make_shared<platform::ByteArray>(*bytes);
        // Kept apart from the content so that classes can be looked up by name later.
        domain_ = root->domain();
        root->gotoAndStop(1);
        _content = AssetContent::clip(root);
        onCompleteHandler();
    };
    cb.onError = [this](const platform::media::ClipLibraryError& e) {
        auto self = shared_from_this();
        _dispatchErrorEvent("Error #2124: Loaded file is an unknown type. " + std::string(e.what()) +
                                " URL: " + url.url,
                            UNKNOWN_TYPE_ERROR_ID);
    };
    clipLoader_->load(bytes, url.url, std::move(cb), std::move(domain));
}

platform::media::ClassDefinitionPtr ImageItem::getDefinitionByName(const std::string& className) const {
    // Gives null for a plain picture and for a library that has not completed, since only the
    // library's completion sets domain_.
    return domain_ ? domain_->getDefinition(className) : nullptr;
}

std::shared_ptr<platform::ByteArray> ImageItem::getData() const {
    // raw_ is filled just before the item completes, so the status check keeps callers from seeing
    // bytes of an unfinished item.
    return status == STATUS_FINISHED ? raw_ : nullptr;
}

void ImageItem::stop() {
    closeFetch();
    decode_.reset();
    if (clipLoader_) {
        clipLoader_->close();
    }
    LoadingItem::stop();
}

void ImageItem::destroy() {
    // Stopping comes first, while the loader still exists to be closed; only then are the bytes,
    // the loader and the domain released.
    stop();
    source_.reset();
    raw_.reset();
    clipLoader_.reset();
    domain_.reset();
    LoadingItem::destroy();
}

} // namespace r51core::assets
