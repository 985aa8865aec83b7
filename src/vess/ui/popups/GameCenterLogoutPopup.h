#pragma once

#include <optional>
#include <string>

#include "vess/ui/popups/OneButtonPopupBase.h"

namespace vess::ui::popups {

// Asks whether to log out of Game Center: "OKAY" sends the logout and disables itself; the soft
// restart after a success removes the popup, and after a failure the close button still works.
class GameCenterLogoutPopup : public OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::GameCenterLogoutPopup";

    explicit GameCenterLogoutPopup(ConstructionKey key, PopupCallback onCloseCallback = nullptr);

    // Between a logout sent and its answer (and after a failed one).
    [[nodiscard]] bool isWaiting() const { return waiting_; }

protected:
    [[nodiscard]] std::optional<std::string> getTitleText() const override;
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButtonText() const override;
    void onButtonClicked(platform::Event* e = nullptr) override;

private:
    bool waiting_ = false;
};

} // namespace vess::ui::popups
