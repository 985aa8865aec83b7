#include "vess/ui/popups/TwoButtonPopupBase.h"

#include <utility>

#include "platform/core/ClassRegistry.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TwoButtonPopupBase>(TwoButtonPopupBase::QUALIFIED_NAME,
                                                                          {});
    return true;
}();
} // namespace

TwoButtonPopupBase::TwoButtonPopupBase(ConstructionKey key, PopupCallback onCloseCallback)
    : VessPopupTemplateSmall(key, std::move(onCloseCallback)) {}

void TwoButtonPopupBase::init() {
    VessPopupTemplateSmall::init();
    configureTwoButton(
        _button1Sprite, _button2Sprite, _button1LabelName, _button2LabelName, getButton1Text(),
        getButton2Text(), [this](platform::Event& e) { onButton1Clicked(&e); },
        [this](platform::Event& e) { onButton2Clicked(&e); }, true);
    configureMessage(getBodyText(), getTitleText());
}

void TwoButtonPopupBase::onButton1Clicked(platform::Event*) {
    closeThisPopup();
}

void TwoButtonPopupBase::onButton2Clicked(platform::Event*) {
    closeThisPopup();
}

} // namespace vess::ui::popups
