#pragma once

#include "vess/device/IExitAlert.h"

namespace platform {
class Stage;
}

namespace vess::device {

// The "leave the game?" confirmation of the back key. A second back key while it is up dismisses
// it; its yes button closes the application.
//
// The stage's input to its children is turned on while it is up (the alert must be pressable even
// while a popup had it turned off) and restored as it was when it closes.
class ExitConfirmation {
public:
    // Texts of the launch parameters; the offline set carries none, so each has a fallback.
    static constexpr const char* TITLE_KEY = "HOME_PAGE_ALERT_TITLE_ANDR";
    static constexpr const char* MESSAGE_KEY = "HOME_PAGE_ALERT_MSG_ANDR";
    static constexpr const char* YES_KEY = "YES_BUTTON_TEXT";
    static constexpr const char* NO_KEY = "NO_BUTTON_TEXT";

    // `stage` and `alert` must outlive the confirmation.
    ExitConfirmation(platform::Stage& stage, IExitAlert& alert) : stage_(stage), alert_(alert) {}

    // Opens it, or closes it when it is up.
    void toggle();
    void close();
    [[nodiscard]] bool isExitConfirm() const { return isExitConfirm_; }

    // Asks the runtime to exit the application.
    static void forceGameClose();

private:
    void onButton(int button);

    platform::Stage& stage_;
    IExitAlert& alert_;
    bool isExitConfirm_ = false;
    bool savedMouseChildren_ = true;
};

} // namespace vess::device
