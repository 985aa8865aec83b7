/*
 * Sends tracking lines over HTTP, either directly or through a queue emptied by a timer. log
 * chooses the path by the mode fixed at construction; flushQue drains the queue through sendToBI
 * and then re-arms the one-shot timer, which calls flushQue again. Failures end up in LogProxy and
 * never return to the caller.
 */
#include "tracker/LogManager.h"

#include "platform/net/HttpClient.h"
#include "tracker/util/LogProxy.h"

namespace tracker {

LogManager::LogManager(std::string endpoint, bool flushOnInterval)
    : url(std::move(endpoint)), flushOnInterval_(flushOnInterval) {
    if (flushOnInterval_) {
        resetTimer();
    }
}

LogManager::~LogManager() {
    // The timer's callback holds this object's address, so it must not outlive the object.
    if (myTimer_ != 0) {
        platform::MainLoop::instance().cancel(myTimer_);
    }
}

void LogManager::log(const std::string& logString, bool flush) {
    if (!flushOnInterval_) {
        sendToBI(logString);
        return;
    }
    que_.push_back(logString);
    if (flush) {
        flushQue();
    }
}

void LogManager::flushQue() {
    while (!que_.empty()) {
        // Taking from the back sends A, B, C as C, B, A.
        std::string line = std::move(que_.back());
        que_.pop_back();
        sendToBI(line);
    }
    resetTimer();
}

void LogManager::resetTimer() {
    auto& loop = platform::MainLoop::instance();
    // An early flush replaces the pending timer, so the full interval runs again from here.
    if (myTimer_ != 0) {
        loop.cancel(myTimer_);
    }
    myTimer_ = loop.callAfter(FLUSH_INTERVAL_MS, [this] {
        // The task has already fired; clearing its id keeps resetTimer from cancelling it.
        myTimer_ = 0;
        flushQue();
    });
}

void LogManager::sendToBI(const std::string& line) {
    const std::string address = url + line;
    util::LogProxy::log("LogManager.sendToBI:" + address);
    // The client owns the request until its end; only a failure is reported, and the line is lost.
    platform::net::HttpCallbacks callbacks;
    callbacks.onIOError = [](const platform::net::HttpError& error, const platform::net::HttpResponse&) {
        util::LogProxy::log("Tracker.onAnalysisError," + error.text);
    };
    callbacks.onSecurityError = [](const platform::net::HttpError& error) {
        util::LogProxy::log("Tracker.onAnalysisError," + error.text);
    };
    (void)platform::net::HttpClient::instance().send(platform::net::HttpRequest(address),
                                                     std::move(callbacks));
}

} // namespace tracker
