#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The operating system's own dialogs, drawn above the game: an alert that reports the pressed
// button's index, a single-choice list that reports the chosen item, and a text input with named
// fields. Answers come later, from the main loop, never inside the call that showed the dialog.
//
// The desktop window installs message boxes; a headless run and the tests install a scripted one.
class NativeDialogFacility {
public:
    struct TextInputField {
        std::string name;
        bool editable = true;
        std::string prompt;
    };
    // The pressed button's index as text ("0" for the first); empty when closed without a button.
    using ButtonCallback = std::function<void(const std::string& index)>;
    // The chosen item's index; none when the list was closed without a choice.
    using ChoiceCallback = std::function<void(std::optional<int> item)>;
    using TextCallback = std::function<void(const std::map<std::string, std::string>& fields)>;
    using CancelCallback = std::function<void()>;

    virtual ~NativeDialogFacility() = default;

    // `displayFlag` is passed to the system as it stands (false for the consents and gates).
    virtual void showAlert(const std::optional<std::string>& title, const std::optional<std::string>& message,
                           const std::vector<std::string>& buttons, bool displayFlag,
                           ButtonCallback onAnswer) = 0;
    virtual void showSingleChoice(const std::string& title, const std::string& message,
                                  const std::vector<std::string>& buttons,
                                  const std::vector<std::string>& items, ChoiceCallback onClose) = 0;
    virtual void showTextInput(const std::string& title, const std::vector<std::string>& buttons,
                               bool cancelable, const std::vector<TextInputField>& fields,
                               TextCallback onClose, CancelCallback onCancel) = 0;

    // The installed facility; with none installed, a scripted one that presses each alert's first
    // button and closes lists and inputs unanswered.
    [[nodiscard]] static NativeDialogFacility& installed();
    // Null goes back to the scripted default. The runtime keeps it for the process.
    static void install(std::shared_ptr<NativeDialogFacility> facility);
};

} // namespace platform
