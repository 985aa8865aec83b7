#include "backend/VO/InventoryVO.h"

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

} // namespace backend::VO
