/*
 * Holds a city section as plain values, with no methods besides the field table.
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

// A section of a city; carried, not read.
class IslandSectionVO : public platform::amf::AmfRecordBase<IslandSectionVO> {
public:
    static constexpr std::string_view NAME = "IslandSectionVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.IslandSectionVO";

    double city_id = 0.0;
    Text section_type_key;
    // A double holds whole numbers exactly up to 2^53, so a timestamp too large for 32 bits still
    // fits without rounding.
    double clearing_completion_timestamp = 0.0;

    [[nodiscard]] static const platform::amf::RecordFields<IslandSectionVO>& fields();
};

} // namespace backend::VO
