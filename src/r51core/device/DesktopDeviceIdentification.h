#pragma once

#include <string>

#include "r51core/device/IMobileDeviceIdentification.h"

namespace r51core::device {

// The desktop's device identity: a random id made on the first start and kept in a store opened
// without the user namespace, so every later start (and soft restart) reports the same id, and two
// installs never share one. Without it every desktop install would report the same fallback id and
// be the same player on one server.
class DesktopDeviceIdentification : public IMobileDeviceIdentification {
public:
    static constexpr const char* STORE_KEY = "desktop_device_identity";
    static constexpr const char* PROPERTY = "deviceUid";

    [[nodiscard]] std::string deviceUid() const override;
};

} // namespace r51core::device
