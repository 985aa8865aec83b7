/*
 * Carries one notification kind as plain data, with no logic beyond the field table it offers to
 * the record base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One kind of local notification (static data).
class DeviceNotificationsVO : public platform::amf::AmfRecordBase<DeviceNotificationsVO> {
public:
    static constexpr std::string_view NAME = "DeviceNotificationsVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.DeviceNotificationsVO";

    Text key;
    Text notification_type;
    Text notification_text;
    // Kept as text like the other members, so code that needs a number or a time from it must
    // convert it.
    Text blackout;

    [[nodiscard]] static const platform::amf::RecordFields<DeviceNotificationsVO>& fields();
};

} // namespace backend::VO
