/*
 * Ties an item's `key` and `item_type` to their wire names, in a table built on first use and
 * shared by later calls.
 */
#include "backend/VO/TransactionItemTypeVO.h"

namespace backend::VO {

const platform::amf::RecordFields<TransactionItemTypeVO>& TransactionItemTypeVO::fields() {
    static const platform::amf::RecordFields<TransactionItemTypeVO> table = [] {
        platform::amf::RecordFields<TransactionItemTypeVO> t;
        t.add("key", &TransactionItemTypeVO::key);
        t.add("item_type", &TransactionItemTypeVO::item_type);
        return t;
    }();
    return table;
}

} // namespace backend::VO
