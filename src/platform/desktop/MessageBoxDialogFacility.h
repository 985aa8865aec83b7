#pragma once

#include "platform/core/NativeDialogFacility.h"

namespace platform::desktop {

// The desktop window's system dialogs: an alert is the window system's message box, answered on the
// main loop's next pass. The desktop has no list or text input of its own: a list closes with no
// choice and a text input is cancelled (the game brings its own modal for text).
class MessageBoxDialogFacility final : public NativeDialogFacility {
public:
    void showAlert(const std::optional<std::string>& title, const std::optional<std::string>& message,
                   const std::vector<std::string>& buttons, bool displayFlag,
                   ButtonCallback onAnswer) override;
    void showSingleChoice(const std::string& title, const std::string& message,
                          const std::vector<std::string>& buttons, const std::vector<std::string>& items,
                          ChoiceCallback onClose) override;
    void showTextInput(const std::string& title, const std::vector<std::string>& buttons, bool cancelable,
                       const std::vector<TextInputField>& fields, TextCallback onClose,
                       CancelCallback onCancel) override;
};

} // namespace platform::desktop
