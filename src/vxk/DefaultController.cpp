/*
 * Answers the SDK's operations with constants, so that game code can run where there is no native
 * SDK. Each operation first names itself through said, then returns its answer without looking at
 * its arguments. No operation stores anything, so they can be called in any order and an earlier
 * call never changes a later answer. The one thing they share is the log, which the injector fills
 * through the description built in describeStatic and which may be absent.
 */
#include "vxk/DefaultController.h"

#include "extensions/OrvaneExtensionContext.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/DebugOutput.h"

namespace vxk {

// The extension types are declared before the description is built, because one of the two
// injected members is of such a type. The strings are the names under which the injector finds the
// members, so a renamed member needs its string checked as well.
const korvex::injection::TypeDescription& DefaultController::describeStatic() {
    extensions::declareExtensionTypes();
    return korvex::injection::describe<DefaultController>("com.tovrin.vxk::DefaultController", [](auto& d) {
        d.inject("log", &DefaultController::log).inject("context", &DefaultController::context);
    });
}

// Works before injection too: without a logger the line goes to the platform trace, with the level
// and class name written into the text by hand. For "openSession" the trace reads "INFO:
// [DefaultController] openSession()". The name is passed as an argument to "%s()" and not as the
// format, so a percent sign in it would do no harm.
void DefaultController::said(const char* operation) {
    if (log) {
        log->info("DefaultController", "%s()", operation);
    } else {
        platform::trace(std::string("INFO: [DefaultController] ") + operation + "()");
    }
}

// SUCCESS here records nothing: the settings are dropped, and the other operations answer the same
// whether or not this was called.
VXKStatus DefaultController::initializeLibrary(VXKDictionaryPtr) {
    said("initializeLibrary");
    return VXKStatus(VXKStatus::SUCCESS);
}

// The answer names FACEBOOK whichever network was asked for, as do the other aggregate answers in
// this class. Code that looks up its own network in the aggregate must not count on finding it
// here. A new object is made per call, so a caller that changes its answer does not affect the
// next one.
VXKAggregate DefaultController::openSession(const VXKSocialNetwork&, VXKDictionaryPtr, VXKCallback) {
    said("openSession");
    return std::make_shared<VXKAggregateStatus>(VXKSocialNetwork(VXKSocialNetwork::FACEBOOK),
                                                VXKStatus(VXKStatus::SUCCESS));
}

// The callback is dropped without being stored, so SUCCESS means only that the call was accepted.
// Code that waits for the callback to go on would wait forever.
VXKStatus DefaultController::openFacebookSession(VXKDictionaryPtr, VXKCallback) {
    said("openFacebookSession");
    return VXKStatus(VXKStatus::SUCCESS);
}

VXKStatus DefaultController::openGameCenterSession(VXKDictionaryPtr, VXKCallback) {
    said("openGameCenterSession");
    return VXKStatus(VXKStatus::SUCCESS);
}

VXKStatus DefaultController::openGooglePlusSession(VXKDictionaryPtr, VXKCallback) {
    said("openGooglePlusSession");
    return VXKStatus(VXKStatus::SUCCESS);
}

// Succeeds even though no session was ever opened, so a caller needs no check before closing.
VXKAggregate DefaultController::closeSession(const VXKSocialNetwork&, VXKCallback) {
    said("closeSession");
    return std::make_shared<VXKAggregateStatus>(VXKSocialNetwork(VXKSocialNetwork::FACEBOOK),
                                                VXKStatus(VXKStatus::SUCCESS));
}

VXKStatus DefaultController::closeFacebookSession(VXKCallback) {
    said("closeFacebookSession");
    return VXKStatus(VXKStatus::SUCCESS);
}

VXKStatus DefaultController::closeGameCenterSession(VXKCallback) {
    said("closeGameCenterSession");
    return VXKStatus(VXKStatus::SUCCESS);
}

VXKStatus DefaultController::closeGooglePlusSession(VXKCallback) {
    said("closeGooglePlusSession");
    return VXKStatus(VXKStatus::SUCCESS);
}

// Both flags are combined into one state, in line with isSNAuthorized and isSNLoggedIn, which
// answer false. The three must be changed together, or callers would see a session that is open by
// one question and closed by another. A successful openSession does not alter this state.
VXKSessionState DefaultController::getSessionState(const VXKSocialNetwork&) {
    said("getSessionState");
    return VXKSessionState(VXKSessionState::NOT_LOGGED_IN | VXKSessionState::APP_NOT_AUTHORIZED);
}

bool DefaultController::isSNAuthorized(const VXKSocialNetwork&) {
    said("isSNAuthorized");
    return false;
}

bool DefaultController::isSNLoggedIn(const VXKSocialNetwork&) {
    said("isSNLoggedIn");
    return false;
}

std::string DefaultController::getSessionToken(const VXKSocialNetwork&) {
    said("getSessionToken");
    return "";
}

// The activity is not read, so a null one gives the same answer.
VXKAggregate DefaultController::publishActivity(const VXKSocialNetwork&, std::shared_ptr<VXKActivity>,
                                                VXKCallback) {
    said("publishActivity");
    return std::make_shared<VXKAggregateStatus>(VXKSocialNetwork(VXKSocialNetwork::FACEBOOK),
                                                VXKStatus(VXKStatus::SUCCESS));
}

VXKAggregate DefaultController::publishActivityWithDialog(const VXKSocialNetwork&,
                                                          std::shared_ptr<VXKActivity>, VXKCallback) {
    said("publishActivityWithDialog");
    return std::make_shared<VXKAggregateStatus>(VXKSocialNetwork(VXKSocialNetwork::FACEBOOK),
                                                VXKStatus(VXKStatus::SUCCESS));
}

VXKStatus DefaultController::getStrangers(std::int32_t, VXKCallback) {
    said("getStrangers");
    return VXKStatus(VXKStatus::SUCCESS);
}

// Only the status comes back. A friend list would arrive through the callback, which is not run,
// so callers get neither friends nor an empty list.
VXKAggregate DefaultController::getFriends(const VXKSocialNetwork&, const VXKFriendFilter&, VXKDictionaryPtr,
                                           std::int32_t, std::int32_t, VXKCallback) {
    said("getFriends");
    return std::make_shared<VXKAggregateStatus>(VXKSocialNetwork(VXKSocialNetwork::FACEBOOK),
                                                VXKStatus(VXKStatus::SUCCESS));
}

VXKStatus DefaultController::getUsersByIDs(const VXKSocialNetwork&, std::shared_ptr<VXKArray>, VXKCallback) {
    said("getUsersByIDs");
    return VXKStatus(VXKStatus::SUCCESS);
}

VXKAggregate DefaultController::getCurrentUser(const VXKSocialNetwork&, VXKCallback) {
    said("getCurrentUser");
    return std::make_shared<VXKAggregateStatus>(VXKSocialNetwork(VXKSocialNetwork::FACEBOOK),
                                                VXKStatus(VXKStatus::SUCCESS));
}

VXKAggregate DefaultController::setLeaderboardScore(const VXKSocialNetwork&, double, VXKCallback) {
    said("setLeaderboardScore");
    return std::make_shared<VXKAggregateStatus>(VXKSocialNetwork(VXKSocialNetwork::FACEBOOK),
                                                VXKStatus(VXKStatus::SUCCESS));
}

// No photo is fetched: the destination keeps what it shows, the user gets no thumbnail and the
// game callback is not run.
VXKStatus DefaultController::getUserPhotoThumbnail(const VXKSocialNetwork&, const VXKUserPhotoThumbnailSize&,
                                                   std::shared_ptr<VXKUser>, VXKPhotoRequest::GameCallback,
                                                   std::shared_ptr<platform::DisplayObject>,
                                                   std::optional<platform::Rectangle>) {
    said("getUserPhotoThumbnail");
    return VXKStatus(VXKStatus::SUCCESS);
}

// The new handle is not kept; getPlayerHandle goes on returning its fixed text.
VXKStatus DefaultController::changePlayerHandle(const std::string&, VXKCallback) {
    said("changePlayerHandle");
    return VXKStatus(VXKStatus::SUCCESS);
}

VXKStatus DefaultController::getFacebookFriends(const VXKFriendFilter&, VXKDictionaryPtr, std::int32_t,
                                                std::int32_t, VXKCallback) {
    said("getFacebookFriends");
    return VXKStatus(VXKStatus::SUCCESS);
}

VXKAggregate DefaultController::getNeighbors(const VXKSocialNetwork&, const VXKFriendFilter&,
                                             VXKDictionaryPtr, VXKCallback) {
    said("getNeighbors");
    return std::make_shared<VXKAggregateStatus>(VXKSocialNetwork(VXKSocialNetwork::FACEBOOK),
                                                VXKStatus(VXKStatus::SUCCESS));
}

VXKStatus DefaultController::getGameCenterFriends(const VXKFriendFilter&, VXKDictionaryPtr, std::int32_t,
                                                  std::int32_t, VXKCallback) {
    said("getGameCenterFriends");
    return VXKStatus(VXKStatus::SUCCESS);
}

// The same text for every caller, so it can't tell two players or two installations apart.
std::string DefaultController::getPlayerHandle() {
    said("getPlayerHandle");
    return "DUMMY_PLAYER_HANDLE";
}

VXKStatus DefaultController::getRequests(std::int32_t, std::int32_t, VXKCallback) {
    said("getRequests");
    return VXKStatus(VXKStatus::SUCCESS);
}

VXKStatus DefaultController::getRequestsByType(const VXKRequestType&, std::int32_t, std::int32_t,
                                               VXKCallback) {
    said("getRequestsByType");
    return VXKStatus(VXKStatus::SUCCESS);
}

// The request ids are not looked at, so unknown ids or a null array are answered with SUCCESS as
// well.
VXKStatus DefaultController::replyRequests(const VXKReplyType&, std::shared_ptr<VXKArray>, VXKCallback) {
    said("replyRequests");
    return VXKStatus(VXKStatus::SUCCESS);
}

VXKAggregate DefaultController::sendRequest(const VXKSocialNetwork&, std::shared_ptr<VXKRequest>,
                                            VXKCallback) {
    said("sendRequest");
    return std::make_shared<VXKAggregateStatus>(VXKSocialNetwork(VXKSocialNetwork::FACEBOOK),
                                                VXKStatus(VXKStatus::SUCCESS));
}

// Nothing is remembered as unlocked, and unlocking the same achievement twice gives the same
// answer twice.
VXKAggregate DefaultController::unlockAchievement(const VXKSocialNetwork&, const std::string&, VXKCallback) {
    said("unlockAchievement");
    return std::make_shared<VXKAggregateStatus>(VXKSocialNetwork(VXKSocialNetwork::FACEBOOK),
                                                VXKStatus(VXKStatus::SUCCESS));
}

VXKAggregate DefaultController::viewAchievements(const VXKSocialNetwork&, VXKCallback) {
    said("viewAchievements");
    return std::make_shared<VXKAggregateStatus>(VXKSocialNetwork(VXKSocialNetwork::FACEBOOK),
                                                VXKStatus(VXKStatus::SUCCESS));
}

VXKStatus DefaultController::setIDMappingConflictResolution(const VXKIDMappingConflictResolution&,
                                                            VXKCallback) {
    said("setIDMappingConflictResolution");
    return VXKStatus(VXKStatus::SUCCESS);
}

VXKStatus DefaultController::setRunFrameInterval(double) {
    said("setRunFrameInterval");
    return VXKStatus(VXKStatus::SUCCESS);
}

// Stays 0 after setRunFrameInterval: setting 0.5 and reading back gives 0. Code that divides by
// the interval has to handle that.
double DefaultController::getRunFrameInterval() {
    said("getRunFrameInterval");
    return 0;
}

} // namespace vxk
