/*
 * Turns the small template into a popup with one button, whose texts come from overridable getters
 * and whose click runs a callback and then closes.
 */
#include "vess/ui/popups/OneButtonPopupBase.h"

#include <utility>

#include "platform/core/ClassRegistry.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<OneButtonPopupBase>(OneButtonPopupBase::QUALIFIED_NAME,
                                                                          {});
    return true;
}();
} // namespace

OneButtonPopupBase::OneButtonPopupBase(ConstructionKey key, PopupCallback onCloseCallback)
    : VessPopupTemplateSmall(key, std::move(onCloseCallback)) {}

// The getters are virtual and read here rather than in the constructor, where a subclass's
// versions would not be reached yet.
void OneButtonPopupBase::init() {
    VessPopupTemplateSmall::init();
    // The button's art may outlive the popup; a click then reaches nothing.
    std::weak_ptr<UIComponent> weak = weak_from_this();
    configureDefaultButton(getButtonText(), [this, weak](platform::Event& e) {
        if (auto self = weak.lock()) {
            onButtonClicked(&e);
        }
    });
    configureMessage(getBodyText(), getTitleText());
}

void OneButtonPopupBase::onButtonClicked(platform::Event*) {
    // Keeps the popup alive to the end of the click, even if the callback drops its last owner.
    auto self = shared_from_this();
    // Taken out before it runs, so a second click cannot run it again.
    if (auto callback = std::exchange(buttonClickedCallback_, nullptr)) {
        runGuarded("buttonClickedCallback", callback);
    }
    closeThisPopup();
}

} // namespace vess::ui::popups
