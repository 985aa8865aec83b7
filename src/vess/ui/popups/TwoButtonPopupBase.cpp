/*
 * Builds a small popup with two buttons from sprites, label names and texts that a subclass
 * supplies, and sends each click to its own virtual handler. Setup happens once in init, after the
 * base init, because the button fields must be filled by then.
 */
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
    // The buttons may outlive the popup; a click then reaches nothing.
    std::weak_ptr<UIComponent> weak = weak_from_this();
    // The text getters are virtual and are called here, not in the constructor, where a subclass's
    // overrides would not yet be reached.
    configureTwoButton(
        _button1Sprite, _button2Sprite, _button1LabelName, _button2LabelName, getButton1Text(),
        getButton2Text(),
        [this, weak](platform::Event& e) {
            if (auto self = weak.lock()) {
                onButton1Clicked(&e);
            }
        },
        [this, weak](platform::Event& e) {
            if (auto self = weak.lock()) {
                onButton2Clicked(&e);
            }
        },
        true);
    configureMessage(getBodyText(), getTitleText());
}

// An override replaces the close as well, so one that should still close the popup has to call
// closeThisPopup or this method.
void TwoButtonPopupBase::onButton1Clicked(platform::Event*) {
    closeThisPopup();
}

void TwoButtonPopupBase::onButton2Clicked(platform::Event*) {
    closeThisPopup();
}

} // namespace vess::ui::popups
