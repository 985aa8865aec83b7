#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// A general recipe: the client reads only what every recipe has.
class CraftingRecipeGeneralVO
    : public platform::amf::AmfRecordBase<CraftingRecipeGeneralVO, CraftingRecipeBaseVO> {
public:
    static constexpr std::string_view NAME = "CraftingRecipeGeneralVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.CraftingRecipeGeneralVO";

    [[nodiscard]] static const platform::amf::RecordFields<CraftingRecipeGeneralVO>& fields();
};

} // namespace backend::VO
