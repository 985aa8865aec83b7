#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/NativeDialogFacility.h"

namespace platform {

// Dialogs with no screen: each one shown is recorded and written to the debug output, and stays
// open until answered. With auto-answer on, as a headless run has it, an alert is answered with its
// first button, a list and a text input are cancelled, on the main loop's next pass.
class ScriptedDialogFacility final : public NativeDialogFacility {
public:
    enum class Kind { Alert, SingleChoice, TextInput };
    struct Shown {
        Kind kind = Kind::Alert;
        std::optional<std::string> title;
        std::optional<std::string> message;
        std::vector<std::string> buttons;
        std::vector<std::string> items;
        bool displayFlag = true;
        bool cancelable = false;
        std::vector<TextInputField> fields;
    };

    explicit ScriptedDialogFacility(bool autoAnswer = false) : autoAnswer_(autoAnswer) {}

    void showAlert(const std::optional<std::string>& title, const std::optional<std::string>& message,
                   const std::vector<std::string>& buttons, bool displayFlag,
                   ButtonCallback onAnswer) override;
    void showSingleChoice(const std::string& title, const std::string& message,
                          const std::vector<std::string>& buttons, const std::vector<std::string>& items,
                          ChoiceCallback onClose) override;
    void showTextInput(const std::string& title, const std::vector<std::string>& buttons, bool cancelable,
                       const std::vector<TextInputField>& fields, TextCallback onClose,
                       CancelCallback onCancel) override;

    // Every dialog shown, oldest first.
    [[nodiscard]] const std::vector<Shown>& shown() const { return shown_; }
    // Dialogs not answered yet.
    [[nodiscard]] std::size_t open() const { return open_.size(); }

    // Each answers the oldest open dialog of its kind; false when there is none.
    bool pressButton(const std::string& index);
    bool chooseItem(std::optional<int> item);
    bool confirmText(const std::map<std::string, std::string>& fields);
    bool cancelText();

private:
    struct Open {
        Kind kind;
        ButtonCallback onButton;
        ChoiceCallback onChoice;
        TextCallback onText;
        CancelCallback onCancel;
    };
    void record(Shown shown, Open open);
    std::optional<Open> take(Kind kind);

    bool autoAnswer_;
    // Lets a posted answer tell that the facility is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<Shown> shown_;
    std::deque<Open> open_;
};

} // namespace platform
