#pragma once

namespace backend::seams {

// The HUD, as the player state sees it.
class IHud {
public:
    virtual ~IHud() = default;
    // Restarts the energy regeneration timer of the HUD's top bar.
    virtual void restartEnergyTimer() = 0;
};

} // namespace backend::seams
