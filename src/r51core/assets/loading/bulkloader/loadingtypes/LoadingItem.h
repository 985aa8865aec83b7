#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/net/HttpRequest.h"
#include "r51core/assets/loading/AssetContent.h"
#include "r51core/assets/utils/SmartURL.h"

namespace platform::media {
class ByteSource;
}

namespace r51core::assets {

using LoadingOptions = std::map<std::string, platform::amf::Value>;

// One file of a loading queue: options, status, retries, byte counts and timings. The item types
// attach the runtime loader of their kind and set the content.
class LoadingItem : public platform::EventDispatcher, public std::enable_shared_from_this<LoadingItem> {
public:
    static constexpr const char* STATUS_STOPPED = "stopped";
    static constexpr const char* STATUS_STARTED = "started";
    static constexpr const char* STATUS_FINISHED = "finished";
    static constexpr const char* STATUS_ERROR = "error";

    LoadingItem(platform::net::HttpRequest request, std::string type, std::string uid);
    ~LoadingItem() override = default;

    virtual std::vector<std::string> _parseOptions(const LoadingOptions& options);
    virtual void load();
    virtual void stop();
    virtual void cleanListeners() {}
    virtual void destroy();

    [[nodiscard]] virtual bool isVideo() const { return false; }
    [[nodiscard]] virtual bool isSound() const { return false; }
    [[nodiscard]] virtual bool isText() const { return false; }
    [[nodiscard]] virtual bool isXML() const { return false; }
    [[nodiscard]] virtual bool isImage() const { return false; }
    [[nodiscard]] virtual bool isClipLibrary() const { return false; }
    [[nodiscard]] virtual bool isLoader() const { return false; }
    [[nodiscard]] virtual bool isStreamable() const { return false; }
    // The raw bytes for the disk cache; null in the base.
    [[nodiscard]] virtual std::shared_ptr<platform::ByteArray> getData() const { return nullptr; }

    [[nodiscard]] std::string toString() const;
    [[nodiscard]] std::string getStats() const;
    [[nodiscard]] static std::string humanFriendlySize(double bytes);

    // --- handlers the item types connect to their runtime loader
    void onStartedHandler();
    void onProgressHandler(double bytesLoaded, double bytesTotal);
    void onCompleteHandler();
    void onErrorHandler(const std::string& text, int errorID);
    void onSecurityErrorHandler(const std::string& text, int errorID);
    void onHttpStatusHandler(int status);
    // A failure raised by the item type itself (a refused content): no retry, no counted try.
    void _dispatchErrorEvent(const std::string& text, int errorID);

    // --- read-only figures
    [[nodiscard]] const AssetContent& content() const { return _content; }
    [[nodiscard]] int bytesTotal() const { return _bytesTotal; }
    [[nodiscard]] int bytesLoaded() const { return _bytesLoaded; }
    [[nodiscard]] int bytesRemaining() const { return _bytesRemaining; }
    [[nodiscard]] double percentLoaded() const { return _percentLoaded; }
    [[nodiscard]] double weightPercentLoaded() const { return _weightPercentLoaded; }
    [[nodiscard]] int priority() const { return _priority; }
    [[nodiscard]] const std::string& type() const { return _type; }
    [[nodiscard]] bool isLoaded() const { return _isLoaded; }
    [[nodiscard]] double latency() const { return _latency; }
    [[nodiscard]] double responseTime() const { return _responseTime; }
    // Whole seconds, the fraction cut off; 0 until the item has completed.
    [[nodiscard]] int timeToDownload() const {
        return std::isfinite(_timeToDownload) ? static_cast<int>(_timeToDownload) : 0;
    }
    [[nodiscard]] double speed() const { return _speed; }
    [[nodiscard]] int httpStatus() const { return _httpStatus; }
    [[nodiscard]] const std::string& id() const { return _id; }
    [[nodiscard]] const std::optional<std::string>& hostName() const { return _parsedURL.host; }
    [[nodiscard]] const SmartURL& parsedURL() const { return _parsedURL; }
    [[nodiscard]] const std::string& errorText() const { return errorText_; }
    [[nodiscard]] int errorID() const { return errorID_; }

    // --- fields the queue reads and writes
    std::string _type;
    platform::net::HttpRequest url;
    std::string _id;
    std::string _uid;
    int _additionIndex = 0;
    int _priority = 0;
    bool _isLoaded = false;
    bool _isLoading = false;
    std::string status; // empty: waiting, or an attempt that has not opened yet
    int maxTries = 3;
    int numTries = 0;
    int weight = 1;
    bool preventCache = false;
    int _bytesTotal = -1;
    int _bytesLoaded = 0;
    int _bytesRemaining = 10000000;
    double _percentLoaded = std::numeric_limits<double>::quiet_NaN();
    double _weightPercentLoaded = std::numeric_limits<double>::quiet_NaN();
    double _addedTime = 0;
    double _startTime = 0;
    double _responseTime = std::numeric_limits<double>::quiet_NaN();
    double _latency = std::numeric_limits<double>::quiet_NaN();
    double _totalTime = 0;
    double _timeToDownload = std::numeric_limits<double>::quiet_NaN();
    double _speed = std::numeric_limits<double>::quiet_NaN();
    AssetContent _content;
    int _httpStatus = -1;
    std::string originalUrl; // the address at creation, one of the keys of the queue's get()
    SmartURL _parsedURL;
    std::vector<std::string> specificAvailableProps;
    std::vector<std::string> propertyParsingErrors;

protected:
    // Starts the runtime loader of this attempt (after the base's bookkeeping).
    virtual void startAttempt() = 0;
    // The common transfer of the byte, text, XML and picture types: a new fetch for this attempt
    // whose open, progress, status and failures go to the handlers above; the body goes to
    // `onBody`, which sets the content and completes (or reports why it cannot).
    void startFetch(platform::net::HttpDataFormat format, std::function<void(std::string&& body)> onBody);
    void closeFetch();
    std::shared_ptr<platform::media::ByteSource> source_;

private:
    std::string errorText_;
    int errorID_ = 0;
};

using LoadingItemPtr = std::shared_ptr<LoadingItem>;

} // namespace r51core::assets
