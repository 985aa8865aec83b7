#pragma once

#include <optional>
#include <string>

#include "r51core/device/INetworkInfo.h"

namespace r51core::device {

// The device's network interfaces through the runtime's interface list; every call asks afresh.
// An interface counts as active when it is up, loopback included, so a machine without internet
// is not taken for one without a network.
class DeviceNetworkInfo : public INetworkInfo {
public:
    [[nodiscard]] bool isActive() const;
    // The first "en0" with addresses and a hardware address, else the first such interface.
    [[nodiscard]] std::optional<std::string> getMacAddress() const override;
    // From the second interface on, the first address of an active one whose version is `ipType`
    // (exactly: the runtime's texts are "IPv4" and "IPv6").
    [[nodiscard]] static std::optional<std::string> getIPAddress(const std::string& ipType = "IPV6");
};

} // namespace r51core::device
