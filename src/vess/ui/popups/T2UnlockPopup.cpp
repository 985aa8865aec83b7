/*
 * Gives the unlock popup its tier-two view, made from the island type key when render first finds
 * none. Unlike T1UnlockPopup it leaves closeButtonAndr_ as the base set it.
 */
#include "vess/ui/popups/T2UnlockPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/ui/popups/views/T2UnlockView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<T2UnlockPopup>(T2UnlockPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

T2UnlockPopup::T2UnlockPopup(ConstructionKey key, std::string islandTypeKey)
    : TierUnlockPopupBase(key, std::move(islandTypeKey)) {}

void T2UnlockPopup::render() {
    if (!view()) {
        // Set before the base render, which then finds a view in place.
        setView(r51core::assets::WaitingForAssetsSprite::create<T2UnlockView>(islandTypeKey()));
    }
    TierUnlockPopupBase::render();
}

} // namespace vess::ui::popups
