#pragma once

#include <string>
#include <vector>

#include "platform/core/MainLoop.h"

namespace tracker {

// Sends tracking lines as GETs of the endpoint followed by the line. In queue mode the lines wait
// and go out newest first at each flush: 30 s after the previous one, or at once for a line that
// asks for it. Nothing waits for a request and nothing is retried.
class LogManager {
public:
    static constexpr double FLUSH_INTERVAL_MS = 30000;

    LogManager(std::string url, bool flushOnInterval);
    ~LogManager();
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    // Queue mode: queues the line and, with `flush`, flushes. Direct mode: sends it (flush ignored).
    void log(const std::string& logString, bool flush = false);
    // Sends the queued lines, newest first, and arms the timer again.
    void flushQue();

    [[nodiscard]] bool flushOnInterval() const { return flushOnInterval_; }
    [[nodiscard]] const std::vector<std::string>& que() const { return que_; }

    // The endpoint prefix; it ends in "?", since the line follows it without a separator.
    std::string url;

private:
    void sendToBI(const std::string& line);
    void resetTimer();

    bool flushOnInterval_;
    std::vector<std::string> que_;
    // The one-shot flush timer on the main loop; re-armed by every flush, so it runs for the life of
    // the sender.
    platform::MainLoop::TaskId myTimer_ = 0;
};

} // namespace tracker
