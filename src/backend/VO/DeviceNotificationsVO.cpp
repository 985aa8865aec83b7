/*
 * Binds the wire names of a notification record to its members in one shared table.
 */
#include "backend/VO/DeviceNotificationsVO.h"

namespace backend::VO {

const platform::amf::RecordFields<DeviceNotificationsVO>& DeviceNotificationsVO::fields() {
    // Built by the lambda on the first call and kept for the whole run, so the returned reference
    // stays valid.
    static const platform::amf::RecordFields<DeviceNotificationsVO> table = [] {
        platform::amf::RecordFields<DeviceNotificationsVO> t;
        t.add("key", &DeviceNotificationsVO::key);
        t.add("notification_type", &DeviceNotificationsVO::notification_type);
        t.add("notification_text", &DeviceNotificationsVO::notification_text);
        t.add("blackout", &DeviceNotificationsVO::blackout);
        return t;
    }();
    return table;
}

} // namespace backend::VO
