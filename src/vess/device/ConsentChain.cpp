/*
 * Walks the consent dialogs as a small state machine in which each step calls the next directly or
 * from a dialog's callback. Three flags record the steps done in this process, while the shared
 * objects hold the answers kept on the device. The last step checks the flags and either reports
 * to the host or goes round again from the first step.
 */
#include "vess/device/ConsentChain.h"

#include "r51core/utils/SharedObjectUtils.h"

namespace vess::device {

namespace {

using r51core::utils::SharedObjectUtils;

// The consent stores are device-wide: every reader and writer opens them without the player's
// namespace.
platform::amf::Value stored(const char* store, const char* property) {
    // A store that can't be had reads as an empty value, the same as a question never answered.
    const auto so = SharedObjectUtils::getSharedObject(store, false);
    return so ? so->get(property) : platform::amf::Value();
}

} // namespace

std::string ConsentChain::text(const char* key) const {
    const auto v =
        parameters_.isObject() || parameters_.isTypedObject() ? parameters_.get(key) : platform::amf::Value();
    // The dialog service falls back to its own texts for an empty one.
    return v.isNullish() ? std::string() : v.asString();
}

// On Android with nothing stored the path is A, A2, B, B2, D, then A again, C, C2, D and the host.
// With the purchase notice already stored, C comes first and the second round does A2 and B.
// Dialog callbacks capture `this`, so the chain must outlive any open dialog.
void ConsentChain::start(const platform::amf::Value& launchParameters) {
    parameters_ = launchParameters;
    stepA();
}

void ConsentChain::stepA() {
    // The flag is tested beside the store so that a second round moves on even if the store still
    // reads empty.
    if (stored(IN_APP_STORE, IN_APP_PROPERTY).isNullish() && !displayedInAppPurchaseDialog_) {
        dialogs_.showInAppPurchaseNotification([this] { stepA2(); }, text("inApp_purchase_title"),
                                               text("inApp_purchase_message"), text("inApp_purchase_button"));
    } else if (android() && !displayedDownloadConsentDialog_) {
        stepC();
    } else {
        stepA2();
    }
}

void ConsentChain::stepA2() {
    // Set also when the notice was skipped because it was stored before; stepD would otherwise
    // never see this step as done.
    displayedInAppPurchaseDialog_ = true;
    stepB();
}

void ConsentChain::stepB() {
    if (stored(PUSH_NOTIFIED_STORE, PUSH_NOTIFIED_PROPERTY).isNullish()) {
        if (android() && !displayedPushNotificationConsentDialog_) {
            dialogs_.showPushNotificationConsentPopup(
                [this] { stepB2(); }, text("android_push_notification_title"),
                text("android_push_notification_body"), text("android_push_notification_yes"),
                text("android_push_notification_no"));
            return;
        }
        // Where no dialog is due, the marker is written here, so the next start finds it and skips
        // this block.
        SharedObjectUtils::setSharedObject(PUSH_NOTIFIED_STORE, PUSH_NOTIFIED_PROPERTY,
                                           platform::amf::Value::integer(1), false);
    }
    stepB2();
}

void ConsentChain::stepB2() {
    if (android()) {
        // On Android only a stored 1 turns notifications on; elsewhere the switch is turned on
        // without reading the store.
        host_.setNotificationsEnabled(stored(PUSH_ENABLED_STORE, PUSH_ENABLED_PROPERTY).asInt(0) == 1);
    } else {
        host_.setNotificationsEnabled(true);
    }
    displayedPushNotificationConsentDialog_ = true;
    stepD();
}

void ConsentChain::stepC() {
    dialogs_.showDownloadConsentPopup(
        [this] { stepC2(); }, text("android_download_consent_title"), text("android_download_consent_body"),
        text("android_download_consent_yes"), text("android_download_consent_no"));
}

void ConsentChain::stepC2() {
    const auto answer = stored(DOWNLOAD_ENABLED_STORE, DOWNLOAD_ENABLED_PROPERTY);
    // Only a stored 0 counts as declined; a missing answer goes on like an accepted one. Returning
    // before stepD keeps the host from being told that the consents are settled.
    if (!answer.isNullish() && answer.asInt(-1) == 0) {
        // Asked again at the next start, until accepted.
        displayedDownloadConsentDialog_ = false;
        host_.forceGameClose();
        return;
    }
    displayedDownloadConsentDialog_ = true;
    stepD();
}

void ConsentChain::stepD() {
    // Off Android the download flag stays false and is left out of the test, or the chain would
    // loop without end.
    if (displayedInAppPurchaseDialog_ && displayedPushNotificationConsentDialog_ &&
        (!android() || displayedDownloadConsentDialog_)) {
        host_.onConsentsSettled();
    } else {
        stepA();
    }
}

} // namespace vess::device
