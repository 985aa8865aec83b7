#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One entry of the player's inventory.
class InventoryVO : public platform::amf::AmfRecordBase<InventoryVO> {
public:
    static constexpr std::string_view NAME = "InventoryVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.InventoryVO";

    Text item_type;
    Text item_type_key;
    std::uint32_t origin = 0;
    std::uint32_t amount = 0;
    std::uint32_t unviewed_amount = 0;

    // Takes `units` away from the held and the unseen amounts alike, each stopping at 0, so the badge
    // of unseen units never counts units that are gone. A negative count removes nothing.
    void removeUnits(std::int64_t units);

    [[nodiscard]] static const platform::amf::RecordFields<InventoryVO>& fields();
};

} // namespace backend::VO
