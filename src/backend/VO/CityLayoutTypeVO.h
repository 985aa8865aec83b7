#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueObject.h"
#include "backend/VO/ValueText.h"

namespace backend::VO {

// A city layout row (static data); no feature reads it.
class CityLayoutTypeVO : public ValueObject<CityLayoutTypeVO> {
public:
    static constexpr std::string_view NAME = "CityLayoutTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.CityLayoutTypeVO";

    Text key;
    Text layout_url;

    [[nodiscard]] static const FieldTable<CityLayoutTypeVO>& fields();
};

} // namespace backend::VO
