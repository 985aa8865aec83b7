#pragma once

namespace r51core::ui {
class Layer;
}

namespace backend::seams {

// The HUD and its layer stacks, as the player state and the UI toolkit see them.
class IHud {
public:
    virtual ~IHud() = default;
    // Restarts the energy regeneration timer of the HUD's top bar.
    virtual void restartEnergyTimer() = 0;
    // The layer for tooltips over popups ("popupTooltips", depth 300), or null before the layer
    // stacks are set up.
    [[nodiscard]] virtual r51core::ui::Layer* popupTooltipLayer() = 0;
};

} // namespace backend::seams
