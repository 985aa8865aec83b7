#pragma once

#include <memory>
#include <string>

namespace vess::worldengine {
class WorldObjectRenderer;
}

namespace vess::fsm::gameplaycontrollers {

// What a gameplay controller asks of an overlay drawn above its entity (a lock, a location
// marker, an info badge, ...). The overlays themselves belong to the GPU UI's overlays; a
// controller whose overlay was not made holds null and draws nothing there.
class IWorldObjectOverlay {
public:
    virtual ~IWorldObjectOverlay() = default;
    // Higher first in a controller's registry; 0 unless the overlay's kind says otherwise.
    [[nodiscard]] virtual int priority() const = 0;
    // The controller's state after every successful state request.
    virtual void onStateChange(const std::string& state) = 0;
    // Leaves the overlay layer, unless its own animation is running.
    virtual void removeMe() = 0;
    // In the coordinates of the map container (the overlay layer's).
    virtual void setPosition(double x, double y) = 0;
    virtual void setVisible(bool visible) = 0;
    // What the controller puts into its screen's overlay layer; null draws nothing.
    [[nodiscard]] virtual std::shared_ptr<worldengine::WorldObjectRenderer> displayObject() const = 0;
    // Idempotent.
    virtual void dispose() = 0;
};

} // namespace vess::fsm::gameplaycontrollers
