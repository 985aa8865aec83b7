#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueObject.h"
#include "backend/VO/ValueText.h"

namespace backend::VO {

// One kind of local notification (static data).
class DeviceNotificationsVO : public ValueObject<DeviceNotificationsVO> {
public:
    static constexpr std::string_view NAME = "DeviceNotificationsVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.DeviceNotificationsVO";

    Text key;
    Text notification_type;
    Text notification_text;
    Text blackout;

    [[nodiscard]] static const FieldTable<DeviceNotificationsVO>& fields();
};

} // namespace backend::VO
