#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Singleton.h"

namespace vess::managers {

class ITextInputDialog;

// The system's own dialogs, drawn above the game and outside the popup queue: the in-app purchase
// notice, the Android push and download consents, the age gate, the gate before a link leaves the
// game, and a one-line text input. The first three keep their answers in device-wide stores, so
// the start-up asks once. A text left out (none) takes the dialog's default.
//
// Callbacks are remembered per dialog: a call without one keeps the one before, and two calls
// before the first answer both answer through the one remembered last.
class NativeDialogsManager final
    : public platform::Singleton<NativeDialogsManager, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    using Callback = std::function<void()>;
    using Text = std::optional<std::string>;
    using TextCallback = std::function<void(const std::string& text)>;

    static constexpr int MIN_AGE_LIMIT = 13;

    // The stores (opened without the player's id) and their properties, spelled as the devices
    // already hold them.
    static constexpr const char* IN_APP_STORE = "inAppPurchaseNotified";
    static constexpr const char* IN_APP_PROPERTY = "inAppPurchase";
    static constexpr const char* PUSH_NOTIFIED_STORE = "androidNotifiationsNotified";
    static constexpr const char* PUSH_NOTIFIED_PROPERTY = "androidPushNotified";
    static constexpr const char* PUSH_ENABLED_STORE = "androidNotificationsEnabled";
    static constexpr const char* PUSH_ENABLED_PROPERTY = "androidPushEnabled";
    static constexpr const char* DOWNLOAD_NOTIFIED_STORE = "androidDownlaodNotified";
    static constexpr const char* DOWNLOAD_NOTIFIED_PROPERTY = "androidDownloadNotified";
    static constexpr const char* DOWNLOAD_ENABLED_STORE = "androidDownloadEnabled";
    static constexpr const char* DOWNLOAD_ENABLED_PROPERTY = "androidDownloadEnabled";
    static constexpr const char* AGE_STORE = "ageVerified";
    static constexpr const char* AGE_PROPERTY = "ageVerified";

    static constexpr const char* LEAVE_APP_DEFAULT_MESSAGE =
        "This link will take you out of the app. Are you sure you want to exit?";

    void showInAppPurchaseNotification(Callback callback = nullptr, Text title = {}, Text message = {},
                                       Text button = {});
    void showPushNotificationConsentPopup(Callback callback = nullptr, Text title = {}, Text message = {},
                                          Text yes = {}, Text no = {});
    void showDownloadConsentPopup(Callback callback = nullptr, Text title = {}, Text message = {},
                                  Text yes = {}, Text no = {});
    void showAgeGatePopup(Callback callback = nullptr);
    // Only http and https addresses leave the game; any other is logged and dropped.
    void showNavigateURLGate(const std::string& url);
    // On the desktop the game's own modal; on a device the system's text input.
    void showInputTextDialog(const Text& message, TextCallback callback);
    // The game's own modal sits in the UI, above this manager: the game root hands it in. Without
    // it a desktop request is logged and dropped.
    void setTextInputDialog(std::shared_ptr<ITextInputDialog> dialog) { textInput_ = std::move(dialog); }
    [[nodiscard]] bool hasTextInputDialog() const { return textInput_ != nullptr; }

    // A new process: nothing remembered.
    void reset();

    // Whether the address may be handed to the system's browser.
    [[nodiscard]] static bool isWebAddress(const std::string& url);

private:
    NativeDialogsManager() = default;

    void onAgeChosen(std::optional<int> age);

    Callback inAppCallback_;
    Callback pushCallback_;
    Callback downloadCallback_;
    Callback ageCallback_;
    std::string leaveAppUrl_;
    // Wiring, not state: the reset keeps it.
    std::shared_ptr<ITextInputDialog> textInput_;
};

} // namespace vess::managers
