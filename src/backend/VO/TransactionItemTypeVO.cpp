#include "backend/VO/TransactionItemTypeVO.h"

namespace backend::VO {

const FieldTable<TransactionItemTypeVO>& TransactionItemTypeVO::fields() {
    static const FieldTable<TransactionItemTypeVO> table = [] {
        FieldTable<TransactionItemTypeVO> t;
        t.add("key", &TransactionItemTypeVO::key);
        t.add("item_type", &TransactionItemTypeVO::item_type);
        return t;
    }();
    return table;
}

} // namespace backend::VO
