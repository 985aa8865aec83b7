/*
 * Fetches the user's start data in two server calls, P1 and then P2, and hands each value to the
 * callbacks registered for its key. initialize() starts the P1 retry; the first complete P1 reply
 * starts P2 and is then stored key by key, and P2's reply is handled the same way. Values and
 * waiting callbacks live in userData_ and waitingForData_, both emptied by reset(). generation_
 * ties replies and hand-outs to the run they began in. After each phase's hand-out a global event
 * is dispatched.
 */
#include "vess/managers/UserInitialDataManager.h"

#include <algorithm>

#include "backend/VessClientErrorReportManager.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/backend/managers/TrackerVars.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/events/P1DataEvent.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/BadConnectionTextEnum.h"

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

// Each retry object gets the send to repeat and the step for when it gives up. They differ on
// purpose in that step: P1 ends in the blocking refresh popup, P2 in a trace and a tracked error.
// Nothing is sent until start() is called on them.
UserInitialDataManager::UserInitialDataManager(Token)
    : p1Retry_(
          "P1", [this] { sendP1(); }, [] { showStartupRefreshPopup(); }),
      p2Retry_(
          "P2", [this] { sendP2(); },
          [] {
              // In the middle of play a blocking popup would help nobody: the P2 features stay
              // without their data.
              platform::trace("P2 call got no usable answer after 3 attempts");
              if (auto* t = tracker()) {
                  t->trackError("P2_FAILED", "UserInitialDataManager.handleP2Reply",
                                "In User P2 Call we got no usable answer");
              }
          }) {}

void UserInitialDataManager::initialize() {
    // Also drops the callbacks registered so far, so giveMe() has to be called after initialize()
    // to have an effect.
    reset();
    if (auto* t = tracker()) {
        t->trackDataLoadingStart(TrackerVars::LOCATION_USER_P1_DATA);
    }
    p1Retry_.start();
}

void UserInitialDataManager::reset() {
    // Makes replies still under way stale. A call sent at generation 4 compares 4 with 5 when its
    // reply comes after this line, and the reply is ignored.
    ++generation_;
    p1Retry_.stop();
    p2Retry_.stop();
    isP1Return_ = false;
    isP2Return_ = false;
    p2Sent_ = false;
    waitingForData_.clear();
    userData_.clear();
}

void UserInitialDataManager::sendP1() {
    // Captured by value at sending. Repeated attempts in one run share the number, so a late reply
    // to the first attempt is as good as one to the second.
    const auto generation = generation_;
    backend::VessDataManager::instance().send(
        P1_COMMAND,
        [this, generation](const TransportVOPtr& reply) {
            if (generation == generation_) {
                onP1Reply(reply);
            }
        },
        [this](const TransportVOPtr& reply) { onCallFailed(reply); }, {});
}

void UserInitialDataManager::sendP2() {
    const auto generation = generation_;
    backend::VessDataManager::instance().send(
        P2_COMMAND,
        [this, generation](const TransportVOPtr& reply) {
            if (generation == generation_) {
                onP2Reply(reply);
            }
        },
        [this](const TransportVOPtr& reply) { onCallFailed(reply); }, {});
}

// Leaves the retry running, so a failed call is treated like one without an answer. It needs no
// generation check because it changes no state.
void UserInitialDataManager::onCallFailed(const TransportVOPtr&) {
    platform::trace("userinitialDataManager's call failed");
}

// Returns "payload" when there is no reply or no object in it, otherwise the first key that is
// absent, or an empty string when the reply is complete. With the keys "a" and "b" and a payload
// holding just "a", the result is "b". Null values are dealt with in store().
template <std::size_t N>
std::string UserInitialDataManager::missingKey(const TransportVOPtr& reply,
                                               const std::array<const char*, N>& keys) {
    if (!reply || !reply->payload.isObject()) {
        return "payload";
    }
    for (const char* key : keys) {
        if (!reply->payload.has(key)) {
            return key;
        }
    }
    return {};
}

void UserInitialDataManager::onP1Reply(const TransportVOPtr& reply) {
    platform::trace("P1 callback handled!");
    // More than one attempt may be answered; once a reply has been accepted, the others are
    // dropped here.
    if (isP1Return_ || !reply) {
        return;
    }
    // Checked before anything is handed out: an unusable reply is no answer, and the resend rule
    // goes on.
    const std::string missing = missingKey(reply, P1Call);
    if (missing == "payload") {
        if (auto* t = tracker()) {
            t->trackError(TrackerWrapper::ERROR_EMPTY_PAYLOAD, "UserInitialDataManager.handleP1Reply",
                          "In User P1 Call we got null payload");
        }
        platform::trace("In User P1 Call we got null payload");
        return;
    }
    if (!missing.empty()) {
        if (auto* t = tracker()) {
            t->trackError("MISSING_KEY", "UserInitialDataManager.handleP1Reply",
                          "In User P1 Call we don't got type = " + missing);
        }
        platform::trace("In User P1 Call we don't got type = " + missing);
        return;
    }
    // Stopped only now that the reply has passed the checks; the returns above leave the retry
    // running.
    p1Retry_.stop();
    isP1Return_ = true;
    if (auto* t = tracker()) {
        t->trackDataLoadingEnd(0, TrackerVars::LOCATION_USER_P1_DATA);
        t->trackDataLoadingStart(TrackerVars::LOCATION_USER_P2_DATA);
    }
    // Sent before the hand-out, so P2 is queued ahead of every call the P1 callbacks make.
    p2Sent_ = true;
    p2Retry_.start();
    // Needed because store() runs callbacks, and one of them may call reset(). Going on after that
    // would put values of the old run into the emptied tables and announce them as arrived.
    const auto generation = generation_;
    for (const char* key : P1Call) {
        store(key, reply->payload.get(key));
        if (generation != generation_) {
            return; // a callback restarted the game
        }
    }
    // Dispatched after the whole loop, so a listener finds all of the P1 values stored, apart from
    // null ones.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        r51core::events::P1DataEvent(r51core::events::P1DataEvent::P1_DATA_ARRIVED));
}

// Follows the same steps as onP1Reply(): ignore repeats, check all keys, stop the retry, then hand
// out. A missing payload and a missing key are tracked under one code here and differ only in the
// message.
void UserInitialDataManager::onP2Reply(const TransportVOPtr& reply) {
    if (isP2Return_ || !reply) {
        return;
    }
    const std::string missing = missingKey(reply, P2Call);
    if (!missing.empty()) {
        const std::string message = missing == "payload" ? std::string("In User P2 Call we got null payload")
                                                         : "In User P2 Call we din't get type = " + missing;
        if (auto* t = tracker()) {
            t->trackError("P2_INCOMPLETE", "UserInitialDataManager.handleP2Reply", message);
        }
        platform::trace(message);
        return;
    }
    p2Retry_.stop();
    if (auto* t = tracker()) {
        t->trackDataLoadingEnd(0, TrackerVars::LOCATION_USER_P2_DATA);
    }
    isP2Return_ = true; // before the hand-out: a P2 callback may ask for the other P2 key
    const auto generation = generation_;
    for (const char* key : P2Call) {
        store(key, reply->payload.get(key));
        if (generation != generation_) {
            return;
        }
    }
    // Not reached when a callback has reset the manager, so the event speaks only for data that is
    // still held.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        r51core::events::P1DataEvent(r51core::events::P1DataEvent::P2_DATA_ARRIVED));
}

void UserInitialDataManager::store(const std::string& key, const platform::amf::Value& value) {
    // A null value counts as no data: nobody is called with it.
    if (value.isNullish()) {
        userData_.erase(key);
        return;
    }
    // Stored before the call, because callListeners() reads the value from userData_.
    userData_[key] = value;
    callListeners(key);
}

// Compares by content, since key is a std::string. Only the keys of the two lists are ever stored,
// so a callback registered under another key is kept but not called.
bool UserInitialDataManager::isPhaseKey(const std::string& key) {
    return std::find_if(P1Call.begin(), P1Call.end(), [&](const char* k) { return key == k; }) !=
               P1Call.end() ||
           std::find_if(P2Call.begin(), P2Call.end(), [&](const char* k) { return key == k; }) !=
               P2Call.end();
}

// Registers the callback and, when the value is already there, also calls it before returning. The
// registration stays after that call until removeMe() or reset(). A null callback is not
// registered and gives 0.
UserInitialDataManager::CallbackId UserInitialDataManager::giveMe(const std::string& key, Callback callback) {
    auto& list = waitingForData_[key];
    if (!callback) {
        return 0;
    }
    // Ids are counted across all keys and not restarted by reset(), so an id from before a reset
    // cannot remove a newer registration.
    const CallbackId id = nextId_++;
    list.push_back({id, callback});
    if (isPhaseKey(key) && isP1Return_) {
        auto data = userData_.find(key);
        if (data == userData_.end()) {
            throw platform::Error("Unknown Static Data Type Request -- " + key);
        }
        // Copied because the callback may call reset(), which would destroy the stored value while
        // it is in use.
        const platform::amf::Value value = data->second;
        callback(value);
    }
    return id;
}

// An unknown key or id only leaves a warning in the trace, as happens when an owner unregisters
// after a reset has emptied the lists.
void UserInitialDataManager::removeMe(const std::string& key, CallbackId id) {
    auto list = waitingForData_.find(key);
    if (list == waitingForData_.end()) {
        platform::trace("WARNING removeMe No notifiers registered for type! " + key);
        return;
    }
    // The id is looked for under this key alone, so the key must be the one given to giveMe().
    auto it =
        std::find_if(list->second.begin(), list->second.end(), [&](const Waiting& w) { return w.id == id; });
    if (it == list->second.end()) {
        platform::trace("WARNING removeMe Could not find submitted notifier!");
        return;
    }
    list->second.erase(it);
}

void UserInitialDataManager::callListeners(const std::string& key) {
    auto data = userData_.find(key);
    auto list = waitingForData_.find(key);
    if (data == userData_.end() || list == waitingForData_.end()) {
        return;
    }
    // Value and list are both copied, since a callback may register, unregister or reset during
    // the pass. One removed meanwhile is still called in this pass; one added meanwhile is
    // answered by giveMe() itself and so is not called twice.
    const platform::amf::Value value = data->second;
    const std::vector<Waiting> pass = list->second;
    for (const auto& waiting : pass) {
        waiting.callback(value);
    }
}

void UserInitialDataManager::showStartupRefreshPopup() {
    const auto& texts = r51core::managers::I18nManager::instance();
    std::string header;
    std::string body;
    // The startup call can fail before the translated texts have loaded. The built-in texts,
    // chosen by the device's locale, then take their place.
    if (texts.hasData()) {
        header = texts.getGenericText("NET_ISSUE_HEADER");
        body = texts.getGenericText("NET_ISSUE_BODY");
    } else {
        const std::string locale = backend::VessClientErrorReportManager::gameLocaleOf(
            r51core::managers::DeviceConfigManager::instance().device_locale());
        using datatypes::BadConnectionTextEnum;
        header = BadConnectionTextEnum::textFor(BadConnectionTextEnum::SLOW_CONNECTION_HEADER_MAP(), locale);
        body = BadConnectionTextEnum::textFor(BadConnectionTextEnum::SLOW_CONNECTION_BODY_MAP(), locale);
    }
    backend::VessClientErrorReportManager::showGenericBlockingPopup(REFRESH_POPUP_CODE, header, body);
}

} // namespace vess::managers
