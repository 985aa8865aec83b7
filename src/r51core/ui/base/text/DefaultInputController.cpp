/*
 * Swaps a placeholder text in and out as an input field gains and loses focus, and calls a
 * function when Enter is pressed. The key listener exists only between focus in and focus out, and
 * only if there is a function to call. The field is held weakly, so the handlers lock it first and
 * do nothing once it is gone.
 */
#include "r51core/ui/base/text/DefaultInputController.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace r51core::ui {

DefaultInputController::DefaultInputController(std::shared_ptr<platform::TextField> tf,
                                               std::string defaultStr_,
                                               std::function<void()> enterClickedFunc)
    : defaultStr(std::move(defaultStr_)), tf_(tf), enterClickedFunc_(std::move(enterClickedFunc)) {
    if (!tf)
        return;
    if (hasPlaceholder())
        tf->setText(defaultStr);
    tf->addEventListener(FOCUS_IN, this, &DefaultInputController::onFocusIn, false, 0, true);
    tf->addEventListener(FOCUS_OUT, this, &DefaultInputController::onFocusOut, false, 0, true);
}

// The key listener is removed too, since the controller can go while the field still has focus.
DefaultInputController::~DefaultInputController() {
    if (auto tf = tf_.lock()) {
        tf->removeEventListener(FOCUS_IN, this, &DefaultInputController::onFocusIn);
        tf->removeEventListener(FOCUS_OUT, this, &DefaultInputController::onFocusOut);
        tf->removeEventListener(platform::KeyboardEvent::KEY_DOWN, this, &DefaultInputController::onKeyDown);
    }
}

void DefaultInputController::onFocusIn(platform::Event&) {
    auto tf = tf_.lock();
    // The type is checked at each focus, so a field switched to input later works as well.
    if (!tf || tf->type() != "input")
        return;
    // The device keyboard cannot show over a full-screen display.
    if (auto* stage = tf->stage())
        stage->setDisplayState("normal");
    if (enterClickedFunc_)
        tf->addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &DefaultInputController::onKeyDown,
                             false, 0, true);
    // The placeholder is recognised by its text alone, so typed text equal to it is cleared too.
    if (hasPlaceholder() && tf->text() == defaultStr)
        tf->setText("");
}

void DefaultInputController::onFocusOut(platform::Event&) {
    auto tf = tf_.lock();
    if (!tf)
        return;
    if (enterClickedFunc_)
        tf->removeEventListener(platform::KeyboardEvent::KEY_DOWN, this, &DefaultInputController::onKeyDown);
    // Only a field left empty gets the placeholder back.
    if (tf->text().empty() && hasPlaceholder())
        tf->setText(defaultStr);
}

void DefaultInputController::onKeyDown(platform::Event& e) {
    auto* key = dynamic_cast<platform::KeyboardEvent*>(&e);
    if (key != nullptr && key->keyCode == 13 && enterClickedFunc_)
        enterClickedFunc_();
}

} // namespace r51core::ui
