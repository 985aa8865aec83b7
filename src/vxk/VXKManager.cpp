/*
 * Runs the game's sign-in, friend list and achievements for one network on top of VXKController.
 * The constructor initializes the SDK; after that openSession records the network's status,
 * refreshFlags updates the sign-in flag, and the friend and achievement requests pass only while
 * that flag is set. Answers arrive in callbacks that first check whether the manager still exists,
 * and most end in completeWithComplete, which picks the success or failure side. Where the desktop
 * implementation is in use, requests that would wait for a callback fail at once instead.
 */
#include "vxk/VXKManager.h"

#include "platform/core/DebugOutput.h"
#include "vxk/VXKController.h"
#include "vxk/VXKDictionary.h"
#include "vxk/VXKFriendFilter.h"
#include "vxk/VXKResult.h"

namespace vxk {

namespace {
// The constructor has already run initializeLibrary on this shared controller, so the methods
// below can use it without checking for a context.
VXKController& sdk() {
    return *VXKController::instance();
}
void debug(const std::string& line) {
    platform::trace("[VXKManager] " + line);
}
VXKStatus genericError() {
    return VXKStatus(VXKStatus::GENERIC_ERROR);
}
// The desktop's SDK answers at once and never calls back: a request that waits for its callback
// would wait for ever, so it takes its failure path at once.
bool neverCallsBack(const char* operation) {
    if (sdk().implementationName() != "DefaultController") {
        return false;
    }
    debug(std::string(operation) + ": OPERATION_NOT_SUPPORTED on this platform");
    return true;
}
} // namespace

VXKManager::VXKManager(Token) {
    // The SDK setting is the reverse of the member: useCache_ on stores disableCache as 0.
    // logLevel_ is text and must start with a number, because std::stoi throws otherwise.
    auto settings = std::make_shared<VXKDictionary>();
    (void)settings->setValue("vxkServerURL", VXK_SERVER_URL);
    (void)settings->setValueFromInt("useVXKServer", useServer_ ? 1 : 0);
    (void)settings->setValueFromInt("disableCache", useCache_ ? 0 : 1);
    (void)settings->setValueFromInt("logLevel", std::stoi(logLevel_));
    (void)settings->setValue("snfGameID", SNF_GAME_ID);
    // The status is just traced, so the manager is built whatever it says; an exception from
    // opening the context does leave the constructor.
    VXKStatus status = sdk().initializeLibrary(settings);
    debug("initializeLibrary: " + status.text());
}

// Both statuses mean that the query worked but found nothing, which requestFriendList treats as an
// empty list and not as a broken request.
bool VXKManager::isNoDataAvailable(const VXKStatus& status) {
    return status.value() == VXKStatus::NO_DATA_AVAILABLE || status.value() == VXKStatus::NOT_FOUND;
}

bool VXKManager::isLoggedIn() {
    return sdk().isSNLoggedIn(gpNetwork_);
}

// hasFriends_ follows the stored list, so gpFriends_ has to be updated before this call.
void VXKManager::refreshFlags() {
    authenicated_ = isLoggedIn();
    hasFriends_ = !gpFriends_.empty();
}

// The COMPLETE event and isReady_ stand in for a missing success callback: a caller that passes
// one gets neither. A failure without a callback passes silently.
void VXKManager::completeWithComplete(const VXKStatus& status, const Completion& success,
                                      const Completion& failure) {
    if (status.value() != VXKStatus::SUCCESS) {
        if (failure) {
            failure(status);
        }
        return;
    }
    if (success) {
        success(status);
    } else {
        isReady_ = true;
        platform::Event complete(platform::Event::COMPLETE);
        dispatchEvent(complete);
    }
}

void VXKManager::openSession(Completion onComplete) {
    std::shared_ptr<VXKDictionary> settings;
    // With the server in use, the settings hold one empty dictionary under the network's native
    // name; otherwise the pointer stays null.
    if (useServer_) {
        settings = std::make_shared<VXKDictionary>();
        (void)settings->setValueFromDictionary(VXKSocialNetwork(VXKSocialNetwork::GOOGLEPLUS).text(),
                                               std::make_shared<VXKDictionary>());
    }
    // On this path onComplete runs before openSession returns, so callers must not rely on it
    // coming later.
    if (neverCallsBack("openSession")) {
        if (onComplete) {
            onComplete(genericError());
        }
        return;
    }
    // The weak pointer expires once the manager's alive_ is gone. Callbacks must test it before
    // they touch a member through this, because the SDK can answer after the manager has been
    // destroyed.
    std::weak_ptr<bool> alive = alive_;
    auto immediate =
        sdk().openSession(gpNetwork_, settings, [this, alive, onComplete](std::shared_ptr<VXKResult> result) {
            if (alive.expired()) {
                return;
            }
            // A callback without a result would leave the sign-in waiting for ever.
            if (!result) {
                if (onComplete) {
                    onComplete(genericError());
                }
                return;
            }
            // Kept even when it is a failure: the friend and achievement callbacks later accept an
            // answer only if this recorded status is SUCCESS.
            gpNetworkStatus_ = result->getStatusForNetwork(gpNetwork_);
            if (gpNetworkStatus_->value() != VXKStatus::SUCCESS) {
                if (onComplete) {
                    onComplete(genericError());
                }
                return;
            }
            // Refreshed before onComplete so that a success handler can ask for friends straight
            // away; with the old flag that request would return without doing anything.
            refreshFlags();
            if (onComplete) {
                onComplete(*gpNetworkStatus_);
            }
        });
    debug("openSession: " + immediate->toString());
}

// The caller's completion runs first, and the current user is asked for afterwards, on success
// only.
void VXKManager::authenticate(Completion successCallback, Completion failureCallback) {
    openSession([this, successCallback, failureCallback](const VXKStatus& status) {
        completeWithComplete(status, successCallback, failureCallback);
        if (status.value() == VXKStatus::SUCCESS) {
            user();
        }
    });
}

void VXKManager::user(Completion) {
    if (neverCallsBack("getCurrentUser")) {
        return;
    }
    // Nothing of the current user is kept: no part of the game reads it.
    auto immediate = sdk().getCurrentUser(gpNetwork_, [](std::shared_ptr<VXKResult>) {});
    debug("getCurrentUser: " + immediate->toString());
}

void VXKManager::requestFriendList(Completion successCallback, Completion failureCallback) {
    // Without the sign-in flag the request ends here and neither callback runs.
    if (!authenicated_) {
        return;
    }
    // Shared by the desktop, callback and immediate-error paths, so the flags are up to date on
    // each before the caller hears the outcome.
    auto complete = [this, successCallback, failureCallback](const VXKStatus& status) {
        refreshFlags();
        completeWithComplete(status, successCallback, failureCallback);
    };
    if (neverCallsBack("getFriends")) {
        complete(genericError());
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    auto immediate = sdk().getFriends(
        gpNetwork_, VXKFriendFilter(VXKFriendFilter::NONE), std::make_shared<VXKDictionary>(), 0, MAX_FRIENDS,
        [this, alive, complete](std::shared_ptr<VXKResult> result) {
            if (alive.expired()) {
                return;
            }
            if (!result) {
                complete(genericError());
                return;
            }
            VXKStatus status = result->getStatusForNetwork(gpNetwork_);
            // No data empties the list but keeps its own status. That isn't SUCCESS, so the
            // failure callback gets it, and can tell it from the GENERIC_ERROR used for other
            // failures.
            bool noData = isNoDataAvailable(status);
            if (gpNetworkStatus_ && gpNetworkStatus_->value() == VXKStatus::SUCCESS &&
                (status.value() == VXKStatus::SUCCESS || noData)) {
                // Cleared before refilling, so a repeated request replaces the friends and doesn't
                // append them. On other errors the earlier list stays.
                gpFriends_.clear();
                if (!noData) {
                    if (auto array = result->getVXKArrayForNetwork(gpNetwork_)) {
                        // Null unless the array's kind is "VXKUser"; a list of another kind leaves
                        // the friends empty.
                        if (const auto* users = array->toUserArray()) {
                            for (const auto& u : *users) {
                                if (auto user = valueAs<VXKUser>(u)) {
                                    gpFriends_.push_back(user);
                                }
                            }
                        }
                    }
                }
            } else {
                status = genericError();
            }
            complete(status);
        });
    // An immediate error is reported now, except for no data, which is left to the callback.
    if (immediate->hasError() && !isNoDataAvailable(immediate->getStatusForNetwork(gpNetwork_))) {
        complete(genericError());
    }
}

void VXKManager::requestAchievements(NameCompletion successCallback, NameCompletion failureCallback) {
    if (!authenicated_) {
        return;
    }
    auto complete = [this, successCallback, failureCallback](const VXKStatus& status) {
        refreshFlags();
        // An empty callback must stay empty when wrapped. completeWithComplete tests for that, and
        // a wrapper around an empty function would look set and throw when called.
        completeWithComplete(
            status,
            successCallback ? Completion([successCallback](const VXKStatus& s) { successCallback(s.text()); })
                            : nullptr,
            failureCallback ? Completion([failureCallback](const VXKStatus& s) { failureCallback(s.text()); })
                            : nullptr);
    };
    if (neverCallsBack("viewAchievements")) {
        complete(genericError());
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    auto immediate =
        sdk().viewAchievements(gpNetwork_, [this, alive, complete](std::shared_ptr<VXKResult> result) {
            if (alive.expired() || !result) {
                return;
            }
            VXKStatus status = result->getStatusForNetwork(gpNetwork_);
            // Both this answer and the recorded sign-in status must be SUCCESS; any other pairing
            // is reported as GENERIC_ERROR.
            bool ok = status.value() == VXKStatus::SUCCESS && gpNetworkStatus_ &&
                      gpNetworkStatus_->value() == VXKStatus::SUCCESS;
            complete(ok ? status : genericError());
        });
    if (immediate->hasError()) {
        debug("viewAchievements: " + immediate->toString());
    }
}

void VXKManager::submitAchievement(const std::string& achievementIdentifier, double percentComplete,
                                   std::function<void(std::shared_ptr<VXKResult>)> callback) {
    if (!authenicated_) {
        return;
    }
    // unlockAchievement can't carry partial progress, so 99.5 is merely traced and the callback
    // isn't called, while 100 goes through.
    if (percentComplete < 100) {
        debug("submitAchievement " + achievementIdentifier + ": held back at " +
              platform::amf::Value(percentComplete).asString() + "%");
        return;
    }
    // The callback goes to the SDK as it is, without the alive check used elsewhere, so it has to
    // guard whatever it captures.
    auto immediate = sdk().unlockAchievement(gpNetwork_, achievementIdentifier, std::move(callback));
    debug("unlockAchievement: " + immediate->toString());
}

void VXKManager::logout(Completion onComplete) {
    // Asks the SDK directly and not the stored flag. When nobody is signed in, INVALID_STATE is
    // reported before logout returns.
    if (!isLoggedIn()) {
        if (onComplete) {
            onComplete(VXKStatus(VXKStatus::INVALID_STATE));
        }
        return;
    }
    if (neverCallsBack("closeSession")) {
        if (onComplete) {
            onComplete(genericError());
        }
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    (void)sdk().closeSession(gpNetwork_, [this, alive, onComplete](std::shared_ptr<VXKResult> result) {
        if (alive.expired() || !result) {
            return;
        }
        if (onComplete) {
            onComplete(result->getStatusForNetwork(gpNetwork_));
        }
    });
}

void VXKManager::reset() {
    if (neverCallsBack("closeSession")) {
        refreshFlags();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    (void)sdk().closeSession(gpNetwork_, [this, alive](std::shared_ptr<VXKResult> result) {
        if (!alive.expired() && result) {
            // Done in the callback because isLoggedIn asks the SDK, whose answer may still be the
            // old one until the session has closed.
            refreshFlags();
        }
    });
}

// --- the seam -----------------------------------------------------------------------------------

void VXKManager::authenticate(StatusCallback onSuccess, StatusCallback onFailure) {
    // Wrapping in Completion selects the other overload; passing the StatusCallback arguments on
    // directly would call this method again. An empty callback becomes an empty Completion, which
    // keeps the COMPLETE event path open.
    authenticate(
        onSuccess ? Completion([onSuccess](const VXKStatus& s) { onSuccess(s.text()); }) : Completion{},
        onFailure ? Completion([onFailure](const VXKStatus& s) { onFailure(s.text()); }) : Completion{});
}

void VXKManager::requestFriendList(StatusCallback onSuccess, StatusCallback onFailure) {
    // Here too the Completion type picks the overload that does the work, and the status reaches
    // the seam as text.
    requestFriendList(
        onSuccess ? Completion([onSuccess](const VXKStatus& s) { onSuccess(s.text()); }) : Completion{},
        onFailure ? Completion([onFailure](const VXKStatus& s) { onFailure(s.text()); }) : Completion{});
}

// Builds a fresh copy in stored order, so the caller may keep or change it. A friend without an id
// or name on this network stays in, with empty text in that place.
std::vector<backend::seams::IVxkManager::VxkUser> VXKManager::gpFriends() const {
    std::vector<VxkUser> out;
    for (const auto& f : gpFriends_) {
        out.push_back({f->getID(gpNetwork_).value_or(""), f->getUserName(gpNetwork_).value_or("")});
    }
    return out;
}

} // namespace vxk
