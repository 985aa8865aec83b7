/*
 * Keeps a player's building as plain values without logic; numbers start at 0 and the toggle at
 * false, so a new record has defined contents.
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

// One building of the player.
class StructureVO : public platform::amf::AmfRecordBase<StructureVO> {
public:
    static constexpr std::string_view NAME = "StructureVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.StructureVO";

    std::uint32_t structure_id = 0;
    std::uint32_t city_id = 0;
    std::uint32_t create_date = 0;
    std::uint32_t last_action_timestamp = 0;
    std::int32_t status = 0;
    // Unsigned, so compare before subtracting: 5 - 8 wraps to 4294967291 rather than giving -3.
    std::uint32_t build_completion_timestamp = 0;
    Text structure_type_key;
    std::int32_t structure_type_key_id = 0;
    bool structure_toggle = false;

    [[nodiscard]] static const platform::amf::RecordFields<StructureVO>& fields();
};

} // namespace backend::VO
