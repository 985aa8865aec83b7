/*
 * Queues a notice for one named feature and shows a ComingSoonPopupView when it renders. The
 * feature string passes unchanged from show() through the popup to the view. There it serves both
 * as a frame label and as the end of a text key, so a new feature needs a frame and a text of that
 * name.
 */
#include "vess/ui/popups/ComingSoonPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/popups/PopupManager.h"
#include "vess/ui/popups/ComingSoonPopupView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<ComingSoonPopup>(ComingSoonPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

ComingSoonPopup::ComingSoonPopup(ConstructionKey key, std::string feature)
    : VessPopup(key), feature_(std::move(feature)) {}

void ComingSoonPopup::show(const std::string& feature) {
    auto& popups = r51core::popups::PopupManager::instance();
    if (!popups.initialized()) {
        platform::trace("ComingSoonPopup: the popup queue is not set up; " + feature + " not shown");
        return;
    }
    (void)popups.displayPopup(r51core::ui::UIComponent::create<ComingSoonPopup>(feature));
}

void ComingSoonPopup::render() {
    display(r51core::assets::WaitingForAssetsSprite::create<ComingSoonPopupView>(feature_));
    VessPopup::render();
}

} // namespace vess::ui::popups
