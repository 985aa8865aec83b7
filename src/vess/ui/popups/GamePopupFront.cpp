/*
 * Turns requests for system popups into calls on the shared popup queue. A show request is first
 * written to the request list and the logger, then passed to onQueue(), which sets the queue up if
 * it can, checks that popups can be drawn and contains exceptions. The query and close methods go
 * straight to the queue and leave no line in the list. Blocking refresh requests are also stored
 * with their code and first-button callback, whether or not they reach the screen.
 */
#include "vess/ui/popups/GamePopupFront.h"

#include <exception>
#include <memory>
#include <utility>

#include "backend/VessClientErrorReportManager.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/tradingPost/ui/popups/MaxEnergyAlertPopup.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/popups/AndroidSplashScreenPopup.h"
#include "vess/ui/popups/GameUpdatePopup.h"
#include "vess/ui/popups/RefreshAppPopup.h"
#include "vess/ui/popups/SlowConnectionPopup.h"
#include "vess/ui/popups/StorageWarningPopup.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/viz/VIZManager.h"

namespace vess::ui::popups {

namespace {
constexpr const char* REPORTER = "[object GamePopupFront]";

r51core::popups::PopupManager& queue() {
    return r51core::popups::PopupManager::instance();
}

void logLine(int level, const std::string& line, const char* where) {
    r51core::R51::logger().log(level, REPORTER, line, where);
}
} // namespace

void GamePopupFront::log(const std::string& line) {
    requests_.push_back(line);
    logLine(r51core::R51LogLevel::LOG_LEVEL_DEBUG, line, "request");
}

// Two conditions must hold before the request runs: the queue is initialised, or the popup layer
// exists so that it can be, and the asset loader has finished its init. A request made before the
// popup layer exists, for example, logs a warning and returns false without being run or kept for
// later. The request runs before this method returns, which is why callers may capture their
// locals by reference.
bool GamePopupFront::onQueue(const char* what, const std::function<void()>& request) {
    try {
        auto& q = queue();
        if (!q.initialized()) {
            if (!LayerEnum::popupLayer()) {
                logLine(r51core::R51LogLevel::LOG_LEVEL_WARNING,
                        std::string("no popup queue yet; not shown: ") + what, what);
                return false;
            }
            PopupManagerBV::instance().initialize();
        }
        if (!r51core::assets::AssetsLoaderManager::instance().isInitDone()) {
            logLine(r51core::R51LogLevel::LOG_LEVEL_WARNING,
                    std::string("no asset loader yet to draw it; not shown: ") + what, what);
            return false;
        }
        request();
        // True means that the request ran without throwing, not that its popup is already visible.
        return true;
    } catch (const std::exception& e) {
        logLine(r51core::R51LogLevel::LOG_LEVEL_ERROR, std::string(what) + " failed: " + e.what(), what);
        return false;
    }
}

void GamePopupFront::showRefreshPopup(const std::string& title, const std::string& body,
                                      const std::vector<std::string>& buttons,
                                      std::function<void()> onFirstButton) {
    // The caller passes no code, so the last one recorded by the error report manager is read at
    // this moment.
    const std::int32_t code = backend::VessClientErrorReportManager::lastBlockingPopupCode();
    log("blocking popup code " + std::to_string(code) + ": " + title + " - " + body);
    // Stored before the attempt to show, so the entry is there even if onQueue() refuses. The
    // callback is copied here because the lambda below moves it into the popup.
    blocking_.push_back({code, title, body, onFirstButton});
    (void)onQueue("showRefreshPopup", [&] {
        // A blocking GameUpdatePopup leaves the queue disabled, so it is enabled again before this
        // popup is made.
        queue().enable();
        auto popup = r51core::ui::UIComponent::create<RefreshAppPopup>(title, body, buttons);
        // With an empty callback, the popup's own handling of its first button is left alone.
        if (onFirstButton) {
            popup->setCallBackAt(0, std::move(onFirstButton));
        }
    });
}

void GamePopupFront::showUpdatePopup(const std::string& header, const std::string& body, bool showTwoButtons,
                                     bool showXButton) {
    log("update popup: " + header + " - " + body);
    (void)onQueue("showUpdatePopup", [&] {
        // This has to come before the popup is created: without a close button, GameUpdatePopup
        // disables the queue during its construction, and enabling it afterwards would undo that
        // pause.
        queue().enable();
        auto popup =
            r51core::ui::UIComponent::create<GameUpdatePopup>(header, body, showTwoButtons, showXButton);
        // The blocking one has displayed itself and paused the queue: this only leaves it waiting.
        (void)queue().displayPopup(popup, true);
    });
}

bool GamePopupFront::isUpdatePopupActiveOrQueued() const {
    return queue().isTypeActive<GameUpdatePopup>(true);
}

void GamePopupFront::showMaxEnergyAlert() {
    log("max energy alert");
    (void)onQueue("showMaxEnergyAlert", [] { tradingPost::ui::popups::MaxEnergyAlertPopup::show(); });
}

bool GamePopupFront::isSlowConnectionPopupShownOrQueued() const {
    return queue().isTypeActive<SlowConnectionPopup>(true);
}

void GamePopupFront::showSlowConnectionPopup() {
    log("slow connection popup");
    (void)onQueue("showSlowConnectionPopup", [] {
        queue().displayIndependantPopup(r51core::ui::UIComponent::create<SlowConnectionPopup>(), true);
    });
}

void GamePopupFront::closeSlowConnectionPopups() {
    // An uninitialised queue is left as it is; closing does not set it up.
    if (queue().initialized()) {
        (void)queue().killPopupsOfType<SlowConnectionPopup>();
    }
}

void GamePopupFront::showAndroidSplashPopup() {
    log("splash popup");
    (void)onQueue("showAndroidSplashPopup", [] {
        queue().displayIndependantPopup(r51core::ui::UIComponent::create<AndroidSplashScreenPopup>(), true);
    });
}

void GamePopupFront::closeAndroidSplashPopupIfLast() {
    // Only the popup staged last is looked at, so a splash popup with another one staged after it
    // stays. With nothing staged the cast gives null and nothing is closed.
    auto last = queue().lastStagedPopup();
    if (dynamic_cast<AndroidSplashScreenPopup*>(last.get()) != nullptr) {
        (void)queue().killPopup(last);
    }
}

void GamePopupFront::showLowStoragePopup() {
    log("low storage popup");
    (void)onQueue("showLowStoragePopup", [] {
        queue().displayIndependantPopup(r51core::ui::UIComponent::create<StorageWarningPopup>(), true);
        // Reached only when the display call has returned normally; if it throws, onQueue() logs
        // the failure and this entry is not written.
        viz::VIZManager::instance().logEntry("Low device storage detected and warning displayed.");
    });
}

bool GamePopupFront::isPopupQueueInitialized() const {
    return queue().initialized();
}

bool GamePopupFront::isLowStoragePopupActive() const {
    return queue().isTypeActive<StorageWarningPopup>();
}

bool GamePopupFront::lowStorageWarningShownThisRun() const {
    return StorageWarningPopup::hasBeenDisplayed();
}

// Forgets the recorded requests only; popups on screen or in the queue are not touched.
void GamePopupFront::clear() {
    blocking_.clear();
    requests_.clear();
}

} // namespace vess::ui::popups
