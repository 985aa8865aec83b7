/*
 * Lists the record's fields once, as pairs of a name and a member pointer, and prints the record
 * by walking that table. A new member needs an entry here, or toString will leave it out.
 */
#include "extensions/device/DeviceInfo.h"

namespace extensions::device {

// Built on the first call and then shared; C++ makes this initialisation thread-safe. The order of
// the entries is the order of the printed lines.
const platform::amf::RecordFields<DeviceInfo>& DeviceInfo::fields() {
    static const platform::amf::RecordFields<DeviceInfo> f{
        {"name", &DeviceInfo::name},
        {"systemName", &DeviceInfo::systemName},
        {"systemVersion", &DeviceInfo::systemVersion},
        {"model", &DeviceInfo::model},
        {"localizedModel", &DeviceInfo::localizedModel},
        {"platform", &DeviceInfo::platform},
        {"openUdid", &DeviceInfo::openUdid},
        {"mac", &DeviceInfo::mac},
        {"carrier", &DeviceInfo::carrier},
        {"rawMac", &DeviceInfo::rawMac},
        {"IMEI", &DeviceInfo::IMEI},
        {"country", &DeviceInfo::country},
        {"language", &DeviceInfo::language},
        {"IOSVendorId", &DeviceInfo::IOSVendorId},
        {"encryptedIOSVendorId", &DeviceInfo::encryptedIOSVendorId},
        {"IOSAdTrackEnabled", &DeviceInfo::IOSAdTrackEnabled},
        {"IOSAdId", &DeviceInfo::IOSAdId},
        {"encryptedIOSAdId", &DeviceInfo::encryptedIOSAdId},
        {"androidID", &DeviceInfo::androidID},
        {"odin", &DeviceInfo::odin},
        {"deviceID", &DeviceInfo::deviceID},
    };
    return f;
}

std::string DeviceInfo::toString() const {
    std::string out;
    for (const auto& f : fields()) {
        platform::amf::Value v = f.get(*this);
        // A model of "X1" gives "model: X1\n" and an unset one "model: null\n", so none and the
        // text "null" print alike.
        out += f.name + ": " + (v.isNullish() ? std::string("null") : v.asString()) + "\n";
    }
    return out;
}

} // namespace extensions::device
