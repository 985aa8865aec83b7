#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/OutputBaseVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One level of one building (static data).
class StructureTypeVO : public platform::amf::AmfRecordBase<StructureTypeVO, OutputBaseVO> {
public:
    static constexpr std::string_view NAME = "StructureTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.StructureTypeVO";

    Text key;
    Text base_structure;
    std::uint32_t level = 0;
    Text image_url;
    Text building_url;
    Text upgrade_to;
    Text upgrade_requirements;
    Text upgrade_rewards;
    Text build_prereq;
    std::int32_t build_duration_secs = 0;
    Text scaffold_url;
    std::int32_t layer = 0;

    // Upgrades of this kind are never sold for gold by the level itself.
    [[nodiscard]] std::uint32_t realCashCost(std::int32_t time_reduced_secs = 0) const {
        (void)time_reduced_secs;
        return 0;
    }
    [[nodiscard]] std::string text_upgrade() const;
    // The folder name "location unlock" holds a space.
    [[nodiscard]] std::string baseImagePath() const;
    [[nodiscard]] std::string imagePath() const;
    [[nodiscard]] bool isUnlocked() const { return level > 0; }

    [[nodiscard]] static const platform::amf::RecordFields<StructureTypeVO>& fields();
};

} // namespace backend::VO
