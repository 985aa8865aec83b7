#pragma once

#include <optional>

namespace r51core::utils {

// The game server's current time in seconds (with fraction): the last time the server sent,
// advanced by the local clock since. The data manager provides it; none before the first reply.
class IServerTimeSource {
public:
    virtual ~IServerTimeSource() = default;
    [[nodiscard]] virtual std::optional<double> serverTime() const = 0;
};

} // namespace r51core::utils
