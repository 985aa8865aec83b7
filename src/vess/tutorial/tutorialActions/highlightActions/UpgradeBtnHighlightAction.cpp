/*
 * Waits in two stages, first for the context menu and then for its upgrade tile, before it lights
 * the tile and shows the cut. Control runs from startStep through menuReady to tileReady, and a
 * stage that is already ready is passed through at once. Both stages share the single listener
 * slot `wait_`, so each handler empties it before going on. The tap ends the step and then opens
 * the building's upgrade popup.
 */
#include "vess/tutorial/tutorialActions/highlightActions/UpgradeBtnHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/ui/components/hud/ContextMenu.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/tiles/UITile.h"
#include "vess/viz/VIZManager.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void UpgradeBtnHighlightAction::startStep() {
    using vess::ui::huds::WorldHUD;
    const auto& sprite = WorldHUD::isInstantiated() ? WorldHUD::instance()->worldHudSprite() : nullptr;
    menu_ = sprite ? sprite->getContextMenuComp() : nullptr;
    if (!menu_) {
        platform::trace("UpgradeBtnHighlightAction: the world HUD shows no context menu; the step ends");
        endStep();
        return;
    }
    // A menu that is ready now may have sent its event already, so waiting for it could hold the
    // step forever.
    if (menu_->isReady()) {
        menuReady();
        return;
    }
    // The listener holds the action weakly: a menu that outlives the step does not keep it alive,
    // and a late event finds nothing to call.
    auto weak = weakOf<UpgradeBtnHighlightAction>(*this);
    wait_ = menu_->addEventListener(vess::ui::components::hud::ContextMenu::CONTEXT_MENU_READY,
                                    [weak](platform::Event&) {
                                        if (auto self = weak.lock()) {
                                            self->menuReady();
                                        }
                                    });
}

void UpgradeBtnHighlightAction::menuReady() {
    wait_ = platform::ScopedListener();
    // Read only now, once the menu reports itself ready; `menu_` is non-null because startStep
    // ends the step without one.
    tile_ = menu_->upgradeTile();
    if (!tile_) {
        // Nothing to point at, so nothing was tapped: the step ends without opening the upgrade.
        vess::viz::VIZManager::instance().logEntry(NO_TILE_LOG);
        endStep();
        return;
    }
    // The same shortcut as for the menu: with its art already loaded the tile is shown directly.
    if (tile_->isAllReady()) {
        tileReady();
        return;
    }
    wait_ = whenReady(*tile_, weakOf<UpgradeBtnHighlightAction>(*this),
                      [](UpgradeBtnHighlightAction& self) { self.tileReady(); });
}

void UpgradeBtnHighlightAction::tileReady() {
    wait_ = platform::ScopedListener();
    glow(*tile_, true);
    // The cut is measured here and not earlier, when the tile's art was not yet known to be ready.
    showRectangle(designRect(*tile_));
}

void UpgradeBtnHighlightAction::onUIClicked() {
    // Holds the action alive to the end of this method, since endStep may drop the last other
    // reference to it.
    auto self = shared_from_this();
    endStep();
    if (vess::ui::huds::WorldHUD::isInstantiated()) {
        vess::ui::huds::WorldHUD::instance()->hideContextOptions();
    }
    // The step is already over here, so a player without the building, or one of another entity
    // type, only gets a trace and no popup.
    if (auto building = std::dynamic_pointer_cast<entities::entityTypes::structures::StructureEntity>(
            BaseWorldObjectHightlightAction::playerBuilding(BUILDING))) {
        building->openUpgradeStructurePopup();
    } else {
        platform::trace(std::string("UpgradeBtnHighlightAction: the player has no building \"") + BUILDING +
                        "\"; no upgrade popup");
    }
}

// Undoes what the stages set up: a pending wait is dropped so that it cannot light the tile after
// the reset, and the glow goes if a tile was found. `tile_` is null when the reset comes before
// menuReady.
void UpgradeBtnHighlightAction::onReset(platform::Event* event) {
    wait_ = platform::ScopedListener();
    if (tile_) {
        glow(*tile_, false);
    }
    base::RectangleCutHighlightAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
