#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/amf/AmfRecordBase.h"
#include "platform/amf/RecordFields.h"

namespace extensions::device {

// The device identity record; every field is text and may be none.
class DeviceInfo : public platform::amf::AmfRecordBase<DeviceInfo> {
public:
    static constexpr std::string_view ALIAS = "com.orvane.extensions.device.id.DeviceInfo";
    static const platform::amf::RecordFields<DeviceInfo>& fields();

    std::optional<std::string> name, systemName, systemVersion, model, localizedModel, platform, openUdid,
        mac, carrier, rawMac, IMEI, country, language, IOSVendorId, encryptedIOSVendorId, IOSAdTrackEnabled,
        IOSAdId, encryptedIOSAdId, androidID, odin, deviceID;

    // One line per field: "<name>: <value>\n", "null" for none.
    [[nodiscard]] std::string toString() const;
};

} // namespace extensions::device
