/*
 * Fetches a body as text and parses it into the content, ending in either a "complete" or an
 * "error" event.
 */
#include "r51core/assets/loading/bulkloader/loadingtypes/XMLItem.h"

#include "platform/codec/Xml.h"

namespace r51core::assets {

void XMLItem::startAttempt() {
    startFetch(platform::net::HttpDataFormat::Text, [this](std::string&& body) {
        try {
            _content = AssetContent::xml(std::make_shared<platform::XmlNode>(platform::Xml::parse(body)));
        } catch (const std::exception& e) {
            _content = {};
            _dispatchErrorEvent(std::string("Error #1090: XML parser failure: element is malformed. ") +
                                    e.what(),
                                PARSE_ERROR_ID);
            // Without this return the item would go on to be marked finished and dispatch
            // "complete" after its error.
            return;
        }
        onCompleteHandler();
    });
}

void XMLItem::stop() {
    closeFetch();
    LoadingItem::stop();
}

void XMLItem::destroy() {
    stop();
    source_.reset();
    LoadingItem::destroy();
}

} // namespace r51core::assets
