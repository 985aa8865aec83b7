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

// A recipe of items that unlock locations.
class CraftingRecipeQuestVO
    : public platform::amf::AmfRecordBase<CraftingRecipeQuestVO, CraftingRecipeBaseVO> {
public:
    static constexpr std::string_view NAME = "CraftingRecipeQuestVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.CraftingRecipeQuestVO";

    Text crafter_displaying_recipe;

    [[nodiscard]] static const platform::amf::RecordFields<CraftingRecipeQuestVO>& fields();
};

} // namespace backend::VO
