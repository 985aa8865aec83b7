/*
 * Registers the component class under its qualified name during static initialisation, and answers
 * a failed asset download with the error manager's popup, without reading the event.
 */
#include "vess/ui/core/VessUIComponent.h"

#include "backend/VessClientErrorReportManager.h"
#include "platform/core/ClassRegistry.h"

namespace vess::ui {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<VessUIComponent>(VessUIComponent::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

void VessUIComponent::assetDownloadFailed(platform::Event*) {
    backend::VessClientErrorReportManager::instance().showAssetLoadingFailedPopup();
}

} // namespace vess::ui
