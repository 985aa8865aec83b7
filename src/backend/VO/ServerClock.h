#pragma once

#include <functional>
#include <optional>

namespace backend::VO {

// The server's clock as the records see it: activity windows of timed scenes and kingdoms compare
// with the server time, so that every window of the game agrees with the schedule the server keeps.
// The data manager installs its `serverTime`; before it has one, every window reads inactive.
class ServerClock {
public:
    // Seconds, with fraction; nothing before any server time arrived.
    using Provider = std::function<std::optional<double>()>;

    // Replaces the provider and returns the previous one (empty: no server time).
    static Provider setProvider(Provider provider);
    // The server time in seconds, or nothing (no provider, no time yet, or a provider answering NaN).
    [[nodiscard]] static std::optional<double> serverTime();
    // True when a server time exists and start < now < end, both strict.
    [[nodiscard]] static bool isWithin(double startSeconds, double endSeconds);
};

} // namespace backend::VO
