#include "vess/device/MobileEntry.h"

#include <memory>

#include "r51core/device/DesktopDeviceIdentification.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"

namespace vess::device {

void MobileEntry::initDCM() {
    r51core::managers::DeviceConfigManager::instance().setMobileDeviceIdentification(
        std::make_shared<r51core::device::DesktopDeviceIdentification>());
}

std::string MobileEntry::probeUrl(const std::string& builtIn) {
    const std::string text =
        r51core::managers::I18nManager::instance().getTextFromKeyGroup("NETWORK_TEST_CONNECT_URL", "generic");
    if (text.empty() || text.find("Text not found") != std::string::npos) {
        return builtIn;
    }
    return text;
}

} // namespace vess::device
