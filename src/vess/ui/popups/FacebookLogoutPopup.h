#pragma once

#include <optional>
#include <string>

#include "vess/ui/popups/TwoButtonPopupBase.h"

namespace vess::ui::popups {

// Asks whether to log out of Facebook: "LOGOUT" sends the logout and waits with both buttons
// disabled (the soft restart after a success removes the popup); "EXIT" closes it and shows the
// settings page's ad tile again. No close button.
class FacebookLogoutPopup : public TwoButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::FacebookLogoutPopup";

    explicit FacebookLogoutPopup(ConstructionKey key, PopupCallback onCloseCallback = nullptr);

    // Both buttons take taps again; the manager calls it after a failed logout.
    void enableButtons();

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& logoutButton() const { return _button1Sprite; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& exitButton() const { return _button2Sprite; }
    // Between a logout sent and its answer.
    [[nodiscard]] bool isWaiting() const { return waiting_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void init() override;
    [[nodiscard]] std::optional<std::string> getTitleText() const override;
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButton1Text() const override;
    [[nodiscard]] std::optional<std::string> getButton2Text() const override;
    void onButton1Clicked(platform::Event* e = nullptr) override;
    void onButton2Clicked(platform::Event* e = nullptr) override;

private:
    bool waiting_ = false;
};

} // namespace vess::ui::popups
