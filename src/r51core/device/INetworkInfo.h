/*
 * Lets callers ask for a hardware address that may be absent.
 */
#pragma once

#include <optional>
#include <string>

namespace r51core::device {

class INetworkInfo {
public:
    virtual ~INetworkInfo() = default;
    [[nodiscard]] virtual std::optional<std::string> getMacAddress() const = 0;
};

} // namespace r51core::device
