#pragma once

#include <memory>
#include <string>

#include "platform/amf/Value.h"
#include "vxk/VXKAggregateStatus.h"
#include "vxk/VXKEnum.h"
#include "vxk/VXKSerializable.h"
#include "vxk/VXKSessionState.h"
#include "vxk/VXKStatus.h"

namespace vxk {

// The forms in which the program's values cross to the SDK's native side and back (docs/vxk-wire.md):
// enumerations as their value, SDK objects as their JSON form (tag included), functions as an
// object of the class "VXKFunction" (its "handle" runs it through CallbackHelper, only while the
// program hands it over in "retrieveResult").
class NativeWire {
public:
    static constexpr const char* FUNCTION_CLASS = "VXKFunction";

    [[nodiscard]] static platform::amf::Value of(const VXKEnum& value) {
        return platform::amf::Value(value.value());
    }
    [[nodiscard]] static platform::amf::Value of(const std::shared_ptr<const VXKSerializable>& object) {
        return object ? object->toJSON() : platform::amf::Value::null();
    }
    // A function in its place among the arguments (none when there is none); `handle` 0 is a
    // function the native side is told of but cannot run.
    [[nodiscard]] static platform::amf::Value function(bool present, std::int32_t handle = 0);
    [[nodiscard]] static bool isFunction(const platform::amf::Value& value);

    // Immediate answers. A status is its code; anything else is no answer: INTERNAL_ERROR.
    [[nodiscard]] static VXKStatus status(const platform::amf::Value& answer);
    // The flat JSON form; anything else gives an empty aggregate status.
    [[nodiscard]] static std::shared_ptr<VXKAggregateStatus> aggregate(const platform::amf::Value& answer);
    [[nodiscard]] static VXKSessionState sessionState(const platform::amf::Value& answer);
};

} // namespace vxk
