#include "backend/VO/BannedWordsTypeVO.h"

namespace backend::VO {

const platform::amf::RecordFields<BannedWordsTypeVO>& BannedWordsTypeVO::fields() {
    static const platform::amf::RecordFields<BannedWordsTypeVO> table = [] {
        platform::amf::RecordFields<BannedWordsTypeVO> t;
        t.add("id", &BannedWordsTypeVO::id);
        t.add("banned_word", &BannedWordsTypeVO::banned_word);
        return t;
    }();
    return table;
}

} // namespace backend::VO
