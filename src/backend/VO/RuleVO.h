#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueObject.h"
#include "backend/VO/ValueText.h"

namespace backend::VO {

// One named tuning value (static data).
class RuleVO : public ValueObject<RuleVO> {
public:
    static constexpr std::string_view NAME = "RuleVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.RuleVO";

    std::int32_t id = 0;
    Text group;
    Text key;
    Text title;
    Text value;
    Text boost_transform;

    [[nodiscard]] static const FieldTable<RuleVO>& fields();
};

} // namespace backend::VO
