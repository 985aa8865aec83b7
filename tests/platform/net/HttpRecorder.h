/*
 * Turns the callbacks of one request into plain data a test can check. The closures from
 * callbacks() append a word to the log per notification and keep the latest payload beside it. The
 * three that end a request also raise endings, so a value above one shows a double ending.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpCallbacks.h"

namespace nettest {

// Records what one request reported: the notifications in order and how it ended.
struct HttpRecorder {
    std::vector<std::string> log; // "open", "status 200", "progress 5/10", "complete", "ioError", ...
    std::vector<std::pair<double, double>> progress;
    std::optional<platform::net::HttpResponse> statusResponse;
    std::optional<platform::net::HttpResponse> completed;
    std::optional<platform::net::HttpError> error;
    std::optional<platform::net::HttpResponse> errorResponse;
    int endings = 0;

    [[nodiscard]] bool ended() const { return endings > 0; }

    // The closures hold this, so the recorder must stay where it is until the request ends; a copy
    // or moved object receives nothing.
    platform::net::HttpCallbacks callbacks() {
        platform::net::HttpCallbacks cb;
        cb.onOpen = [this] { log.emplace_back("open"); };
        cb.onProgress = [this](double loaded, double total) {
            progress.emplace_back(loaded, total);
            log.push_back("progress");
        };
        cb.onHttpStatus = [this](const platform::net::HttpResponse& r) {
            statusResponse = r;
            log.push_back("status " + std::to_string(r.status));
        };
        cb.onComplete = [this](const platform::net::HttpResponse& r) {
            completed = r;
            log.emplace_back("complete");
            ++endings;
        };
        cb.onIOError = [this](const platform::net::HttpError& e, const platform::net::HttpResponse& r) {
            error = e;
            errorResponse = r;
            log.emplace_back("ioError");
            ++endings;
        };
        // No response comes with a security error, so errorResponse is left untouched.
        cb.onSecurityError = [this](const platform::net::HttpError& e) {
            error = e;
            log.emplace_back("securityError");
            ++endings;
        };
        return cb;
    }

    // The log with repeated "progress" entries folded into one, for order checks.
    [[nodiscard]] std::vector<std::string> shape() const {
        std::vector<std::string> out;
        for (const auto& s : log) {
            // Only neighbours fold: open, progress, progress, complete becomes open, progress,
            // complete.
            if (s == "progress" && !out.empty() && out.back() == "progress") {
                continue;
            }
            out.push_back(s);
        }
        return out;
    }
};

} // namespace nettest
