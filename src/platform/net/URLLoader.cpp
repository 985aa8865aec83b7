/*
 * Runs one HTTP request at a time through HttpClient and turns its callbacks into events. load()
 * drops the request under way, clears the previous results and sends the new one, keeping the
 * handle that close() and loading() work on. Callbacks that bring data store it in the loader
 * before they dispatch, so a listener reads current state through the getters.
 */
#include "platform/net/URLLoader.h"

#include "platform/net/HTTPStatusEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/ProgressEvent.h"
#include "platform/net/SecurityErrorEvent.h"

namespace platform::net {

URLLoader::URLLoader(HttpClient* client) : client_(client) {}

URLLoader::~URLLoader() {
    close();
}

void URLLoader::close() {
    handle_.cancel();
    handle_ = {};
}

void URLLoader::load(HttpRequest request) {
    close();
    response_ = {};
    bytesLoaded_ = 0;
    bytesTotal_ = 0;
    lastError_.reset();
    request.dataFormat = dataFormat;

    // The callbacks hold a bare `this`; the weak token tells them whether the loader still exists,
    // so it has to be tested before a member is touched.
    std::weak_ptr<const void> alive = lifeToken();
    HttpCallbacks cb;
    cb.onOpen = [this, alive]() {
        if (!alive.expired()) {
            dispatchEvent(Event(Event::OPEN));
        }
    };
    cb.onHttpStatus = [this, alive](const HttpResponse& r) {
        if (alive.expired()) {
            return;
        }
        response_.status = r.status;
        response_.url = r.url;
        response_.headers = r.headers;
        dispatchEvent(HTTPStatusEvent(HTTPStatusEvent::HTTP_STATUS, r.status, r.url, r.headers));
    };
    cb.onProgress = [this, alive](double loaded, double total) {
        if (alive.expired()) {
            return;
        }
        bytesLoaded_ = loaded;
        bytesTotal_ = total;
        dispatchEvent(ProgressEvent(ProgressEvent::PROGRESS, loaded, total));
    };
    cb.onComplete = [this, alive](const HttpResponse& r) {
        if (alive.expired()) {
            return;
        }
        response_ = r;
        dispatchEvent(Event(Event::COMPLETE));
    };
    cb.onIOError = [this, alive](const HttpError& e, const HttpResponse& r) {
        if (alive.expired()) {
            return;
        }
        response_ = r;
        lastError_ = e;
        dispatchEvent(IOErrorEvent(IOErrorEvent::IO_ERROR, e.text, e.errorID));
    };
    cb.onSecurityError = [this, alive](const HttpError& e) {
        if (alive.expired()) {
            return;
        }
        // No response comes with this error: response_ keeps what onHttpStatus stored, or stays
        // empty as load() left it.
        lastError_ = e;
        dispatchEvent(SecurityErrorEvent(SecurityErrorEvent::SECURITY_ERROR, e.text, e.errorID));
    };
    HttpClient& client = client_ != nullptr ? *client_ : HttpClient::instance();
    handle_ = client.send(std::move(request), std::move(cb));
}

} // namespace platform::net
