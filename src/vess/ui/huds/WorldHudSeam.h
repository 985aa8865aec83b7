#pragma once

#include "backend/seams/IWorldHud.h"

namespace vess::ui::huds {

// The world HUD as the islands, the transitions, the controllers and the UI shell reach it. The
// HUD itself is remade after a soft restart; this wiring stays and always speaks to the current
// one, which it creates on first use.
class WorldHudSeam final : public backend::seams::IWorldHud {
public:
    void setViewMode(const std::string& mode, std::function<void()> onApplied = nullptr) override;
    [[nodiscard]] std::string viewMode() const override;
    [[nodiscard]] std::pair<double, double>
    getCoordsOfComponentByType(const std::string& itemKey) const override;
    void showQuestClosingFlowAnimation(std::function<void()> onDone) override;
    [[nodiscard]] std::shared_ptr<r51core::ui::UIComponent> worldHud() override;
    // The friends panel comes with the friends issue.
    [[nodiscard]] std::shared_ptr<r51core::ui::UIComponent> friendsPanel() override { return nullptr; }
    void showContextOptions(const std::vector<backend::seams::ContextMenuTile>& tiles) override;
    void hideContextOptions() override;
};

} // namespace vess::ui::huds
