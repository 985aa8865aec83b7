#include "vess/device/mobile/MobileDeviceIdentification.h"

#include <cstdint>

#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "extensions/device/DeviceContext.h"
#include "extensions/device/DeviceInfo.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Capabilities.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/device/mobile/DeviceInfoManager.h"
#include "vess/device/mobile/MobileDeviceInfo.h"

namespace vess::device::mobile {

const std::shared_ptr<MobileDeviceIdentification>& MobileDeviceIdentification::instance() {
    static std::shared_ptr<MobileDeviceIdentification> identification;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::device::mobile::MobileDeviceIdentification", [] { identification.reset(); },
        platform::ProcessReset::Scope::Process);
    if (!identification) {
        identification = std::make_shared<MobileDeviceIdentification>();
    }
    return identification;
}

MobileDeviceIdentification::MobileDeviceIdentification()
    : context_(MobileDeviceInfo::instance().sharedContext()) {
    DeviceInfoManager::instance().deviceInfo(context_->getDeviceInfo());
}

std::string MobileDeviceIdentification::deviceUid() const {
    std::string id = context_->getUserId();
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
    auto& tracker = backend::seams::SeamRegistry::instance().get<backend::seams::ITracker>();
    if (!tracker.isInitialized()) {
        return;
    }
    const extensions::device::DeviceInfo empty;
    const auto& d = info ? *info : empty;
    const bool iOS = r51core::managers::DeviceConfigManager::instance().deviceIsiOS();
    const std::optional<std::string> none;
    const std::optional<std::string> null("NULL");
    const auto wallMs = static_cast<std::int64_t>(platform::MainLoop::instance().clock().wallMs());
    backend::seams::ITracker::DeviceInfoFields record = {
        {"timestamp", std::to_string(wallMs)},
        {"app_version", platform::Capabilities::applicationVersionNumber()},
        {"m_token", iOS ? none : d.mac},
        {"machine", d.platform},
        {"model", d.model},
        {"os_version", d.systemVersion},
        {"ios_vendor_id", iOS ? d.IOSVendorId : std::optional<std::string>("")},
        {"ios_advertising_id", iOS ? d.IOSAdId : std::optional<std::string>("")},
        {"imei", iOS ? null : d.IMEI},
        {"device_id", iOS ? null : d.androidID},
        {"odin", iOS ? null : d.odin},
        {"Open_UDID", iOS ? null : d.openUdid},
    };
    tracker.trackDeviceInfo(record);
}

} // namespace vess::device::mobile
