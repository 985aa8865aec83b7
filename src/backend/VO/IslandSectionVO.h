#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueObject.h"
#include "backend/VO/ValueText.h"

namespace backend::VO {

// A section of a city; carried, not read.
class IslandSectionVO : public ValueObject<IslandSectionVO> {
public:
    static constexpr std::string_view NAME = "IslandSectionVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.IslandSectionVO";

    double city_id = 0.0;
    Text section_type_key;
    double clearing_completion_timestamp = 0.0;

    [[nodiscard]] static const FieldTable<IslandSectionVO>& fields();
};

} // namespace backend::VO
