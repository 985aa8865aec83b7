#include "vess/ui/core/VessUIComponent.h"

#include <string>

#include "backend/VessClientErrorReportManager.h"
#include "platform/core/ClassRegistry.h"
#include "r51core/backend/ErrorCodes.h"
#include "r51core/managers/I18nManager.h"

namespace vess::ui {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<VessUIComponent>(VessUIComponent::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

void VessUIComponent::assetDownloadFailed(platform::Event*) {
    const auto& texts = r51core::managers::I18nManager::instance();
    const bool loaded = texts.hasData();
    const std::string header = loaded ? texts.getGenericText("REFRESH") : BUILT_IN_HEADER;
    const std::string body = loaded ? texts.getGenericText("ASSETS_LOAD_FAIL") : BUILT_IN_BODY;
    backend::VessClientErrorReportManager::showGenericBlockingPopup(
        r51core::backend::ErrorCodes::ASSET_LOADING_FAILED, header, body, true, true);
}

} // namespace vess::ui
