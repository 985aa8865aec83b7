/*
 * Fetches a body as text through the base class transfer and stores it as the content before
 * onCompleteHandler() tells the listeners.
 */
#include "r51core/assets/loading/bulkloader/loadingtypes/URLItem.h"

namespace r51core::assets {

void URLItem::startAttempt() {
    startFetch(platform::net::HttpDataFormat::Text, [this](std::string&& body) {
        _content = AssetContent::text(std::make_shared<std::string>(std::move(body)));
        onCompleteHandler();
    });
}

void URLItem::stop() {
    closeFetch();
    LoadingItem::stop();
}

void URLItem::destroy() {
    stop();
    source_.reset();
    LoadingItem::destroy();
}

} // namespace r51core::assets
