/*
 * Holds one shared identity record for the process, which MobileDeviceIdentification stores in its
 * constructor and which stays until it is replaced or reset.
 */
#pragma once

#include <memory>

#include "platform/core/Singleton.h"

namespace extensions::device {
class DeviceInfo;
}

namespace vess::device::mobile {

// Keeps the identity record read when the identification service was made.
class DeviceInfoManager
    : public platform::Singleton<DeviceInfoManager, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    // Null before a record is stored and after reset(). The reference follows later changes, so
    // copy the pointer to keep one record.
    [[nodiscard]] const std::shared_ptr<extensions::device::DeviceInfo>& deviceInfo() const {
        return deviceInfo_;
    }
    void deviceInfo(std::shared_ptr<extensions::device::DeviceInfo> info) { deviceInfo_ = std::move(info); }

    void reset() { deviceInfo_.reset(); }

private:
    DeviceInfoManager() = default;
    std::shared_ptr<extensions::device::DeviceInfo> deviceInfo_;
};

} // namespace vess::device::mobile
