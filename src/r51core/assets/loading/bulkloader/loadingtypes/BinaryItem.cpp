/*
 * Fetches a response as binary data and publishes it as a byte array, with stop and destroy ending
 * the fetch before the base class cleans up.
 */
#include "r51core/assets/loading/bulkloader/loadingtypes/BinaryItem.h"

#include "platform/amf/ByteArray.h"

namespace r51core::assets {

void BinaryItem::startAttempt() {
    startFetch(platform::net::HttpDataFormat::Binary, [this](std::string&& body) {
        auto bytes =
            std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>(body.begin(), body.end()));
        // The content has to be in place before onCompleteHandler reports the item as done.
        _content = AssetContent::bytes(std::move(bytes));
        onCompleteHandler();
    });
}

void BinaryItem::stop() {
    closeFetch();
    LoadingItem::stop();
}

void BinaryItem::destroy() {
    stop();
    source_.reset();
    LoadingItem::destroy();
}

} // namespace r51core::assets
