#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/seams/IPopupFront.h"

namespace vess {

// The game's popup front until the popup framework exists: it shows nothing, logs every request to
// the framework log and keeps the blocking ones, so the program and the tests can tell that the
// start stopped at a refresh popup and with which error code.
class RecordingPopupFront final : public backend::seams::IPopupFront {
public:
    struct BlockingPopup {
        std::int32_t code = 0; // the error code that asked for it (0 when none was given)
        std::string title;
        std::string body;
        std::function<void()> onFirstButton;
    };

    void showRefreshPopup(const std::string& title, const std::string& body,
                          const std::vector<std::string>& buttons,
                          std::function<void()> onFirstButton) override;
    void showUpdatePopup(const std::string& header, const std::string& body, bool showTwoButtons,
                         bool showXButton) override;
    [[nodiscard]] bool isUpdatePopupActiveOrQueued() const override { return updateShown_; }
    void showMaxEnergyAlert() override;
    [[nodiscard]] bool isSlowConnectionPopupShownOrQueued() const override { return false; }
    void showSlowConnectionPopup() override;
    void closeSlowConnectionPopups() override {}
    void showAndroidSplashPopup() override;
    void closeAndroidSplashPopupIfLast() override {}
    void showLowStoragePopup() override;
    // The game's popup queue itself answers.
    [[nodiscard]] bool isPopupQueueInitialized() const override;
    [[nodiscard]] bool isLowStoragePopupActive() const override { return false; }
    [[nodiscard]] bool lowStorageWarningShownThisRun() const override { return lowStorageShown_; }

    [[nodiscard]] const std::vector<BlockingPopup>& blockingPopups() const { return blocking_; }
    // Every request, one line each, oldest first.
    [[nodiscard]] const std::vector<std::string>& requests() const { return requests_; }
    void clear();

private:
    void log(const std::string& line);

    std::vector<BlockingPopup> blocking_;
    std::vector<std::string> requests_;
    bool updateShown_ = false;
    bool lowStorageShown_ = false;
};

} // namespace vess
