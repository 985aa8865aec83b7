#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueObject.h"
#include "backend/VO/ValueText.h"

namespace backend::VO {

// How one hub building earns its levels (static data).
class DavaveBuildingVO : public ValueObject<DavaveBuildingVO> {
public:
    static constexpr std::string_view NAME = "DavaveBuildingVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.DavaveBuildingVO";
    static constexpr std::string_view GROUP = "davave_building";

    Text structure_base_key;
    Text upgrade_parameter;
    Text threshold_range;

    [[nodiscard]] std::string buildingName() const;

    [[nodiscard]] static const FieldTable<DavaveBuildingVO>& fields();
};

} // namespace backend::VO
