#pragma once

#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace vess::device::mobile {
class MobileDeviceInfo;
}

namespace vess::managers::nativeExtensions {

// Starts the crash reporter with the launch configuration's app id for the running OS, through the
// device extension. It runs again at every start and soft restart with the id of that moment (the
// native side takes repeated starts); it has no stop. An event dispatcher that dispatches nothing.
class CrittercismManager
    : public platform::EventDispatcher,
      public platform::Singleton<CrittercismManager, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    // Picks the id of the running OS (none off iOS and Android, or when the configuration has
    // none), keeps it, and starts the reporter when there is one.
    void initialize();
    // Starts the reporter with `appId`; nothing for a missing or empty id. A failure of the device
    // extension is traced and goes no further.
    void initCrittercism(const std::optional<std::string>& appId = std::nullopt);

    // The id the last `initialize` picked.
    [[nodiscard]] const std::optional<std::string>& appId() const { return appId_; }

    void reset();

private:
    // Takes the device-info holder: where it cannot be made, making this manager fails the same way.
    CrittercismManager();

    std::optional<std::string> appId_;
    vess::device::mobile::MobileDeviceInfo& deviceInfo_;
};

} // namespace vess::managers::nativeExtensions
