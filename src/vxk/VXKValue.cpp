/*
 * Turns the values held by SDK containers into JSON and debug text, and holds the number rules
 * they share. The two conversions visit the variant with one overload per alternative, so a new
 * alternative in VXKValue needs its own in both. Nested SDK objects write themselves, which makes
 * both conversions recursive.
 */
#include "vxk/VXKValue.h"

#include <cmath>

#include "platform/codec/Json.h"
#include "vxk/VXKArray.h"
#include "vxk/VXKDictionary.h"
#include "vxk/VXKSerializable.h"

namespace vxk {

using platform::amf::Value;

std::int32_t toInt32(double value) {
    // Must come first: NaN or an infinity would pass through fmod as NaN, and casting that to an
    // integer is undefined.
    if (!std::isfinite(value)) {
        return 0;
    }
    double t = std::trunc(value);
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign of its input, and a negative double must not be cast to unsigned. For
    // -1.9 the steps are -1, then 4294967295, then -1 as signed.
    if (m < 0) {
        m += 4294967296.0;
    }
    auto u = static_cast<std::uint32_t>(m);
    // Values from 2^31 upwards turn negative here: 3000000000 gives -1294967296.
    return static_cast<std::int32_t>(u);
}

bool isWholeInt32(double value) {
    return std::isfinite(value) && std::trunc(value) == value && value >= -2147483648.0 &&
           value <= 2147483647.0;
}

Value toJSONValue(const VXKValue& value) {
    struct {
        Value operator()(std::monostate) const { return Value::null(); }
        Value operator()(const std::string& s) const { return Value(s); }
        Value operator()(double d) const {
            // Whole numbers in range are written as integers, so 5.0 becomes 5, while 5.5 and
            // 3000000000 stay doubles.
            return isWholeInt32(d) ? Value(static_cast<std::int32_t>(d)) : Value(d);
        }
        Value operator()(const Value& v) const { return v; }
        Value operator()(const std::shared_ptr<VXKSerializable>& s) const {
            return s ? s->toJSON() : Value::null();
        }
        Value operator()(const VXKStatus& s) const { return Value(s.value()); }
    } visit;
    return std::visit(visit, value);
}

// None, SDK objects and statuses all end as "object", as do JSON nulls, lists and objects. A
// status is thus "object" here although toJSONValue writes it as a number.
std::string jsonKindOf(const VXKValue& value) {
    if (std::holds_alternative<std::string>(value)) {
        return "string";
    }
    if (std::holds_alternative<double>(value)) {
        return "number";
    }
    if (const auto* v = std::get_if<Value>(&value)) {
        if (v->isBoolean()) {
            return "boolean";
        }
        if (v->isNumber()) {
            return "number";
        }
        if (v->isString()) {
            return "string";
        }
        return v->isUndefined() ? "undefined" : "object";
    }
    return "object";
}

std::string debugText(const VXKValue& value, int level) {
    struct {
        int level;
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(double d) const { return Value(d).asString(); }
        std::string operator()(const Value& v) const {
            return v.isObject() || v.isArray() ? platform::Json::stringify(v) : v.asString();
        }
        std::string operator()(const std::shared_ptr<VXKSerializable>& s) const {
            // Dictionaries and arrays are picked out first because they render with an indent
            // level; other SDK objects give their JSON text. A null pointer fails both casts and
            // reaches the "null" below.
            if (auto d = std::dynamic_pointer_cast<VXKDictionary>(s)) {
                return d->toString(level + 1);
            }
            if (auto a = std::dynamic_pointer_cast<VXKArray>(s)) {
                return a->toString(level + 1);
            }
            return s ? s->toJSONString() : "null";
        }
        std::string operator()(const VXKStatus& s) const { return s.text(); }
    } visit{level};
    return std::visit(visit, value);
}

} // namespace vxk
