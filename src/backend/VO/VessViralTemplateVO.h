#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueObject.h"
#include "backend/VO/ValueText.h"
#include "backend/VO/ViralTemplateVO.h"

namespace backend::VO {

// The game's viral template rows (static data).
class VessViralTemplateVO : public ValueObject<VessViralTemplateVO, ViralTemplateVO> {
public:
    static constexpr std::string_view NAME = "VessViralTemplateVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.VessViralTemplateVO";

    [[nodiscard]] static const FieldTable<VessViralTemplateVO>& fields();
};

} // namespace backend::VO
