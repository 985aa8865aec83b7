/*
 * Streams a sound: each attempt gets a fresh Sound object whose callbacks feed the base class
 * handlers, and that object is itself the content. Retries come back through startAttempt(), which
 * first closes the sound of the attempt before.
 */
#include "r51core/assets/loading/bulkloader/loadingtypes/SoundItem.h"

#include "platform/media/Sound.h"

namespace r51core::assets {

SoundItem::SoundItem(platform::net::HttpRequest request, std::string type, std::string uid)
    : LoadingItem(std::move(request), std::move(type), std::move(uid)) {
    // Registers the name so that _parseOptions() does not report it as wrong.
    specificAvailableProps = {"context"};
}

void SoundItem::startAttempt() {
    if (loader) {
        loader->close();
    }
    loader = std::make_shared<platform::media::Sound>();
    platform::net::HttpCallbacks cb;
    cb.onOpen = [this]() {
        auto self = shared_from_this();
        // Set before onStartedHandler() so that "open" listeners already find the content.
        _content = AssetContent::sound(loader);
        onStartedHandler();
    };
    cb.onProgress = [this](double loaded, double total) { onProgressHandler(loaded, total); };
    cb.onComplete = [this](const platform::net::HttpResponse&) {
        auto self = shared_from_this();
        // No progress came in: the bytes held by the sound give the size, so the loaded share ends
        // at 1.
        if (_bytesTotal < 0) {
            auto n = static_cast<double>(loader->bytes().size());
            onProgressHandler(n, n);
        }
        _content = AssetContent::sound(loader);
        onCompleteHandler();
    };
    cb.onIOError = [this](const platform::net::HttpError& e, const platform::net::HttpResponse&) {
        onErrorHandler(e.text, e.errorID);
    };
    cb.onSecurityError = [this](const platform::net::HttpError& e) {
        onSecurityErrorHandler(e.text, e.errorID);
    };
    platform::net::HttpRequest request = url;
    request.dataFormat = platform::net::HttpDataFormat::Binary;
    loader->load(std::move(request), std::move(cb));
}

void SoundItem::stop() {
    if (loader) {
        loader->close();
    }
    LoadingItem::stop();
}

void SoundItem::cleanListeners() {}

void SoundItem::destroy() {
    // Closes the sound while loader still points to it.
    stop();
    loader.reset();
    LoadingItem::destroy();
}

} // namespace r51core::assets
