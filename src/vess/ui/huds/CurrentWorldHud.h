#pragma once

#include "vess/managers/WorldHudAccess.h"

namespace vess::ui::huds {

// The world HUD as the game managers, the transitions, the building controllers and the scene flow
// reach it. The HUD itself is remade after a soft restart; this one stays with the game root and
// always speaks to the current HUD, which it creates on first use.
class CurrentWorldHud final : public managers::WorldHudAccess {
public:
    void setViewMode(const std::string& mode) override;
    [[nodiscard]] std::string viewMode() const override;
    [[nodiscard]] std::string lastViewMode() const override;
    [[nodiscard]] std::pair<double, double>
    getCoordsOfComponentByType(const std::string& itemKey) const override;
    void showQuestClosingFlowAnimation(std::function<void()> onDone) override;
    void showContextOptions(const std::vector<backend::seams::ContextMenuTile>& tiles) override;
    void hideContextOptions() override;
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer> davaveButton() override;
};

} // namespace vess::ui::huds
