#pragma once

#include <string>
#include <vector>

namespace platform::net {

// One address of an interface, as the runtime describes it.
struct InterfaceAddress {
    std::string address;   // "192.168.1.20", "fe80::1"
    std::string broadcast; // IPv4 broadcast address, or empty
    int prefixLength = -1; // bits of the netmask, -1 when unknown
    std::string ipVersion; // "IPv4" or "IPv6"
};

// One network interface of the device. `active` means the interface is up (the loopback interface
// included). `hardwareAddress` is the MAC as "AA:BB:CC:DD:EE:FF", empty when the interface has
// none (an all-zero address, as the loopback's, counts as none).
struct NetworkInterface {
    std::string name;
    std::string displayName; // the system has no separate display names: the name
    bool active = false;
    std::string hardwareAddress;
    std::vector<InterfaceAddress> addresses;
};

} // namespace platform::net
