/*
 * Turns errors into text reports and posts them to the configured error log URL. Uncaught errors
 * from the main loop are first formatted as a block, while other errors come in through logError;
 * both then take the same path of trace, URL check, rate limit and POST. Main loop callbacks share
 * the window counters and the map of loaders with these methods, so a loader stays owned here
 * until its outcome has been handled. Call init for uncaught errors to be heard; while no URL is
 * set, reports are traced but not sent.
 */
#include "vess/viz/VIZErrorHandler.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/core/Error.h"
#include "platform/core/UncaughtErrorEvent.h"
#include "platform/display/Capabilities.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/SecurityErrorEvent.h"
#include "platform/net/URLLoader.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/debug/ConsoleConstants.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::viz {

using r51core::debug::ConsoleConstants;

namespace {

// Works byte by byte, so a UTF-8 character of two bytes becomes two escapes, a space becomes %20
// and the delimiter "@^@" becomes %40%5E%40. The bytes are read as unsigned because std::isalnum
// is undefined for negative values and %02X would print a sign-extended number.
std::string formEncode(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Holds the percent sign, two hex digits and the terminating null.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string appVersion(const VIZManager& viz) {
    return viz.appVersion().empty() ? platform::Capabilities::applicationVersionNumber() : viz.appVersion();
}

// Fifteen significant digits keep 1234567 as it is, where the stream's default of six would print
// 1.23457e+06. NaN is handled apart so that its spelling doesn't depend on the stream.
std::string numberText(double v) {
    if (std::isnan(v)) {
        return "NaN";
    }
    std::ostringstream s;
    s.precision(15);
    s << v;
    return s.str();
}

} // namespace

// The hook and the window task both call back into this object, so they go before its members do.
VIZErrorHandler::~VIZErrorHandler() {
    uncaught_.remove();
    if (windowTask_ != 0) {
        platform::MainLoop::instance().cancel(windowTask_);
    }
}

void VIZErrorHandler::init() {
    // The main loop is the application's one source of uncaught errors; the hook stays for the
    // process, like the reporter.
    uncaught_ = platform::MainLoop::instance().uncaughtErrorEvents().addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR,
        [this](platform::Event& e) { onUncaughtError(static_cast<platform::UncaughtErrorEvent&>(e)); });
    initComponent(viz_.appWidth(), 180, "VIZ Error Handler V2.0");
}

// With no error, id 7 and message "x" give "7@^@x@^@Flash error not specified". With an error, its
// id, name, message and stack trace follow instead, an empty stack trace being written as "null".
std::string VIZErrorHandler::reportText(int id, const std::string& customMessage,
                                        const platform::Error* error) {
    std::string t = std::to_string(id) + DELIMITER + customMessage + DELIMITER;
    if (error != nullptr) {
        t += std::to_string(error->errorID()) + DELIMITER + error->name() + DELIMITER + error->message() +
             DELIMITER + (error->stackTrace().empty() ? "null" : error->stackTrace());
    } else {
        t += "Flash error not specified";
    }
    return t;
}

std::string VIZErrorHandler::uncaughtBlock(const platform::UncaughtErrorEvent& e) {
    const std::string eq26(26, '=');
    std::string b = "\n" + eq26 + " UNCAUGHT ERROR START " + eq26 + "\n";
    b +=
        "\n===== ENVIRONMENT: " + r51core::managers::DeviceConfigManager::instance().getCurrentEnvironment() +
        "," + appVersion(VIZManager::instance()) + " =====\n";
    b += "\n>>>Target: " + e.target + "\n>>>Message" + e.message + "\n-------Stack Trace--------\n" +
         (e.stackTrace.empty() ? "null" : e.stackTrace);
    b += "\n===== SERVER ID " + numberText(VIZManager::instance().activeServerId()) + " =====";
    b += "\n" + eq26 + " UNCAUGHT ERROR END " + eq26 + "\n";
    return b;
}

void VIZErrorHandler::onUncaughtError(platform::UncaughtErrorEvent& e) {
    const std::string block = uncaughtBlock(e);
    viz_.logEntry(block, ConsoleConstants::LOG_MESSAGE_ERROR);
    viz_.toggleLog();
    // The whole block travels as the custom message under id 1, with no Error object, so the
    // report ends with the "not specified" text.
    logError(1, block, nullptr);
}

void VIZErrorHandler::logError(int id, const std::string& customMessage, const platform::Error* error) {
    const std::string text = reportText(id, customMessage, error);
    // Traced ahead of the URL check and the rate limit, so reports that are never posted still
    // show up in the trace.
    viz_.Trace({"LOG->" + text});
    if (!errorLoggerURL_ || errorLoggerURL_->empty()) {
        return;
    }
    if (admit(text)) {
        send(text);
    }
}

bool VIZErrorHandler::admit(const std::string& text) {
    // A window opens with the first report after a quiet spell, not on a fixed beat. Its task sets
    // windowTask_ back to 0, which lets the next report open a new one.
    if (windowTask_ == 0) {
        windowTask_ = platform::MainLoop::instance().callAfter(
            REPORT_WINDOW_MS, [this, alive = std::weak_ptr<bool>(alive_)] {
                if (alive.expired()) {
                    return;
                }
                windowTask_ = 0;
                if (suppressed_ > 0) {
                    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "VIZErrorHandler",
                                               std::to_string(suppressed_) + " reports suppressed");
                }
                suppressed_ = 0;
                sentCount_ = 0;
                sentInWindow_.clear();
            });
    }
    // Twelve different texts in one window give ten posts and a suppressed count of 2. A text that
    // is held back is not added to the set.
    if (sentInWindow_.count(text) != 0 || sentCount_ >= MAX_REPORTS_PER_WINDOW) {
        ++suppressed_;
        return false;
    }
    sentInWindow_.insert(text);
    ++sentCount_;
    return true;
}

// Needs errorLoggerURL_ to be set, which logError checks before it gets here.
void VIZErrorHandler::send(const std::string& text) {
    platform::net::HttpRequest request(*errorLoggerURL_, platform::net::HttpMethod::POST);
    request.body = "errorMsg=" + formEncode(text);
    auto loader = std::make_unique<platform::net::URLLoader>();
    // Moving the unique_ptr into the map leaves the loader at the same address, so this pointer
    // stays good for the listeners and as the map key.
    auto* raw = loader.get();
    // Each outcome removes the listeners, which go with the loader.
    (void)raw->addEventListener(platform::Event::COMPLETE, [this, raw](platform::Event&) {
        const std::string reply = raw->data();
        // The backend's answer counts as a success only if it contains the delimiter; a completed
        // request without it is logged as a failure.
        if (reply.find(DELIMITER) != std::string::npos) {
            viz_.logEntry("Error logging sucesses - " + reply);
        } else {
            viz_.logEntry("Error logging failed due to an unknown backend error",
                          ConsoleConstants::LOG_MESSAGE_ERROR);
        }
        finish(raw);
    });
    (void)raw->addEventListener(platform::net::IOErrorEvent::IO_ERROR, [this, raw](platform::Event& e) {
        // Failures go to logEntry and not to logError, so a report that can't be sent doesn't
        // produce another report.
        viz_.logEntry("Error logging failed due to I/O error : " +
                          static_cast<platform::net::IOErrorEvent&>(e).text(),
                      ConsoleConstants::LOG_MESSAGE_ERROR);
        finish(raw);
    });
    (void)raw->addEventListener(
        platform::net::SecurityErrorEvent::SECURITY_ERROR, [this, raw](platform::Event& e) {
            viz_.logEntry("Error logging failed due to security error : " +
                              static_cast<platform::net::SecurityErrorEvent&>(e).text(),
                          ConsoleConstants::LOG_MESSAGE_ERROR);
            finish(raw);
        });
    // The map must own the loader before the load starts, as the local pointer ends with this
    // method.
    loaders_[raw] = std::move(loader);
    raw->load(std::move(request));
}

// Erasing the entry destroys the loader, so the pointer is only a key here. Until that pass runs,
// inFlight still counts the loader.
void VIZErrorHandler::finish(platform::net::URLLoader* loader) {
    // Not inside the loader's own dispatch: it goes on the next pass.
    platform::MainLoop::instance().post([this, alive = std::weak_ptr<bool>(alive_), loader] {
        if (!alive.expired()) {
            loaders_.erase(loader);
        }
    });
}

} // namespace vess::viz
