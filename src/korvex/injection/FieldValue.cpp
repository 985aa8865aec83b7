/*
 * Gives a value its truth, number and text readings, which the field conversions build on when a
 * described field is assigned. The four numeric kinds share number_ while texts and class names
 * share text_, so kind_ decides how either is read. Integer reads pass through asNumber first, so
 * a text is parsed before it is wrapped to 32 bits.
 */
#include "korvex/injection/FieldValue.h"

#include <cmath>

#include "korvex/NumberText.h"
#include "korvex/injection/Injectable.h"
#include "korvex/injection/Injector.h"
#include "platform/core/Error.h"
#include "platform/core/IntConversion.h"

namespace korvex::injection {

FieldValue FieldValue::classRef(std::string qualifiedName) {
    FieldValue v;
    v.kind_ = Kind::Class;
    v.text_ = std::move(qualifiedName);
    return v;
}

// An empty callable gives none, so a value of kind Function always holds something to call. Copies
// of the value share one callable.
FieldValue FieldValue::function(Function fn) {
    FieldValue v;
    if (fn) {
        v.kind_ = Kind::Function;
        v.function_ = std::make_shared<Function>(std::move(fn));
    }
    return v;
}

bool FieldValue::truthy() const {
    switch (kind_) {
    case Kind::None:
        return false;
    case Kind::Boolean:
    case Kind::Int:
    case Kind::Uint:
    case Kind::Number:
        // NaN differs from 0, so it needs its own test to count as false.
        return number_ != 0 && !std::isnan(number_);
    case Kind::String:
        // Only the length counts: "0" and "false" are both true.
        return !text_.empty();
    default:
        return true;
    }
}

double FieldValue::asNumber() const {
    switch (kind_) {
    case Kind::Boolean:
    case Kind::Int:
    case Kind::Uint:
    case Kind::Number:
        return number_;
    case Kind::String:
        return NumberText::parse(text_);
    case Kind::None:
        return 0;
    default:
        // Objects, classes and functions have no numeric reading; through asInt the NaN becomes 0.
        return std::nan("");
    }
}

std::int32_t FieldValue::asInt() const {
    return platform::toInt32(asNumber());
}

std::uint32_t FieldValue::asUint() const {
    return platform::toUint32(asNumber());
}

std::string FieldValue::toString() const {
    switch (kind_) {
    case Kind::None:
        return "null";
    case Kind::Boolean:
        return number_ != 0 ? "true" : "false";
    case Kind::Int:
    case Kind::Uint:
    case Kind::Number:
        return NumberText::toText(number_);
    case Kind::String:
        return text_;
    case Kind::Object:
        return objectText(object_->korvexDescription().qualifiedName);
    case Kind::Class:
        return classText(text_);
    case Kind::Function:
        return "function Function() {}";
    }
    return {};
}

FieldValue FieldValue::call(const std::vector<FieldValue>& args) const {
    return function_ ? (*function_)(args) : FieldValue();
}

// Kinds are compared before contents, so Int 1 and Number 1.0 are unequal. Functions match by
// shared callable: a copy equals its source, but two values built separately from the same lambda
// do not.
bool FieldValue::operator==(const FieldValue& other) const {
    if (kind_ != other.kind_) {
        return false;
    }
    switch (kind_) {
    case Kind::None:
        return true;
    case Kind::String:
    case Kind::Class:
        return text_ == other.text_;
    case Kind::Object:
        return object_ == other.object_;
    case Kind::Function:
        return function_ == other.function_;
    default:
        return number_ == other.number_;
    }
}

void throwCoercion(const FieldValue& value, const std::string& target) {
    throw platform::TypeError(
        "Type Coercion failed: cannot convert " + value.toString() + " to " + target + ".", 1034);
}

} // namespace korvex::injection
