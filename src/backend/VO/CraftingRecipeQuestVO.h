#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/ValueObject.h"
#include "backend/VO/ValueText.h"

namespace backend::VO {

// A recipe of items that unlock locations.
class CraftingRecipeQuestVO : public ValueObject<CraftingRecipeQuestVO, CraftingRecipeBaseVO> {
public:
    static constexpr std::string_view NAME = "CraftingRecipeQuestVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.CraftingRecipeQuestVO";

    Text crafter_displaying_recipe;

    [[nodiscard]] static const FieldTable<CraftingRecipeQuestVO>& fields();
};

} // namespace backend::VO
