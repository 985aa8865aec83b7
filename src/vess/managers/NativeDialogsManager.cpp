/*
 * Shows the platform's alerts, choice list and text input, and stores the answers that decide
 * whether a question comes up again. The notice and consent methods keep the caller's callback in
 * a member, check the stored answer and otherwise open an alert whose handler writes the answer
 * before it runs that callback. Handlers read this object's members when the player answers, so
 * they see what the members hold then, including after a reset.
 */
#include "vess/managers/NativeDialogsManager.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/NativeDialogFacility.h"
#include "platform/core/UrlOpener.h"
#include "platform/display/Capabilities.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/device/ExitConfirmation.h"
#include "vess/managers/ITextInputDialog.h"
#include "vess/managers/notifications/GameNotificationManager.h"

namespace vess::managers {

namespace {

using r51core::utils::SharedObjectUtils;

std::string text(const char* key, const char* group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}

// An empty string that was passed in counts as given; only a missing value leads to the lookup.
std::string orText(const NativeDialogsManager::Text& given, const char* key, const char* group) {
    return given ? *given : text(key, group);
}

// A store that cannot be opened reads as not answered.
bool storedIsOne(const char* store, const char* property) {
    const auto so = SharedObjectUtils::getSharedObject(store, false);
    // Only a stored 1 counts, so the 0 written after a refusal reads the same as no answer.
    return so && so->get(property).asInt(0) == 1;
}

void writeAnswer(const char* store, const char* property, int value) {
    // A failed write is dropped: the dialog only shows again at the next start.
    (void)SharedObjectUtils::setSharedObject(store, property, platform::amf::Value::integer(value), false);
}

platform::NativeDialogFacility& facility() {
    return platform::NativeDialogFacility::installed();
}

// The match is case-sensitive and looks anywhere in the string; a manufacturer with neither name
// is treated as the desktop.
bool onDevice() {
    const auto& m = platform::Capabilities::manufacturer();
    return m.find("iOS") != std::string::npos || m.find("Android") != std::string::npos;
}

} // namespace

void NativeDialogsManager::showInAppPurchaseNotification(Callback callback, Text title, Text message,
                                                         Text button) {
    if (callback) {
        inAppCallback_ = std::move(callback);
    }
    // Once acknowledged, the call ends here without running the callback, so a caller must not
    // wait for it to continue.
    if (storedIsOne(IN_APP_STORE, IN_APP_PROPERTY)) {
        return;
    }
    facility().showAlert(title ? *title : std::string("In-App Purchases"),
                         orText(message, "FREE_PLAY", "generic"), {button ? *button : std::string("OK")},
                         true, [this](const std::string&) {
                             // Written first, so a callback that asks for this notice again finds
                             // it answered.
                             writeAnswer(IN_APP_STORE, IN_APP_PROPERTY, 1);
                             if (inAppCallback_) {
                                 inAppCallback_();
                             }
                         });
}

void NativeDialogsManager::showPushNotificationConsentPopup(Callback callback, Text title, Text message,
                                                            Text yes, Text no) {
    if (callback) {
        pushCallback_ = std::move(callback);
    }
    // An earlier answer ends the call without the callback. Yes or no makes no difference here,
    // because this store records just that the player answered.
    if (storedIsOne(PUSH_NOTIFIED_STORE, PUSH_NOTIFIED_PROPERTY)) {
        return;
    }
    facility().showAlert(orText(title, "android_push_notification_title", "notifications"),
                         orText(message, "android_push_notification_body", "notifications"),
                         {orText(yes, "android_push_notification_yes", "notifications"),
                          orText(no, "android_push_notification_no", "notifications")},
                         false, [this](const std::string& index) {
                             writeAnswer(PUSH_NOTIFIED_STORE, PUSH_NOTIFIED_PROPERTY, 1);
                             auto& notifications = notifications::GameNotificationManager::instance();
                             // The answer is the button's position as text: "0" is the first
                             // button, yes, and "1" the second, no. Another value changes neither
                             // the setting nor its store, though the question still counts as
                             // answered.
                             if (index == "0") {
                                 notifications.setEnabled(true);
                                 writeAnswer(PUSH_ENABLED_STORE, PUSH_ENABLED_PROPERTY, 1);
                             } else if (index == "1") {
                                 notifications.setEnabled(false);
                                 writeAnswer(PUSH_ENABLED_STORE, PUSH_ENABLED_PROPERTY, 0);
                             }
                             if (pushCallback_) {
                                 pushCallback_();
                             }
                         });
}

void NativeDialogsManager::showDownloadConsentPopup(Callback callback, Text title, Text message, Text yes,
                                                    Text no) {
    if (callback) {
        downloadCallback_ = std::move(callback);
    }
    // Both stores must hold 1. After a refusal they hold 1 and 0, so the question is put again;
    // after a consent the callback runs at once, without a dialog.
    if (storedIsOne(DOWNLOAD_NOTIFIED_STORE, DOWNLOAD_NOTIFIED_PROPERTY) &&
        storedIsOne(DOWNLOAD_ENABLED_STORE, DOWNLOAD_ENABLED_PROPERTY)) {
        if (downloadCallback_) {
            downloadCallback_();
        }
        return;
    }
    // Also after a refusal: the game does not start without the consent.
    facility().showAlert(orText(title, "android_download_consent_title", "notifications"),
                         orText(message, "android_download_consent_body", "notifications"),
                         {orText(yes, "android_download_consent_yes", "notifications"),
                          orText(no, "android_download_consent_no", "notifications")},
                         false, [this](const std::string& index) {
                             writeAnswer(DOWNLOAD_NOTIFIED_STORE, DOWNLOAD_NOTIFIED_PROPERTY, 1);
                             if (index == "0") {
                                 writeAnswer(DOWNLOAD_ENABLED_STORE, DOWNLOAD_ENABLED_PROPERTY, 1);
                             } else if (index == "1") {
                                 writeAnswer(DOWNLOAD_ENABLED_STORE, DOWNLOAD_ENABLED_PROPERTY, 0);
                             }
                             // Runs after yes and no alike and carries no result, so a caller that
                             // needs the answer has to read the enabled store.
                             if (downloadCallback_) {
                                 downloadCallback_();
                             }
                         });
}

void NativeDialogsManager::showAgeGatePopup(Callback callback) {
    if (callback) {
        ageCallback_ = std::move(callback);
    }
    if (storedIsOne(AGE_STORE, AGE_PROPERTY)) {
        // Moved to a local and cleared before the call, so it runs once and a callback that sets a
        // new one does not lose it. The explicit null is needed because a moved-from std::function
        // has an unspecified state.
        auto once = std::move(ageCallback_);
        ageCallback_ = nullptr;
        if (once) {
            once();
        }
        return;
    }
    std::vector<std::string> ages;
    ages.reserve(100);
    // Entry n reads n, from 0 to 99, so position and age are the same number and onAgeChosen can
    // compare it with the limit directly.
    for (int age = 0; age < 100; ++age) {
        ages.push_back(std::to_string(age));
    }
    facility().showSingleChoice("Verify Your Age", "Please verify your age before we begin.", {"Submit"},
                                ages, [this](std::optional<int> age) { onAgeChosen(age); });
}

// The limit itself passes: 12 is refused, 13 accepted. A refusal writes nothing and leaves
// ageCallback_ unrun, so the next request shows the gate again.
void NativeDialogsManager::onAgeChosen(std::optional<int> age) {
    // A list closed without a choice verifies nothing: the player is refused as if too young.
    if (!age || *age < MIN_AGE_LIMIT) {
        facility().showAlert(
            std::string("Sorry"), std::string("You are unable to play the game. The app will close now."),
            {"Close"}, false, [](const std::string&) { device::ExitConfirmation::forceGameClose(); });
        return;
    }
    writeAnswer(AGE_STORE, AGE_PROPERTY, 1);
    auto once = std::move(ageCallback_);
    ageCallback_ = nullptr;
    if (once) {
        once();
    }
}

// Stored answers stay. A dialog still open finds empty callbacks, and the emptied address fails
// isWebAddress, so a late yes opens nothing.
void NativeDialogsManager::reset() {
    inAppCallback_ = nullptr;
    pushCallback_ = nullptr;
    downloadCallback_ = nullptr;
    ageCallback_ = nullptr;
    leaveAppUrl_.clear();
}

bool NativeDialogsManager::isWebAddress(const std::string& url) {
    // With no colon, find returns npos and the minimum makes the whole string the scheme, which
    // keeps the later compare within bounds.
    std::string scheme = url.substr(0, std::min<std::size_t>(url.find(':'), url.size()));
    // Schemes are case-insensitive, so "HTTPS" has to match too. The unsigned char parameter
    // matters: passing a negative char to tolower is undefined behaviour.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // For "https:x" the scheme matches, but the text from position 5 is ":x" and not "://", so the
    // address is refused.
    return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0;
}

void NativeDialogsManager::showNavigateURLGate(const std::string& url) {
    if (url.empty()) {
        return;
    }
    // Kept in a member for the handler, which runs later; a second request before the answer
    // replaces it.
    leaveAppUrl_ = url;
    std::string message = text("LEAVE_APP_GATE_MESSAGE", "generic");
    if (message == "null") {
        message = LEAVE_APP_DEFAULT_MESSAGE;
    }
    facility().showAlert(std::nullopt, message, {text("YES", "generic"), text("NO", "generic")}, false,
                         [this](const std::string& index) {
                             if (index != "0") {
                                 return;
                             }
                             // Addresses come from settings and static data: nothing but a web page
                             // may be opened from them.
                             if (!isWebAddress(leaveAppUrl_)) {
                                 platform::DebugOutput::write(
                                     platform::TraceLevel::Warning,
                                     "NativeDialogsManager: not a web address, not opened: " + leaveAppUrl_);
                                 return;
                             }
                             (void)platform::UrlOpener::openURL(leaveAppUrl_);
                         });
}

void NativeDialogsManager::showInputTextDialog(const Text& message, TextCallback callback) {
    // The word "null" is treated like a missing message, while an empty string is kept as the
    // title.
    std::string title = message && *message != "null" ? *message : text("GIVE_INPUT", "generic");
    if (!onDevice()) {
        if (!textInput_) {
            korvex::KorvexHub::log().verbose("NativeDialogsManager", "no text input; dropped %s", title);
            return;
        }
        textInput_->showInputTextDialog(title, std::move(callback));
        return;
    }
    facility().showTextInput(
        title, {text("OKAY", "generic")}, true, {{"name", true, text("YOUR_NEW_ID", "social")}},
        [callback = std::move(callback)](const std::map<std::string, std::string>& fields) {
            const auto it = fields.find("name");
            // A missing field is passed on as an empty string. Cancelling goes to the second
            // handler, which just logs, so the callback does not run then.
            if (callback) {
                callback(it == fields.end() ? std::string() : it->second);
            }
        },
        [] { platform::DebugOutput::write("NativeDialogsManager: text input cancelled"); });
}

} // namespace vess::managers
