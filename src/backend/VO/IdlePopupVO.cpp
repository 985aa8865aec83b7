/*
 * Ties each wire name to its IdlePopupVO member, the per-session limit and the shown count alike,
 * in a table built once on the first call.
 */
#include "backend/VO/IdlePopupVO.h"

namespace backend::VO {

const platform::amf::RecordFields<IdlePopupVO>& IdlePopupVO::fields() {
    static const platform::amf::RecordFields<IdlePopupVO> table = [] {
        platform::amf::RecordFields<IdlePopupVO> t;
        t.add("key", &IdlePopupVO::key);
        t.add("no_of_times_per_session", &IdlePopupVO::no_of_times_per_session);
        t.add("no_of_times_popup_shown", &IdlePopupVO::no_of_times_popup_shown);
        return t;
    }();
    return table;
}

} // namespace backend::VO
