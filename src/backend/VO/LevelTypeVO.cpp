/*
 * Ties the wire names of a level row to its members; title and description are fields of the row
 * itself, not looked up by key as in other records.
 */
#include "backend/VO/LevelTypeVO.h"

namespace backend::VO {

const platform::amf::RecordFields<LevelTypeVO>& LevelTypeVO::fields() {
    static const platform::amf::RecordFields<LevelTypeVO> table = [] {
        platform::amf::RecordFields<LevelTypeVO> t;
        t.add("level", &LevelTypeVO::level);
        t.add("xp_to_lvl", &LevelTypeVO::xp_to_lvl);
        t.add("reward", &LevelTypeVO::reward);
        t.add("text_title", &LevelTypeVO::text_title);
        t.add("text_description", &LevelTypeVO::text_description);
        return t;
    }();
    return table;
}

} // namespace backend::VO
