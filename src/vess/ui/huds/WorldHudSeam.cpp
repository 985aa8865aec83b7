/*
 * Serves the IWorldHud interface by passing calls on to the current WorldHUD singleton, with no
 * state of its own. viewMode() alone checks for an existing HUD first, so asking for the mode does
 * not create one.
 */
#include "vess/ui/huds/WorldHudSeam.h"

#include "vess/ui/components/hud/QuestColumn.h"
#include "vess/ui/components/hud/core/HUDTopBar.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::ui::huds {

void WorldHudSeam::setViewMode(const std::string& mode, std::function<void()> onApplied) {
    WorldHUD::instance()->setViewMode(mode);
    // Runs before this call returns, whether or not the mode reached the display: WorldHUD ignores
    // an empty mode and only stores one while its assets are still loading.
    if (onApplied) {
        onApplied();
    }
}

std::string WorldHudSeam::viewMode() const {
    if (!WorldHUD::isInstantiated()) {
        return {};
    }
    return WorldHUD::instance()->viewMode().value_or(std::string());
}

std::pair<double, double> WorldHudSeam::getCoordsOfComponentByType(const std::string& itemKey) const {
    return WorldHUD::instance()->getCoordsOfComponentByType(itemKey);
}

void WorldHudSeam::showQuestClosingFlowAnimation(std::function<void()> onDone) {
    WorldHUD::instance()->showQuestClosingFlowAnimation(std::move(onDone));
}

std::shared_ptr<r51core::ui::UIComponent> WorldHudSeam::worldHud() {
    return WorldHUD::instance();
}

void WorldHudSeam::showContextOptions(const std::vector<backend::seams::ContextMenuTile>& tiles) {
    WorldHUD::instance()->showContextOptions(tiles);
}

void WorldHudSeam::hideContextOptions() {
    WorldHUD::instance()->hideContextOptions();
}

} // namespace vess::ui::huds
