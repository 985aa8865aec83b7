#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace r51core::ui {
class UIComponent;
}
// The tile records the gameplay controllers build (the game's own type: the seam only carries them).
namespace vess::ui {
struct TileCreationData;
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
    // A building's context menu of scene tiles, in the HUD's row; a HUD that has none does nothing.
    virtual void showContextOptions(const std::vector<vess::ui::TileCreationData>& tiles) {
        static_cast<void>(tiles);
    }
    virtual void hideContextOptions() {}
};

} // namespace backend::seams
