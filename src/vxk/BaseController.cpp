/*
 * Turns each supported operation into one call on the extension context, and turns the reports
 * that come back into typed events on that same context. Outgoing, an operation packs its
 * arguments as wire values, callContext puts a fresh id in front, and the immediate return value
 * is converted for the caller. Incoming, the listener set up in onPostInject hands code and text
 * to onStatus, which passes them to CallbackHelper or parses them and dispatches an event. Pending
 * callbacks and photo requests sit in process-wide tables under their call id. The context has to
 * be injected before an operation is called.
 */
#include "vxk/BaseController.h"

#include <cstdio>

#include "extensions/OrvaneExtensionContext.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Json.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"
#include "platform/net/StatusEvent.h"
#include "vxk/CallbackHelper.h"
#include "vxk/NativeWire.h"
#include "vxk/UriDecoder.h"
#include "vxk/events/ChangePlayerHandleCompleteEvent.h"
#include "vxk/events/CloseSessionCompleteEvent.h"
#include "vxk/events/GetCurrentUserCompleteEvent.h"
#include "vxk/events/GetFacebookFriendsCompleteEvent.h"
#include "vxk/events/GetFriendsCompleteEvent.h"
#include "vxk/events/GetNeighborsCompleteEvent.h"
#include "vxk/events/GetRequestsCompleteEvent.h"
#include "vxk/events/GetStrangersCompleteEvent.h"
#include "vxk/events/GetUserPhotoThumbnailCompleteEvent.h"
#include "vxk/events/GetUsersByIDsCompleteEvent.h"
#include "vxk/events/OpenSessionCompleteEvent.h"
#include "vxk/events/PublishActivityCompleteEvent.h"
#include "vxk/events/PublishActivityWithDialogCompleteEvent.h"
#include "vxk/events/ReplyRequestsCompleteEvent.h"
#include "vxk/events/SendRequestCompleteEvent.h"
#include "vxk/events/SetIDMappingConflictResolutionCompleteEvent.h"
#include "vxk/events/SetLeaderboardScoreCompleteEvent.h"
#include "vxk/events/UnlockAchievementCompleteEvent.h"
#include "vxk/events/ViewAchievementsCompleteEvent.h"

namespace vxk {

using platform::amf::Value;

namespace {
// State shared by all controllers of the process. One counter serves both maps, so a call id
// stands for a callback or for a photo request, not for both. Entries leave the maps only through
// the remove functions or the reset.
struct Tables {
    double uuidCounter = 0;
    std::map<std::string, VXKCallback> funcCallbackMap;
    std::map<std::string, std::shared_ptr<VXKPhotoRequest>> dictCallbackMap;
    BaseController::ErrorReport errorReport;
};
// The process's: only a new process (the tests' reset) starts them again.
Tables& tables() {
    // Built on first use. The second static registers the reset once, during that same first call;
    // the reset assigns a new Tables, which drops the pending entries and the error report and
    // sets the counter back to 0.
    static Tables t;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vxk::BaseController (tables)", [] { tables() = Tables{}; }, platform::ProcessReset::Scope::Process);
    return t;
}

// Only whether a callback was given crosses to the native side. The function itself stays in the
// table and is found again by its call id.
Value fn(const VXKCallback& callback) {
    return NativeWire::function(callback != nullptr);
}
Value obj(const std::shared_ptr<const VXKSerializable>& object) {
    return NativeWire::of(object);
}
Value net(const VXKEnum& e) {
    return NativeWire::of(e);
}
VXKStatus notSupported() {
    return VXKStatus(VXKStatus::OPERATION_NOT_SUPPORTED);
}

// The envelope of a completion text: {"status": code, "result": {...}}. Throws on text that is no
// valid escapes or no JSON.
struct Envelope {
    // Empty when the text was empty or carried no usable status. That differs from a status with
    // code 0, which is a present value.
    std::optional<VXKStatus> status;
};
// Fills the target the caller passed and returns only the status. With both targets given, result
// wins; with neither, the data is ignored. For {"status": 0, "result": {}} the status holds code 0
// and fromJSON gets the empty object; for {"result": {}} fromJSON runs as well, but the status
// stays empty.
Envelope splitIntoStatusAndData(const std::string& text, const std::shared_ptr<VXKResult>& result,
                                const std::shared_ptr<VXKDictionary>& dictionary) {
    Envelope out;
    // Empty text is let through without a throw, so the caller still dispatches its event, with no
    // status and an unfilled result.
    if (text.empty()) {
        platform::trace("JSON is null or empty at splitIntoStatusAndData");
        return out;
    }
    // The escapes have to be undone before parsing: with the braces sent as %7B and %7D, the raw
    // text is no JSON. A throw from either step is caught in onStatus.
    Value envelope = platform::Json::parse(UriDecoder::decodeURI(text));
    Value status = envelope.get("status");
    // A missing status, an empty string or another kind of value, such as an object, is passed
    // over without an error.
    if (status.isNumber() || (status.isString() && !status.stringRef().empty())) {
        out.status = VXKStatus(toInt32(status.asNumber(0)));
    }
    Value data = envelope.get("result");
    // Data that is no object leaves the target as the caller built it, and it still goes out in
    // the event.
    if (data.isObject()) {
        if (result) {
            (void)result->fromJSON(data);
        } else if (dictionary) {
            (void)dictionary->fromJSON(data);
        }
    }
    return out;
}

// A missing status counts as no success, so neither a user nor a request list is taken from a
// reply without one.
bool isSuccess(const std::optional<VXKStatus>& s) {
    return s && s->value() == VXKStatus::SUCCESS;
}
} // namespace

const korvex::injection::TypeDescription& BaseController::describeStatic() {
    // Runs on each call, ahead of the description, whose context member has an extension type.
    extensions::declareExtensionTypes();
    return korvex::injection::describe<BaseController>("com.tovrin.vxk::BaseController", [](auto& d) {
        d.inject("context", &BaseController::context)
            .inject("log", &BaseController::log)
            .postInject("onPostInject", &BaseController::onPostInject);
    });
}

// Has to run after injection, because it reads the context. Without one no listener is set, and
// status events do not reach this controller.
void BaseController::onPostInject() {
    if (!context) {
        return;
    }
    // The lambda captures this, so the subscription must not outlive the controller; its handle is
    // kept in a member. The cast relies on everything dispatched under STATUS being a StatusEvent.
    statusListener_ =
        context->addEventListener(platform::net::StatusEvent::STATUS, [this](platform::Event& e) {
            auto& s = static_cast<platform::net::StatusEvent&>(e);
            onStatus(s.code(), s.level());
        });
}

// Returns the counter's value from before the increase, so a new process hands out "0", "1", "2".
// A double holds whole numbers exactly up to 2^53, and %.0f prints them without fraction or
// exponent; the 16 digits needed at that point fit the buffer.
std::string BaseController::nextCallId() {
    double id = tables().uuidCounter;
    tables().uuidCounter += 1;
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", id);
    return text;
}

// An id is drawn even without a callback, because it is sent as the first argument of every call.
// With the counter at 7, closeSession files its callback under "7" and sends "7", the network and
// the callback flag.
Value BaseController::callContext(const std::string& name, std::vector<Value> args, VXKCallback callback) {
    std::string id = nextCallId();
    if (callback) {
        // Stored before the call goes out, so that a report raised while the native function is
        // still running already finds its callback.
        tables().funcCallbackMap[id] = std::move(callback);
    }
    args.insert(args.begin(), Value(id));
    return context->call(name, args);
}

// Files the request in the other table, so hasDictionaryForKey and not hasCallbackForKey answers
// for this id. That lets the two kinds of call be told apart by id alone.
Value BaseController::callContextWithDictionary(const std::string& name, std::vector<Value> args,
                                                std::shared_ptr<VXKPhotoRequest> request) {
    std::string id = nextCallId();
    if (request) {
        tables().dictCallbackMap[id] = std::move(request);
    }
    args.insert(args.begin(), Value(id));
    return context->call(name, args);
}

// Returns a copy and leaves the entry in place; an unknown id gives an empty callback. The key has
// to be removed separately once the call is finished.
VXKCallback BaseController::getCallbackForKey(const std::string& id) {
    auto it = tables().funcCallbackMap.find(id);
    return it == tables().funcCallbackMap.end() ? nullptr : it->second;
}
// Shares ownership, so the request outlives the removal of its key for as long as the pointer is
// held. An unknown id gives null.
std::shared_ptr<VXKPhotoRequest> BaseController::getDictionaryForKey(const std::string& id) {
    auto it = tables().dictCallbackMap.find(id);
    return it == tables().dictCallbackMap.end() ? nullptr : it->second;
}
bool BaseController::hasCallbackForKey(const std::string& id) {
    return tables().funcCallbackMap.count(id) != 0;
}
bool BaseController::hasDictionaryForKey(const std::string& id) {
    return tables().dictCallbackMap.count(id) != 0;
}
// Erasing an id that is not in the table does nothing.
void BaseController::removeKeyAndCallback(const std::string& id) {
    tables().funcCallbackMap.erase(id);
}
void BaseController::removeKeyAndDictionary(const std::string& id) {
    tables().dictCallbackMap.erase(id);
}
// Holds for the whole process: the last report set replaces the earlier one for every controller,
// and an empty function brings back the plain trace.
void BaseController::setErrorReport(ErrorReport report) {
    tables().errorReport = std::move(report);
}

// --- operations ---------------------------------------------------------------------------------

VXKStatus BaseController::initializeLibrary(VXKDictionaryPtr settings) {
    // No callback is passed, so nothing waits under the call id; the caller gets just the
    // immediate status.
    return NativeWire::status(callContext("initializeLibrary", {obj(settings)}));
}
VXKAggregate BaseController::openSession(const VXKSocialNetwork& network, VXKDictionaryPtr settings,
                                         VXKCallback callback) {
    // The flag is computed in its own statement, before the callback is moved. The order in which
    // function arguments are evaluated is not fixed, so fn(callback) written inside the call could
    // see an already emptied callback and tell the native side there is none. The other operations
    // that pass a callback on keep the same order.
    Value f = fn(callback);
    return NativeWire::aggregate(
        callContext("openSession", {net(network), obj(settings), f}, std::move(callback)));
}
VXKStatus BaseController::openFacebookSession(VXKDictionaryPtr settings, VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::status(callContext("openFacebookSession", {obj(settings), f}, std::move(callback)));
}
// This and the other operations that return notSupported do not reach the native side: no id is
// used up, and the callback is dropped without being called.
VXKStatus BaseController::openGameCenterSession(VXKDictionaryPtr, VXKCallback) {
    return notSupported();
}
VXKStatus BaseController::openGooglePlusSession(VXKDictionaryPtr, VXKCallback) {
    return notSupported();
}
VXKAggregate BaseController::closeSession(const VXKSocialNetwork& network, VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::aggregate(callContext("closeSession", {net(network), f}, std::move(callback)));
}
VXKStatus BaseController::closeFacebookSession(VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::status(callContext("closeFacebookSession", {f}, std::move(callback)));
}
VXKStatus BaseController::closeGameCenterSession(VXKCallback) {
    return notSupported();
}
VXKStatus BaseController::closeGooglePlusSession(VXKCallback) {
    return notSupported();
}
// The queries without a callback are answered by the native function's own return value. They
// still use up a call id but leave no entry in the table.
VXKSessionState BaseController::getSessionState(const VXKSocialNetwork& network) {
    return NativeWire::sessionState(callContext("getSessionState", {net(network)}));
}
bool BaseController::isSNAuthorized(const VXKSocialNetwork& network) {
    return callContext("isSNAuthorized", {net(network)}).asBool();
}
bool BaseController::isSNLoggedIn(const VXKSocialNetwork& network) {
    return callContext("isSNLoggedIn", {net(network)}).asBool();
}
std::string BaseController::getSessionToken(const VXKSocialNetwork& network) {
    return callContext("getSessionToken", {net(network)}).asString();
}
VXKAggregate BaseController::publishActivity(const VXKSocialNetwork& network,
                                             std::shared_ptr<VXKActivity> activity, VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::aggregate(
        callContext("publishActivity", {net(network), obj(activity), f}, std::move(callback)));
}
VXKAggregate BaseController::publishActivityWithDialog(const VXKSocialNetwork& network,
                                                       std::shared_ptr<VXKActivity> activity,
                                                       VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::aggregate(
        callContext("publishActivityWithDialog", {net(network), obj(activity), f}, std::move(callback)));
}
VXKStatus BaseController::getStrangers(std::int32_t maxCount, VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::status(callContext("getStrangers", {Value(maxCount), f}, std::move(callback)));
}
// startFrom and limitMax go over as given; no range is enforced here.
VXKAggregate BaseController::getFriends(const VXKSocialNetwork& network, const VXKFriendFilter& filter,
                                        VXKDictionaryPtr filterSettings, std::int32_t startFrom,
                                        std::int32_t limitMax, VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::aggregate(callContext(
        "getFriends", {net(network), net(filter), obj(filterSettings), Value(startFrom), Value(limitMax), f},
        std::move(callback)));
}
VXKStatus BaseController::getUsersByIDs(const VXKSocialNetwork& network, std::shared_ptr<VXKArray> userIds,
                                        VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::status(
        callContext("getUsersByIDs", {net(network), obj(userIds), f}, std::move(callback)));
}
VXKAggregate BaseController::getCurrentUser(const VXKSocialNetwork& network, VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::aggregate(callContext("getCurrentUser", {net(network), f}, std::move(callback)));
}
VXKAggregate BaseController::setLeaderboardScore(const VXKSocialNetwork& network, double score,
                                                 VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::aggregate(
        callContext("setLeaderboardScore", {net(network), Value(score), f}, std::move(callback)));
}
// Of the operations here, the one whose pending entry is a photo request. It bundles destination,
// network, user, game callback and optional size, so that they can be looked up together by the
// call id.
VXKStatus BaseController::getUserPhotoThumbnail(const VXKSocialNetwork& network,
                                                const VXKUserPhotoThumbnailSize& size,
                                                std::shared_ptr<VXKUser> user,
                                                VXKPhotoRequest::GameCallback callback,
                                                std::shared_ptr<platform::DisplayObject> imageDestination,
                                                std::optional<platform::Rectangle> imageDimensions) {
    auto request = std::make_shared<VXKPhotoRequest>();
    request->imageDestination = std::move(imageDestination);
    request->socialNetwork = network;
    // Copied and not moved, because user is needed again below for the map and the call's
    // arguments.
    request->user = user;
    request->gameCallback = std::move(callback);
    // Width and height are set together or not at all, which is why the later check of imageWidth
    // is enough before reading both.
    if (imageDimensions) {
        request->imageWidth = imageDimensions->width;
        request->imageHeight = imageDimensions->height;
    }
    // What the native side is told of the request; the request itself stays here.
    Value map = Value::object();
    // Only the presence of a destination is told, as true or null; the display object itself is
    // not sent.
    map.set("imageDestination", request->imageDestination ? Value(true) : Value::null());
    map.set("socialNetwork", net(network));
    map.set("user", obj(user));
    map.set("gameCallback", NativeWire::function(request->gameCallback != nullptr));
    // Flagged as present even without a game callback, as the request is filed under the call id
    // in either case.
    map.set("internalCallback", NativeWire::function(true));
    if (request->imageWidth) {
        map.set("imageWidth", Value(*request->imageWidth));
        map.set("imageHeight", Value(*request->imageHeight));
    }
    return NativeWire::status(callContextWithDictionary("getUserPhotoThumbnail",
                                                        {net(network), net(size), obj(user), map}, request));
}
VXKStatus BaseController::changePlayerHandle(const std::string& newHandle, VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::status(callContext("changePlayerHandle", {Value(newHandle), f}, std::move(callback)));
}
VXKStatus BaseController::getFacebookFriends(const VXKFriendFilter& filter, VXKDictionaryPtr filterSettings,
                                             std::int32_t startFrom, std::int32_t limitMax,
                                             VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::status(callContext(
        "getFacebookFriends", {net(filter), obj(filterSettings), Value(startFrom), Value(limitMax), f},
        std::move(callback)));
}
VXKAggregate BaseController::getNeighbors(const VXKSocialNetwork& network, const VXKFriendFilter& filter,
                                          VXKDictionaryPtr filterSettings, VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::aggregate(callContext(
        "getNeighbors", {net(network), net(filter), obj(filterSettings), f}, std::move(callback)));
}
VXKStatus BaseController::getGameCenterFriends(const VXKFriendFilter&, VXKDictionaryPtr, std::int32_t,
                                               std::int32_t, VXKCallback) {
    return notSupported();
}
// Has no arguments of its own, so the call id is the only one sent.
std::string BaseController::getPlayerHandle() {
    return callContext("getPlayerHandle", {}).asString();
}
VXKStatus BaseController::getRequests(std::int32_t start, std::int32_t limitMax, VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::status(
        callContext("getRequests", {Value(start), Value(limitMax), f}, std::move(callback)));
}
VXKStatus BaseController::getRequestsByType(const VXKRequestType& type, std::int32_t start,
                                            std::int32_t limitMax, VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::status(
        callContext("getRequestsByType", {net(type), Value(start), Value(limitMax), f}, std::move(callback)));
}
VXKStatus BaseController::replyRequests(const VXKReplyType& replyType, std::shared_ptr<VXKArray> requestIds,
                                        VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::status(
        callContext("replyRequests", {net(replyType), obj(requestIds), f}, std::move(callback)));
}
VXKAggregate BaseController::sendRequest(const VXKSocialNetwork& network, std::shared_ptr<VXKRequest> request,
                                         VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::aggregate(
        callContext("sendRequest", {net(network), obj(request), f}, std::move(callback)));
}
VXKAggregate BaseController::unlockAchievement(const VXKSocialNetwork& network,
                                               const std::string& achievementId, VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::aggregate(
        callContext("unlockAchievement", {net(network), Value(achievementId), f}, std::move(callback)));
}
VXKAggregate BaseController::viewAchievements(const VXKSocialNetwork& network, VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::aggregate(callContext("viewAchievements", {net(network), f}, std::move(callback)));
}
VXKStatus BaseController::setIDMappingConflictResolution(const VXKIDMappingConflictResolution& resolution,
                                                         VXKCallback callback) {
    Value f = fn(callback);
    return NativeWire::status(
        callContext("setIDMappingConflictResolution", {net(resolution), f}, std::move(callback)));
}
VXKStatus BaseController::setRunFrameInterval(double interval) {
    return NativeWire::status(callContext("setRunFrameInterval", {Value(interval)}));
}
double BaseController::getRunFrameInterval() {
    return callContext("getRunFrameInterval", {}).asNumber();
}

// --- completion reports -------------------------------------------------------------------------

void BaseController::dispatchOnContext(platform::Event& event) {
    // Without a context the event is dropped. The events passed in live on the caller's stack, so
    // a listener must not keep a reference to one after dispatch.
    if (context) {
        context->dispatchEvent(event);
    }
}

// Builds one message from the code and the exception's text, as in "VXK: the completion report
// getFriendsComplete could not be read: ...". The trace is used only when no error report is set,
// so a report is not told twice.
void BaseController::reportUnreadable(const std::exception& error, const std::string& code) {
    std::string message = "VXK: the completion report " + code + " could not be read: " + error.what();
    if (tables().errorReport) {
        tables().errorReport(error, message);
    } else {
        platform::trace(message);
    }
}

// The code picks the event type, the text supplies its contents, and the event is dispatched
// before the method returns. A platform's controller can override the whole method, or just
// handlesOwnCode to add codes.
void BaseController::onStatus(const std::string& code, const std::string& text) {
    // A report that is no valid escapes or JSON is told and dropped here: thrown on, it would
    // reach the native channel.
    try {
        // This code finishes a pending call and is no completion event, so the raw text goes on
        // unparsed. The branch needs a context.
        if (code == "executeAsyncCallback") {
            CallbackHelper::onExecuteAsyncCallback(*context, text);
            return;
        }
        // Made new for each report, since the event shares ownership and a listener may hold on to
        // the result afterwards. The branches that read a dictionary or a picture leave it unused.
        auto result = std::make_shared<VXKResult>();
        // The tag argument only carries the event type, so that E can be deduced in an ordinary
        // call. The captures are references to locals and parameters, so the lambda must not be
        // kept beyond this call.
        auto withResult = [&]<class E>(std::type_identity<E>) {
            auto s = splitIntoStatusAndData(text, result, nullptr);
            E event(code, s.status, result);
            dispatchOnContext(event);
        };
        // For events that carry no data. The envelope is still parsed, so unreadable text is
        // reported, while a "result" in it is ignored.
        auto statusOnly = [&]<class E>(std::type_identity<E>) {
            auto s = splitIntoStatusAndData(text, nullptr, nullptr);
            E event(code, s.status);
            dispatchOnContext(event);
        };
        if (code == "getStrangersComplete") {
            withResult(std::type_identity<GetStrangersCompleteEvent>{});
        } else if (code == "getFriendsComplete") {
            withResult(std::type_identity<GetFriendsCompleteEvent>{});
        } else if (code == "getUsersByIDsComplete") {
            withResult(std::type_identity<GetUsersByIDsCompleteEvent>{});
        } else if (code == "getFacebookFriendsComplete") {
            // The event's type is GET_FRIENDS_COMPLETE and not the received code, so it reaches
            // the listeners of that constant.
            auto s = splitIntoStatusAndData(text, result, nullptr);
            GetFacebookFriendsCompleteEvent event(GetFriendsCompleteEvent::GET_FRIENDS_COMPLETE, s.status,
                                                  result);
            dispatchOnContext(event);
        } else if (code == "getNeighborsComplete") {
            withResult(std::type_identity<GetNeighborsCompleteEvent>{});
        } else if (code == "openSessionComplete") {
            // Written out because this event's constructor takes the result before the status, the
            // reverse of what withResult passes.
            auto s = splitIntoStatusAndData(text, result, nullptr);
            OpenSessionCompleteEvent event(code, result, s.status);
            dispatchOnContext(event);
        } else if (code == "closeSessionComplete") {
            withResult(std::type_identity<CloseSessionCompleteEvent>{});
        } else if (code == "publishActivityComplete") {
            withResult(std::type_identity<PublishActivityCompleteEvent>{});
        } else if (code == "publishActivityWithDialogComplete") {
            withResult(std::type_identity<PublishActivityWithDialogCompleteEvent>{});
        } else if (code == "getCurrentUserComplete") {
            auto s = splitIntoStatusAndData(text, result, nullptr);
            // Stays null unless the status is SUCCESS and the result has an array for FACEBOOK;
            // the event goes out either way.
            std::shared_ptr<VXKUser> user;
            if (isSuccess(s.status)) {
                if (auto users =
                        result->getVXKArrayForNetwork(VXKSocialNetwork(VXKSocialNetwork::FACEBOOK))) {
                    user = users->getUserValueAt(0);
                }
            }
            GetCurrentUserCompleteEvent event(code, s.status, result, user);
            dispatchOnContext(event);
        } else if (code == "setLeaderboardScoreComplete") {
            withResult(std::type_identity<SetLeaderboardScoreCompleteEvent>{});
        } else if (code == "getUserPhotoThumbnailComplete") {
            // Not an envelope: the picture's bytes in Base64.
            auto bytes = platform::Base64::decode(text);
            // Carries the decoded bytes together with the text they came from, and no status.
            GetUserPhotoThumbnailCompleteEvent event(code, std::move(bytes), text);
            dispatchOnContext(event);
        } else if (code == "sendRequestComplete") {
            (void)splitIntoStatusAndData(text, result, nullptr);
            // The status is taken from the filled result object; the one in the envelope is
            // dropped.
            SendRequestCompleteEvent event(code, result->resultStatusPtr(), result);
            dispatchOnContext(event);
        } else if (code == "getRequestsComplete") {
            // A dictionary is used because the keys depend on the reply: "requestTypes" lists type
            // numbers, and the text() of each type is the key of that type's own array.
            auto dictionary = std::make_shared<VXKDictionary>();
            auto s = splitIntoStatusAndData(text, nullptr, dictionary);
            std::vector<std::shared_ptr<VXKRequest>> requests;
            if (isSuccess(s.status)) {
                if (auto types = dictionary->getValueAsArray("requestTypes")) {
                    for (std::size_t i = 0; i < types->size(); ++i) {
                        Value t = types->at(i);
                        // One entry that is no whole 32-bit number voids the listing. For the
                        // types 1, 2.5 and 3, the requests gathered for 1 are thrown away, 3 is
                        // not looked at, and the event still goes out with its status and an empty
                        // list.
                        if (!t.isNumber() || !isWholeInt32(t.asNumber())) {
                            requests.clear();
                            break;
                        }
                        auto list = dictionary->getValueAsVXKArray(VXKRequestType(t.asInt()).text());
                        const auto* elements = list ? list->toRequestArray() : nullptr;
                        // A type with no request array under its key is skipped, and the types
                        // after it are still read.
                        if (elements == nullptr) {
                            continue;
                        }
                        for (const auto& e : *elements) {
                            // Elements that are no VXKRequest are left out, so the list may be
                            // shorter than the array but holds no null.
                            if (auto r = valueAs<VXKRequest>(e)) {
                                requests.push_back(r);
                            }
                        }
                    }
                }
            } else if (s.status) {
                // Reached with a status other than SUCCESS. A reply without a status is not traced
                // here; both cases end in an event with an empty list.
                platform::trace("status for getRequests response is: " + s.status->text());
            }
            GetRequestsCompleteEvent event(code, s.status, std::move(requests));
            dispatchOnContext(event);
        } else if (code == "replyRequestsComplete") {
            auto dictionary = std::make_shared<VXKDictionary>();
            auto s = splitIntoStatusAndData(text, nullptr, dictionary);
            // The dictionary is handed over whatever the status says, so a listener has to check
            // the status before relying on the contents.
            ReplyRequestsCompleteEvent event(code, s.status, dictionary);
            dispatchOnContext(event);
        } else if (code == "unlockAchievementComplete") {
            statusOnly(std::type_identity<UnlockAchievementCompleteEvent>{});
        } else if (code == "viewAchievementsComplete") {
            statusOnly(std::type_identity<ViewAchievementsCompleteEvent>{});
        } else if (code == "changePlayerHandleComplete") {
            statusOnly(std::type_identity<ChangePlayerHandleCompleteEvent>{});
        } else if (code == "setIDMappingConflictResolutionComplete") {
            statusOnly(std::type_identity<SetIDMappingConflictResolutionCompleteEvent>{});
        } else if (!handlesOwnCode(code, text)) {
            // The base handlesOwnCode returns false, so there an unknown code ends in this trace
            // and no event. An override is asked only after the codes above have failed to match,
            // and cannot take one of them over.
            platform::trace("ERROR unsupported statusEvent type, code = " + code + "!");
        }
    } catch (const std::exception& e) {
        // Takes any std::exception from the block, whichever step threw it. When reading the text
        // failed, no event is dispatched for this report.
        reportUnreadable(e, code);
    }
}

} // namespace vxk
