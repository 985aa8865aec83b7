#pragma once

#include <memory>
#include <string>

#include "platform/core/Singleton.h"
#include "r51core/device/IMobileDeviceIdentification.h"

namespace extensions::device {
class DeviceContext;
class DeviceInfo;
} // namespace extensions::device

namespace vess::device::mobile {

// The device's unique id and identity record, from the device extension at every read (nothing is
// cached), and the identifiers sent to tracking once the player's data has arrived. On iOS and
// Android it is the device configuration's source of the device id.
class MobileDeviceIdentification final
    : public platform::Singleton<MobileDeviceIdentification, platform::ProcessReset::Scope::Process,
                                 platform::RemadeShared>,
      public r51core::device::IMobileDeviceIdentification {
public:
    static constexpr int USERID_RETRY_LIMIT = 5;
    static constexpr const char* INVALID_USER_ID = "00000000-0000-0000-0000-000000000000";

    // `instance()` makes it on first use; its making stores the identity record in DeviceInfoManager.
    static std::shared_ptr<MobileDeviceIdentification> makeInstance(Token) {
        return std::make_shared<MobileDeviceIdentification>();
    }

    // The extension's answer; an all-zero id is asked again, up to USERID_RETRY_LIMIT more times,
    // and the last answer is returned (logged when it stays all zeros).
    [[nodiscard]] std::string deviceUid() const override;
    [[nodiscard]] std::string deviceModel() const override;
    [[nodiscard]] std::shared_ptr<extensions::device::DeviceInfo> deviceInfo() const;
    [[nodiscard]] extensions::device::DeviceContext& deviceContext() const;
    // The device's identifiers to tracking, when the tracker is initialised.
    void logBIData() const;

    MobileDeviceIdentification();

private:
    std::shared_ptr<extensions::device::DeviceContext> context_;
};

} // namespace vess::device::mobile
