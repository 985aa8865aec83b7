#pragma once

#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Trackable.h"
#include "platform/net/HttpError.h"
#include "platform/net/HttpHandle.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform::net {

class HttpClient;

// The runtime's URL loader over HttpClient, for code that listens to events: "open",
// "httpStatus" (HTTPStatusEvent), "progress" (ProgressEvent), then "complete", "ioError"
// (IOErrorEvent) or "securityError" (SecurityErrorEvent). The request's status policy decides
// whether a status outside 2xx ends in "ioError" (the default) or in "complete".
class URLLoader : public EventDispatcher, public Trackable {
public:
    // Null client: HttpClient::instance().
    explicit URLLoader(HttpClient* client = nullptr);
    ~URLLoader() override;
    URLLoader(const URLLoader&) = delete;
    URLLoader& operator=(const URLLoader&) = delete;

    // Starts a load; one still under way is closed first and reports nothing more.
    void load(HttpRequest request);
    // Stops the load under way, without events.
    void close();

    // Text or binary: the body is the same bytes; the flag is the caller's choice, kept here.
    HttpDataFormat dataFormat = HttpDataFormat::Text;

    // The body of the last completed load (also what arrived before a failure).
    [[nodiscard]] const std::string& data() const { return response_.body; }
    [[nodiscard]] const HttpResponse& response() const { return response_; }
    [[nodiscard]] double bytesLoaded() const { return bytesLoaded_; }
    [[nodiscard]] double bytesTotal() const { return bytesTotal_; }
    // The failure of the last load, if it failed.
    [[nodiscard]] const std::optional<HttpError>& lastError() const { return lastError_; }
    [[nodiscard]] bool loading() const { return handle_.active(); }

private:
    HttpClient* client_;
    HttpHandle handle_;
    HttpResponse response_;
    double bytesLoaded_ = 0;
    double bytesTotal_ = 0;
    std::optional<HttpError> lastError_;
};

} // namespace platform::net
