#pragma once

#include <optional>
#include <string>

#include "vess/ui/popups/OneButtonPopupBase.h"

namespace vess::ui::popups {

// Tells how to log out of Google Plus; "OKAY" only closes it: nothing is disconnected here.
class GooglePlusLogoutPopup : public OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::GooglePlusLogoutPopup";

    explicit GooglePlusLogoutPopup(ConstructionKey key, PopupCallback onCloseCallback = nullptr);

protected:
    [[nodiscard]] std::optional<std::string> getTitleText() const override;
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButtonText() const override;
};

} // namespace vess::ui::popups
