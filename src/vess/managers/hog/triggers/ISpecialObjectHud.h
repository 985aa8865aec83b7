#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class EventDispatcher;
}

namespace vess::managers::hog::triggers {

// What the special-object triggers show on the running module's top HUD. The scene HUD implements
// it; the module's challenge hands its HUD to the trigger it makes.
class ISpecialObjectHud {
public:
    // Dispatched on `topHogHud()` by a tile whose special object's time ran out.
    static constexpr const char* SPECIAL_OBJECT_TIME_EXPIRED = "SPECIAL_OBJECT_TIME_EXPIRED";

    virtual ~ISpecialObjectHud() = default;
    // The HUD as the target of the time-out event.
    [[nodiscard]] virtual platform::EventDispatcher* topHogHud() = 0;
    // `interval` in whole seconds, -1 without a limit.
    virtual void makeAObjectSpecial(bool timed, std::int32_t interval, const std::string& symbolName) = 0;
    virtual void markSpecialObjectAsFound(const std::string& symbolName, const std::string& state) = 0;
    virtual void showLsdCrossSprite() = 0;
    // Called once, the first time a find extends a running combo, then forgotten.
    virtual void setComboDoneCB(std::function<void()> callback) = 0;
};

} // namespace vess::managers::hog::triggers
