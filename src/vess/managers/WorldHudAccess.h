#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/seams/ContextMenuTile.h"

namespace platform {
class DisplayObjectContainer;
}

namespace vess::managers {

// What the game asks of the world HUD from the managers, the building controllers and the scene
// flow: the HUD sits in the UI, above the managers, and those callers are made far from the game
// root. The root hands its one implementation to each holder that needs it, and takes it back
// before it goes.
class WorldHudAccess {
public:
    virtual ~WorldHudAccess() = default;
    // Applies a view mode ("world_view", "game_island_view", ...).
    virtual void setViewMode(const std::string& mode) = 0;
    // The mode applied last; empty before the HUD has one.
    [[nodiscard]] virtual std::string viewMode() const = 0;
    // The mode before it; empty before the HUD has had two.
    [[nodiscard]] virtual std::string lastViewMode() const = 0;
    // The stage point a reward of that item key flies to.
    [[nodiscard]] virtual std::pair<double, double>
    getCoordsOfComponentByType(const std::string& itemKey) const = 0;
    // The quest column flies its icons out; `onDone` runs exactly once when it has.
    virtual void showQuestClosingFlowAnimation(std::function<void()> onDone) = 0;
    // A building's context menu: the play tiles fill its pages, the upgrade tile stands apart.
    // Closing it dispatches "WORLD_HUD_CONTEXT_MENU_HIDDEN" on the GPU event bus.
    virtual void showContextOptions(const std::vector<backend::seams::ContextMenuTile>& tiles) = 0;
    virtual void hideContextOptions() = 0;
    // The hub button, where the zeppelin of the last kingdom visited stands when that was the hub;
    // null while there is none.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObjectContainer> davaveButton() = 0;
};

} // namespace vess::managers
