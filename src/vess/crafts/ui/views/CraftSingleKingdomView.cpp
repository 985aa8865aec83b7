/*
 * Turns three named children of the layout clip into holders for the recipe rows and fills in the
 * title fields. The base page calls createHolders before it places its sheets, so the holders must
 * be set when it returns.
 */
#include "vess/crafts/ui/views/CraftSingleKingdomView.h"

#include <utility>

#include "platform/display/Sprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::crafts::ui::views {

namespace {
std::string crafting(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, CraftBaseView::TEXT_GROUP);
}
} // namespace

CraftSingleKingdomView::CraftSingleKingdomView(ConstructionKey key, std::string kingdomKey)
    : CraftSingleKingdomViewShared(key, std::move(kingdomKey),
                                   vess::datatypes::VessAssetDescriptorEnum::craftKingdomView()) {}

void CraftSingleKingdomView::createHolders() {
    // The location holder stands for all three: once it is set, a repeated call replaces nothing.
    // Without a clip the holders stay null and the base puts its sheets nowhere.
    if (!layoutClip_ || locationHolder_) {
        return;
    }
    auto* clip = layoutClip_.get();
    locationHolder_ = replaceClip(clip->getChildByName("locationHolder_mc"), true);
    characterHolder_ = replaceClip(clip->getChildByName("characterHolder_mc"), true);
    upgradeHolder_ = replaceClip(clip->getChildByName("upgradeHolder_mc"), true);
    locationTf_ = vess::ui::GameText::createFromChild(clip, "location_tf", crafting(LOCATION_TITLE_KEY));
    charactersTf_ = vess::ui::GameText::createFromChild(clip, "characters_tf", crafting(CHARACTER_TITLE_KEY));
    // Made without a text, unlike the other two, so that the width can be read before the title is
    // set.
    upgradesTf_ = vess::ui::GameText::createFromChild(clip, "upgrades_tf");
    if (upgradesTf_) {
        // Shrunk to the field's width as laid out.
        const double width = upgradesTf_->width();
        upgradesTf_->setText(crafting(UPGRADE_TITLE_KEY));
        (void)vess::ui::GameText::shrinkTextSizeToWidth(*upgradesTf_, width);
    }
}

void CraftSingleKingdomView::dispose() {
    if (isDisposed()) {
        return;
    }
    CraftSingleKingdomViewShared::dispose();
    locationTf_.reset();
    charactersTf_.reset();
    upgradesTf_.reset();
}

} // namespace vess::crafts::ui::views
