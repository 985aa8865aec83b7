#include "backend/VO/LevelTypeVO.h"

namespace backend::VO {

const FieldTable<LevelTypeVO>& LevelTypeVO::fields() {
    static const FieldTable<LevelTypeVO> table = [] {
        FieldTable<LevelTypeVO> t;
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
