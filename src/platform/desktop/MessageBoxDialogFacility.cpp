/*
 * Answers the runtime's dialog requests on the desktop, showing alerts through SDL and declining
 * the other two kinds with a log line. In each case the caller's callback is moved into a task
 * posted to the main loop, so it doesn't run inside the show call itself. An empty callback is
 * allowed and is simply skipped.
 */
#include "platform/desktop/MessageBoxDialogFacility.h"

#include <utility>

#include <SDL2/SDL.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"

namespace platform::desktop {

// Blocks in SDL until the box is closed. The answer is the pressed button's index in the caller's
// order, as decimal text, or an empty string when there was none.
void MessageBoxDialogFacility::showAlert(const std::optional<std::string>& title,
                                         const std::optional<std::string>& message,
                                         const std::vector<std::string>& buttons, bool,
                                         ButtonCallback onAnswer) {
    std::vector<SDL_MessageBoxButtonData> data;
    data.reserve(buttons.size());
    // SDL lays buttons out right to left; giving them in reverse keeps the first on the left.
    for (int i = static_cast<int>(buttons.size()) - 1; i >= 0; --i) {
        SDL_MessageBoxButtonData b{};
        // The id is the caller's index, not the position in the reversed array: with three buttons
        // the ids are pushed as 2, 1, 0, and pressing the first still answers "0".
        b.buttonid = i;
        b.text = buttons[static_cast<std::size_t>(i)].c_str();
        if (i == 0) {
            b.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        }
        // Escape picks the last button; a lone button gets only the Return default.
        if (i == static_cast<int>(buttons.size()) - 1 && buttons.size() > 1) {
            b.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        }
        data.push_back(b);
    }
    // Named copies keep the characters alive for the raw pointers that the box holds during the
    // call.
    const std::string titleText = title.value_or("");
    const std::string messageText = message.value_or("");
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = SDL_GL_GetCurrentWindow();
    box.title = titleText.c_str();
    box.message = messageText.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        DebugOutput::write(TraceLevel::Warning, std::string("message box not shown: ") + SDL_GetError());
        pressed = -1;
    }
    const std::string answer = pressed >= 0 ? std::to_string(pressed) : std::string();
    MainLoop::instance().post([onAnswer = std::move(onAnswer), answer] {
        if (onAnswer) {
            onAnswer(answer);
        }
    });
}

// Closes with no value, which tells the caller that nothing was chosen.
void MessageBoxDialogFacility::showSingleChoice(const std::string& title, const std::string&,
                                                const std::vector<std::string>&,
                                                const std::vector<std::string>&, ChoiceCallback onClose) {
    DebugOutput::write("dialog: list \"" + title + "\" cancelled: the desktop has no list dialog");
    MainLoop::instance().post([onClose = std::move(onClose)] {
        if (onClose) {
            onClose(std::nullopt);
        }
    });
}

// Only the cancel callback is used; the text callback is ignored and never called.
void MessageBoxDialogFacility::showTextInput(const std::string& title, const std::vector<std::string>&, bool,
                                             const std::vector<TextInputField>&, TextCallback,
                                             CancelCallback onCancel) {
    DebugOutput::write("dialog: text input \"" + title + "\" cancelled: the desktop has no text dialog");
    MainLoop::instance().post([onCancel = std::move(onCancel)] {
        if (onCancel) {
            onCancel();
        }
    });
}

} // namespace platform::desktop
