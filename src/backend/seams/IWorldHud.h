#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/seams/ContextMenuTile.h"

namespace r51core::ui {
class UIComponent;
}

namespace backend::seams {

// The world HUD: its view mode, the positions of its counters and its quest column's closing flow,
// and the HUD and friends panel as the UI shell puts them on screen in the map views.
class IWorldHud {
public:
    virtual ~IWorldHud() = default;
    // Applies a view mode ("world_view", "transition_view", ...); `onApplied` runs once it is.
    virtual void setViewMode(const std::string& mode, std::function<void()> onApplied = nullptr) = 0;
    // "world_view", "game_island_view", ...; empty before the HUD has one.
    [[nodiscard]] virtual std::string viewMode() const = 0;
    // The stage point a reward of that item key flies to.
    [[nodiscard]] virtual std::pair<double, double>
    getCoordsOfComponentByType(const std::string& itemKey) const = 0;
    // The quest column flies its icons out; `onDone` runs exactly once when it has.
    virtual void showQuestClosingFlowAnimation(std::function<void()> onDone) = 0;
    // The one world HUD and the one friends panel; null while they do not exist.
    [[nodiscard]] virtual std::shared_ptr<r51core::ui::UIComponent> worldHud() = 0;
    [[nodiscard]] virtual std::shared_ptr<r51core::ui::UIComponent> friendsPanel() = 0;
    // A building's context menu: the play tiles fill its pages, the upgrade tile stands apart.
    // Closing it dispatches "WORLD_HUD_CONTEXT_MENU_HIDDEN" on the GPU event bus.
    virtual void showContextOptions(const std::vector<ContextMenuTile>& tiles) = 0;
    virtual void hideContextOptions() = 0;
};

} // namespace backend::seams
