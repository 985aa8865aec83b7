/*
 * Answers identity questions by asking the shared extension context again at each call, and
 * reports the device's identifiers to tracking. The context comes from MobileDeviceInfo, and
 * constructing the service also leaves a copy of the record's pointer in DeviceInfoManager.
 * Missing values are tolerated throughout: an absent model reads as empty text, and absent fields
 * go to tracking as null.
 */
#include "vess/device/mobile/MobileDeviceIdentification.h"

#include <cstdint>

#include "extensions/device/DeviceContext.h"
#include "extensions/device/DeviceInfo.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/amf/Value.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Capabilities.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/device/mobile/DeviceInfoManager.h"
#include "vess/device/mobile/MobileDeviceInfo.h"

namespace vess::device::mobile {

// The context is fetched in the initialiser list because the body already reads the record through
// it. Shared ownership keeps the context object alive as long as this service.
MobileDeviceIdentification::MobileDeviceIdentification()
    : context_(MobileDeviceInfo::instance().sharedContext()) {
    DeviceInfoManager::instance().deviceInfo(context_->getDeviceInfo());
}

std::string MobileDeviceIdentification::deviceUid() const {
    std::string id = context_->getUserId();
    // The id is tested before each retry, so a valid first answer costs one call. At worst there
    // are six: the first and USERID_RETRY_LIMIT (5) more, which is the total the warning prints.
    for (int retry = 0; id == INVALID_USER_ID && retry < USERID_RETRY_LIMIT; ++retry) {
        id = context_->getUserId();
    }
    if (id == INVALID_USER_ID) {
        korvex::KorvexHub::log().warn("MobileDeviceIdentification",
                                      "the device id stays all zeros after %d tries", USERID_RETRY_LIMIT + 1);
    }
    return id;
}

std::string MobileDeviceIdentification::deviceModel() const {
    auto info = deviceInfo();
    return info && info->model ? *info->model : std::string();
}

std::shared_ptr<extensions::device::DeviceInfo> MobileDeviceIdentification::deviceInfo() const {
    return context_->getDeviceInfo();
}

extensions::device::DeviceContext& MobileDeviceIdentification::deviceContext() const {
    return *context_;
}

void MobileDeviceIdentification::logBIData() const {
    const auto info = deviceInfo();
    if (!r51core::backend::managers::TrackerWrapper::isInitialized()) {
        return;
    }
    // `d` may refer to this object when there is no record, so it has to live until the report is
    // built.
    const extensions::device::DeviceInfo empty;
    const auto& d = info ? *info : empty;
    const bool iOS = r51core::managers::DeviceConfigManager::instance().deviceIsiOS();
    // A field the device does not give goes as it comes: none.
    auto text = [](const std::optional<std::string>& v) {
        return v ? platform::amf::Value(*v) : platform::amf::Value(nullptr);
    };
    // The cast drops the fraction of a millisecond: 1234.9 is sent as 1234, as a double again.
    const auto wallMs = static_cast<std::int64_t>(platform::MainLoop::instance().clock().wallMs());
    auto record = platform::amf::Value::object();
    record.set("timestamp", static_cast<double>(wallMs));
    record.set("app_version", platform::Capabilities::applicationVersionNumber());
    // The platform decides which fields carry a value, and the marker for the rest differs by
    // field: on iOS m_token is null while the Android ids are the text "NULL"; elsewhere the two
    // iOS ids are empty text. The markers are not interchangeable for whoever reads the records.
    record.set("m_token", iOS ? platform::amf::Value(nullptr) : text(d.mac));
    record.set("machine", text(d.platform));
    record.set("model", text(d.model));
    record.set("os_version", text(d.systemVersion));
    record.set("ios_vendor_id", iOS ? text(d.IOSVendorId) : platform::amf::Value(""));
    record.set("ios_advertising_id", iOS ? text(d.IOSAdId) : platform::amf::Value(""));
    record.set("imei", iOS ? platform::amf::Value("NULL") : text(d.IMEI));
    record.set("device_id", iOS ? platform::amf::Value("NULL") : text(d.androidID));
    record.set("odin", iOS ? platform::amf::Value("NULL") : text(d.odin));
    record.set("Open_UDID", iOS ? platform::amf::Value("NULL") : text(d.openUdid));
    r51core::backend::managers::TrackerWrapper::getTrackerWrapperInstance().trackDeviceInfo(record);
}

} // namespace vess::device::mobile
