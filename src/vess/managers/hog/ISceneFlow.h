#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"

namespace backend::VO {
class SceneVO;
}
namespace platform {
class BitmapData;
}

namespace vess::managers::hog {

// The scene flow as the widgets below it see it: the scene tiles start a list of modules and ask
// whether one runs; the object list asks the running module about its slots, titles and pictures.
// The scene flow implements it and is handed in by whoever makes those widgets.
class ISceneFlow {
public:
    using SceneList = std::vector<std::shared_ptr<backend::VO::SceneVO>>;

    virtual ~ISceneFlow() = default;

    // Starts the run of `sceneVOList` (its modules in order); nothing while a run is active.
    virtual void startScene(SceneList sceneVOList, bool switchView = true, bool checkRequirements = true,
                            std::optional<platform::amf::Value> extraParams = std::nullopt,
                            std::function<void()> setPlaySceneTileStatus = nullptr) = 0;
    [[nodiscard]] virtual bool isSceneActive() const = 0;
    // Slots of the object list: 5 in "std" scenes, 4 in all others.
    [[nodiscard]] virtual std::uint32_t getMaxVisibleTiles() const = 0;
    // The localised title of a scene object of the running module; none for a name it does not know.
    [[nodiscard]] virtual std::optional<std::string>
    getSceneObjectTitle(const std::optional<std::string>& name) const = 0;
    // The silhouette picture of an object of the running "std" module; null before it is taken.
    [[nodiscard]] virtual std::shared_ptr<platform::BitmapData>
    getSTDSceneObjectSnap(const std::string& itemName) const = 0;

protected:
    ISceneFlow() = default;
    ISceneFlow(const ISceneFlow&) = delete;
    ISceneFlow& operator=(const ISceneFlow&) = delete;
};

} // namespace vess::managers::hog
