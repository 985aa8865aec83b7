/*
 * Finishes asynchronous SDK calls: given a call id, it fetches what the call left in
 * BaseController and lets the native side run it by number. onExecuteAsyncCallback wraps the photo
 * request or callback in a function, puts that in a process-wide table through lend, and sends the
 * handle out with "retrieveResult". Before that call returns, the native side may construct a
 * CallbackHelper, which looks the handle up and runs the function. Afterwards takeBack drops the
 * handle and the BaseController entry goes too, whether the call returned or threw.
 */
#include "vxk/CallbackHelper.h"

#include <map>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"
#include "vxk/BaseController.h"
#include "vxk/DataUtils.h"
#include "vxk/NativeWire.h"

namespace vxk {

using platform::amf::Value;

namespace {
// Handles count up from 1 instead of being recycled, so 0 is never in the table and a released
// number finds nothing.
struct Lent {
    std::int32_t next = 1;
    std::map<std::int32_t, CallbackHelper::Function> functions;
};
Lent& lent() {
    static Lent l;
    // Registered once, on the first use of the table. A reset drops the lent functions with all
    // they captured and starts the numbering at 1 again.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vxk::CallbackHelper", [] { lent() = Lent{}; }, platform::ProcessReset::Scope::Process);
    return l;
}

// Null means that no object came. An object whose reading throws still gives a result, holding
// what was read before the error.
std::shared_ptr<VXKResult> readResult(const std::vector<Value>& args) {
    if (args.empty() || !args[0].isObject()) {
        return nullptr;
    }
    auto result = std::make_shared<VXKResult>();
    try {
        (void)result->fromJSON(args[0]);
    } catch (const std::exception& e) {
        platform::trace(std::string("VXK: an unreadable result: ") + e.what());
    }
    return result;
}
} // namespace

std::int32_t CallbackHelper::lend(Function function) {
    std::int32_t handle = lent().next++;
    lent().functions[handle] = std::move(function);
    return handle;
}

void CallbackHelper::takeBack(std::int32_t handle) {
    lent().functions.erase(handle);
}

CallbackHelper::CallbackHelper(const Value& func, std::vector<Value>& returnArrayObj,
                               const std::vector<Value>& args) {
    try {
        if (!NativeWire::isFunction(func)) {
            platform::trace("CallbackHelper: only a function handed over by retrieveResult runs");
            return;
        }
        auto it = lent().functions.find(func.get("handle").asInt());
        if (it == lent().functions.end()) {
            platform::trace("CallbackHelper: that function is no longer handed over");
            return;
        }
        // A copy: the function may finish the call and so release its own handle.
        Function run = it->second;
        Value answer = run(args);
        if (!answer.isUndefined()) {
            returnArrayObj.push_back(answer);
        }
    } catch (const std::exception& e) {
        platform::trace(std::string("CallbackHelper: ") + e.what());
    }
}

void CallbackHelper::onExecuteAsyncCallback(extensions::INativeExtensionContext& context,
                                            const std::string& callId) {
    if (auto request = BaseController::getDictionaryForKey(callId)) {
        // The lambda shares ownership of the request, so a decode can still finish after the entry
        // is removed below. A first argument that is missing or not a number counts as
        // INTERNAL_ERROR.
        std::int32_t handle = lend([request](const std::vector<Value>& args) {
            VXKStatus status(args.size() > 0 && args[0].isNumber() ? args[0].asInt()
                                                                   : VXKStatus::INTERNAL_ERROR);
            // The bytes get an owner of their own because the decode outlasts `args`.
            auto bytes = std::make_shared<const std::vector<std::uint8_t>>(
                args.size() > 1 && args[1].isByteArray() ? args[1].bytes() : std::vector<std::uint8_t>{});
            DataUtils::convertByteArraytoBitmap(status, bytes, request);
            return Value();
        });
        Value map = Value::object();
        map.set("internalCallback", NativeWire::function(true, handle));
        try {
            (void)context.call("retrieveResult", {Value(callId), NativeWire::function(true, handle), map});
        } catch (...) {
            takeBack(handle);
            BaseController::removeKeyAndDictionary(callId);
            throw;
        }
        takeBack(handle);
        BaseController::removeKeyAndDictionary(callId);
        return;
    }
    VXKCallback callback = BaseController::getCallbackForKey(callId);
    // Stays 0 when the call left no callback; takeBack(0) below then erases nothing.
    std::int32_t handle = 0;
    if (callback) {
        handle = lend([callback](const std::vector<Value>& args) {
            callback(readResult(args));
            return Value();
        });
    }
    Value fn = callback ? NativeWire::function(true, handle) : Value::null();
    try {
        (void)context.call("retrieveResult", {Value(callId), fn, Value::null()});
    } catch (...) {
        takeBack(handle);
        BaseController::removeKeyAndCallback(callId);
        throw;
    }
    takeBack(handle);
    BaseController::removeKeyAndCallback(callId);
}

} // namespace vxk
