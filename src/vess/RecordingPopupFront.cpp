/*
 * Stands in for real popups by turning each request to show one into a stored line and a warning
 * in the framework log. Refresh popups are also kept whole, and two flags remember the update and
 * low storage requests.
 */
#include "vess/RecordingPopupFront.h"

#include "backend/VessClientErrorReportManager.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/popups/PopupManager.h"

namespace vess {

void RecordingPopupFront::log(const std::string& line) {
    requests_.push_back(line);
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object RecordingPopupFront]", line);
}

// The error code isn't passed in but read from the report manager, so it must be set before this
// call. The button labels are ignored, and the callback is stored without being called.
void RecordingPopupFront::showRefreshPopup(const std::string& title, const std::string& body,
                                           const std::vector<std::string>&,
                                           std::function<void()> onFirstButton) {
    std::int32_t code = backend::VessClientErrorReportManager::lastBlockingPopupCode();
    log("blocking popup code " + std::to_string(code) + ": " + title + " - " + body);
    blocking_.push_back({code, title, body, std::move(onFirstButton)});
}

void RecordingPopupFront::showUpdatePopup(const std::string& header, const std::string& body, bool, bool) {
    updateShown_ = true;
    log("update popup: " + header + " - " + body);
}

void RecordingPopupFront::showMaxEnergyAlert() {
    log("max energy alert");
}

void RecordingPopupFront::showSlowConnectionPopup() {
    log("slow connection popup");
}

void RecordingPopupFront::showAndroidSplashPopup() {
    log("splash popup");
}

void RecordingPopupFront::showLowStoragePopup() {
    lowStorageShown_ = true;
    log("low storage popup");
}

bool RecordingPopupFront::isPopupQueueInitialized() const {
    return r51core::popups::PopupManager::instance().initialized();
}

// Assigning a fresh object resets the flags too and drops stored callbacks uncalled.
void RecordingPopupFront::clear() {
    *this = RecordingPopupFront{};
}

} // namespace vess
