/*
 * Gives the unlock popup its tier-one view, made from the island type key when render first finds
 * none, and turns on closing by the device back key.
 */
#include "vess/ui/popups/T1UnlockPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/ui/popups/views/T1UnlockView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<T1UnlockPopup>(T1UnlockPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

T1UnlockPopup::T1UnlockPopup(ConstructionKey key, std::string islandTypeKey)
    : TierUnlockPopupBase(key, std::move(islandTypeKey)) {
    closeButtonAndr_ = true;
}

void T1UnlockPopup::render() {
    // A view that is already set is kept, so a repeated render does not swap it.
    if (!view()) {
        setView(r51core::assets::WaitingForAssetsSprite::create<T1UnlockView>(islandTypeKey()));
    }
    TierUnlockPopupBase::render();
}

} // namespace vess::ui::popups
