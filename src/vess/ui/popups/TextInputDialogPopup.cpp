/*
 * Asks for one line of text in an alert box and hands it to a callback. The popup builds the view
 * and keeps a weak reference to it; the OKAY click reads the text back through that reference. The
 * stored callback also records the outcome: it is emptied when OKAY uses it, so one still set at
 * removal means a cancel.
 */
#include "vess/ui/popups/TextInputDialogPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"
#include "vess/ui/popups/TextInputDialogView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TextInputDialogPopup>(
        TextInputDialogPopup::QUALIFIED_NAME, {});
    return true;
}();

std::string text(const char* key, const char* group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}
} // namespace

// OKAY is the single label, so its button has index 0, which onButtonClicked tests for.
TextInputDialogPopup::TextInputDialogPopup(ConstructionKey key, std::string title,
                                           std::function<void(const std::string&)> callback)
    : AlertPopup(key, std::move(title), std::nullopt, std::vector<std::string>{text("OKAY", "generic")}, "",
                 true),
      callback_(std::move(callback)) {}

void TextInputDialogPopup::show(const std::string& title, std::function<void(const std::string&)> callback) {
    auto popup = r51core::ui::UIComponent::create<TextInputDialogPopup>(title, std::move(callback));
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
}

std::shared_ptr<PopupViewBase> TextInputDialogPopup::getPopupView() {
    std::weak_ptr<UIComponent> weak = weak_from_this();
    // The label check is needed because front() on an empty vector is undefined. The click handler
    // locks the weak reference before it touches `this`, since the view may outlive the popup.
    auto view = r51core::assets::WaitingForAssetsSprite::create<TextInputDialogView>(
        title_, text("YOUR_NEW_ID", "social"), buttonLabels_.empty() ? std::string() : buttonLabels_.front(),
        [this, weak](int index) {
            if (auto self = weak.lock()) {
                onButtonClicked(index);
            }
        });
    view_ = view;
    return view;
}

void TextInputDialogPopup::onButtonClicked(int index) {
    // Keeps the popup alive to the end of the method, even if the callback lets go of its last
    // other owner.
    auto self = shared_from_this();
    if (index == 0) {
        const auto view = view_.lock();
        const std::string typed = view ? view->typed() : std::string();
        // The slot is emptied before the call, so a second click cannot run the callback again.
        // With "Bob" typed, OKAY passes "Bob" on, and the later removal finds the slot empty and
        // traces no cancel.
        if (auto callback = std::exchange(callback_, nullptr)) {
            callback(typed);
        }
    }
    AlertPopup::onButtonClicked(index);
}

void TextInputDialogPopup::onRemovedFromLayer() {
    // The close button closes the popup itself: gone without OKAY is a cancel, which calls nothing.
    if (std::exchange(callback_, nullptr)) {
        platform::DebugOutput::write("TextInputDialogPopup: cancelled");
    }
    AlertPopup::onRemovedFromLayer();
}

} // namespace vess::ui::popups
