/*
 * Builds a one-line report on the world HUD for a game command: whether it can be seen and used,
 * and whether its context menu is open. It only reads state, and answers "none" when there is no
 * HUD or the HUD has no sprite.
 */
#include "vess/ui/stage3DEffects/KingdomHudCommand.h"

#include <vector>

#include "platform/display/DisplayObject.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/ui/OnScreenSearch.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/components/hud/ContextMenu.h"
#include "vess/ui/components/hud/QuestColumn.h"
#include "vess/ui/components/hud/core/HUDTopBar.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/viz/VIZManager.h"

namespace vess::ui::stage3DEffects {

std::string KingdomHudCommand::kingdomHud() {
    const auto hud = huds::WorldHUD::isInstantiated() ? huds::WorldHUD::instance() : nullptr;
    const auto sprite = hud ? hud->worldHudSprite() : nullptr;
    if (!sprite) {
        return "kingdom hud: none";
    }
    const bool bar = OnScreenSearch::onScreen(sprite->hudTopBar().get());
    const bool quests = OnScreenSearch::onScreen(sprite->questColumn().get());
    // Input counts as on only if the sprite and its children take the mouse and the UI manager's
    // count is zero.
    const bool input =
        sprite->mouseEnabled() && sprite->mouseChildren() && VessUIManager::instance().enabledCount() == 0;
    // All four conditions must hold, and the brackets show which part failed: a bar without quests
    // gives "hidden (top bar yes, quests no, input on)".
    const bool shown = !sprite->_hidden && bar && quests && input;
    const std::string line = std::string("kingdom hud: ") + (shown ? "shown" : "hidden") + " (top bar " +
                             (bar ? "yes" : "no") + ", quests " + (quests ? "yes" : "no") + ", input " +
                             (input ? "on" : "off") + "), context menu ";
    const auto menu = sprite->getContextMenuComp();
    // A menu on screen still counts as closed until it is ready and has at least one tile.
    if (menu && OnScreenSearch::onScreen(menu.get()) && menu->isReady() && !menu->tiles().empty()) {
        return line + "open (" + std::to_string(menu->tiles().size()) + " tiles)";
    }
    return line + "closed";
}

void KingdomHudCommand::registerCommand() {
    viz::VIZManager::instance().registerGameCommand(
        KINGDOM_HUD, "- What the world HUD shows: its top bar, quests, input and the context menu.", 0,
        [](const std::vector<std::string>&) { return kingdomHud(); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<KingdomHudCommand>(), line);
        });
}

} // namespace vess::ui::stage3DEffects
