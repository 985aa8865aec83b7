/*
 * Builds the wire form of functions and turns the native side's immediate answers into status
 * objects, with a fallback for each answer of the wrong type.
 */
#include "vxk/NativeWire.h"

#include "platform/core/DebugOutput.h"

namespace vxk {

using platform::amf::Value;

Value NativeWire::function(bool present, std::int32_t handle) {
    if (!present) {
        return Value::null();
    }
    // The class alias set here is what isFunction compares, so both must use FUNCTION_CLASS.
    Value f = Value::typedObject(FUNCTION_CLASS);
    f.set("handle", Value(handle));
    return f;
}

bool NativeWire::isFunction(const Value& value) {
    return value.isObject() && value.alias() == FUNCTION_CLASS;
}

VXKStatus NativeWire::status(const Value& answer) {
    if (answer.isNumber()) {
        return VXKStatus(answer.asInt());
    }
    return VXKStatus(VXKStatus::INTERNAL_ERROR);
}

std::shared_ptr<VXKAggregateStatus> NativeWire::aggregate(const Value& answer) {
    auto status = std::make_shared<VXKAggregateStatus>();
    if (answer.isObject()) {
        // A read that throws is traced and goes no further, so the caller still gets a non-null
        // status object.
        try {
            (void)status->fromJSON(answer);
        } catch (const std::exception& e) {
            platform::trace(std::string("unreadable aggregate status: ") + e.what());
        }
    }
    return status;
}

VXKSessionState NativeWire::sessionState(const Value& answer) {
    // An answer that is no number reads as state 0.
    return VXKSessionState(answer.isNumber() ? answer.asInt() : 0);
}

} // namespace vxk
