#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/net/URLLoader.h"
#include "vess/viz/VIZComponent.h"

namespace platform {
class Error;
class UncaughtErrorEvent;
} // namespace platform

namespace vess::viz {

// Posts error reports to the backend's error log as the form field `errorMsg`, its parts joined by
// "@^@": those game code hands to the overlay's logError and those nothing caught. A panel that is
// never shown.
//
// An error thrown every frame would otherwise post sixty reports a second, so reports are limited
// per window of REPORT_WINDOW_MS: a text already sent in the window is counted, not sent, and so is
// everything past MAX_REPORTS_PER_WINDOW; a window that ends with a count leaves one framework-log
// line. The first report of each kind leaves at once. Nothing is queued or retried.
class VIZErrorHandler : public VIZComponent {
public:
    static constexpr const char* DELIMITER = "@^@";
    static constexpr double REPORT_WINDOW_MS = 10000;
    static constexpr int MAX_REPORTS_PER_WINDOW = 10;

    explicit VIZErrorHandler(VIZManager& viz) : VIZComponent(viz, -1) {}
    ~VIZErrorHandler() override;

    // Hooks the main loop's uncaught errors, then initialises the panel.
    void init();
    void logError(int id, const std::string& customMessage, const platform::Error* error);
    void setErrorLoggerURL(const std::string& url) { errorLoggerURL_ = url; }
    [[nodiscard]] const std::optional<std::string>& errorLoggerURL() const { return errorLoggerURL_; }

    [[nodiscard]] static std::string reportText(int id, const std::string& customMessage,
                                                const platform::Error* error);
    [[nodiscard]] static std::string uncaughtBlock(const platform::UncaughtErrorEvent& e);
    [[nodiscard]] int suppressedInWindow() const { return suppressed_; }
    [[nodiscard]] std::size_t inFlight() const { return loaders_.size(); }

private:
    void onUncaughtError(platform::UncaughtErrorEvent& e);
    // False when the rate limit holds the report back (it is counted then).
    bool admit(const std::string& text);
    void send(const std::string& text);
    void finish(platform::net::URLLoader* loader);

    std::optional<std::string> errorLoggerURL_;
    platform::ListenerHandle uncaught_;
    std::map<platform::net::URLLoader*, std::unique_ptr<platform::net::URLLoader>> loaders_;
    std::set<std::string> sentInWindow_;
    int sentCount_ = 0;
    int suppressed_ = 0;
    platform::MainLoop::TaskId windowTask_ = 0;
    // Callbacks queued on the main loop check it, as the loop may outlive the reporter.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vess::viz
