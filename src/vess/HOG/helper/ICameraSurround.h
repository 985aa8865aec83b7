#pragma once

#include <cstdint>

namespace vess::HOG::helper {

// What the scene camera asks of the module around it: the top HUD above the scene, the mini map it
// marks and the object list it refills when it moves to a quadrant. The scene play answers for the
// running module.
class ICameraSurround {
public:
    virtual ~ICameraSurround() = default;
    // Whether a top HUD stands above the scene (the phone camera's quadrants need one).
    [[nodiscard]] virtual bool hasHud() const = 0;
    // The height of the top HUD's background on the stage from its top; 0 without one.
    [[nodiscard]] virtual double getHudHeight() = 0;
    // The stage's visible rectangle changed: the top HUD lays itself out again.
    virtual void resizeHandler() = 0;
    // Marks the quadrant in view on the mini map (4, the whole scene, marks none).
    virtual void setSelectedMiniMapRegion(std::int32_t region) = 0;
    // The camera moved to a quadrant (0 to 3) or back to the whole scene (4): the object list is
    // filled again from it.
    virtual void cullItemsInRegion(std::int32_t region) = 0;
};

} // namespace vess::HOG::helper
