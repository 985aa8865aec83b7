#include "backend/VO/ContractsVO.h"

namespace backend::VO {

const platform::amf::RecordFields<ContractsVO>& ContractsVO::fields() {
    static const platform::amf::RecordFields<ContractsVO> table = [] {
        platform::amf::RecordFields<ContractsVO> t;
        t.add("structure_id", &ContractsVO::structure_id);
        t.add("contract_key", &ContractsVO::contract_key);
        t.add("contract_start_timestamp", &ContractsVO::contract_start_timestamp);
        t.add("in_progress", &ContractsVO::in_progress);
        return t;
    }();
    return table;
}

} // namespace backend::VO
