/*
 * Narrows an ingredient tile to a single unit by picking a different crafting slot than the base
 * tile would. The unit number comes from the requirement's amount, and together with the held
 * count it gives a position in the sorted slot list. The slot and state lookups are overridden to
 * use that position, so the base tile's buttons, timer and collect logic work per unit unchanged.
 * The rest adds the badge and divider and takes away the controls a single unit does not need.
 */
#include "vess/crafts/ui/tiles/detailsview/CraftMultipleTile.h"

#include <string>
#include <vector>

#include "backend/VO/CraftingSlotVO.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/tiles/detailsview/CraftTileButton.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::crafts::ui::tiles::detailsview {

namespace {
managers::CraftSlotManager& slots() {
    return managers::CraftSlotManager::instance();
}

double uiScale() {
    // A scale of zero or less falls back to 1, so the divider spacing never vanishes or turns
    // negative.
    const double scale = r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
    return scale > 0 ? scale : 1;
}
} // namespace

CraftMultipleTile::CraftMultipleTile(ConstructionKey key) : CraftRequirementTile(key) {}

void CraftMultipleTile::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::requirementNumber());
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::verticalDivider());
    CraftRequirementTile::addAssetsRequired();
}

void CraftMultipleTile::setRequirement(const Requirement& requirement, RefreshCallback refreshCallback) {
    // Set before the base call, because that call refreshes the tile and the refresh already picks
    // the slot by unitNumber_. An amount of 3 gives the name "unit3"; no requirement gives 0.
    unitNumber_ = requirement ? static_cast<int>(requirement->amount) : 0;
    setName("unit" + std::to_string(unitNumber_));
    showUnitNumber();
    CraftRequirementTile::setRequirement(requirement, std::move(refreshCallback));
}

void CraftMultipleTile::setDividerVisible(bool value) {
    dividerVisible_ = value;
    if (divider_) {
        divider_->setVisible(value);
    }
}

void CraftMultipleTile::createUI() {
    // The base refreshes during this call, before the badge exists, so the number is written again
    // at the end.
    CraftRequirementTile::createUI();
    badge_ = getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::requirementNumber(), nullptr, false);
    divider_ = getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::verticalDivider(), nullptr, false);
    if (badge_) {
        addChild(badge_);
    }
    if (divider_) {
        divider_->setVisible(dividerVisible_);
        addChild(divider_);
    }
    // A unit is one unit: no craft-more and no held-of-needed count.
    if (art_ && moreBtn_ && moreBtn_->sprite() && moreBtn_->sprite()->parent() == art_.get()) {
        art_->removeChild(moreBtn_->sprite());
    }
    if (requiredText_ && requiredText_->parent()) {
        requiredText_->parent()->removeChild(requiredText_);
    }
    showUnitNumber();
}

void CraftMultipleTile::showUnitNumber() {
    if (!badge_) {
        return;
    }
    if (auto label = std::dynamic_pointer_cast<platform::TextField>(badge_->getChildByName("label_tf"))) {
        label->setText(std::to_string(unitNumber_));
    }
}

void CraftMultipleTile::updateLayout() {
    CraftRequirementTile::updateLayout();
    if (!art_) {
        return;
    }
    if (badge_) {
        // The art moves by half the badge so the badge overlaps its corner. With a badge 40 wide,
        // art 200 wide and a scale of 1.5, the divider lands at 20 + 200 + 15 = 235.
        art_->setX(badge_->width() / 2);
        art_->setY(badge_->height() / 2);
    }
    if (divider_) {
        divider_->setX(art_->x() + art_->width() + VERT_DIVIDER_SPACING * uiScale());
        divider_->setY(art_->y());
        divider_->setHeight(art_->height());
    }
    // The popup sizes its background by this tile's width, which the badge and divider set here.
    if (refreshCallback_) {
        refreshCallback_();
    }
}

void CraftMultipleTile::updateVisibility() {
    CraftRequirementTile::updateVisibility();
    if (requiredText_) {
        requiredText_->setVisible(false);
    }
}

CraftMultipleTile::Slot CraftMultipleTile::unitSlot(const std::vector<Slot>& candidates) const {
    // Unit 4 with 2 held gives position 1, the second slot. Unit 2 with 2 held gives -1, so a held
    // unit follows no slot.
    const int position = unitNumber_ - hasItems_ - 1;
    if (position < 0 || position >= static_cast<int>(candidates.size())) {
        return nullptr;
    }
    return candidates[static_cast<std::size_t>(position)];
}

CraftMultipleTile::Slot CraftMultipleTile::getSlot() const {
    if (!requirement_) {
        return nullptr;
    }
    return unitSlot(requirementRecipeData_ ? slots().getSortedCraftSlotsVOForRecipe(requirementRecipeData_)
                                           : slots().getSortedCraftSlotsVOForItemKey(requirement_->itemKey));
}

CraftMultipleTile::Slot CraftMultipleTile::getSlotByItemKey(const std::string& itemKey) const {
    return unitSlot(slots().getSortedCraftSlotsVOForItemKey(itemKey));
}

int CraftMultipleTile::getCraftingState(const Recipe& recipe, const std::string& itemKey) const {
    // A unit without a slot reports 0, so it counts as not started even while other units of the
    // same ingredient are being crafted.
    Slot slot;
    if (recipe) {
        slot = unitSlot(slots().getSortedCraftSlotsVOForRecipe(recipe));
    } else if (!itemKey.empty()) {
        slot = getSlotByItemKey(itemKey);
    }
    return slot ? static_cast<int>(slot->crafting_state) : 0;
}

void CraftMultipleTile::requestCraftItem() {
    CraftRequirementTile::requestCraftItem();
}

} // namespace vess::crafts::ui::tiles::detailsview
