#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/ClassRegistry.h"

namespace korvex::injection {

class Injectable;

// A value read from or written to a described field: none, a boolean, an int, a uint, a number,
// a text, an object (a described class, held shared), a class (by qualified name) or a function.
// Assignments convert as the runtime does: texts are parsed into numbers, ints and uints take the
// runtime's integer rule (NaN and the infinities give 0, the rest wraps modulo 2^32), a boolean
// from anything is its truth value.
class FieldValue {
public:
    enum class Kind { None, Boolean, Int, Uint, Number, String, Object, Class, Function };
    using Function = std::function<FieldValue(const std::vector<FieldValue>&)>;

    FieldValue() = default;
    FieldValue(std::nullptr_t) {}
    FieldValue(bool b) : kind_(Kind::Boolean), number_(b ? 1 : 0) {}
    FieldValue(std::int32_t i) : kind_(Kind::Int), number_(i) {}
    FieldValue(std::uint32_t u) : kind_(Kind::Uint), number_(u) {}
    FieldValue(double d) : kind_(Kind::Number), number_(d) {}
    FieldValue(std::string s) : kind_(Kind::String), text_(std::move(s)) {}
    FieldValue(const char* s) : kind_(Kind::String), text_(s ? s : "") {}
    // An object of a described class; null gives none. Classes that reach Injectable only through
    // a sibling base (interfaces) are cast across.
    template <class T, std::enable_if_t<std::is_polymorphic_v<T>, int> = 0>
    FieldValue(const std::shared_ptr<T>& object) {
        if constexpr (std::is_base_of_v<Injectable, T>) {
            object_ = object;
        } else {
            object_ = std::dynamic_pointer_cast<Injectable>(object);
        }
        kind_ = object_ ? Kind::Object : Kind::None;
    }

    [[nodiscard]] static FieldValue classRef(std::string qualifiedName);
    [[nodiscard]] static FieldValue function(Function fn);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] bool isNone() const { return kind_ == Kind::None; }
    [[nodiscard]] bool isNumber() const {
        return kind_ == Kind::Int || kind_ == Kind::Uint || kind_ == Kind::Number;
    }
    [[nodiscard]] bool isString() const { return kind_ == Kind::String; }
    [[nodiscard]] bool isObject() const { return kind_ == Kind::Object; }
    [[nodiscard]] bool isClass() const { return kind_ == Kind::Class; }
    [[nodiscard]] bool isFunction() const { return kind_ == Kind::Function; }

    // The runtime's truth value: none, false, 0, NaN and the empty text are false.
    [[nodiscard]] bool truthy() const;
    [[nodiscard]] double asNumber() const;
    [[nodiscard]] std::int32_t asInt() const;
    [[nodiscard]] std::uint32_t asUint() const;
    // The runtime's text of the value: "null" for none, numbers in their shortest form, objects as
    // "[object Name]", classes as "[class Name]".
    [[nodiscard]] std::string toString() const;
    // The text itself (empty for other kinds).
    [[nodiscard]] const std::string& text() const { return text_; }
    // The qualified name of a class value (empty for other kinds).
    [[nodiscard]] const std::string& className() const { return text_; }
    [[nodiscard]] const std::shared_ptr<Injectable>& object() const { return object_; }
    template <class T> [[nodiscard]] std::shared_ptr<T> as() const {
        return std::dynamic_pointer_cast<T>(object_);
    }
    // Calls a function value; anything else gives none.
    FieldValue call(const std::vector<FieldValue>& args = {}) const;

    // Same kind and value; objects by identity.
    [[nodiscard]] bool operator==(const FieldValue& other) const;

private:
    Kind kind_ = Kind::None;
    double number_ = 0;
    std::string text_;
    std::shared_ptr<Injectable> object_;
    std::shared_ptr<Function> function_;
};

// Conversions of a value into a C++ field of type V, as an assignment of the runtime converts.
// Objects of the wrong class and scalars given to object fields are a TypeError.
template <class V> struct FieldConversion;

void throwCoercion(const FieldValue& value, const std::string& target);

template <> struct FieldConversion<FieldValue> {
    static FieldValue to(const FieldValue& v) { return v; }
    static FieldValue from(const FieldValue& v) { return v; }
};
template <> struct FieldConversion<std::string> {
    static FieldValue to(const std::string& v) { return FieldValue(v); }
    static std::string from(const FieldValue& v) { return v.isNone() ? std::string() : v.toString(); }
};
template <> struct FieldConversion<bool> {
    static FieldValue to(bool v) { return FieldValue(v); }
    static bool from(const FieldValue& v) { return v.truthy(); }
};
template <> struct FieldConversion<std::int32_t> {
    static FieldValue to(std::int32_t v) { return FieldValue(v); }
    static std::int32_t from(const FieldValue& v) { return v.asInt(); }
};
template <> struct FieldConversion<std::uint32_t> {
    static FieldValue to(std::uint32_t v) { return FieldValue(v); }
    static std::uint32_t from(const FieldValue& v) { return v.asUint(); }
};
template <> struct FieldConversion<double> {
    static FieldValue to(double v) { return FieldValue(v); }
    static double from(const FieldValue& v) { return v.asNumber(); }
};
template <class T> struct FieldConversion<std::shared_ptr<T>> {
    static FieldValue to(const std::shared_ptr<T>& v) { return FieldValue(v); }
    static std::shared_ptr<T> from(const FieldValue& v) {
        if (v.isNone()) {
            return nullptr;
        }
        std::shared_ptr<T> typed = v.isObject() ? std::dynamic_pointer_cast<T>(v.object()) : nullptr;
        if (!typed) {
            throwCoercion(v, platform::ClassRegistry::instance().qualifiedNameOf<T>());
        }
        return typed;
    }
};

} // namespace korvex::injection
