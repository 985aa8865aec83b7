#pragma once

#include <memory>

namespace r51core::ui {
class UIComponent;
}

namespace backend::seams {

// The friends ladder, which the UI shell puts on the HUD layer after the world HUD in the map views
// and takes off before it.
class IFriendsPanel {
public:
    virtual ~IFriendsPanel() = default;
    // The one friends panel; null while it does not exist.
    [[nodiscard]] virtual std::shared_ptr<r51core::ui::UIComponent> friendsPanel() = 0;
};

} // namespace backend::seams
