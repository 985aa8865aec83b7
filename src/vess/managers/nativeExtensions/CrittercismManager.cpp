/*
 * Chooses the crash reporter's app id from the launch parameters by operating system and starts
 * the reporter through the device extension. The id is picked afresh at each initialisation and
 * kept for reading afterwards.
 */
#include "vess/managers/nativeExtensions/CrittercismManager.h"

#include <exception>

#include "extensions/OrvaneExtensionContext.h"
#include "extensions/device/DeviceContext.h"
#include "r51core/Game.h"
#include "r51core/backend/datatypes/RvtEnum.h"
#include "vess/device/mobile/MobileDeviceInfo.h"

namespace vess::managers::nativeExtensions {

using r51core::backend::datatypes::RvtEnum;

CrittercismManager::CrittercismManager() : deviceInfo_(vess::device::mobile::MobileDeviceInfo::instance()) {}

void CrittercismManager::initialize() {
    const char* key = nullptr;
    if (::extensions::OrvaneExtensionContext::isIOS()) {
        key = RvtEnum::CRITTERCISM_IOS_APPID;
    } else if (::extensions::OrvaneExtensionContext::isAndroid()) {
        key = RvtEnum::CRITTERCISM_ANDROID_APPID;
    }
    // Cleared first, so a restart whose parameters carry no id does not go on showing the one from
    // the previous run.
    appId_.reset();
    // The parameters are read only once they are loaded; before that, or with no key for this
    // system, the id stays unset and the reporter is not started.
    if (key && r51core::Game::flashVarsInited()) {
        const auto& value = r51core::Game::getFlashVars().get(key);
        // The offline parameters carry the key empty: this build gives the reporter no id there.
        if (value.isString() && !value.asString().empty()) {
            appId_ = value.asString();
        }
    }
    if (appId_) {
        r51core::Game::Trace("Initializing Crittercism");
        initCrittercism(appId_);
    }
}

void CrittercismManager::initCrittercism(const std::optional<std::string>& appId) {
    if (!appId || appId->empty()) {
        return;
    }
    try {
        // Fetching the context is inside the try as well, so its failure is traced like one of the
        // call itself.
        deviceInfo_.context().initCrittercism(*appId);
    } catch (const std::exception& e) {
        r51core::Game::Trace(std::string(e.what()));
    }
}

void CrittercismManager::reset() {
    appId_.reset();
}

} // namespace vess::managers::nativeExtensions
