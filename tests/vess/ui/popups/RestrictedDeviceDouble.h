#pragma once
// An Android device with or without a restricted profile, as the pages that check the profile meet
// it: the device extension's native side answers whether a browser is there.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "extensions/device/DeviceContext.h"
#include "platform/display/Capabilities.h"
#include "platform/extensions/ExtensionContext.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/device/mobile/MobileDeviceInfo.h"
#include "vess/ui/popups/RestrictedAccessPopup.h"

namespace popuptest {

// The device extension's native side: a device without a browser is a restricted profile.
class DeviceNative : public platform::NativeExtension {
public:
    bool browser = true;
    platform::amf::Value call(const std::string& name, const std::vector<platform::amf::Value>&) override {
        return name == "isBrowserAvailable" ? platform::amf::Value(browser) : platform::amf::Value();
    }
    void attach(std::function<void(const std::string&, const std::string&)>) override {}
};

// An Android device from now on, with a restricted profile or not; the device services are made
// anew on it.
inline void becomeAndroidDevice(const std::shared_ptr<DeviceNative>& device, bool restricted) {
    platform::Capabilities::setManufacturer("Android Linux");
    r51core::managers::DeviceConfigManager::instance().reset();
    device->browser = !restricted;
    platform::ExtensionContext::setNativeFactory(extensions::device::DeviceContext::EXTENSION_ID,
                                                 [device](const std::string&) { return device; });
    vess::device::mobile::MobileDeviceInfo::instance().reset();
}

// The restricted-profile notices shown or waiting.
inline int restrictedNotices() {
    auto& queue = r51core::popups::PopupManager::instance();
    int n = 0;
    for (const auto& popup : queue.getStagedPopups()) {
        n += std::dynamic_pointer_cast<vess::ui::popups::RestrictedAccessPopup>(popup) ? 1 : 0;
    }
    for (const auto& popup : queue.getQueuedPopups()) {
        n += std::dynamic_pointer_cast<vess::ui::popups::RestrictedAccessPopup>(popup) ? 1 : 0;
    }
    return n;
}

} // namespace popuptest
