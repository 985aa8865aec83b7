#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vess::managers::islands {

class IMapScreen;

// The cover the island manager switches views under: the UI's cloud transition, which sits above
// the managers, so the game root hands it in. Without one a switch happens at once, uncovered.
class IIslandTransitions {
public:
    using Callback = std::function<void()>;

    virtual ~IIslandTransitions() = default;
    // Covers the screen with clouds from `fromLocation` to `toLocation`: `onIdle` runs once it is
    // covered, `onTransOutComplete` once it has opened on the destination again.
    virtual void startCloudTransition(Callback onTransOutComplete, std::string fromLocation,
                                      std::string toLocation, Callback onIdle, bool transIn,
                                      std::shared_ptr<IMapScreen> currentScreen) = 0;
    // The destination has loaded: the clouds may open.
    virtual void transitionComplete() = 0;
    virtual void clear() = 0;
    [[nodiscard]] virtual bool isTransitionActive() const = 0;
};

} // namespace vess::managers::islands
