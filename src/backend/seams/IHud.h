#pragma once

#include <memory>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace r51core::ui {
class Layer;
}

namespace backend::seams {

// The HUD, its layer stacks and the loading screens, as the player state and the UI toolkit see
// them.
class IHud {
public:
    virtual ~IHud() = default;
    // Restarts the energy regeneration timer of the HUD's top bar.
    virtual void restartEnergyTimer() = 0;
    // A new small spinner, started, at `scale`, added to `target` as its top-most child and, with
    // `align`, centred on `alignClip` (on `target` without one). Null when there is none.
    virtual std::shared_ptr<platform::DisplayObject>
    showSimpleLoaderOn(platform::DisplayObjectContainer& target, double scale, bool align,
                       platform::DisplayObject* alignClip) = 0;
    // Stops a spinner and takes it off its parent.
    virtual void removeLoader(const std::shared_ptr<platform::DisplayObject>& spinner) = 0;
    // The layer for tooltips over popups ("popupTooltips", depth 300), or null before the layer
    // stacks are set up.
    [[nodiscard]] virtual r51core::ui::Layer* popupTooltipLayer() = 0;
};

} // namespace backend::seams
