/*
 * Adapts the kingdom page to run inside a tutorial by switching its input off and overriding the
 * base page's title, holder and scaling steps. The title and the holder setup read the current
 * tutorial key each time they run, so the result depends on which tutorial is active at that
 * moment. The input lock and the minimum height apply in both cases. The holder and scaling
 * overrides run the base version first and then change its result, an order they rely on.
 */
#include "vess/crafts/ui/views/CraftSingleKingdomViewTutorial.h"

#include <utility>

#include "backend/seams/SeamRegistry.h"
#include "platform/display/Sprite.h"
#include "r51core/Game.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/components/PopupHeaderBase.h"

namespace vess::crafts::ui::views {

CraftSingleKingdomViewTutorial::CraftSingleKingdomViewTutorial(ConstructionKey key, std::string kingdomKey)
    : CraftSingleKingdomView(key, std::move(kingdomKey)) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

bool CraftSingleKingdomViewTutorial::duringFirstCraftTutorial() {
    return vess::managers::TutorialStatus::get().getKey() == FIRST_CRAFT_TUTORIAL;
}

std::string CraftSingleKingdomViewTutorial::getTitle() const {
    if (duringFirstCraftTutorial()) {
        return CraftSingleKingdomView::getTitle();
    }
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(TITLE_KEY, "generic");
}

void CraftSingleKingdomViewTutorial::setParentHolder(
    const std::shared_ptr<vess::ui::popups::PopupPageHolderView>& holder) {
    CraftSingleKingdomView::setParentHolder(holder);
    // The base has already received the holder, null included; only the hiding of the close button
    // and header is skipped here.
    if (!holder || duringFirstCraftTutorial()) {
        return;
    }
    holder->setShowCloseButton(false);
    if (const auto& header = holder->header()) {
        header->setAllowBackButton(false);
        header->setAllowLeftButton(false);
        header->setAllowRightButton(false);
        header->setMouseEnabled(false);
        header->setMouseChildren(false);
        header->setVisible(false);
    }
}

void CraftSingleKingdomViewTutorial::scaleView() {
    CraftSingleKingdomView::scaleView();
    // The height is a divisor below, so zero must stop here; written as a negated comparison, the
    // test also stops a NaN.
    if (!layoutClip_ || !(layoutHeight_ > 0)) {
        return;
    }
    // With an application height of 1000 the minimum is 400, so a layout height of 250 gives a
    // scale of 1.6 on both axes. A layout of 400 or more keeps the scale the base set.
    const double minimum = MIN_HEIGHT_SHARE * r51core::Game::appHeight();
    if (layoutHeight_ < minimum) {
        const double scale = minimum / layoutHeight_;
        layoutClip_->setScaleX(scale);
        layoutClip_->setScaleY(scale);
    }
    // Aligning comes after scaling because a new scale changes the clip's width and so its centred
    // position.
    r51core::ui::Align::alignTo(layoutClip_.get(), localViewBounds(),
                                r51core::ui::Align::CENTER_X | r51core::ui::Align::TOP);
}

} // namespace vess::crafts::ui::views
