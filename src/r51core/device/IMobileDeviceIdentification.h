#pragma once

#include <memory>
#include <string>

namespace r51core::device {

// The provider of the device's unique id.
class IMobileDeviceIdentification {
public:
    virtual ~IMobileDeviceIdentification() = default;
    [[nodiscard]] virtual std::string deviceUid() const = 0;
    // The device's model name, when the provider knows it (the retina decision on Android).
    [[nodiscard]] virtual std::string deviceModel() const { return {}; }
};

} // namespace r51core::device
