/*
 * Supplies the side buttons from CraftWorkshopHeader and adds a slots sign at the top centre. On a
 * page switch the page's kind is turned into three allow flags, and the base call that follows
 * runs the virtual update(), which applies them to both buttons and the sign.
 */
#include "vess/ui/popups/views/components/WorkshopPopupHeader.h"

#include "r51core/ui/base/align/Align.h"
#include "vess/crafts/ui/CraftWorkshop.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::ui::popups {

using crafts::ui::CraftWorkshopHeader;
using r51core::ui::Align;

PopupHeaderBase::ButtonClass WorkshopPopupHeader::leftButtonClass() const {
    return &CraftWorkshopHeader::makeSuppliesButton;
}

PopupHeaderBase::ButtonClass WorkshopPopupHeader::rightButtonClass() const {
    return &CraftWorkshopHeader::makeInventoryButton;
}

void WorkshopPopupHeader::createUI() {
    PopupHeaderBase::createUI();
    slotsSign_ = CraftWorkshopHeader::makeSlotsSign();
    if (slotsSign_ && allowSlotSign_) {
        addChild(slotsSign_);
    }
}

void WorkshopPopupHeader::setSubView(const std::shared_ptr<PopupSubview>& view) {
    const CraftWorkshopHeader::PageKind kind =
        view ? CraftWorkshopHeader::pageKind(*view) : CraftWorkshopHeader::PageKind{};
    // An inventory page hides all three, whatever else its kind says. Otherwise a general recipes
    // page loses only the left button, and the sign needs a workshop page. The flags are written
    // directly because each setter would run its own update().
    if (kind.inventory) {
        allowLeftButton_ = false;
        allowRightButton_ = false;
        allowSlotSign_ = false;
    } else {
        allowLeftButton_ = !kind.generalRecipes;
        allowRightButton_ = true;
        allowSlotSign_ = kind.workshop;
    }
    PopupHeaderBase::setSubView(view);
}

void WorkshopPopupHeader::update() {
    PopupHeaderBase::update();
    displayButton(slotsSign_, allowSlotSign_);
}

void WorkshopPopupHeader::updateLayout() {
    PopupHeaderBase::updateLayout();
    Align::alignTo(slotsSign_.get(), viewBounds_, Align::CENTER_X | Align::TOP);
}

void WorkshopPopupHeader::dispose() {
    PopupHeaderBase::dispose();
    disposeObject(slotsSign_);
    slotsSign_.reset();
}

} // namespace vess::ui::popups
