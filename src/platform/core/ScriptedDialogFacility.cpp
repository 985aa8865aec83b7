/*
 * Stands in for system dialogs by logging each one and keeping two lists: what was shown, and the
 * callbacks still waiting for an answer. The show methods fill both through record(). An answer
 * comes from a direct call to the press, choose, confirm or cancel methods or, with autoAnswer_
 * set, from a call posted to the main loop. Either way take() removes the oldest open dialog of
 * that kind before its callback runs.
 */
#include "platform/core/ScriptedDialogFacility.h"

#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"

namespace platform {

namespace {

std::string describe(const ScriptedDialogFacility::Shown& s) {
    // Indexed by the value of Kind, so the order here must follow the enum.
    static const char* const kinds[] = {"alert", "list", "text input"};
    std::string line = std::string("dialog: ") + kinds[static_cast<int>(s.kind)];
    line += " \"" + s.title.value_or("") + "\"";
    if (s.message) {
        line += ": " + *s.message;
    }
    for (const auto& b : s.buttons) {
        line += " [" + b + "]";
    }
    return line;
}

} // namespace

void ScriptedDialogFacility::record(Shown shown, Open open) {
    DebugOutput::write(describe(shown));
    // Read before shown is moved from, as the posted call needs it.
    const Kind kind = shown.kind;
    shown_.push_back(std::move(shown));
    open_.push_back(std::move(open));
    if (!autoAnswer_) {
        return;
    }
    // Posted so that the answer comes after the show call has returned. The weak pointer tells
    // whether the facility still exists by then; its members may be touched only if it does.
    MainLoop::instance().post([this, kind, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired()) {
            return;
        }
        // The answer goes to the oldest open dialog of the kind, which need not be the one that
        // posted this call; with none open, nothing happens.
        switch (kind) {
        case Kind::Alert:
            (void)pressButton("0");
            break;
        case Kind::SingleChoice:
            (void)chooseItem(std::nullopt);
            break;
        case Kind::TextInput:
            (void)cancelText();
            break;
        }
    });
}

void ScriptedDialogFacility::showAlert(const std::optional<std::string>& title,
                                       const std::optional<std::string>& message,
                                       const std::vector<std::string>& buttons, bool displayFlag,
                                       ButtonCallback onAnswer) {
    Shown s;
    s.kind = Kind::Alert;
    s.title = title;
    s.message = message;
    s.buttons = buttons;
    s.displayFlag = displayFlag;
    record(std::move(s), Open{Kind::Alert, std::move(onAnswer), nullptr, nullptr, nullptr});
}

void ScriptedDialogFacility::showSingleChoice(const std::string& title, const std::string& message,
                                              const std::vector<std::string>& buttons,
                                              const std::vector<std::string>& items, ChoiceCallback onClose) {
    Shown s;
    s.kind = Kind::SingleChoice;
    s.title = title;
    s.message = message;
    s.buttons = buttons;
    s.items = items;
    record(std::move(s), Open{Kind::SingleChoice, nullptr, std::move(onClose), nullptr, nullptr});
}

void ScriptedDialogFacility::showTextInput(const std::string& title, const std::vector<std::string>& buttons,
                                           bool cancelable, const std::vector<TextInputField>& fields,
                                           TextCallback onClose, CancelCallback onCancel) {
    Shown s;
    s.kind = Kind::TextInput;
    s.title = title;
    s.buttons = buttons;
    s.cancelable = cancelable;
    s.fields = fields;
    record(std::move(s), Open{Kind::TextInput, nullptr, nullptr, std::move(onClose), std::move(onCancel)});
}

std::optional<ScriptedDialogFacility::Open> ScriptedDialogFacility::take(Kind kind) {
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->kind == kind) {
            // Moved out and erased before the callback runs, so a callback that shows another
            // dialog can add to open_ without disturbing this one.
            Open o = std::move(*it);
            open_.erase(it);
            return o;
        }
    }
    return std::nullopt;
}

bool ScriptedDialogFacility::pressButton(const std::string& index) {
    auto o = take(Kind::Alert);
    if (!o) {
        return false;
    }
    // A dialog shown without a callback still counts as answered; calling an empty function would
    // throw. The index is passed on as given, without a check against the buttons.
    if (o->onButton) {
        o->onButton(index);
    }
    return true;
}

bool ScriptedDialogFacility::chooseItem(std::optional<int> item) {
    auto o = take(Kind::SingleChoice);
    if (!o) {
        return false;
    }
    if (o->onChoice) {
        o->onChoice(item);
    }
    return true;
}

bool ScriptedDialogFacility::confirmText(const std::map<std::string, std::string>& fields) {
    auto o = take(Kind::TextInput);
    if (!o) {
        return false;
    }
    if (o->onText) {
        o->onText(fields);
    }
    return true;
}

// Does not consult cancelable, which is kept only in the record of what was shown.
bool ScriptedDialogFacility::cancelText() {
    auto o = take(Kind::TextInput);
    if (!o) {
        return false;
    }
    if (o->onCancel) {
        o->onCancel();
    }
    return true;
}

} // namespace platform
