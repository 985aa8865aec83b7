#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueObject.h"
#include "backend/VO/ValueText.h"

namespace backend::VO {

// One newsfeed template (static data).
class VazViralVO : public ValueObject<VazViralVO> {
public:
    static constexpr std::string_view NAME = "VazViralVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.VazViralVO";

    Text viral_type;
    Text key;
    Text title_text;
    Text viral_image;
    Text description_text;

    [[nodiscard]] static const FieldTable<VazViralVO>& fields();
};

} // namespace backend::VO
