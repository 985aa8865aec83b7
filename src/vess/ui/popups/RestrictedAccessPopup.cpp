/*
 * Makes a one-button notice from generic texts and offers a static check for guarded actions to
 * call first. The check displays the notice itself, so a caller has only to stop on true.
 */
#include "vess/ui/popups/RestrictedAccessPopup.h"

#include <string>
#include <vector>

#include "extensions/device/DeviceContext.h"
#include "platform/core/ClassRegistry.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/device/mobile/MobileDeviceInfo.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<RestrictedAccessPopup>(
        RestrictedAccessPopup::QUALIFIED_NAME, {});
    return true;
}();

std::string generic(const char* key) {
    return r51core::managers::I18nManager::instance().getGenericText(key);
}
} // namespace

// The texts are looked up while the popup is being constructed and passed to the base as finished
// strings.
RestrictedAccessPopup::RestrictedAccessPopup(ConstructionKey key)
    : AlertPopup(key, generic("RESTRICTED_ACCESS_POPUP_TITLE"), generic("RESTRICTED_ACCESS_POPUP_MESSAGE"),
                 std::vector<std::string>{generic("OKAY")}) {}

bool RestrictedAccessPopup::tryShowAndroidRestrictedAccessPopup() {
    // The device test comes first and short-circuits, so the restricted-profile query is made only
    // on Android. When either test fails nothing is shown.
    if (!r51core::managers::DeviceConfigManager::instance().deviceIsAndroid() ||
        !device::mobile::MobileDeviceInfo::instance().context().isAndroidRestrictedProfile()) {
        return false;
    }
    r51core::popups::PopupManager::instance().displayIndependantPopup(
        r51core::ui::UIComponent::create<RestrictedAccessPopup>(), true);
    return true;
}

} // namespace vess::ui::popups
