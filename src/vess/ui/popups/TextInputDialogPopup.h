#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/managers/ITextInputDialog.h"
#include "vess/ui/popups/AlertPopup.h"

namespace vess::ui::popups {

// The game's own one-line text input, where the device has no system dialog: the title, the prompt
// YOUR_NEW_ID above an editable line, OKAY, and the close button that cancels. OKAY hands the text
// as typed, possibly empty, to the callback; a cancel only traces.
class TextInputDialogPopup : public AlertPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::TextInputDialogPopup";

    TextInputDialogPopup(ConstructionKey key, std::string title,
                         std::function<void(const std::string&)> callback);

    // Shows one through the popup manager, above the game.
    static void show(const std::string& title, std::function<void(const std::string&)> callback);

protected:
    [[nodiscard]] std::shared_ptr<PopupViewBase> getPopupView() override;
    void onButtonClicked(int index) override;
    void onRemovedFromLayer() override;

private:
    std::function<void(const std::string&)> callback_;
    std::weak_ptr<class TextInputDialogView> view_;
};

// The native dialogs' text input on the desktop, which the game root hands to their manager.
class GameTextInputDialog final : public vess::managers::ITextInputDialog {
public:
    void showInputTextDialog(const std::string& title,
                             std::function<void(const std::string&)> callback) override {
        TextInputDialogPopup::show(title, std::move(callback));
    }
};

} // namespace vess::ui::popups
