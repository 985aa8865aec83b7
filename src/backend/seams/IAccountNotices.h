#pragma once

namespace backend::seams {

// The account notices the settings page opens: the restricted-profile notice and the logout
// confirmation of each network.
class IAccountNotices {
public:
    virtual ~IAccountNotices() = default;
    // True when the device has a restricted profile; the notice is then already shown.
    virtual bool tryShowAndroidRestrictedAccessPopup() = 0;
    // The logout confirmation of the network bit, as an independent popup with the dim overlay.
    virtual void showLogoutPopup(int networkBit) = 0;
};

} // namespace backend::seams
