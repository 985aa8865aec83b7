/*
 * Builds the kingdom-complete view from the island type key given at construction and makes it the
 * popup's display.
 */
#include "vess/ui/popups/KingdomCompletePopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/ui/popups/views/KingdomCompletePopupView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<KingdomCompletePopup>(
        KingdomCompletePopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

KingdomCompletePopup::KingdomCompletePopup(ConstructionKey key, std::string islandTypeKey)
    : VessPopup(key), islandTypeKey_(std::move(islandTypeKey)) {}

void KingdomCompletePopup::render() {
    // Set before the base renders, so the base's step already finds the view in place as the
    // display.
    display(r51core::assets::WaitingForAssetsSprite::create<KingdomCompletePopupView>(islandTypeKey_));
    VessPopup::render();
}

} // namespace vess::ui::popups
