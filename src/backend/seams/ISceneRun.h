#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace backend::seams {

// The running scene, as the scene view's widgets ask about it. The scene flow answers once it is
// built; until then no scene runs.
class ISceneRun {
public:
    virtual ~ISceneRun() = default;
    // Slots of the object list: 5 in "std" scenes, 4 in all others.
    [[nodiscard]] virtual std::int32_t getMaxVisibleTiles() const = 0;
    // The localised title of a scene object; none for a name it does not know.
    [[nodiscard]] virtual std::optional<std::string> getSceneObjectTitle(const std::string& name) const = 0;
    // Turns gesture input back on (the flow turns it off at the start of every chained module).
    // Until the flow is built no module turns it off, so nothing needs turning on: hence the body.
    virtual void enableFullScreenButton() {}
    // The gameplay controller makes `region` the active quadrant (4: the whole scene) and refills
    // the object list from it. Until scene play is built no controller fills a list: hence the body.
    virtual void cullItemsInRegion(std::int32_t region) { static_cast<void>(region); }
    // The material key of the reward the `itemsFound`-th find of the module drops, or none. Until
    // the flow is built no scene draws rewards: hence the body.
    [[nodiscard]] virtual std::optional<std::string> getInkColorForObject(std::int32_t itemsFound) const {
        static_cast<void>(itemsFound);
        return std::nullopt;
    }
};

} // namespace backend::seams
