/*
 * Loads the completion stamp, writes its two localized texts and keeps it centred on the page. The
 * stamp pointer is null until the art arrives and after disposal, so layout tests it on each pass.
 */
#include "vess/crafts/ui/views/CraftedEverythingDetailsView.h"

#include "platform/display/Sprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::crafts::ui::views {

void CraftedEverythingDetailsView::addAssetsRequired() {
    CraftBaseView::addAssetsRequired();
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::craftedEverythingCompleteStampMC());
}

void CraftedEverythingDetailsView::onAssetsArrived() {
    CraftBaseView::onAssetsArrived();
    craftEverythingStamp_ = getSpriteAsset(
        vess::datatypes::VessAssetDescriptorEnum::craftedEverythingCompleteStampMC(), nullptr, false);
    // Without the stamp the page stays empty; the base arrival step has already run.
    if (!craftEverythingStamp_) {
        return;
    }
    const auto& texts = r51core::managers::I18nManager::instance();
    if (auto complete =
            vess::ui::GameText::createFromChild(craftEverythingStamp_.get(), "complete_tf",
                                                texts.getTextByKeyAndGroup(COMPLETED_KEY, "generic"))) {
        // The field's own width is the limit for the text, so a long translation gets a smaller
        // font instead of running past the space the art gives it.
        const double width = complete->width();
        (void)vess::ui::GameText::shrinkTextSizeToWidth(*complete, width);
    }
    if (auto label =
            vess::ui::GameText::createFromChild(craftEverythingStamp_.get(), "label_tf",
                                                texts.getTextByKeyAndGroup(DESCRIPTION_KEY, "generic"))) {
        (void)vess::ui::GameText::autoSizeHeight(*label);
    }
    addChild(craftEverythingStamp_);
}

void CraftedEverythingDetailsView::updateLayout() {
    CraftBaseView::updateLayout();
    if (craftEverythingStamp_) {
        platform::Rectangle page = viewBounds_;
        // The stamp is a child of this page, so it is centred in a rectangle that starts at the
        // page's own top; only the vertical offset of the view bounds is dropped.
        page.y = 0;
        r51core::ui::Align::alignTo(craftEverythingStamp_.get(), page, r51core::ui::Align::CENTER_ALL);
    }
}

void CraftedEverythingDetailsView::dispose() {
    // A repeated call ends here, so the base teardown runs once. The stamp is released only after
    // the base has finished.
    if (isDisposed()) {
        return;
    }
    CraftBaseView::dispose();
    craftEverythingStamp_.reset();
}

} // namespace vess::crafts::ui::views
