/*
 * Shows an alert whose title and message come from the localized generic texts, and makes the
 * class creatable through the registry under its qualified name.
 */
#include "vess/ui/popups/AndroidSplashScreenPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "r51core/managers/I18nManager.h"

namespace vess::ui::popups {

namespace {
// The registration is a side effect of initializing this constant, so it happens during static
// initialization, with no explicit call.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<AndroidSplashScreenPopup>(
        AndroidSplashScreenPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

// Title and message stay unnamed because nothing reads them; they only hold their places in the
// argument order.
AndroidSplashScreenPopup::AndroidSplashScreenPopup(ConstructionKey key, std::optional<std::string>,
                                                   std::optional<std::string>,
                                                   std::optional<std::vector<std::string>> buttonLabels,
                                                   std::string iconURL, bool allowCloseButton,
                                                   bool doNotClosePopup)
    : AlertPopup(
          key, r51core::managers::I18nManager::instance().getGenericText("android_asset_download_wait_title"),
          r51core::managers::I18nManager::instance().getGenericText("android_asset_download_wait_message"),
          std::move(buttonLabels), std::move(iconURL), allowCloseButton, doNotClosePopup) {}

} // namespace vess::ui::popups
