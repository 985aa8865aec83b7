/*
 * Folds the flat list of getifaddrs, where an interface appears once per address, into one entry
 * per interface name. systemInterfaces walks the list, entryFor finds or adds the entry, and the
 * address family decides whether a node supplies the hardware address or an IP address.
 * findInterfaces prefers a replacement source when one is set, and hasActiveInterface follows the
 * same choice.
 */
#include "platform/net/NetworkInfo.h"

#include <algorithm>
#include <arpa/inet.h>
#include <bit>
#include <cstdio>
#include <cstring>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace platform::net {

namespace {

// The returned reference points into the list and holds only until the next entry is added.
NetworkInterface& entryFor(std::vector<NetworkInterface>& list, const char* name, unsigned flags) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const NetworkInterface& n) { return n.name == name; });
    if (it == list.end()) {
        NetworkInterface n;
        n.name = name;
        n.displayName = name;
        list.push_back(n);
        // push_back may move the elements, so the iterator is taken anew.
        it = list.end() - 1;
    }
    it->active = it->active || (flags & IFF_UP) != 0;
    return *it;
}

int prefixOf(const sockaddr* mask) {
    if (mask == nullptr) {
        return -1;
    }
    int bits = 0;
    if (mask->sa_family == AF_INET) {
        bits = std::popcount(reinterpret_cast<const sockaddr_in*>(mask)->sin_addr.s_addr);
    } else if (mask->sa_family == AF_INET6) {
        const auto* b = reinterpret_cast<const sockaddr_in6*>(mask)->sin6_addr.s6_addr;
        for (int i = 0; i < 16; ++i) {
            bits += std::popcount(static_cast<unsigned>(b[i]));
        }
    } else {
        return -1;
    }
    return bits;
}

std::string textOf(const sockaddr* addr) {
    // The buffer fits both families and starts zeroed, so an unhandled family gives an empty
    // string.
    char buf[INET6_ADDRSTRLEN] = {};
    if (addr == nullptr) {
        return {};
    }
    if (addr->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(addr)->sin_addr, buf, sizeof buf);
    } else if (addr->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(addr)->sin6_addr, buf, sizeof buf);
    }
    return buf;
}

} // namespace

std::vector<NetworkInterface> NetworkInfo::findInterfaces() const {
    return source_ ? source_() : systemInterfaces();
}

bool NetworkInfo::hasActiveInterface() const {
    auto list = findInterfaces();
    return std::any_of(list.begin(), list.end(), [](const NetworkInterface& n) { return n.active; });
}

std::vector<NetworkInterface> NetworkInfo::systemInterfaces() {
    std::vector<NetworkInterface> list;
    ifaddrs* head = nullptr;
    // On failure the list is empty, and hasActiveInterface then reports false.
    if (getifaddrs(&head) != 0) {
        return list;
    }
    for (ifaddrs* ifa = head; ifa != nullptr; ifa = ifa->ifa_next) {
        if (ifa->ifa_name == nullptr) {
            continue;
        }
        NetworkInterface& entry = entryFor(list, ifa->ifa_name, ifa->ifa_flags);
        // Tested after entryFor, so an interface without an address is still listed.
        if (ifa->ifa_addr == nullptr) {
            continue;
        }
        int family = ifa->ifa_addr->sa_family;
        if (family == AF_PACKET) {
            const auto* ll = reinterpret_cast<const sockaddr_ll*>(ifa->ifa_addr);
            // sll_addr holds 8 bytes, which bounds the length read.
            int len = std::min<int>(ll->sll_halen, 8);
            bool allZero =
                std::all_of(ll->sll_addr, ll->sll_addr + len, [](unsigned char c) { return c == 0; });
            if (len > 0 && !allZero) {
                std::string mac;
                for (int i = 0; i < len; ++i) {
                    // Room for a colon, two digits and the terminator; bytes 0A and 1B give "0A"
                    // and then ":1B".
                    char part[4];
                    std::snprintf(part, sizeof part, i == 0 ? "%02X" : ":%02X", ll->sll_addr[i]);
                    mac += part;
                }
                entry.hardwareAddress = mac;
            }
        } else if (family == AF_INET || family == AF_INET6) {
            InterfaceAddress a;
            a.address = textOf(ifa->ifa_addr);
            a.prefixLength = prefixOf(ifa->ifa_netmask);
            a.ipVersion = family == AF_INET ? "IPv4" : "IPv6";
            // The broadcast field shares its storage with the peer address of point-to-point
            // links; the flag says which one it holds.
            if (family == AF_INET && (ifa->ifa_flags & IFF_BROADCAST) != 0) {
                a.broadcast = textOf(ifa->ifa_broadaddr);
            }
            entry.addresses.push_back(a);
        }
    }
    // The entries hold their own copies of the strings, so the system's list can go.
    freeifaddrs(head);
    return list;
}

} // namespace platform::net
