#pragma once

#include <memory>

#include "platform/core/Singleton.h"

namespace extensions::device {
class DeviceContext;
}

namespace vess::device::mobile {

// Holds the one device-extension context that the device services, crash reporting and the
// restricted-profile check share, made and initialised with no options on first use. When the
// native context cannot be made, that first use fails with the context's error (and the next use
// tries again).
class MobileDeviceInfo
    : public platform::Singleton<MobileDeviceInfo, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    [[nodiscard]] extensions::device::DeviceContext& context();
    [[nodiscard]] std::shared_ptr<extensions::device::DeviceContext> sharedContext();

    // A new process: the next use makes a new context (for the platform then in force).
    void reset();

private:
    MobileDeviceInfo() = default;
    std::shared_ptr<extensions::device::DeviceContext> context_;
};

} // namespace vess::device::mobile
