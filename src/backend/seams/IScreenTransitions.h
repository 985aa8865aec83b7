#pragma once

namespace backend::seams {

// The screen transitions and the kingdom loading bar of the HUD layer, as a map screen that has
// finished loading sees them.
class IScreenTransitions {
public:
    virtual ~IScreenTransitions() = default;
    // Ends the running screen transition; nothing when none runs.
    virtual void transitionComplete() = 0;
    // Stops following the kingdom's downloads and takes the progress bar off the display list.
    virtual void removeKingdomProgressBar() = 0;
};

} // namespace backend::seams
