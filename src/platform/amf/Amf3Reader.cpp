#include "platform/amf/Amf3Reader.h"

#include <cstring>

#include "platform/amf/BigEndian.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/DecodeError.h"
#include "platform/amf/DepthGuard.h"

namespace platform::amf {

namespace {

// Expansion allowed through string and XML references beyond the input's own size: enough for
// payloads that repeat their keys and enumerations many times, far from what a reference bomb needs.
constexpr std::size_t BUDGET_BASE = 1024u * 1024u;
constexpr std::size_t BUDGET_FACTOR = 64;

} // namespace

Amf3Reader::Amf3Reader(const std::uint8_t* data, std::size_t size, const ClassAliasRegistry* registry)
    : data_(data), size_(size), registry_(registry ? registry : &ClassAliasRegistry::instance()),
      budget_(BUDGET_BASE + BUDGET_FACTOR * size) {}

Value Amf3Reader::decode(const std::vector<std::uint8_t>& bytes, const ClassAliasRegistry* registry) {
    Amf3Reader r(bytes.data(), bytes.size(), registry);
    Value v = r.readValue();
    if (r.bytesAvailable()) {
        r.fail(std::to_string(r.bytesAvailable()) + " bytes after the value");
    }
    return v;
}

void Amf3Reader::fail(const std::string& message) const {
    throw DecodeError(message, pos_);
}
void Amf3Reader::fail(const std::string& message, std::size_t at) const {
    throw DecodeError(message, at);
}

void Amf3Reader::need(std::size_t count) const {
    if (bytesAvailable() < count) {
        fail("unexpected end of data: " + std::to_string(count) + " bytes needed, " +
             std::to_string(bytesAvailable()) + " left");
    }
}

void Amf3Reader::charge(std::size_t bytes) {
    if (bytes > budget_) {
        fail("references expand beyond the decoding limit");
    }
    budget_ -= bytes;
}

bool Amf3Reader::readBoolean() {
    return readUnsignedByte() != 0;
}
std::int8_t Amf3Reader::readByte() {
    return static_cast<std::int8_t>(readUnsignedByte());
}

std::uint8_t Amf3Reader::readUnsignedByte() {
    need(1);
    return data_[pos_++];
}

std::int16_t Amf3Reader::readShort() {
    return static_cast<std::int16_t>(readUnsignedShort());
}

std::uint16_t Amf3Reader::readUnsignedShort() {
    need(2);
    std::uint16_t v = BigEndian::u16(data_ + pos_);
    pos_ += 2;
    return v;
}

std::int32_t Amf3Reader::readInt() {
    return static_cast<std::int32_t>(readUnsignedInt());
}

std::uint32_t Amf3Reader::readUnsignedInt() {
    need(4);
    std::uint32_t v = BigEndian::u32(data_ + pos_);
    pos_ += 4;
    return v;
}

float Amf3Reader::readFloat() {
    std::uint32_t bits = readUnsignedInt();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double Amf3Reader::readDouble() {
    need(8);
    double d = BigEndian::f64(data_ + pos_);
    pos_ += 8;
    return d;
}

std::string Amf3Reader::readUTF() {
    return readUTFBytes(readUnsignedShort());
}

std::string Amf3Reader::readUTFBytes(std::size_t length) {
    need(length);
    std::string s(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return s;
}

std::vector<std::uint8_t> Amf3Reader::readBytes(std::size_t length) {
    need(length);
    std::vector<std::uint8_t> out(data_ + pos_, data_ + pos_ + length);
    pos_ += length;
    return out;
}

std::uint32_t Amf3Reader::readU29() {
    std::uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
        std::uint8_t b = readUnsignedByte();
        if (!(b & 0x80)) {
            return (v << 7) | b;
        }
        v = (v << 7) | (b & 0x7Fu);
    }
    return (v << 8) | readUnsignedByte();
}

std::string Amf3Reader::readString() {
    std::size_t at = pos_;
    std::uint32_t h = readU29();
    std::uint32_t n = h >> 1;
    if (!(h & 1)) {
        if (n >= strings_.size()) {
            fail("string reference " + std::to_string(n) + " out of range (table has " +
                     std::to_string(strings_.size()) + ")",
                 at);
        }
        charge(strings_[n].size());
        return strings_[n];
    }
    std::string s = readUTFBytes(n);
    if (!s.empty()) {
        strings_.push_back(s);
    }
    return s;
}

const Value& Amf3Reader::objectRef(std::uint32_t index, std::size_t at) const {
    if (index >= objects_.size()) {
        fail("object reference " + std::to_string(index) + " out of range (table has " +
                 std::to_string(objects_.size()) + ")",
             at);
    }
    return objects_[index];
}

Value Amf3Reader::newNode(Kind kind) {
    Value v = Value::createIn(kind, anchor_);
    if (anchor_.isUndefined()) {
        anchor_ = v;
    }
    return v;
}

Value Amf3Reader::readValue() {
    return readValueAt(pos_);
}

Value Amf3Reader::readValueAt(std::size_t at) {
    if (++depth_ > maxDepth_) {
        --depth_;
        fail("values nested deeper than " + std::to_string(maxDepth_), at);
    }
    DepthGuard guard{depth_};
    std::uint8_t marker = readUnsignedByte();
    switch (marker) {
    case 0x00:
        return Value();
    case 0x01:
        return Value(nullptr);
    case 0x02:
        return Value(false);
    case 0x03:
        return Value(true);
    case 0x04: {
        std::uint32_t u = readU29();
        // Sign-extend the 29 bits.
        std::int32_t i =
            (u & 0x10000000u) ? static_cast<std::int32_t>(u | 0xE0000000u) : static_cast<std::int32_t>(u);
        return Value::integer(i);
    }
    case 0x05:
        return Value(readDouble());
    case 0x06:
        return Value(readString());
    case 0x07:
    case 0x0B: {
        std::size_t hAt = pos_;
        std::uint32_t h = readU29();
        if (!(h & 1)) {
            const Value& ref = objectRef(h >> 1, hAt);
            charge(ref.stringRef().size());
            return ref;
        }
        std::string text = readUTFBytes(h >> 1);
        Value v = marker == 0x07 ? Value::xmlDocument(std::move(text)) : Value::xml(std::move(text));
        objects_.push_back(v);
        return v;
    }
    case 0x08: {
        std::size_t hAt = pos_;
        std::uint32_t h = readU29();
        if (!(h & 1)) {
            return objectRef(h >> 1, hAt);
        }
        Value v = Value::date(readDouble());
        objects_.push_back(v);
        return v;
    }
    case 0x09:
        return readArray();
    case 0x0A:
        return readObjectBody(0);
    case 0x0C: {
        std::size_t hAt = pos_;
        std::uint32_t h = readU29();
        if (!(h & 1)) {
            return objectRef(h >> 1, hAt);
        }
        std::size_t len = h >> 1;
        need(len);
        Value v = newNode(Kind::ByteArray);
        v.mutableBytes().assign(data_ + pos_, data_ + pos_ + len);
        pos_ += len;
        objects_.push_back(v);
        return v;
    }
    case 0x0D:
    case 0x0E:
    case 0x0F:
    case 0x10:
        return readVector(marker);
    case 0x11:
        return readDictionary();
    default:
        fail("unknown AMF3 marker " + BigEndian::hexByte(marker), at);
    }
}

Value Amf3Reader::readArray() {
    std::size_t hAt = pos_;
    std::uint32_t h = readU29();
    if (!(h & 1)) {
        return objectRef(h >> 1, hAt);
    }
    std::size_t dense = h >> 1;
    if (dense > bytesAvailable()) {
        fail("array of " + std::to_string(dense) + " elements in " + std::to_string(bytesAvailable()) +
                 " bytes",
             hAt);
    }
    Value arr = newNode(Kind::Array);
    objects_.push_back(arr);
    // Named members stay named even when they look like indices, so the array encodes back the same.
    std::vector<std::pair<std::string, Value>> named;
    for (;;) {
        std::string key = readString();
        if (key.empty()) {
            break;
        }
        Value v = readValue();
        named.emplace_back(std::move(key), std::move(v));
    }
    arr.reserve(dense);
    for (std::size_t i = 0; i < dense; ++i) {
        arr.push(readValue());
    }
    for (auto& [k, v] : named) {
        arr.setNamed(k, std::move(v));
    }
    if (!named.empty()) {
        arr.setEcmaArray(true);
    }
    return arr;
}

Value Amf3Reader::readObjectBody(std::uint32_t) {
    std::size_t hAt = pos_;
    std::uint32_t h = readU29();
    if (!(h & 1)) {
        return objectRef(h >> 1, hAt);
    }
    std::size_t traitIndex;
    if (!(h & 2)) {
        traitIndex = h >> 2;
        if (traitIndex >= traits_.size()) {
            fail("trait reference " + std::to_string(traitIndex) + " out of range (table has " +
                     std::to_string(traits_.size()) + ")",
                 hAt);
        }
    } else {
        Traits t;
        t.externalizable = (h & 4) != 0;
        t.dynamic = (h & 8) != 0;
        std::size_t count = h >> 4;
        t.alias = readString();
        if (count > bytesAvailable()) {
            fail("class with " + std::to_string(count) + " members in " + std::to_string(bytesAvailable()) +
                     " bytes",
                 hAt);
        }
        t.sealed.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            t.sealed.push_back(readString());
        }
        traitIndex = traits_.size();
        traits_.push_back(std::move(t));
    }
    Value obj = newNode(Kind::Object);
    objects_.push_back(obj);
    // traits_ may grow while members decode: index it afresh each time.
    const std::string alias = traits_[traitIndex].alias;
    if (!alias.empty()) {
        obj.setAlias(alias);
    }
    if (traits_[traitIndex].externalizable) {
        const auto* reader = registry_->externalReader(alias);
        if (!reader) {
            fail("no reader for the externalizable class '" + alias + "'", hAt);
        }
        (*reader)(*this, obj);
        obj.setTraits(false, 0, true);
        return obj;
    }
    std::size_t sealedCount = traits_[traitIndex].sealed.size();
    for (std::size_t i = 0; i < sealedCount; ++i) {
        Value v = readValue();
        // Indexed after the read: a nested object may have grown the trait table.
        const std::string& name = traits_[traitIndex].sealed[i];
        charge(name.size());
        obj.set(name, std::move(v));
    }
    // Repeated names in hostile traits collapse into one member: count what is really there.
    sealedCount = obj.propertyCount();
    bool dynamic = traits_[traitIndex].dynamic;
    if (dynamic) {
        for (;;) {
            std::string key = readString();
            if (key.empty()) {
                break;
            }
            Value v = readValue();
            obj.set(key, std::move(v));
        }
    }
    obj.setTraits(dynamic, sealedCount, false);
    return obj;
}

Value Amf3Reader::readVector(std::uint8_t marker) {
    std::size_t hAt = pos_;
    std::uint32_t h = readU29();
    if (!(h & 1)) {
        return objectRef(h >> 1, hAt);
    }
    std::uint64_t count = h >> 1;
    bool fixed = readUnsignedByte() != 0;
    Kind kind = marker == 0x0D   ? Kind::VectorInt
                : marker == 0x0E ? Kind::VectorUint
                : marker == 0x0F ? Kind::VectorDouble
                                 : Kind::VectorObject;
    std::uint64_t width = kind == Kind::VectorDouble ? 8 : kind == Kind::VectorObject ? 1 : 4;
    std::string typeName;
    if (kind == Kind::VectorObject) {
        typeName = readString();
    }
    if (count * width > bytesAvailable()) {
        fail("vector of " + std::to_string(count) + " elements in " + std::to_string(bytesAvailable()) +
                 " bytes",
             hAt);
    }
    Value vec = newNode(kind);
    vec.setVectorTypeName(std::move(typeName));
    objects_.push_back(vec);
    vec.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        switch (kind) {
        case Kind::VectorInt:
            vec.push(Value::integer(readInt()));
            break;
        case Kind::VectorUint:
            vec.push(Value(readUnsignedInt()));
            break;
        case Kind::VectorDouble:
            vec.push(Value(readDouble()));
            break;
        default:
            vec.push(readValue());
            break;
        }
    }
    vec.setFixed(fixed);
    return vec;
}

Value Amf3Reader::readDictionary() {
    std::size_t hAt = pos_;
    std::uint32_t h = readU29();
    if (!(h & 1)) {
        return objectRef(h >> 1, hAt);
    }
    std::size_t count = h >> 1;
    bool weak = readUnsignedByte() != 0;
    if (count > bytesAvailable() / 2) {
        fail("dictionary of " + std::to_string(count) + " entries in " + std::to_string(bytesAvailable()) +
                 " bytes",
             hAt);
    }
    Value dict = newNode(Kind::Dictionary);
    dict.setWeakKeys(weak);
    objects_.push_back(dict);
    for (std::size_t i = 0; i < count; ++i) {
        Value k = readValue();
        Value v = readValue();
        dict.dictSet(std::move(k), std::move(v));
    }
    return dict;
}

} // namespace platform::amf
