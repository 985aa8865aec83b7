#pragma once

namespace vess::ui::popups {

// The settings page's account notices: the restricted-profile notice and each network's logout
// confirmation, shown independently with the dim overlay.
class AccountNotices final {
public:
    AccountNotices() = delete;
    // True when the device has a restricted profile; the notice is then already shown.
    static bool tryShowAndroidRestrictedAccessPopup();
    // The logout confirmation of the network bit. A network without a confirmation of its own is
    // logged and shows nothing.
    static void showLogoutPopup(int networkBit);
};

} // namespace vess::ui::popups
