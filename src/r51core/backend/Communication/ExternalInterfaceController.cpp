/*
 * Answers requests meant for a web page by leaving full-screen display, and records social posts
 * in calls_ instead of posting them. The request methods ignore their arguments and share
 * leaveFullScreen(). sendSocialAction() first builds the code for the launch locale, then records
 * the call, and ends there because available() is false.
 */
#include "r51core/backend/Communication/ExternalInterfaceController.h"

#include <exception>

#include "platform/display/Stage.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/backend/LocaleTypeEnum.h"
#include "r51core/device/InteractiveFullScreenManager.h"
#include "r51core/device/StageReference.h"

namespace r51core::backend {

// Without a stage there is nothing to leave. The display state is written only when it is one of
// the two full-screen states, so a stage in another state is left as it is.
void ExternalInterfaceController::leaveFullScreen() {
    platform::Stage* stage = device::StageReference::stage();
    if (stage == nullptr) {
        return;
    }
    const std::string state = stage->displayState();
    if (state == "fullScreen" || state == "fullScreenInteractive") {
        stage->setDisplayState("normal");
    }
}

void ExternalInterfaceController::sendNeighborRequest(const std::string&) {
    leaveFullScreen();
}
void ExternalInterfaceController::askForBookmark() {
    leaveFullScreen();
}
void ExternalInterfaceController::oneClickInvite(const std::string&, const std::string&) {
    leaveFullScreen();
}
void ExternalInterfaceController::showMonetizationPage() {
    leaveFullScreen();
}
void ExternalInterfaceController::showNonPayerSalePage(bool) {
    leaveFullScreen();
}
void ExternalInterfaceController::showMonetizationPageSilver() {
    leaveFullScreen();
}
void ExternalInterfaceController::sendGift(const std::string&, const platform::amf::Value&) {
    leaveFullScreen();
}
void ExternalInterfaceController::sendParticularGift(const std::string&) {
    leaveFullScreen();
}
void ExternalInterfaceController::showMessageCenter() {
    leaveFullScreen();
}
void ExternalInterfaceController::openMessageCenterMailboxTab() {
    leaveFullScreen();
}
void ExternalInterfaceController::giftForFriend(const std::string&, const std::string&) {
    leaveFullScreen();
}
void ExternalInterfaceController::specificGiftForMultipleFriends(const std::string&, const std::string&,
                                                                 const std::string&) {
    leaveFullScreen();
}
void ExternalInterfaceController::likeApp() {
    leaveFullScreen();
}
void ExternalInterfaceController::subscribeApp() {
    leaveFullScreen();
}

std::string ExternalInterfaceController::viralCodeForLocale(const std::string& viralCode) {
    const platform::amf::Value& vars = Game::getFlashVars();
    const std::string locale = vars.get("appLocale").asString();
    // The comparison is exact, case included: "en_us" returns the code unchanged, while "en_US"
    // would go on to get a suffix.
    if (locale == "en_us") {
        return viralCode;
    }
    return viralCode + "_" + LocaleTypeEnum::getFormattedLocaleCode(locale);
}

void ExternalInterfaceController::sendSocialAction(const std::string& viralCode,
                                                   const platform::amf::Value& templateData, bool switchBack,
                                                   bool canShowNewsfeedNotification, bool isVAZ) {
    std::string localeCode;
    // The code is built before anything is recorded, so a locale that cannot be formatted leaves
    // calls_ untouched. The exception ends here as a warning in the log, and the caller is not
    // told.
    try {
        localeCode = viralCodeForLocale(viralCode);
    } catch (const std::exception& e) {
        R51::logger().log(R51LogLevel::LOG_LEVEL_WARNING, "ExternalInterfaceController",
                          "sendSocialAction " + viralCode + ": " + e.what(), "sendSocialAction");
        return;
    }
    // What the page would have been told, in the page's own order: code, values, the three flags.
    calls_.push_back(
        {"sendSocialAction",
         platform::amf::Value::array(
             {platform::amf::Value::string(localeCode), templateData, platform::amf::Value(switchBack),
              platform::amf::Value(canShowNewsfeedNotification), platform::amf::Value(isVAZ)})});
    // The check comes after the recording, so calls() lists the post although no page receives it.
    // The recorded code already carries its locale suffix.
    if (!available()) {
        return;
    }
    if (switchBack) {
        leaveFullScreen();
    }
    try {
        if (canShowNewsfeedNotification && newsFeedFunction) {
            newsFeedFunction(templateData.get("imageURL").asString());
        }
        if (!isVAZ) {
            (void)device::InteractiveFullScreenManager::exitFullScreen();
        }
    } catch (const std::exception& e) {
        R51::logger().log(R51LogLevel::LOG_LEVEL_PRINT, "ExternalInterfaceController",
                          "Error in shareSocialAction viralCode=" + localeCode + " error= " + e.what(),
                          "sendSocialAction");
    }
}

} // namespace r51core::backend
