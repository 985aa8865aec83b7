#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class EventDispatcher;
} // namespace platform

namespace backend::seams {

// The top HUD of the running scene module, as the special-object triggers and the object tiles see
// it. Scene play builds the HUD; until then nothing shows the special objects.
class ISceneTopHud {
public:
    // Dispatched on `topHogHud()` by a tile whose special object's time ran out.
    static constexpr const char* SPECIAL_OBJECT_TIME_EXPIRED = "SPECIAL_OBJECT_TIME_EXPIRED";

    virtual ~ISceneTopHud() = default;
    // The HUD as the target of the time-out event; null while no module runs.
    [[nodiscard]] virtual platform::EventDispatcher* topHogHud() = 0;
    // `interval` in whole seconds, -1 without a limit.
    virtual void makeAObjectSpecial(bool timed, std::int32_t interval, const std::string& symbolName) = 0;
    virtual void markSpecialObjectAsFound(const std::string& symbolName, const std::string& state) = 0;
    virtual void showLsdCrossSprite() = 0;
    // Called once, the first time a find extends a running combo, then forgotten.
    virtual void setComboDoneCB(std::function<void()> callback) = 0;
    [[nodiscard]] virtual std::int32_t maximumMultiplier() const = 0;
    // The height of the HUD's background on the stage from its top; 0 before its art arrived. Not
    // const: the HUD stretches its background to the stage first, which may have changed since.
    [[nodiscard]] virtual double getHudHeight() = 0;
    // Lays the HUD out again in the stage's new visible rectangle.
    virtual void resizeHandler() = 0;
    // Marks the quadrant in view on the scene HUD's mini map (4, the whole scene, marks none).
    virtual void setSelectedMiniMapRegion(std::int32_t region) = 0;
    // The object list's tile that shows the object of that name; null when none does.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject>
    findSlotWithItemName(const std::string& name) = 0;
};

} // namespace backend::seams
