/*
 * Ties the state of a player's building to its wire names, in a table built on the first call of
 * `fields()` and reused afterwards.
 */
#include "backend/VO/StructureVO.h"

namespace backend::VO {

const platform::amf::RecordFields<StructureVO>& StructureVO::fields() {
    static const platform::amf::RecordFields<StructureVO> table = [] {
        platform::amf::RecordFields<StructureVO> t;
        t.add("structure_id", &StructureVO::structure_id);
        t.add("city_id", &StructureVO::city_id);
        t.add("create_date", &StructureVO::create_date);
        t.add("last_action_timestamp", &StructureVO::last_action_timestamp);
        t.add("status", &StructureVO::status);
        t.add("build_completion_timestamp", &StructureVO::build_completion_timestamp);
        // The type's text key and its numeric id are separate fields; nothing here derives one
        // from the other or keeps them in step.
        t.add("structure_type_key", &StructureVO::structure_type_key);
        t.add("structure_type_key_id", &StructureVO::structure_type_key_id);
        t.add("structure_toggle", &StructureVO::structure_toggle);
        return t;
    }();
    return table;
}

} // namespace backend::VO
