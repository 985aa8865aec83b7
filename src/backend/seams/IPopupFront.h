#pragma once

#include <functional>
#include <string>
#include <vector>

namespace backend::seams {

// The game's front to the popup queue for its system popups (refresh, update, slow connection,
// splash, low storage, maximum energy). The popup framework implements it.
class IPopupFront {
public:
    virtual ~IPopupFront() = default;
    // The blocking refresh popup: it removes every other popup and disables the queue. The first
    // button's callback is `onFirstButton` (none without buttons).
    virtual void showRefreshPopup(const std::string& title, const std::string& body,
                                  const std::vector<std::string>& buttons,
                                  std::function<void()> onFirstButton) = 0;
    virtual void showUpdatePopup(const std::string& header, const std::string& body, bool showTwoButtons,
                                 bool showXButton) = 0;
    [[nodiscard]] virtual bool isUpdatePopupActiveOrQueued() const = 0;
    virtual void showMaxEnergyAlert() = 0;
    [[nodiscard]] virtual bool isSlowConnectionPopupShownOrQueued() const = 0;
    virtual void showSlowConnectionPopup() = 0;
    virtual void closeSlowConnectionPopups() = 0;
    virtual void showAndroidSplashPopup() = 0;
    virtual void closeAndroidSplashPopupIfLast() = 0;
    virtual void showLowStoragePopup() = 0;
    [[nodiscard]] virtual bool isPopupQueueInitialized() const = 0;
    [[nodiscard]] virtual bool isLowStoragePopupActive() const = 0;
    [[nodiscard]] virtual bool lowStorageWarningShownThisRun() const = 0;
};

} // namespace backend::seams
