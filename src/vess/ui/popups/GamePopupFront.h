#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/seams/IPopupFront.h"

namespace vess::ui::popups {

// The game's system popups as the server layer and the error reporter ask for them: the blocking
// refresh alert, the update popup, the slow-connection, Android wait and low-storage notices. The
// requests can come before the queue exists and from reply handling: none throws; what cannot be
// shown is logged. Every request is also kept as one line, and each blocking one with its code, so
// the program and the tests can tell where a start stopped.
class GamePopupFront final : public backend::seams::IPopupFront {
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
    [[nodiscard]] bool isUpdatePopupActiveOrQueued() const override;
    // Its popup comes with the level-up popups; until then the request is traced.
    void showMaxEnergyAlert() override;
    [[nodiscard]] bool isSlowConnectionPopupShownOrQueued() const override;
    void showSlowConnectionPopup() override;
    void closeSlowConnectionPopups() override;
    void showAndroidSplashPopup() override;
    void closeAndroidSplashPopupIfLast() override;
    void showLowStoragePopup() override;
    [[nodiscard]] bool isPopupQueueInitialized() const override;
    [[nodiscard]] bool isLowStoragePopupActive() const override;
    [[nodiscard]] bool lowStorageWarningShownThisRun() const override;

    [[nodiscard]] const std::vector<BlockingPopup>& blockingPopups() const { return blocking_; }
    // Every request, one line each, oldest first.
    [[nodiscard]] const std::vector<std::string>& requests() const { return requests_; }
    void clear();

private:
    void log(const std::string& line);
    // Runs a request on the queue, which is set up on the popup layer when it is not yet; false
    // when there is no queue to run it on. What the request throws is logged and goes no further.
    bool onQueue(const char* what, const std::function<void()>& request);

    std::vector<BlockingPopup> blocking_;
    std::vector<std::string> requests_;
};

} // namespace vess::ui::popups
