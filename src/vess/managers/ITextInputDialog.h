#pragma once

#include <functional>
#include <string>

namespace vess::managers {

// The one-line text input where the device has no dialog of its own (the desktop): the game's
// modal with its prompt, one editable field, OKAY and a cancel. The callback gets the text as
// typed, possibly empty, once OKAY is pressed; a cancel calls nothing. The modal is the UI's, above
// the native dialogs' manager, which the game root hands it to.
class ITextInputDialog {
public:
    virtual ~ITextInputDialog() = default;
    virtual void showInputTextDialog(const std::string& title,
                                     std::function<void(const std::string&)> callback) = 0;
};

} // namespace vess::managers
