/*
 * Holds an unlocked item as plain data, three numbers and a key, with fields() giving the table
 * that pairs them with their wire names.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One unlocked item of the player.
class UnlockedItemVO : public platform::amf::AmfRecordBase<UnlockedItemVO> {
public:
    static constexpr std::string_view NAME = "UnlockedItemVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.UnlockedItemVO";

    std::int32_t item_type_enum_id = 0;
    // Null until set, which is distinct from ""; the numbers start at 0 instead.
    Text item_type_key;
    std::int32_t item_type_key_id = 0;
    std::int32_t server_id = 0;

    [[nodiscard]] static const platform::amf::RecordFields<UnlockedItemVO>& fields();
};

} // namespace backend::VO
