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

// A recipe that makes a character.
class CraftingRecipeCharacterVO
    : public platform::amf::AmfRecordBase<CraftingRecipeCharacterVO, CraftingRecipeBaseVO> {
public:
    static constexpr std::string_view NAME = "CraftingRecipeCharacterVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.CraftingRecipeCharacterVO";

    Text character;

    [[nodiscard]] static const platform::amf::RecordFields<CraftingRecipeCharacterVO>& fields();
};

} // namespace backend::VO
