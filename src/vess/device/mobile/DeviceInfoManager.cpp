#include "vess/device/mobile/DeviceInfoManager.h"

#include "extensions/device/DeviceInfo.h"
#include "platform/core/ProcessReset.h"

namespace vess::device::mobile {

DeviceInfoManager& DeviceInfoManager::instance() {
    static DeviceInfoManager manager;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::device::mobile::DeviceInfoManager", [] { manager.reset(); },
        platform::ProcessReset::Scope::Process);
    return manager;
}

} // namespace vess::device::mobile
