/*
 * Plugs the desktop's device identity into the device configuration, and picks the network probe's
 * address from the loaded texts with the caller's setting as the fallback.
 */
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
    // The lookup's fallbacks ("Text Error: ...", "Text not found: ...") are no address.
    auto& texts = r51core::managers::I18nManager::instance();
    // hasData() is asked first, so a call made before the texts load ends here without a key
    // lookup.
    if (!texts.hasData() || !texts.checkIfKeyExists("NETWORK_TEST_CONNECT_URL", "generic")) {
        return builtIn;
    }
    return texts.getGenericText("NETWORK_TEST_CONNECT_URL");
}

} // namespace vess::device
