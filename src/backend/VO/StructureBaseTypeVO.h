#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/LocationVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One building (static data).
class StructureBaseTypeVO : public platform::amf::AmfRecordBase<StructureBaseTypeVO> {
public:
    static constexpr std::string_view NAME = "StructureBaseTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.StructureBaseTypeVO";
    static constexpr std::string_view GROUP = "structure";

    Text key;
    Text type;
    Text island_key;
    std::int32_t order = 0;
    Text audio_name;

    [[nodiscard]] std::string text_title_s() const;
    [[nodiscard]] std::string text_description() const;
    // "" when the building has no sound.
    [[nodiscard]] std::string audio_url() const;
    [[nodiscard]] bool isRevisitCharacter() const { return type == "character_revisit"; }
    // The locations inside the building (the scene data's), or null.
    [[nodiscard]] const std::vector<std::shared_ptr<LocationVO>>* getLocations() const;
    // Over `getLocations()` in order, each location's `getSceneMaterials` with these filters; empty
    // for a building without locations.
    [[nodiscard]] MaterialTypeVO::MaterialList getRequiredSceneMaterials(
        const SceneVO::SceneFilter& sceneFilterMethod = nullptr,
        const std::vector<SceneVO::SceneFilter>& additionalSceneFilterMethods = {}) const;
    // The unlock materials of the building's locked scenes.
    [[nodiscard]] MaterialTypeVO::MaterialList getLockedSceneMaterials() const {
        return getRequiredSceneMaterials(SceneVO::filterLockedScenes);
    }

    [[nodiscard]] static const platform::amf::RecordFields<StructureBaseTypeVO>& fields();
};

} // namespace backend::VO
