/*
 * Forwards HUD requests to the WorldHUD singleton that exists at the time of the call and keeps no
 * state of its own. The two view-mode readers first ask whether a HUD exists, so reading a mode
 * does not build one; the other calls go through instance().
 */
#include "vess/ui/huds/CurrentWorldHud.h"

#include <utility>

#include "vess/ui/components/hud/ToDavaveButton.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::ui::huds {

void CurrentWorldHud::setViewMode(const std::string& mode) {
    WorldHUD::instance()->setViewMode(mode);
}

// An empty string stands both for no HUD yet and for a HUD whose mode has not been set.
std::string CurrentWorldHud::viewMode() const {
    if (!WorldHUD::isInstantiated()) {
        return {};
    }
    return WorldHUD::instance()->viewMode().value_or(std::string());
}

std::string CurrentWorldHud::lastViewMode() const {
    if (!WorldHUD::isInstantiated()) {
        return {};
    }
    return WorldHUD::instance()->lastViewMode().value_or(std::string());
}

std::pair<double, double> CurrentWorldHud::getCoordsOfComponentByType(const std::string& itemKey) const {
    return WorldHUD::instance()->getCoordsOfComponentByType(itemKey);
}

void CurrentWorldHud::showQuestClosingFlowAnimation(std::function<void()> onDone) {
    WorldHUD::instance()->showQuestClosingFlowAnimation(std::move(onDone));
}

void CurrentWorldHud::showContextOptions(const std::vector<backend::seams::ContextMenuTile>& tiles) {
    WorldHUD::instance()->showContextOptions(tiles);
}

void CurrentWorldHud::hideContextOptions() {
    WorldHUD::instance()->hideContextOptions();
}

std::shared_ptr<platform::DisplayObjectContainer> CurrentWorldHud::davaveButton() {
    // The display is checked for null, so a HUD without one gives a null button.
    const auto& sprite = WorldHUD::instance()->worldHudSprite();
    return sprite ? sprite->davaveButton() : nullptr;
}

} // namespace vess::ui::huds
