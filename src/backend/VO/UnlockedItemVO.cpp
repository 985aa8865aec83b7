/*
 * Builds the table that ties the four wire names of an unlocked item to the members holding them;
 * it is made on the first call and shared afterwards.
 */
#include "backend/VO/UnlockedItemVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UnlockedItemVO>& UnlockedItemVO::fields() {
    static const platform::amf::RecordFields<UnlockedItemVO> table = [] {
        platform::amf::RecordFields<UnlockedItemVO> t;
        t.add("item_type_enum_id", &UnlockedItemVO::item_type_enum_id);
        t.add("item_type_key", &UnlockedItemVO::item_type_key);
        t.add("item_type_key_id", &UnlockedItemVO::item_type_key_id);
        t.add("server_id", &UnlockedItemVO::server_id);
        return t;
    }();
    return table;
}

} // namespace backend::VO
