/*
 * Makes the first start-up call and holds the start-up back until it is answered. getUserP0Data()
 * stores the callback and starts retry_, which is given send() as its way to send; any answer
 * record lands in onP0Reply(), which stops the retry, passes on the A/B shards and runs the
 * callback. p0DataReady_ lets only the first answer through until reset() clears it.
 */
#include "vess/managers/UserP0DataManager.h"

#include "backend/VO/UserABTestShardVO.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "r51core/backend/managers/TrackerVars.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/ABTestManager.h"
#include "vess/managers/StaticDataABTestManager.h"
#include "vess/managers/UserInitialDataManager.h"

namespace vess::managers {

using r51core::backend::managers::TrackerVars;
using r51core::backend::managers::TrackerWrapper;
using r51core::backend::VO::TransportVOPtr;

namespace {
// The tracker, when tracking is initialised; every tracking call is made only then.
TrackerWrapper* tracker() {
    return TrackerWrapper::isInitialized() ? &TrackerWrapper::getTrackerWrapperInstance() : nullptr;
}
} // namespace

UserP0DataManager::UserP0DataManager(Token)
    : retry_(
          "P0", [this] { send(); },
          [] {
              // The same blocking refresh popup as an unanswered P1.
              UserInitialDataManager::showStartupRefreshPopup();
          }) {}

void UserP0DataManager::getUserP0Data(std::function<void()> callback) {
    // Stored before the retry starts, so that an answer finds it in place.
    callback_ = std::move(callback);
    if (auto* t = tracker()) {
        t->trackDataLoadingStart(TrackerVars::LOCATION_USER_P0_DATA);
    }
    retry_.start();
}

void UserP0DataManager::initializeP0DataManagers(std::function<void()> callback) {
    // Copied here because the next line moves the argument away.
    managersCallback_ = callback;
    StaticDataABTestManager::instance().initialize(std::move(callback));
}

void UserP0DataManager::reset() {
    retry_.stopAndRewind();
    callback_ = nullptr;
    managersCallback_ = nullptr;
    // Left true, this flag would make onP0Reply() drop the next start-up's answer and its callback
    // would not run.
    p0DataReady_ = false;
}

void UserP0DataManager::send() {
    auto handler = [this](const TransportVOPtr& reply) { onP0Reply(reply); };
    backend::VessDataManager::instance().send(P0_COMMAND, handler, handler, {});
}

void UserP0DataManager::onP0Reply(const TransportVOPtr& reply) {
    platform::trace("P0 callback registered!");
    if (!reply) {
        return; // no answer record: the resend rule goes on
    }
    retry_.stop();
    // A resend can bring a second answer; it must neither set the shards nor run the callback
    // again.
    if (p0DataReady_) {
        return;
    }
    p0DataReady_ = true;
    // A failure record or a payload without shards skips this part only; the start-up still goes
    // on below.
    if (reply->payload.isObject()) {
        const auto abData = reply->payload.get("userABTestData");
        if (abData.isObject()) {
            if (auto shards = backend::VO::UserABTestShardVO::from(abData.get("abTestShards"))) {
                platform::amf::Value tests = platform::amf::Value::object();
                for (const auto& [key, value] : shards->tests) {
                    tests.set(key, value);
                }
                r51core::managers::ABTestManager::instance().setAbTestShardList(tests);
            }
        }
    }
    if (auto* t = tracker()) {
        t->trackDataLoadingEnd(0, TrackerVars::LOCATION_USER_P0_DATA);
    }
    if (callback_) {
        // The callback runs from a local copy, because it may lead to reset() or a new request,
        // and either would replace callback_ while it is running.
        auto callback = callback_;
        callback();
    }
}

} // namespace vess::managers
