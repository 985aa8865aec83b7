/*
 * Adapts the collect button to the slots popup, where an idle slot leads to the workshop.
 * Collecting is inherited unchanged, so performAction runs only when requestCollect has declined
 * the click.
 */
#include "vess/crafts/ui/components/CraftSlotCollectButton.h"

#include "r51core/managers/I18nManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/components/CraftTileController.h"

namespace vess::crafts::ui::components {

void CraftSlotCollectButton::refresh() {
    // Must run first: it sets the idle label and clears the tooltip, both of which are replaced
    // below for an idle slot.
    CraftCollectButton::refresh();
    if (!controller_ || controller_->isInactive()) {
        const auto& texts = r51core::managers::I18nManager::instance();
        setLabel(texts.getTextByKeyAndGroup("CRAFT_GO_BTN", "crafting"));
        setTooltipText(texts.getTextByKeyAndGroup("TOOLTIP_TEXT_INACTIVE_SLOT", "tooltip"));
    }
}

void CraftSlotCollectButton::performAction() {
    // The owner closes the slots popup (which may dispose this button) before the workshop opens.
    auto keep = weak_from_this().lock();
    CraftCollectButton::performAction();
    CraftViewManager::instance().showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW));
}

} // namespace vess::crafts::ui::components
