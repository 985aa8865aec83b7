#pragma once

#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Trackable.h"
#include "platform/net/HttpHandle.h"
#include "platform/net/HttpRequest.h"

namespace platform::net {

class HttpClient;

// The runtime's reachability monitor of an address. A probe is an HTTP request (HEAD unless told
// otherwise) whose final status must be one of the acceptable codes. Probes run when the monitor
// starts, every pollInterval ms when that is above 0, and whenever the list of network interfaces
// changes (looked at every NETWORK_CHECK_MS). A StatusEvent "status" ("Service.available" or
// "Service.unavailable") follows the first probe and every change of availability.
class URLMonitor : public EventDispatcher, public Trackable {
public:
    static constexpr const char* AVAILABLE = "Service.available";
    static constexpr const char* UNAVAILABLE = "Service.unavailable";
    static constexpr double NETWORK_CHECK_MS = 2000;
    static constexpr double PROBE_TIMEOUT_MS = 15000;

    // Null client: HttpClient::instance().
    explicit URLMonitor(std::string url, HttpClient* client = nullptr);
    ~URLMonitor() override;
    URLMonitor(const URLMonitor&) = delete;
    URLMonitor& operator=(const URLMonitor&) = delete;

    void start();
    void stop();
    [[nodiscard]] bool running() const { return running_; }

    // False until a probe succeeded.
    [[nodiscard]] bool available() const { return available_; }
    // Main-loop time of the last probe result, NaN before the first.
    [[nodiscard]] double lastStatusUpdate() const { return lastUpdate_; }

    void setPollInterval(double ms);
    [[nodiscard]] double pollInterval() const { return pollInterval_; }
    void setMethod(HttpMethod method) { method_ = method; }
    [[nodiscard]] std::vector<int>& acceptableStatusCodes() { return acceptable_; }
    [[nodiscard]] const std::string& url() const { return url_; }

    // Probes now, unless a probe is already under way.
    void checkStatus();

private:
    void onProbe(bool ok);
    void schedulePoll();
    void scheduleNetworkCheck();
    [[nodiscard]] static std::string interfaceSignature();

    std::string url_;
    HttpClient* client_;
    HttpMethod method_ = HttpMethod::HEAD;
    std::vector<int> acceptable_{200, 202, 204, 205, 206};
    double pollInterval_ = 0;
    bool running_ = false;
    bool available_ = false;
    bool reported_ = false;
    double lastUpdate_;
    HttpHandle probe_;
    MainLoop::TaskId pollTimer_ = 0;
    MainLoop::TaskId networkTimer_ = 0;
    std::string interfaces_;
};

} // namespace platform::net
