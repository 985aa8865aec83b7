#include "backend/VO/BannedWordsTypeVO.h"

namespace backend::VO {

const FieldTable<BannedWordsTypeVO>& BannedWordsTypeVO::fields() {
    static const FieldTable<BannedWordsTypeVO> table = [] {
        FieldTable<BannedWordsTypeVO> t;
        t.add("id", &BannedWordsTypeVO::id);
        t.add("banned_word", &BannedWordsTypeVO::banned_word);
        return t;
    }();
    return table;
}

} // namespace backend::VO
