/*
 * Adapts the consent chain's dialog interface to NativeDialogsManager. Each call forwards its
 * texts in the same order and moves the callback on, so the manager is what reports the player's
 * answer; the object itself holds no state. The one conversion on the way is given, which turns an
 * empty text into an absent one.
 */
#pragma once

#include <optional>
#include <string>

#include "vess/device/INativeDialogs.h"
#include "vess/managers/NativeDialogsManager.h"

namespace vess::managers {

// The consent chain's dialogs, shown by the system's dialogs. An empty text is one the launch
// configuration left out, which takes the dialog's default.
class NativeConsentDialogs final : public device::INativeDialogs {
public:
    void showInAppPurchaseNotification(Callback cb, const std::string& title, const std::string& message,
                                       const std::string& button) override {
        NativeDialogsManager::instance().showInAppPurchaseNotification(std::move(cb), given(title),
                                                                       given(message), given(button));
    }
    void showPushNotificationConsentPopup(Callback cb, const std::string& title, const std::string& body,
                                          const std::string& yes, const std::string& no) override {
        NativeDialogsManager::instance().showPushNotificationConsentPopup(std::move(cb), given(title),
                                                                          given(body), given(yes), given(no));
    }
    void showDownloadConsentPopup(Callback cb, const std::string& title, const std::string& body,
                                  const std::string& yes, const std::string& no) override {
        NativeDialogsManager::instance().showDownloadConsentPopup(std::move(cb), given(title), given(body),
                                                                  given(yes), given(no));
    }

private:
    static NativeDialogsManager::Text given(const std::string& text) {
        // Only a text of length zero counts as absent; a single space is passed on as it is. The
        // explicit optional is needed because nullopt and a plain string have no common type for
        // the conditional.
        return text.empty() ? std::nullopt : std::optional<std::string>(text);
    }
};

} // namespace vess::managers
