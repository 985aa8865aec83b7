#pragma once

#include <functional>

#include "platform/net/HttpError.h"
#include "platform/net/HttpResponse.h"

namespace platform::net {

// The notifications of one request, each optional. Exactly one of onComplete, onIOError and
// onSecurityError ends a request that is not cancelled; nothing is called after a cancel. They run
// from main-loop passes, never inside HttpClient::send().
struct HttpCallbacks {
    std::function<void()> onOpen;
    std::function<void(double bytesLoaded, double bytesTotal)> onProgress;
    // Status, final address and headers; the body is not in yet.
    std::function<void(const HttpResponse& response)> onHttpStatus;
    std::function<void(const HttpResponse& response)> onComplete;
    // The response holds what arrived before the failure (status 0 when none).
    std::function<void(const HttpError& error, const HttpResponse& response)> onIOError;
    std::function<void(const HttpError& error)> onSecurityError;
};

} // namespace platform::net
