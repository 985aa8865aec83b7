/*
 * Builds the back button from the popup art and passes its clicks to the revert function. Whether
 * going back is possible is a separate question, answered by the validation function that
 * setHistoryManager installs. The click handler does not ask it, so the owner has to check
 * isActive itself.
 */
#include "vess/ui/popups/components/HistoryButton.h"

#include "platform/core/Event.h"
#include "platform/display/MouseEvent.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/popups/history/PopupHistoryManager.h"

namespace vess::ui::popups {

using datatypes::VessAssetDescriptorEnum;

HistoryButton::HistoryButton(ConstructionKey key, std::function<void()> historyRevertFunction_)
    : UIComponentSprite(key), historyRevertFunction(std::move(historyRevertFunction_)) {
    // What a script's tap on the header's back button names.
    setName(NAME);
}

// Replaces whatever validation function was set before; null clears it, and isActive then answers
// false.
void HistoryButton::setHistoryManager(const std::shared_ptr<vess::ui::popups::history::PopupHistoryManager>& value) {
    historyManager_ = value;
    if (!value) {
        historyValidationFunction = nullptr;
        return;
    }
    std::weak_ptr<vess::ui::popups::history::PopupHistoryManager> weak = value;
    // Captures only the weak reference, not the button, so the answer turns false once the history
    // is gone.
    historyValidationFunction = [weak] {
        auto history = weak.lock();
        return history && history->hasHistory();
    };
}

void HistoryButton::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::popupBackButton());
    UIComponentSprite::addAssetsRequired();
}

void HistoryButton::onAssetsArrived() {
    button_ = getButtonAsset(VessAssetDescriptorEnum::popupBackButton(), "", std::nullopt, true, nullptr,
                             nullptr, false);
    if (button_) {
        click_ = button_->addEventListener(platform::MouseEvent::CLICK,
                                           [this](platform::Event& e) { onClicked(e); });
        addChild(button_);
    } else {
        // The library came without the back button: the header shows none, and the player is
        // asked to restart.
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "HistoryButton",
                                   "no \"BackBtn\" in the popup art");
        showAssetFailurePopup();
    }
    // Reached with or without a button, so missing art does not keep the base from handling the
    // arrival.
    UIComponentSprite::onAssetsArrived();
}

void HistoryButton::onClicked(platform::Event&) {
    if (historyRevertFunction) {
        // A copy: going back may dispose the header that holds this button.
        auto revert = historyRevertFunction;
        revert();
    }
}

// The click handler holds a bare `this`, so the listener is let go first, before the button and
// the functions it would use.
void HistoryButton::dispose() {
    click_ = platform::ScopedListener();
    button_.reset();
    historyValidationFunction = nullptr;
    historyRevertFunction = nullptr;
    UIComponentSprite::dispose();
}

} // namespace vess::ui::popups
