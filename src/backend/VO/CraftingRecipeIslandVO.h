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

// A recipe that unlocks a kingdom.
class CraftingRecipeIslandVO
    : public platform::amf::AmfRecordBase<CraftingRecipeIslandVO, CraftingRecipeBaseVO> {
public:
    static constexpr std::string_view NAME = "CraftingRecipeIslandVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.CraftingRecipeIslandVO";

    Text island_type_key;

    [[nodiscard]] Text getKingdom() const override { return island_type_key; }

    [[nodiscard]] static const platform::amf::RecordFields<CraftingRecipeIslandVO>& fields();
};

} // namespace backend::VO
