#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/amf/Value.h"
#include "vxk/VXKStatus.h"

namespace vxk {

class VXKSerializable;

// One value held by an SDK container: none, a text, a number, a plain JSON value (a list or an
// untagged object, kept as parsed), an SDK object, or a status. Numbers are kept as doubles, as
// the runtime keeps them; an integer read asks whether the number is whole and in range.
using VXKValue = std::variant<std::monostate, std::string, double, platform::amf::Value,
                              std::shared_ptr<VXKSerializable>, VXKStatus>;

// The SDK object a value holds, when it is one of type T (a subtype included).
template <class T> [[nodiscard]] std::shared_ptr<T> valueAs(const VXKValue& value) {
    if (const auto* p = std::get_if<std::shared_ptr<VXKSerializable>>(&value)) {
        return std::dynamic_pointer_cast<T>(*p);
    }
    return nullptr;
}

// The value's JSON form: SDK objects through their own writer (tag included), statuses as their code.
[[nodiscard]] platform::amf::Value toJSONValue(const VXKValue& value);
// The JSON kind of a value, as the runtime's typeof names it ("string", "number", "object", ...).
[[nodiscard]] std::string jsonKindOf(const VXKValue& value);
// A debug text of a value at an indent level (containers render nested ones one level deeper).
[[nodiscard]] std::string debugText(const VXKValue& value, int level);
// The runtime's int(): NaN and the infinities 0, otherwise truncated and wrapped modulo 2^32.
[[nodiscard]] std::int32_t toInt32(double value);
// A number that is whole and within the signed 32-bit range, else none.
[[nodiscard]] bool isWholeInt32(double value);

} // namespace vxk
