#pragma once

#include "backend/seams/IAccountNotices.h"

namespace vess::ui::popups {

// The settings page's account notices: the restricted-profile notice and each network's logout
// confirmation, shown independently with the dim overlay.
class AccountNotices final : public backend::seams::IAccountNotices {
public:
    bool tryShowAndroidRestrictedAccessPopup() override;
    // A network without a confirmation of its own is logged and shows nothing.
    void showLogoutPopup(int networkBit) override;
};

} // namespace vess::ui::popups
