#include "vess/ui/popups/views/components/WorkshopPopupHeader.h"

#include "backend/seams/IWorkshopHeader.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::ui::popups {

using backend::seams::IWorkshopHeader;
using backend::seams::SeamRegistry;
using r51core::ui::Align;

PopupHeaderBase::ButtonClass WorkshopPopupHeader::leftButtonClass() const {
    return [] { return SeamRegistry::instance().get<IWorkshopHeader>().makeSuppliesButton(); };
}

PopupHeaderBase::ButtonClass WorkshopPopupHeader::rightButtonClass() const {
    return [] { return SeamRegistry::instance().get<IWorkshopHeader>().makeInventoryButton(); };
}

void WorkshopPopupHeader::createUI() {
    PopupHeaderBase::createUI();
    slotsSign_ = SeamRegistry::instance().get<IWorkshopHeader>().makeSlotsSign();
    if (slotsSign_ && allowSlotSign_) {
        addChild(slotsSign_);
    }
}

void WorkshopPopupHeader::setSubView(const std::shared_ptr<PopupSubview>& view) {
    const IWorkshopHeader::PageKind kind =
        view ? SeamRegistry::instance().get<IWorkshopHeader>().pageKind(*view) : IWorkshopHeader::PageKind{};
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
