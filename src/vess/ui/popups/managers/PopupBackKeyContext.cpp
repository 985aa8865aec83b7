/*
 * Sorts a popup for the back key by what it shows at that moment, and reads or walks its page
 * history. Each answer looks at the popup anew, so its kind can change once a page holder is
 * displayed.
 */
#include "vess/ui/popups/managers/PopupBackKeyContext.h"

#include <memory>

#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace vess::ui::popups {

namespace {
// The page holder a popup shows; null when it shows none (yet).
std::shared_ptr<PopupPageHolderView> holderOf(const device::IBackKeyContext::PopupPtr& popup) {
    return popup ? std::dynamic_pointer_cast<PopupPageHolderView>(popup->display()) : nullptr;
}
} // namespace

device::StagedPopupKind PopupBackKeyContext::kindOf(const PopupPtr& popup) const {
    // Tested before the popup's own type: a VessPopup showing a page holder counts as paged, and
    // as a plain game popup until the holder is there.
    if (holderOf(popup)) {
        return device::StagedPopupKind::PagedFullScreen;
    }
    if (std::dynamic_pointer_cast<VessPopup>(popup)) {
        return device::StagedPopupKind::GamePopup;
    }
    return device::StagedPopupKind::Other;
}

bool PopupBackKeyContext::pagedPopupHasView(const PopupPtr& popup) const {
    return holderOf(popup) != nullptr;
}

int PopupBackKeyContext::pagedPopupHistoryLength(const PopupPtr& popup) const {
    auto holder = holderOf(popup);
    // The count includes the page on screen, so 1 already means there is no earlier page.
    return holder && holder->historyManager() ? static_cast<int>(holder->historyManager()->history().size())
                                              : 0;
}

void PopupBackKeyContext::showLastView(const PopupPtr& popup) {
    if (auto holder = holderOf(popup)) {
        holder->showLastView();
    }
}

bool PopupBackKeyContext::closableByBackKey(const PopupPtr& popup) const {
    auto game = std::dynamic_pointer_cast<VessPopup>(popup);
    return game && game->closeButtonAndr();
}

} // namespace vess::ui::popups
