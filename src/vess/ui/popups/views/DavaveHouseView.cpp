/*
 * Opens the hub house page by passing its class, not an instance, to PopupManagerBV.
 */
#include "vess/ui/popups/views/DavaveHouseView.h"

#include "vess/ui/popups/managers/PopupManagerBV.h"

namespace vess::ui::popups {

void DavaveHouseView::show() {
    (void)PopupManagerBV::instance().showSubviewClass(vess::ui::popups::history::SubviewClass::of<DavaveHouseView>());
}

} // namespace vess::ui::popups
