#pragma once

#include "platform/core/EventDispatcher.h"
#include "vess/device/ExitConfirmation.h"
#include "vess/device/IBackKeyContext.h"

namespace platform {
class Stage;
class KeyboardEvent;
} // namespace platform

namespace vess::device {

// The device's back key (Escape on desktop). It never leaves the application by itself: the
// runtime's default action is prevented, and only the exit confirmation's yes button closes it.
// While a tutorial plays or the loading overlay was never hidden it does nothing more; else it acts
// on the popup on top of the popup queue, the running scene, or opens the exit confirmation.
class BackKeyHandler {
public:
    // `stage`, `context` and `exit` must outlive the handler.
    BackKeyHandler(platform::Stage& stage, IBackKeyContext& context, ExitConfirmation& exit);

    // Every key-down of the stage; keys other than the back key are ignored.
    void onKeyDown(platform::KeyboardEvent& e);
    // The back key's rule itself.
    void handleBackKey();

private:
    void closeFromBackKey(const IBackKeyContext::PopupPtr& popup);

    IBackKeyContext& context_;
    ExitConfirmation& exit_;
    platform::ScopedListener keys_;
};

} // namespace vess::device
