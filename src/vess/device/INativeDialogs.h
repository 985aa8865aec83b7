#pragma once

#include <functional>
#include <string>

namespace vess::device {

// The native dialogs of the first-run consents. Each stores its answer in its local store and
// then calls back once; the download consent calls back at once, without a dialog, when it was
// answered and accepted before.
class INativeDialogs {
public:
    using Callback = std::function<void()>;

    virtual ~INativeDialogs() = default;
    virtual void showInAppPurchaseNotification(Callback callback, const std::string& title,
                                               const std::string& message, const std::string& button) = 0;
    virtual void showPushNotificationConsentPopup(Callback callback, const std::string& title,
                                                  const std::string& body, const std::string& yes,
                                                  const std::string& no) = 0;
    virtual void showDownloadConsentPopup(Callback callback, const std::string& title,
                                          const std::string& body, const std::string& yes,
                                          const std::string& no) = 0;
};

} // namespace vess::device
