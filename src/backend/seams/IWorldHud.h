#pragma once

#include <memory>
#include <string>

namespace r51core::ui {
class UIComponent;
}

namespace backend::seams {

// The world HUD and the friends panel, as the UI shell puts them on screen in the map views, and
// the HUD's view mode, which the idle popups read.
class IWorldHud {
public:
    virtual ~IWorldHud() = default;
    // The one world HUD and the one friends panel; null while they do not exist.
    [[nodiscard]] virtual std::shared_ptr<r51core::ui::UIComponent> worldHud() = 0;
    [[nodiscard]] virtual std::shared_ptr<r51core::ui::UIComponent> friendsPanel() = 0;
    // "world_view", "game_island_view", ...; empty before the HUD has one.
    [[nodiscard]] virtual std::string viewMode() const = 0;
};

} // namespace backend::seams
