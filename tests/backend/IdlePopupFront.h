#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/seams/IPopupFront.h"

namespace backend::seams {

// A popup front that shows nothing: its queue is ready and no popup is ever up. A test's stand-in
// overrides what it records.
class IdlePopupFront : public IPopupFront {
public:
    void showRefreshPopup(const std::string&, const std::string&, const std::vector<std::string>&,
                          std::function<void()>) override {}
    void showUpdatePopup(const std::string&, const std::string&, bool, bool) override {}
    [[nodiscard]] bool isUpdatePopupActiveOrQueued() const override { return false; }
    void showMaxEnergyAlert() override {}
    [[nodiscard]] bool isSlowConnectionPopupShownOrQueued() const override { return false; }
    void showSlowConnectionPopup() override {}
    void closeSlowConnectionPopups() override {}
    void showAndroidSplashPopup() override {}
    void closeAndroidSplashPopupIfLast() override {}
    void showLowStoragePopup() override {}
    [[nodiscard]] bool isPopupQueueInitialized() const override { return true; }
    [[nodiscard]] bool isLowStoragePopupActive() const override { return false; }
    [[nodiscard]] bool lowStorageWarningShownThisRun() const override { return false; }
};

} // namespace backend::seams
