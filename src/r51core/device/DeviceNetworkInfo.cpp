/*
 * Answers network questions from a fresh interface list on each call, so nothing is cached between
 * calls. The two lookups return an empty optional when no interface fits.
 */
#include "r51core/device/DeviceNetworkInfo.h"

#include "platform/net/NetworkInfo.h"

namespace r51core::device {

bool DeviceNetworkInfo::isActive() const {
    return platform::net::NetworkInfo::instance().hasActiveInterface();
}

std::optional<std::string> DeviceNetworkInfo::getMacAddress() const {
    auto interfaces = platform::net::NetworkInfo::instance().findInterfaces();
    for (const auto& i : interfaces) {
        if (i.name == "en0" && !i.addresses.empty() && !i.hardwareAddress.empty()) {
            return i.hardwareAddress;
        }
    }
    // Reached only when no usable "en0" exists; list order then decides, and the active flag is
    // not consulted.
    for (const auto& i : interfaces) {
        if (!i.addresses.empty() && !i.hardwareAddress.empty()) {
            return i.hardwareAddress;
        }
    }
    return std::nullopt;
}

std::optional<std::string> DeviceNetworkInfo::getIPAddress(const std::string& ipType) {
    auto interfaces = platform::net::NetworkInfo::instance().findInterfaces();
    // Index 0 is skipped, so a list of zero or one interface gives no address.
    for (std::size_t n = 1; n < interfaces.size(); ++n) {
        if (!interfaces[n].active) {
            continue;
        }
        for (const auto& a : interfaces[n].addresses) {
            if (a.ipVersion == ipType) {
                return a.address;
            }
        }
    }
    return std::nullopt;
}

} // namespace r51core::device
