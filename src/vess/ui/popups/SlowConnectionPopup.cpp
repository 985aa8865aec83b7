/*
 * Shows a loading view and runs a one-shot timer from the moment the popup is shown. Either
 * dispose() cancels the timer first, or the timer fires, removes the popup and puts up the
 * blocking alert. timer_ holds the id of the pending call, with 0 meaning none.
 */
#include "vess/ui/popups/SlowConnectionPopup.h"

#include <memory>

#include "backend/VessClientErrorReportManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/MainLoop.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/datatypes/BadConnectionTextEnum.h"
#include "vess/ui/popups/SlowConnectionPopupView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SlowConnectionPopup>(
        SlowConnectionPopup::QUALIFIED_NAME, {});
    return true;
}();
using datatypes::VessPopupCategoryEnum;
} // namespace

SlowConnectionPopup::SlowConnectionPopup(ConstructionKey key)
    : VessPopup(key, CategoryList{&VessPopupCategoryEnum::NET_STATUS_CATEGORY,
                                  &VessPopupCategoryEnum::STATUS_OVERLAY_CATEGORY}) {}

void SlowConnectionPopup::render() {
    display(r51core::assets::WaitingForAssetsSprite::create<SlowConnectionPopupView>());
    VessPopup::render();
}

void SlowConnectionPopup::onShow() {
    // A repeated show restarts the full wait and leaves a single timer pending: shown again after
    // 20000 ms, the popup times out 30000 ms after that, not 10000.
    stopTimer();
    std::weak_ptr<UIComponent> weak = weak_from_this();
    timer_ = platform::MainLoop::instance().callAfter(TIME_OUT_MS, [this, weak] {
        if (auto self = weak.lock()) {
            // Cleared first because this call has already fired; if the kill leads to dispose(),
            // stopTimer() then finds nothing to cancel.
            timer_ = 0;
            onTimeOut();
        }
    });
    VessPopup::onShow();
}

void SlowConnectionPopup::stopTimer() {
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
        timer_ = 0;
    }
}

void SlowConnectionPopup::onTimeOut() {
    // Keeps the popup alive through the kill, which may drop another reference while this method
    // is still running.
    auto self = shared_from_this();
    (void)r51core::popups::PopupManager::instance().killPopup(std::static_pointer_cast<Popup>(self));
    const auto& texts = r51core::managers::I18nManager::instance();
    std::string header, body;
    // On a slow connection the language data may not have arrived. The built-in maps then supply
    // header and body, chosen by the game locale derived from the device's.
    if (texts.hasData()) {
        header = texts.getGenericText("NET_ISSUE_HEADER");
        body = texts.getGenericText("NET_ISSUE_BODY");
    } else {
        const std::string locale = backend::VessClientErrorReportManager::gameLocaleOf(
            r51core::managers::DeviceConfigManager::instance().device_locale());
        using datatypes::BadConnectionTextEnum;
        header = BadConnectionTextEnum::textFor(BadConnectionTextEnum::SLOW_CONNECTION_HEADER_MAP(), locale);
        body = BadConnectionTextEnum::textFor(BadConnectionTextEnum::SLOW_CONNECTION_BODY_MAP(), locale);
    }
    backend::VessClientErrorReportManager::showGenericBlockingPopup(3, header, body, true, true);
}

void SlowConnectionPopup::dispose() {
    // Closed by a reply or otherwise, it never leads to the refresh alert.
    stopTimer();
    VessPopup::dispose();
}

} // namespace vess::ui::popups
