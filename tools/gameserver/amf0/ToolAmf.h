#pragma once
// A small, self-contained AMF0 value model and codec for the test tooling (game server, content
// generator). It is deliberately independent of the client's codec, so that the two sides only
// agree when both follow the wire format.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace toolamf {

class Value {
public:
    enum class Kind { Undefined, Null, Bool, Number, String, Object, EcmaArray, StrictArray, Date };

    Value() = default;
    static Value null() { return Value(Kind::Null); }
    static Value boolean(bool b) {
        Value v(Kind::Bool);
        v.bool_ = b;
        return v;
    }
    static Value number(double d) {
        Value v(Kind::Number);
        v.number_ = d;
        return v;
    }
    static Value string(std::string s) {
        Value v(Kind::String);
        v.string_ = std::move(s);
        return v;
    }
    // An anonymous object; give a class name for a typed one.
    static Value object(std::string className = {}) {
        Value v(Kind::Object);
        v.string_ = std::move(className);
        return v;
    }
    static Value ecmaArray() { return Value(Kind::EcmaArray); }
    static Value array(std::vector<Value> items = {}) {
        Value v(Kind::StrictArray);
        v.items_ = std::move(items);
        return v;
    }
    static Value date(double ms) {
        Value v(Kind::Date);
        v.number_ = ms;
        return v;
    }

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] bool isNull() const { return kind_ == Kind::Null || kind_ == Kind::Undefined; }
    [[nodiscard]] bool isString() const { return kind_ == Kind::String; }
    [[nodiscard]] bool isNumber() const { return kind_ == Kind::Number; }
    [[nodiscard]] bool isBool() const { return kind_ == Kind::Bool; }
    [[nodiscard]] bool isObject() const { return kind_ == Kind::Object || kind_ == Kind::EcmaArray; }
    [[nodiscard]] bool isArray() const { return kind_ == Kind::StrictArray; }

    [[nodiscard]] bool asBool() const { return bool_; }
    [[nodiscard]] double asNumber() const { return number_; }
    [[nodiscard]] const std::string& asString() const { return string_; }
    // The class name of a typed object; empty for an anonymous one.
    [[nodiscard]] const std::string& className() const { return string_; }

    // Object members in insertion order. set() replaces an existing member in place.
    Value& set(const std::string& key, Value v);
    // Replaces all members at once, without set()'s search for each name: the names must differ.
    void setMembers(std::vector<std::pair<std::string, Value>> members) { members_ = std::move(members); }
    [[nodiscard]] const Value* get(const std::string& key) const;
    [[nodiscard]] Value* get(const std::string& key);
    [[nodiscard]] bool has(const std::string& key) const { return get(key) != nullptr; }
    [[nodiscard]] const std::vector<std::pair<std::string, Value>>& members() const { return members_; }

    // Array items.
    Value& push(Value v) {
        items_.push_back(std::move(v));
        return items_.back();
    }
    [[nodiscard]] const std::vector<Value>& items() const { return items_; }
    [[nodiscard]] std::vector<Value>& items() { return items_; }

    // Convenience readers with a fallback when the member is absent or of another type.
    [[nodiscard]] std::string str(const std::string& key, const std::string& fallback = {}) const;
    [[nodiscard]] double num(const std::string& key, double fallback = 0) const;

    friend bool operator==(const Value& a, const Value& b);

private:
    explicit Value(Kind k) : kind_(k) {}

    Kind kind_ = Kind::Undefined;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<std::pair<std::string, Value>> members_;
    std::vector<Value> items_;
};

// Shorthands for building replies.
inline Value S(std::string s) {
    return Value::string(std::move(s));
}
inline Value N(double d) {
    return Value::number(d);
}
inline Value B(bool b) {
    return Value::boolean(b);
}

class DecodeError : public std::runtime_error {
public:
    DecodeError(const std::string& what, std::size_t offset)
        : std::runtime_error(what + " at offset " + std::to_string(offset)), offset_(offset) {}
    [[nodiscard]] std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

using Bytes = std::vector<std::uint8_t>;

void encode(const Value& v, Bytes& out);
[[nodiscard]] Bytes encode(const Value& v);

// Reads one value starting at `pos`, advancing it. Throws DecodeError on malformed input.
[[nodiscard]] Value decode(const std::uint8_t* data, std::size_t size, std::size_t& pos);
[[nodiscard]] Value decode(const Bytes& bytes);

// The remoting envelope (AMF0 packet): headers and messages around AMF0 values.
struct Header {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};
struct Message {
    std::string target;
    std::string response;
    Value body;
};
struct Packet {
    std::uint16_t version = 0;
    std::vector<Header> headers;
    std::vector<Message> messages;
};

[[nodiscard]] Bytes encodePacket(const Packet& p);
[[nodiscard]] Packet decodePacket(const std::uint8_t* data, std::size_t size);
[[nodiscard]] inline Packet decodePacket(const std::string& s) {
    return decodePacket(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

} // namespace toolamf
