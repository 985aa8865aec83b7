/*
 * Pairs the five fields of a viral message record with their wire names, in a table made on the
 * first call.
 */
#include "backend/VO/VazViralVO.h"

namespace backend::VO {

const platform::amf::RecordFields<VazViralVO>& VazViralVO::fields() {
    // Filled inside the initialiser so that the finished table can be const.
    static const platform::amf::RecordFields<VazViralVO> table = [] {
        platform::amf::RecordFields<VazViralVO> t;
        t.add("viral_type", &VazViralVO::viral_type);
        t.add("key", &VazViralVO::key);
        t.add("title_text", &VazViralVO::title_text);
        t.add("viral_image", &VazViralVO::viral_image);
        t.add("description_text", &VazViralVO::description_text);
        return t;
    }();
    return table;
}

} // namespace backend::VO
