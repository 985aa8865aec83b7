/*
 * Sets the inherited text group once the base is constructed, and answers the header as a class
 * rather than an instance.
 */
#include "vess/crafts/ui/CraftBaseView.h"

#include "vess/ui/popups/views/components/WorkshopPopupHeader.h"

namespace vess::crafts::ui {

CraftBaseView::CraftBaseView(ConstructionKey key) : PopupSubview(key) {
    i18Group_ = TEXT_GROUP;
}

vess::ui::popups::HeaderClass CraftBaseView::getHeaderClass() const {
    return vess::ui::popups::HeaderClass::of<vess::ui::popups::WorkshopPopupHeader>();
}

} // namespace vess::crafts::ui
