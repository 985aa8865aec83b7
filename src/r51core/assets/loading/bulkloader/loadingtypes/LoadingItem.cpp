/*
 * Runs the life of one queued file: an attempt starts, its transfer callbacks land in the handler
 * methods, and these update counters and status before they dispatch an event. An I/O failure
 * leads back into load() until maxTries is used up, while security errors and refused content end
 * the item at once. Subclasses supply startAttempt(), and those with a plain body transfer use
 * startFetch() for it. Handlers call shared_from_this(), so an item has to be owned by a
 * shared_ptr before it is loaded.
 */
#include "r51core/assets/loading/bulkloader/loadingtypes/LoadingItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/media/ByteSource.h"
#include "platform/net/HTTPStatusEvent.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/ProgressEvent.h"

namespace r51core::assets {

namespace {

const std::vector<std::string>& generalProps() {
    static const std::vector<std::string> props{"weight",   "maxTries",     "headers", "id",
                                                "priority", "preventCache", "type"};
    return props;
}

double round2(double v) {
    return std::round(v * 100) / 100;
}

// Cuts the fraction off and treats 0 like a missing value: 2.9 gives 2, while 0.4, 0, NaN and
// infinities give the fallback. The clamp comes before the cast because converting a double
// outside the int range is undefined.
int wholeOr(const platform::amf::Value& v, int fallback) {
    double d = v.asNumber(std::nan(""));
    if (!std::isfinite(d)) {
        return fallback;
    }
    int whole = static_cast<int>(std::trunc(std::clamp(d, -2147483648.0, 2147483647.0)));
    return whole == 0 ? fallback : whole;
}

} // namespace

LoadingItem::LoadingItem(platform::net::HttpRequest request, std::string type, std::string uid)
    : _type(std::move(type)), url(std::move(request)), _uid(std::move(uid)), originalUrl(url.url),
      _parsedURL(url.url) {}

// A subclass must have filled specificAvailableProps by now, or its own options are reported as
// wrong names. Unknown names yield messages but do not stop the parsing.
std::vector<std::string> LoadingItem::_parseOptions(const LoadingOptions& options) {
    auto get = [&](const char* name) {
        auto it = options.find(name);
        return it == options.end() ? platform::amf::Value() : it->second;
    };
    preventCache = get("preventCache").asBool(false);
    auto id = get("id");
    _id = id.isNullish() ? std::string() : id.asString();
    _priority = wholeOr(get("priority"), 0);
    auto tries = get("maxTries");
    // Missing, zero or negative maxTries all end as 3; a value of 1 turns retries off.
    int t = tries.isNullish() ? 0 : wholeOr(tries, 0);
    maxTries = t > 0 ? t : 3;
    weight = wholeOr(get("weight"), 1);
    std::vector<std::string> messages;
    for (const auto& [name, value] : options) {
        bool known = std::find(generalProps().begin(), generalProps().end(), name) != generalProps().end() ||
                     std::find(specificAvailableProps.begin(), specificAvailableProps.end(), name) !=
                         specificAvailableProps.end();
        if (!known) {
            messages.push_back(toString() + ": got a wrong property name: " + name +
                               ", with value:" + value.asString());
        }
    }
    propertyParsingErrors = messages;
    return messages;
}

void LoadingItem::load() {
    if (preventCache) {
        auto& loop = platform::MainLoop::instance();
        long long salt =
            static_cast<long long>(std::trunc(platform::Random::instance().next() * 100 * loop.now()));
        // Changes url itself, while originalUrl is left alone: "a.png" with uid "u1" and salt 42
        // becomes "a.png?BulkLoaderNoCache=u1_42".
        url.url += (url.url.find('?') == std::string::npos ? "?" : "&");
        url.url += "BulkLoaderNoCache=" + _uid + "_" + std::to_string(salt);
    }
    _isLoading = true;
    _startTime = platform::MainLoop::instance().now();
    startAttempt();
}

// A finished item keeps its status and flags, so a late stop, for example from a subclass's
// destroy(), does not turn it into a stopped one.
void LoadingItem::stop() {
    if (_isLoaded && status == STATUS_FINISHED) {
        return;
    }
    status = STATUS_STOPPED;
    _isLoading = false;
}

void LoadingItem::destroy() {
    _content = {};
}

void LoadingItem::onStartedHandler() {
    // Keeps the item alive through the dispatch, since a listener may drop the last other
    // reference.
    auto self = shared_from_this();
    _responseTime = platform::MainLoop::instance().now();
    _latency = round2((_responseTime - _startTime) / 1000);
    status = STATUS_STARTED;
    dispatchEvent(platform::Event("open"));
}

void LoadingItem::onProgressHandler(double bytesLoaded, double bytesTotal) {
    auto self = shared_from_this();
    _bytesLoaded = static_cast<int>(bytesLoaded);
    _bytesTotal = static_cast<int>(bytesTotal);
    _bytesRemaining = _bytesTotal - _bytesLoaded;
    _percentLoaded = static_cast<double>(_bytesLoaded) / _bytesTotal;
    _weightPercentLoaded = _percentLoaded * weight;
    dispatchEvent(platform::net::ProgressEvent("progress", bytesLoaded, bytesTotal));
}

void LoadingItem::onCompleteHandler() {
    auto self = shared_from_this();
    _totalTime = platform::MainLoop::instance().now();
    // Without an open event _responseTime is still NaN, and the start time stands in for it.
    _timeToDownload = (_totalTime - (std::isnan(_responseTime) ? _startTime : _responseTime)) / 1000;
    // Avoids a division by zero in the speed below, where 204800 bytes in 2 s give 200 / 2 = 100
    // kb/s.
    if (_timeToDownload == 0) {
        _timeToDownload = 0.1;
    }
    _speed = round2(_bytesTotal / 1024.0 / _timeToDownload);
    status = STATUS_FINISHED;
    _isLoaded = true;
    platform::Event event("complete");
    dispatchEvent(event);
}

// With maxTries at 3 the first two failures start a new attempt and only the third is reported.
// The status is emptied because the new attempt has not opened yet.
void LoadingItem::onErrorHandler(const std::string& text, int errorID) {
    auto self = shared_from_this();
    ++numTries;
    if (numTries < maxTries) {
        status.clear();
        load();
        return;
    }
    _dispatchErrorEvent(text, errorID);
}

void LoadingItem::onSecurityErrorHandler(const std::string& text, int errorID) {
    _dispatchErrorEvent(text, errorID);
}

void LoadingItem::_dispatchErrorEvent(const std::string& text, int errorID) {
    auto self = shared_from_this();
    // Status, text and id are stored first so that listeners can read them during the event.
    status = STATUS_ERROR;
    errorText_ = text;
    errorID_ = errorID;
    dispatchEvent(platform::net::IOErrorEvent("error", text, errorID, true));
}

void LoadingItem::onHttpStatusHandler(int code) {
    auto self = shared_from_this();
    _httpStatus = code;
    dispatchEvent(platform::net::HTTPStatusEvent("httpStatus", code, url.url));
}

void LoadingItem::startFetch(platform::net::HttpDataFormat format,
                             std::function<void(std::string&& body)> onBody) {
    // A retry must not leave the previous attempt's transfer running beside the new one.
    closeFetch();
    source_ = std::make_shared<platform::media::ByteSource>();
    // A copy, so the format and status policy of this transfer do not stick to url.
    platform::net::HttpRequest request = url;
    request.dataFormat = format;
    request.statusPolicy = platform::net::HttpStatusPolicy::FailOutside2xx;
    platform::net::HttpCallbacks cb;
    cb.onOpen = [this]() { onStartedHandler(); };
    cb.onProgress = [this](double loaded, double total) { onProgressHandler(loaded, total); };
    cb.onHttpStatus = [this](const platform::net::HttpResponse& r) { onHttpStatusHandler(r.status); };
    cb.onComplete = [this, onBody = std::move(onBody)](const platform::net::HttpResponse& r) {
        auto self = shared_from_this();
        std::string body = r.body;
        // Still -1 when no progress was reported: the body size then serves as both loaded and
        // total, and the speed is worked out from a real size.
        if (_bytesTotal < 0) {
            onProgressHandler(static_cast<double>(body.size()), static_cast<double>(body.size()));
        }
        onBody(std::move(body));
    };
    cb.onIOError = [this](const platform::net::HttpError& e, const platform::net::HttpResponse&) {
        onErrorHandler(e.text, e.errorID);
    };
    cb.onSecurityError = [this](const platform::net::HttpError& e) {
        onSecurityErrorHandler(e.text, e.errorID);
    };
    source_->load(std::move(request), std::move(cb));
}

void LoadingItem::closeFetch() {
    if (source_) {
        source_->close();
    }
}

std::string LoadingItem::toString() const {
    return "LoadingItem url: " + url.url + ", type:" + _type +
           ", status: " + (status.empty() ? "null" : status);
}

std::string LoadingItem::humanFriendlySize(double bytes) {
    double kb = bytes / 1024;
    if (kb < 1024) {
        return std::to_string(static_cast<long long>(kb)) + " kb";
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3g", kb / 1024);
    std::string text = buf;
    if (text.find('.') == std::string::npos && text.size() < 3) {
        text += text.size() == 1 ? ".00" : ".0";
    }
    return text + " mb";
}

std::string LoadingItem::getStats() const {
    return "Item url: " + url.url + "(s), total time: " + std::to_string(_totalTime) +
           "(s), download time: " + std::to_string(_timeToDownload) +
           "(s), latency:" + std::to_string(_latency) + "(s), speed: " + std::to_string(_speed) +
           " kb/s, size: " + humanFriendlySize(_bytesTotal);
}

} // namespace r51core::assets
