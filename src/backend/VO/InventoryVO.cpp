#include "backend/VO/InventoryVO.h"

namespace backend::VO {

const FieldTable<InventoryVO>& InventoryVO::fields() {
    static const FieldTable<InventoryVO> table = [] {
        FieldTable<InventoryVO> t;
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
