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
    // Whether a scene's video is playing now (taps on the map wait for its end).
    [[nodiscard]] virtual bool videoIsPlaying() const = 0;
};

} // namespace backend::seams
