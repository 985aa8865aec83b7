#pragma once

#include <functional>
#include <string>
#include <utility>

namespace vess::managers {

// What the game managers ask of the world HUD, which sits above them: the game root hands its one
// implementation to each manager that needs it, and takes it back before it goes.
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
};

} // namespace vess::managers
