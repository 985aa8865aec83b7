#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend::VO {
class LocationVO;
class SceneVO;
} // namespace backend::VO

namespace backend::seams {

// The hidden-object scenes' static data.
class ISceneData {
public:
    virtual ~ISceneData() = default;
    // The scene record, or null.
    [[nodiscard]] virtual std::shared_ptr<const VO::SceneVO>
    getSceneVO(const std::string& sceneName) const = 0;
    // The scenes from `sceneKey`'s record on, following each `transition` until a key has no
    // record; empty when `sceneKey` has none.
    [[nodiscard]] virtual std::vector<std::shared_ptr<const VO::SceneVO>>
    getLSDSceneSequence(const std::string& sceneKey) const = 0;
    // The bundle folder of a scene.
    [[nodiscard]] virtual std::string getCompleteSceneURL(const std::string& scene) const = 0;
    // The locations of a building; none when it has no entry.
    [[nodiscard]] virtual std::optional<std::vector<std::shared_ptr<const VO::LocationVO>>>
    getLocationVOFromBuildings(const std::string& structureBaseKey) const = 0;
};

} // namespace backend::seams
