/*
 * Walks a snapshot of a disposed page holder's history and disposes the settings pages left in it.
 */
#include "vess/ui/settings/SettingsPageCleanup.h"

#include "vess/ui/popups/history/PopupHistoryManager.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/settings/UserSettingsView.h"

namespace vess::ui::settings {

void SettingsPageCleanup::closeHeldPagesOf(const std::shared_ptr<popups::PopupPageHolderView>& holder,
                                           const popups::PopupSubview* leaving) {
    if (!holder || !holder->isDisposed() || !holder->historyManager()) {
        return;
    }
    // A copy: disposing a page may touch the history.
    const auto entries = holder->historyManager()->history();
    for (const auto& item : entries) {
        // Checked anew for each entry, so a page listed twice, or closed by an earlier dispose in
        // this loop, is not disposed again.
        if (!item || !item->view || item->view.get() == leaving || item->view->isDisposed()) {
            continue;
        }
        if (std::dynamic_pointer_cast<UserSettingsView>(item->view)) {
            item->view->dispose();
        }
    }
}

} // namespace vess::ui::settings
