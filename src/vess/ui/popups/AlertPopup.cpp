/*
 * Shows a message box and routes its button clicks to the callbacks registered for them. render()
 * takes a view from getPopupView() and displays it before the base class renders; the view reports
 * clicks back by index to onButtonClicked(). That runs the general callback, then the one for the
 * index, and finally closes the popup unless it was told to stay open.
 */
#include "vess/ui/popups/AlertPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"
#include "vess/ui/popups/AlertView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<AlertPopup>(AlertPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

AlertPopup::AlertPopup(ConstructionKey key, std::optional<std::string> title,
                       std::optional<std::string> message,
                       std::optional<std::vector<std::string>> buttonLabels, std::string iconURL,
                       bool allowCloseButton, bool doNotClosePopup)
    : VessPopup(key, CategoryList{&datatypes::VessPopupCategoryEnum::VERY_IMPORTANT_CATEGORY}),
      title_(std::move(title)), message_(std::move(message)),
      buttonLabels_(std::move(buttonLabels).value_or(std::vector<std::string>{})),
      iconURL_(std::move(iconURL)), allowCloseButton_(allowCloseButton), doNotClosePopup_(doNotClosePopup) {}

void AlertPopup::setCallBackAt(unsigned index, std::function<void()> callBackMethod) {
    // An empty function may be stored: it replaces the earlier one, and the click handler skips
    // it.
    callbacks_[index] = std::move(callBackMethod);
}

void AlertPopup::render() {
    display(getPopupView());
    VessPopup::render();
}

std::shared_ptr<PopupViewBase> AlertPopup::getPopupView() {
    std::weak_ptr<UIComponent> weak = weak_from_this();
    return r51core::assets::WaitingForAssetsSprite::create<AlertView>(
        title_, message_, buttonLabels_, iconURL_,
        [this, weak](int index) {
            // The view may outlive the popup; a click that comes too late is dropped.
            if (auto self = weak.lock()) {
                onButtonClicked(index);
            }
        },
        allowCloseButton_);
}

void AlertPopup::onAddedToLayer() {
    VessPopup::onAddedToLayer();
    if (onAddedToLayerCallback) {
        runGuarded("onAddedToLayerCallback", onAddedToLayerCallback);
    }
}

void AlertPopup::onButtonClicked(int index) {
    // A callback may close or dispose the popup.
    auto self = shared_from_this();
    if (onButtonClickedCB) {
        // A copy is called, since the callback may replace the member while it is still running.
        auto callback = onButtonClickedCB;
        callback(index);
    }
    // The view reports -1 for a button it does not know. The general callback still gets it, but
    // as an unsigned key it would become a huge index. The lookup comes after the general
    // callback, so if that one disposed of the popup, the map is empty and nothing more is called.
    if (index >= 0) {
        if (auto it = callbacks_.find(static_cast<unsigned>(index)); it != callbacks_.end() && it->second) {
            auto callback = it->second;
            callback();
        }
    }
    if (!doNotClosePopup_) {
        closeThisPopup();
    }
}

void AlertPopup::onRemovedFromLayer() {
    auto self = shared_from_this();
    VessPopup::onRemovedFromLayer();
    // Emptied before the call, so a repeated removal does not run the same callback twice.
    if (auto callback = std::exchange(onRemovedFromLayerCallback, nullptr)) {
        runGuarded("onRemovedFromLayerCallback", callback);
    }
}

void AlertPopup::dispose() {
    callbacks_.clear();
    VessPopup::dispose();
}

} // namespace vess::ui::popups
