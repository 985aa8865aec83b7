/*
 * Supplies AlertPopup with the energy view and hands it the trigger origin as it stands at that
 * moment.
 */
#include "vess/ui/popups/OutOfEnergyPopup.h"

#include "platform/core/ClassRegistry.h"
#include "vess/ui/popups/views/OutOfEnergyPopupView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<OutOfEnergyPopup>(OutOfEnergyPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

OutOfEnergyPopup::OutOfEnergyPopup(ConstructionKey key) : AlertPopup(key) {}

std::shared_ptr<PopupViewBase> OutOfEnergyPopup::getPopupView() {
    auto view = r51core::assets::WaitingForAssetsSprite::create<OutOfEnergyPopupView>();
    // Without an origin the view's setter is not called, and the view keeps its own default.
    if (triggerOrigin_) {
        view->setTriggerOrigin(*triggerOrigin_);
    }
    return view;
}

} // namespace vess::ui::popups
