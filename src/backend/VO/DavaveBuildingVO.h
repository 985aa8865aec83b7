/*
 * Describes a hub building by text values taken from static data, and derives its display name on
 * request instead of storing it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// How one hub building earns its levels (static data).
class DavaveBuildingVO : public platform::amf::AmfRecordBase<DavaveBuildingVO> {
public:
    static constexpr std::string_view NAME = "DavaveBuildingVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.DavaveBuildingVO";
    // The text group that buildingName() searches; it must match the group the texts are filed
    // under.
    static constexpr std::string_view GROUP = "davave_building";

    Text structure_base_key;
    Text upgrade_parameter;
    Text threshold_range;

    [[nodiscard]] std::string buildingName() const;

    [[nodiscard]] static const platform::amf::RecordFields<DavaveBuildingVO>& fields();
};

} // namespace backend::VO
