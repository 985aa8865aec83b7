#pragma once

#include <cstdint>

namespace vess::datatypes {

struct UnlockedItemTypeEnum {
    static constexpr std::int32_t ISLAND_ENUM = 1;
    static constexpr std::int32_t SCENE_ENUM = 2;
};

} // namespace vess::datatypes
