/*
 * Walks from the kept message centre popup down to the first drawn gift tile, then makes that tile
 * glow and selects it. Each link of the walk may be missing and turns the ones after it null, so a
 * single test of the tile decides between the two outcomes. Both of them end the step within its
 * start.
 */
#include "vess/tutorial/tutorialActions/transitionActions/FirstTabSelectAction.h"

#include <memory>
#include <string>

#include "platform/core/DebugOutput.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/ui/tabs/GiftTile.h"
#include "vess/messagecenter/ui/tabs/GiftsTabContent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/extended/SingleHighlightVTileSheet.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::tutorial::tutorialActions::transitionActions {

void FirstTabSelectAction::startStep() {
    const auto holder = std::dynamic_pointer_cast<vess::ui::popups::FullScreenPopupPageHolder>(
        TutorialManager::instance().messageCenterPopup);
    // Mixed with `nullptr`, the conditional yields a temporary; binding it to a const reference
    // keeps it alive until the function returns. The same holds for `grid` below.
    const auto& holderView = holder ? holder->view() : nullptr;
    const auto page =
        holderView ? std::dynamic_pointer_cast<messagecenter::MessageCenterTabView>(holderView->subView())
                   : nullptr;
    const auto gifts =
        page ? std::dynamic_pointer_cast<messagecenter::tabs::GiftsTabContent>(page->giftTabContent())
             : nullptr;
    const auto& grid = gifts ? gifts->giftGrid() : nullptr;
    // Emptiness is tested first because `front()` on an empty list is undefined. A first tile of
    // another class casts to null and counts as no tile.
    const auto tile =
        grid && !grid->renderedTiles().empty()
            ? std::dynamic_pointer_cast<messagecenter::tabs::GiftTile>(grid->renderedTiles().front())
            : nullptr;
    if (!tile) {
        // Names the first link that broke. The page is tested before the gifts tab, since without
        // a page the tab is null too; a missing holder or view is also reported as no open message
        // centre.
        platform::trace(std::string("FirstTabSelectAction: ") +
                        (!page    ? "no message centre is open"
                         : !gifts ? "the gifts tab has not been shown"
                                  : "the gifts tab has drawn no tile") +
                        "; the step ends");
        endStep();
        return;
    }
    tile->setFilters({vess::ui::UIFilters::TUTORIAL_FILTER()});
    tile->highlight(true);
    endStep();
}

} // namespace vess::tutorial::tutorialActions::transitionActions
