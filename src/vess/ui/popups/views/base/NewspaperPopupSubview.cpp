#include "vess/ui/popups/views/base/NewspaperPopupSubview.h"

#include "vess/ui/popups/views/base/ModifiedHeaderPageHolderView.h"

namespace vess::ui::popups {

NewspaperPopupSubview::NewspaperPopupSubview(ConstructionKey key) : PopupSubview(key) {
    // No completion callback: the page is not shown in this holder.
    ownHolder_ = WaitingForAssetsSprite::create<ModifiedHeaderPageHolderView>();
    parentHolder_ = ownHolder_;
}

} // namespace vess::ui::popups
