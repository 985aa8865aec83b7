#include "vess/tutorial/tutorialActions/waitActions/UIBlockerHold.h"

#include "vess/ui/VessUIManager.h"

namespace vess::tutorial::tutorialActions::waitActions {

void UIBlockerHold::raise() {
    if (raised_) {
        return;
    }
    raised_ = true;
    vess::ui::VessUIManager::instance().enableUIBlocker(true);
}

void UIBlockerHold::lower() {
    if (!raised_) {
        return;
    }
    raised_ = false;
    // A soft restart that reset the UI manager first has already forgotten every request.
    auto& ui = vess::ui::VessUIManager::instance();
    if (ui.enabledCount() > 0) {
        ui.enableUIBlocker(false);
    }
}

} // namespace vess::tutorial::tutorialActions::waitActions
