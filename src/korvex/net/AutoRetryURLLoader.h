#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "korvex/injection/Injectable.h"
#include "korvex/logging/FormattedLogger.h"
#include "korvex/net/AutoRetryURLLoaderOptions.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/net/URLLoader.h"

namespace korvex::net {

// A one-shot HTTP request with automatic retries: an I/O or security failure waits a randomised,
// exponentially growing delay and sends a freshly built request again, up to maxAttempts. An HTTP
// error status completes the load (it is recorded, never retried). One load per object.
class AutoRetryURLLoader : public platform::EventDispatcher,
                           public platform::Trackable,
                           public injection::Injectable {
public:
    static constexpr const char* RETRYING = "RETRYING";
    static constexpr const char* SCHEDULING_RETRY = "SCHEDULING_RETRY";

    explicit AutoRetryURLLoader(std::shared_ptr<AutoRetryURLLoaderOptions> options);
    ~AutoRetryURLLoader() override;

    void load();
    void cancel();

    std::shared_ptr<logging::FormattedLogger> log; // [Inject]
    std::shared_ptr<AutoRetryURLLoaderOptions> options;
    std::string data;
    std::optional<std::string> error;
    std::optional<int> responseStatus;
    std::optional<std::string> responseURL;
    std::optional<double> progressBytesLoaded;
    std::optional<double> progressBytesTotal;
    std::uint32_t attempt = 0;
    bool canceled = false;
    bool completed = false;
    std::string logSource = "AutoRetryURLLoader";
    platform::MainLoop::TaskId pendingRetryToken = 0;

    [[nodiscard]] static const injection::TypeDescription& describeStatic();
    [[nodiscard]] const injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

private:
    void startAttempt();
    void onFailure(platform::Event& event, const std::string& errorText);
    void dispatchIfHeard(platform::Event& event);
    [[nodiscard]] std::string method() const;
    [[nodiscard]] std::string url() const;

    std::unique_ptr<platform::net::URLLoader> loader_;
    std::optional<platform::net::HttpRequest> request_;
    std::vector<platform::ScopedListener> listeners_;
};

} // namespace korvex::net
