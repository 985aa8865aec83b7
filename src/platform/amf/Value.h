#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::amf {

// What a value is. `Integer` is AMF3's 29-bit int kind (a plain number in AMF0); `XmlDocument` is the
// legacy XML document kind and `Xml` the E4X one: both only keep their text.
enum class Kind : std::uint8_t {
    Undefined,
    Null,
    Boolean,
    Number,
    Integer,
    String,
    Date,
    XmlDocument,
    Xml,
    ByteArray,
    Array,
    Object,
    VectorInt,
    VectorUint,
    VectorDouble,
    VectorObject,
    Dictionary,
};

[[nodiscard]] const char* kindName(Kind kind) noexcept;

namespace detail {
struct Heap;
struct Name;
struct Node;
struct PropertyList;
struct ValueAccess;

// The counted part of a graph's arena, visible here so that copying a handle stays inline. Every
// handle into a group of joined heaps is counted on the group's root (the heap with no forward
// link); a joined heap lives as long as its root does.
struct HeapBase {
    std::size_t refs = 0;
    HeapBase* forward = nullptr;
};
void destroyHeap(HeapBase* root) noexcept;
inline HeapBase* rootOf(HeapBase* h) noexcept {
    while (h->forward) {
        h = h->forward;
    }
    return h;
}
} // namespace detail

// The dynamic value that every AMF payload, settings store and static-data file is read into.
//
// Ownership rule. Scalars (undefined, null, boolean, number, integer, string, date, XML text) are held
// by value. Everything that has an identity in the wire formats (objects, arrays, byte arrays, vectors,
// dictionaries) is a node in a graph, and a Value holding one is a cheap handle: copying the Value
// shares the node, changes through one handle are seen by all. A handle keeps its node's whole graph
// alive; the nodes of a graph point at each other without counting, so references and cycles (an
// object that holds itself) cost nothing and the whole graph is freed when its last outside handle
// goes. Storing a handle from one graph into a node of another joins the two graphs into one, which
// then lives as long as any handle to either. A node dropped from a graph (a replaced property) stays
// allocated until the graph goes; `clone()` makes a compact deep copy when that matters. The counts
// are plain integers and member names are shared by all graphs: values are used from one thread.
class Value {
public:
    struct Property;

    Value() noexcept : num_(0.0) {} // undefined
    Value(std::nullptr_t) noexcept : kind_(Kind::Null), num_(0.0) {}
    Value(bool b) noexcept : kind_(Kind::Boolean), int_(b ? 1 : 0), num_(0.0) {}
    Value(double d) noexcept : kind_(Kind::Number), num_(d) {}
    // Integral values that fit 32 signed bits are integers, larger ones numbers.
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Value(T v) noexcept : num_(0.0) {
        if (std::is_signed_v<T>
                ? (static_cast<long long>(v) >= std::numeric_limits<std::int32_t>::min() &&
                   static_cast<long long>(v) <= std::numeric_limits<std::int32_t>::max())
                : static_cast<unsigned long long>(v) <=
                      static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max())) {
            kind_ = Kind::Integer;
            int_ = static_cast<std::int32_t>(v);
        } else {
            kind_ = Kind::Number;
            num_ = static_cast<double>(v);
        }
    }
    Value(const char* s) : kind_(Kind::String) { new (&str_) std::string(s ? s : ""); }
    Value(std::string s) noexcept : kind_(Kind::String) { new (&str_) std::string(std::move(s)); }
    Value(std::string_view s) : kind_(Kind::String) { new (&str_) std::string(s); }

    Value(const Value& other) : kind_(other.kind_), int_(other.int_) {
        if (isComplex()) {
            ref_.node = other.ref_.node;
            ref_.heap = other.ref_.heap ? retain(other.ref_.heap) : nullptr;
        } else if (holdsString(kind_)) {
            new (&str_) std::string(other.str_);
        } else {
            num_ = other.num_;
        }
    }
    // The moved-from value keeps its kind: an empty string, or a node without a count.
    Value(Value&& other) noexcept : kind_(other.kind_), int_(other.int_) {
        if (isComplex()) {
            ref_ = other.ref_;
            other.ref_.heap = nullptr;
        } else if (holdsString(kind_)) {
            new (&str_) std::string(std::move(other.str_));
        } else {
            num_ = other.num_;
        }
    }
    // Through a copy first: `other` may live in a node that only this handle keeps alive.
    Value& operator=(const Value& other) {
        if (this != &other) {
            Value copy(other);
            this->~Value();
            new (this) Value(std::move(copy));
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (!holdsString(kind_) && !holdsString(other.kind_) && !(isComplex() && ref_.heap)) {
            // Nothing to give back and nothing owned to move: the bytes are the value.
            kind_ = other.kind_;
            int_ = other.int_;
            std::memcpy(static_cast<void*>(&ref_), static_cast<const void*>(&other.ref_), sizeof(Ref));
            if (isComplex() && this != &other) {
                other.ref_.heap = nullptr;
            }
            return *this;
        }
        if (this != &other) {
            Value moved(std::move(other));
            this->~Value();
            new (this) Value(std::move(moved));
        }
        return *this;
    }
    ~Value() {
        if (isComplex()) {
            if (ref_.heap) {
                release(ref_.heap);
            }
        } else if (holdsString(kind_)) {
            str_.~basic_string();
        }
    }

    // Factories, one per kind.
    [[nodiscard]] static Value undefined() noexcept { return Value(); }
    [[nodiscard]] static Value null() noexcept { return Value(nullptr); }
    [[nodiscard]] static Value boolean(bool b) noexcept { return Value(b); }
    [[nodiscard]] static Value number(double d) noexcept { return Value(d); }
    [[nodiscard]] static Value integer(std::int32_t i) noexcept;
    [[nodiscard]] static Value string(std::string s) noexcept { return Value(std::move(s)); }
    // Milliseconds since the epoch (UTC) and the zone offset in minutes that AMF0 carries.
    [[nodiscard]] static Value date(double ms, std::int16_t timezoneMinutes = 0) noexcept;
    [[nodiscard]] static Value xml(std::string text) noexcept;
    [[nodiscard]] static Value xmlDocument(std::string text) noexcept;
    [[nodiscard]] static Value byteArray(std::vector<std::uint8_t> bytes = {});
    // A dense array; `ecmaArray()` is the associative kind (AMF0 writes it as an ECMA array even
    // when it has no named entries).
    [[nodiscard]] static Value array(std::vector<Value> elements = {});
    [[nodiscard]] static Value array(std::initializer_list<Value> elements);
    [[nodiscard]] static Value ecmaArray();
    // An anonymous dynamic object.
    [[nodiscard]] static Value object();
    // A typed object: a class alias and its members in order (all sealed, not dynamic, by default).
    [[nodiscard]] static Value typedObject(std::string alias);
    [[nodiscard]] static Value vectorInt(std::vector<std::int32_t> elements = {}, bool fixed = false);
    [[nodiscard]] static Value vectorUint(std::vector<std::uint32_t> elements = {}, bool fixed = false);
    [[nodiscard]] static Value vectorDouble(std::vector<double> elements = {}, bool fixed = false);
    // A vector of objects; the type name is the element class alias ("" or "*" for any).
    [[nodiscard]] static Value vectorObject(std::string typeName, std::vector<Value> elements = {},
                                            bool fixed = false);
    [[nodiscard]] static Value dictionary(bool weakKeys = false);

    // A node of the given complex kind created in `graphOf`'s graph (decoders build a whole payload
    // in one graph this way); with an undefined anchor it starts a graph of its own.
    [[nodiscard]] static Value createIn(Kind kind, const Value& graphOf);

    // Kind queries.
    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    [[nodiscard]] bool isUndefined() const noexcept { return kind_ == Kind::Undefined; }
    [[nodiscard]] bool isNull() const noexcept { return kind_ == Kind::Null; }
    // Null or undefined: the "no value" of a missing field.
    [[nodiscard]] bool isNullish() const noexcept { return kind_ == Kind::Undefined || kind_ == Kind::Null; }
    [[nodiscard]] bool isBoolean() const noexcept { return kind_ == Kind::Boolean; }
    // Number or integer.
    [[nodiscard]] bool isNumber() const noexcept { return kind_ == Kind::Number || kind_ == Kind::Integer; }
    [[nodiscard]] bool isInteger() const noexcept { return kind_ == Kind::Integer; }
    [[nodiscard]] bool isString() const noexcept { return kind_ == Kind::String; }
    [[nodiscard]] bool isDate() const noexcept { return kind_ == Kind::Date; }
    [[nodiscard]] bool isXml() const noexcept { return kind_ == Kind::Xml || kind_ == Kind::XmlDocument; }
    [[nodiscard]] bool isByteArray() const noexcept { return kind_ == Kind::ByteArray; }
    [[nodiscard]] bool isArray() const noexcept { return kind_ == Kind::Array; }
    [[nodiscard]] bool isObject() const noexcept { return kind_ == Kind::Object; }
    [[nodiscard]] bool isTypedObject() const noexcept;
    [[nodiscard]] bool isVector() const noexcept {
        return kind_ == Kind::VectorInt || kind_ == Kind::VectorUint || kind_ == Kind::VectorDouble ||
               kind_ == Kind::VectorObject;
    }
    [[nodiscard]] bool isDictionary() const noexcept { return kind_ == Kind::Dictionary; }
    // A node kind (has an identity, shared by copies).
    [[nodiscard]] bool isComplex() const noexcept { return kind_ >= Kind::ByteArray; }

    // Conversions with a default for the kinds that have no sensible conversion.
    // Number: the double; integer and boolean convert, a date gives its time in ms; a string that is a
    // whole number literal parses.
    [[nodiscard]] double asNumber(double def = 0.0) const;
    // As the runtime's int() (`platform::toInt32`): a double truncates towards zero and wraps modulo
    // 2^32; NaN and the infinities give 0.
    [[nodiscard]] std::int32_t asInt(std::int32_t def = 0) const;
    // As the runtime's uint() (`platform::toUint32`): the same wrap, read unsigned.
    [[nodiscard]] std::uint32_t asUint(std::uint32_t def = 0) const;
    // Strings and XML text as they are; numbers, integers and booleans as the runtime prints them.
    [[nodiscard]] std::string asString(const std::string& def = {}) const;
    // Booleans as they are; numbers are true when neither 0 nor NaN, strings when not empty, nodes
    // always; null and undefined give `def`.
    [[nodiscard]] bool asBool(bool def = false) const;

    // Date: milliseconds since the epoch and the zone offset in minutes.
    [[nodiscard]] double dateMs() const noexcept { return kind_ == Kind::Date ? num_ : 0.0; }
    [[nodiscard]] std::int16_t dateTimezone() const noexcept {
        return kind_ == Kind::Date ? static_cast<std::int16_t>(int_) : 0;
    }
    // XML text (either XML kind), else empty.
    [[nodiscard]] const std::string& xmlText() const noexcept;
    // String payload (string and XML kinds), else empty; no conversion.
    [[nodiscard]] const std::string& stringRef() const noexcept;

    // Byte array payload; an empty static for other kinds (the mutable form throws a TypeError).
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const noexcept;
    [[nodiscard]] std::vector<std::uint8_t>& mutableBytes();

    // Named members: object properties, the associative part of an array (a canonical index key
    // such as "3" reaches the dense part). Missing members read as undefined. `set` adds a new name at
    // the end and replaces an existing one in place; it throws a TypeError on a kind without members.
    [[nodiscard]] Value get(std::string_view key) const;
    [[nodiscard]] Value operator[](std::string_view key) const { return get(key); }
    // The element at an index (as `at`); also keeps `v[0]` from turning 0 into a null key pointer.
    [[nodiscard]] Value operator[](std::size_t index) const { return at(index); }
    [[nodiscard]] Value operator[](int index) const {
        return index < 0 ? Value() : at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] bool has(std::string_view key) const;
    Value& set(std::string_view key, Value value);
    // As `set`, but on an array the name always goes to the named part, index-like or not (what a
    // decoder read as a named member stays one).
    Value& setNamed(std::string_view key, Value value);
    bool remove(std::string_view key);
    // Members in their order: for arrays only the named ones.
    [[nodiscard]] std::size_t propertyCount() const noexcept;
    [[nodiscard]] const std::string& keyAt(std::size_t index) const;
    [[nodiscard]] Value valueAt(std::size_t index) const;
    [[nodiscard]] std::vector<std::string> keys() const;
    [[nodiscard]] std::vector<std::pair<std::string, Value>> properties() const;
    void forEachProperty(const std::function<void(const std::string&, const Value&)>& fn) const;

    // Dense elements: arrays, vectors (their numbers come back as integers or numbers), and the
    // bytes of a byte array. `size()` is 0 for kinds without elements; `at` out of range is undefined.
    [[nodiscard]] std::size_t size() const noexcept;
    [[nodiscard]] Value at(std::size_t index) const;
    // Sets an element; an array grows with undefined holes, a non-fixed vector grows with zeros or
    // nulls; a fixed vector out of range throws a RangeError, as does a wrong element kind.
    Value& setAt(std::size_t index, Value value);
    Value& push(Value value);
    // Room for that many elements (arrays, vectors, byte arrays); decoders call it with counts they
    // have checked against the bytes left.
    void reserve(std::size_t count);
    // Vectors of numbers without conversion to Values.
    [[nodiscard]] const std::vector<double>& numberElements() const noexcept;

    // Typed objects: the class alias ("" when anonymous), and the trait shape AMF3 writes.
    [[nodiscard]] const std::string& alias() const noexcept;
    Value& setAlias(std::string alias);
    [[nodiscard]] bool isDynamic() const noexcept;
    // How many of the first properties are sealed members of the class.
    [[nodiscard]] std::size_t sealedCount() const noexcept;
    [[nodiscard]] bool isExternalizable() const noexcept;
    Value& setTraits(bool dynamic, std::size_t sealedCount, bool externalizable = false);

    // Arrays: whether AMF0 writes an ECMA array (it has, or was decoded with, an associative part).
    [[nodiscard]] bool isEcmaArray() const noexcept;
    Value& setEcmaArray(bool ecma);

    // Vectors.
    [[nodiscard]] bool isFixed() const noexcept;
    Value& setFixed(bool fixed);
    [[nodiscard]] const std::string& vectorTypeName() const noexcept;
    Value& setVectorTypeName(std::string typeName);

    // Dictionaries: keys of any kind, compared as `==` compares; entries in insertion order.
    [[nodiscard]] bool weakKeys() const noexcept;
    Value& setWeakKeys(bool weak);
    [[nodiscard]] Value dictGet(const Value& key) const;
    Value& dictSet(Value key, Value value);
    bool dictRemove(const Value& key);
    [[nodiscard]] std::size_t dictSize() const noexcept;
    [[nodiscard]] Value dictKeyAt(std::size_t index) const;
    [[nodiscard]] Value dictValueAt(std::size_t index) const;

    // Strict equality: scalars by kind and value (integer 1 equals number 1; NaN equals nothing),
    // nodes by identity.
    [[nodiscard]] bool operator==(const Value& other) const noexcept;
    [[nodiscard]] bool operator!=(const Value& other) const noexcept { return !(*this == other); }
    [[nodiscard]] bool sameNode(const Value& other) const noexcept {
        return isComplex() && other.isComplex() && ref_.node == other.ref_.node;
    }
    // The node's address (null for scalars): the key of the codecs' reference tables.
    [[nodiscard]] const void* identity() const noexcept { return isComplex() ? ref_.node : nullptr; }
    // Structural equality, following cycles: the same shape of sharing is not required, only the same
    // values at every path (kinds, aliases, members in order, elements, traits).
    [[nodiscard]] bool deepEquals(const Value& other) const;
    // A deep copy into a fresh graph, keeping the copy's internal sharing and cycles.
    [[nodiscard]] Value clone() const;
    // Nodes alive in the process, all graphs together: lets a test see that a graph was freed.
    [[nodiscard]] static std::size_t liveNodeCount() noexcept;

    // A short human-readable form for messages and tests (cycles print as "<cycle>").
    [[nodiscard]] std::string toDebugString() const;

private:
    friend struct detail::ValueAccess;

    // A node and the heap its count is on (null inside a node: the parent's graph keeps it alive).
    struct Ref {
        detail::Node* node;
        detail::HeapBase* heap;
    };

    static bool holdsString(Kind kind) noexcept {
        return kind == Kind::String || kind == Kind::XmlDocument || kind == Kind::Xml;
    }
    static detail::HeapBase* retain(detail::HeapBase* heap) noexcept {
        detail::HeapBase* root = detail::rootOf(heap);
        ++root->refs;
        return root;
    }
    static void release(detail::HeapBase* heap) noexcept {
        detail::HeapBase* root = detail::rootOf(heap);
        if (--root->refs == 0) {
            detail::destroyHeap(root);
        }
    }

    // Takes over one count on `heap` (null for a value stored inside a node).
    Value(Kind kind, detail::Node* node, detail::HeapBase* heap) noexcept : kind_(kind) {
        ref_.node = node;
        ref_.heap = heap;
    }
    // The value as it is stored inside a node of `heap`: joins graphs and drops the count.
    static Value stored(Value value, detail::Heap* heap);
    // A value read out of a node, given its outside handle again.
    Value attached(const Value& inner) const;
    // The root heap of this handle's graph; null for scalars and for values inside a node.
    detail::Heap* heap() const noexcept;
    detail::Node* node() const noexcept { return isComplex() ? ref_.node : nullptr; }

    Kind kind_ = Kind::Undefined;
    std::int32_t int_ = 0; // boolean, integer, date zone
    union {
        double num_;      // number, date ms
        Ref ref_;         // the node kinds
        std::string str_; // string, XML text
    };
};

} // namespace platform::amf
