/*
 * Finds the full-screen page holder among the staged popups and the page inside it. pageOf accepts
 * a null holder, so the result of stagedHolder can be passed straight in.
 */
#include "vess/tutorial/tutorialActions/waitActions/FullScreenPage.h"

#include "r51core/popups/PopupManager.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::tutorial::tutorialActions::waitActions {

using vess::ui::popups::FullScreenPopupPageHolder;

std::shared_ptr<FullScreenPopupPageHolder> FullScreenPage::stagedHolder(bool evenClosing) {
    auto& popups = r51core::popups::PopupManager::instance();
    if (!evenClosing) {
        return std::dynamic_pointer_cast<FullScreenPopupPageHolder>(
            popups.getStagedPopupOfType<FullScreenPopupPageHolder>());
    }
    // Walks the staged popups in their order and takes the first that is a page holder: with
    // another popup, holder A and holder B staged, A is returned.
    for (const auto& p : popups.stagedPopUps()) {
        if (auto holder = std::dynamic_pointer_cast<FullScreenPopupPageHolder>(p)) {
            return holder;
        }
    }
    return nullptr;
}

std::shared_ptr<vess::ui::popups::PopupSubview>
FullScreenPage::pageOf(const std::shared_ptr<FullScreenPopupPageHolder>& holder) {
    const auto& view = holder ? holder->view() : nullptr;
    // A holder without a view gives null, just like no holder.
    return view ? view->subView() : nullptr;
}

} // namespace vess::tutorial::tutorialActions::waitActions
