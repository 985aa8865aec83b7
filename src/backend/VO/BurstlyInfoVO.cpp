#include "backend/VO/BurstlyInfoVO.h"

namespace backend::VO {

const platform::amf::RecordFields<BurstlyInfoVO>& BurstlyInfoVO::fields() {
    static const platform::amf::RecordFields<BurstlyInfoVO> table = [] {
        platform::amf::RecordFields<BurstlyInfoVO> t;
        t.add("name", &BurstlyInfoVO::name);
        t.add("ad_type", &BurstlyInfoVO::ad_type);
        t.add("ad_id", &BurstlyInfoVO::ad_id);
        t.add("x", &BurstlyInfoVO::x);
        t.add("y", &BurstlyInfoVO::y);
        t.add("ad_status", &BurstlyInfoVO::ad_status);
        return t;
    }();
    return table;
}

} // namespace backend::VO
