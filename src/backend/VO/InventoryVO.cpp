/*
 * Lists the wire fields of an inventory entry and lowers its two counts without letting either
 * wrap below zero.
 */
#include "backend/VO/InventoryVO.h"

#include <algorithm>

namespace backend::VO {

const platform::amf::RecordFields<InventoryVO>& InventoryVO::fields() {
    static const platform::amf::RecordFields<InventoryVO> table = [] {
        platform::amf::RecordFields<InventoryVO> t;
        t.add("item_type", &InventoryVO::item_type);
        t.add("item_type_key", &InventoryVO::item_type_key);
        t.add("origin", &InventoryVO::origin);
        t.add("amount", &InventoryVO::amount);
        t.add("unviewed_amount", &InventoryVO::unviewed_amount);
        return t;
    }();
    return table;
}

namespace {
// Subtracts in signed 64 bits: 3 less 5 gives -2, which becomes 0, where unsigned 32-bit
// arithmetic would give 4294967294.
std::uint32_t lessBy(std::uint32_t value, std::int64_t units) {
    return static_cast<std::uint32_t>(std::max<std::int64_t>(std::int64_t{value} - units, 0));
}
} // namespace

void InventoryVO::removeUnits(std::int64_t units) {
    // Without this a negative count would raise both amounts.
    units = std::max<std::int64_t>(units, 0);
    amount = lessBy(amount, units);
    unviewed_amount = lessBy(unviewed_amount, units);
}

} // namespace backend::VO
