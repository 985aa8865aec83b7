/*
 * Bridges Game Center, URL opens and activations between the program and the iOS native side. The
 * Game Center methods turn their arguments into wire values, pass them with the callback to
 * callContext, and read the immediate answer as a status. In the other direction, handlesOwnCode
 * claims a single event code and dispatches the parsed friends result on the context. The invoke
 * listener exists only once onPostInject has run.
 */
#include "vxk/IOSController.h"

#include "extensions/OrvaneExtensionContext.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/codec/Json.h"
#include "platform/display/InvokeEvent.h"
#include "platform/display/NativeApplication.h"
#include "vxk/NativeWire.h"
#include "vxk/events/GetFriendsCompleteEvent.h"
#include "vxk/events/GetGameCenterFriendsCompleteEvent.h"

namespace vxk {

using platform::amf::Value;

const korvex::injection::TypeDescription& IOSController::describeStatic() {
    return korvex::injection::describe<IOSController>("com.tovrin.vxk::IOSController", [](auto& d) {
        // The base's post-inject step reaches this class's override.
        d.template extends<BaseController>();
    });
}

// The handler captures this, so the listener is held in a member of the same object.
void IOSController::onPostInject() {
    BaseController::onPostInject();
    invokeListener_ = platform::NativeApplication::instance().addEventListener(
        platform::InvokeEvent::INVOKE, [this](platform::Event& e) { onInvoke(e); });
}

void IOSController::onInvoke(platform::Event& event) {
    if (!extensions::OrvaneExtensionContext::isIOS() || !context) {
        return;
    }
    auto& invoke = static_cast<platform::InvokeEvent&>(event);
    const auto& args = invoke.arguments;
    // The native call gets three values whatever the count of arguments: a lone URL goes out as
    // {url, null, null}. An open without arguments is dropped.
    if (invoke.reason == OPEN_URL) {
        if (args.empty()) {
            return;
        }
        (void)context->call("handleOpenURL",
                            {Value(args[0]), args.size() > 1 ? Value(args[1]) : Value::null(),
                             args.size() > 2 ? Value(args[2]) : Value::null()});
    } else if (invoke.reason == "standard") {
        (void)callContext("didBecomeActive", {});
    }
}

VXKStatus IOSController::openGameCenterSession(VXKDictionaryPtr settings, VXKCallback callback) {
    // The callback is tested before the call that moves from it, because the evaluation order of
    // call arguments is not fixed and a moved-from function may already be empty.
    Value f = NativeWire::function(callback != nullptr);
    return NativeWire::status(
        callContext("openGameCenterSession", {NativeWire::of(settings), f}, std::move(callback)));
}

VXKStatus IOSController::closeGameCenterSession(VXKCallback callback) {
    Value f = NativeWire::function(callback != nullptr);
    return NativeWire::status(callContext("closeGameCenterSession", {f}, std::move(callback)));
}

VXKStatus IOSController::getGameCenterFriends(const VXKFriendFilter& filter, VXKDictionaryPtr filterSettings,
                                              std::int32_t startFrom, std::int32_t limitMax,
                                              VXKCallback callback) {
    Value f = NativeWire::function(callback != nullptr);
    return NativeWire::status(callContext(
        "getGameCenterFriends",
        {NativeWire::of(filter), NativeWire::of(filterSettings), Value(startFrom), Value(limitMax), f},
        std::move(callback)));
}

bool IOSController::handlesOwnCode(const std::string& code, const std::string& text) {
    if (code != "getGameCenterFriendsComplete") {
        return false;
    }
    // The Game Center friends come as the plain JSON of a result, neither escaped nor enveloped.
    auto result = std::make_shared<VXKResult>();
    (void)result->fromJSON(platform::Json::parse(text));
    // The event is dispatched under the GET_FRIENDS_COMPLETE type, so a listener must register for
    // that type and not for the native code's name.
    GetGameCenterFriendsCompleteEvent event(GetFriendsCompleteEvent::GET_FRIENDS_COMPLETE, result);
    dispatchOnContext(event);
    return true;
}

} // namespace vxk
