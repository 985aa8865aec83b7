#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

class StructureBaseTypeVO;
class StructureTypeVO;
} // namespace backend::VO

namespace backend::seams {
class IStructureEntity;
} // namespace backend::seams

namespace backend::VO {

// One playable place inside a building (static data).
class LocationVO : public platform::amf::AmfRecordBase<LocationVO> {
public:
    static constexpr std::string_view NAME = "LocationVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.LocationVO";

    Text name;
    Text base_structure_key;
    Text text_tile;
    std::int32_t energy_cost = 0;
    Text text_title;
    // Every scene whose `location` is `name`, in static-data order; filled by the scene static data.
    SceneVO::SceneList scenes;

    // The building's static record and the current level record of the player's building of it,
    // through the islands and structures; null when they know none.
    [[nodiscard]] std::shared_ptr<StructureBaseTypeVO> getStructureBase() const;
    [[nodiscard]] std::shared_ptr<StructureTypeVO> getStructureType() const;
    // The player's building of `base_structure_key`; null when the player has none.
    [[nodiscard]] std::shared_ptr<seams::IStructureEntity> getStructureEntity() const;
    // `scenes` kept by `filterMethod` (all when it is empty), then by each further filter in order.
    [[nodiscard]] SceneVO::SceneList
    getFilteredScenes(const SceneVO::SceneFilter& filterMethod,
                      const std::vector<SceneVO::SceneFilter>& sceneFilterMethods = {}) const;
    // The unlock materials of those scenes, in order, scenes without one passed over.
    [[nodiscard]] MaterialTypeVO::MaterialList
    getSceneMaterials(const SceneVO::SceneFilter& filterMethod = nullptr,
                      const std::vector<SceneVO::SceneFilter>& additionalSceneFilterMethods = {}) const;
    // The unlock materials of the scenes the player has not unlocked yet.
    [[nodiscard]] MaterialTypeVO::MaterialList getLockedSceneMaterials() const {
        return getSceneMaterials(SceneVO::filterLockedScenes);
    }

    [[nodiscard]] static const platform::amf::RecordFields<LocationVO>& fields();
};

} // namespace backend::VO
