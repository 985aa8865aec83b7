#pragma once

#include <functional>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/net/NetworkInterface.h"

namespace platform::net {

// The device's network interfaces, read afresh on every call (getifaddrs), in the order the system
// lists them. Tests put a source of their own in place of the system's.
class NetworkInfo : public platform::Singleton<NetworkInfo, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    using Source = std::function<std::vector<NetworkInterface>()>;

    [[nodiscard]] std::vector<NetworkInterface> findInterfaces() const;
    // True when at least one interface is active.
    [[nodiscard]] bool hasActiveInterface() const;

    // Replaces the system as the source (an empty function restores it).
    void setSource(Source source) { source_ = std::move(source); }
    void reset() { source_ = nullptr; }

    // What the system reports, without the replaceable source.
    [[nodiscard]] static std::vector<NetworkInterface> systemInterfaces();

private:
    NetworkInfo() = default;
    Source source_;
};

} // namespace platform::net
