#include "platform/amf/Amf0Reader.h"

#include <cstring>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/BigEndian.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/DecodeError.h"
#include "platform/amf/DepthGuard.h"

namespace platform::amf {

Amf0Reader::Amf0Reader(const std::uint8_t* data, std::size_t size, const ClassAliasRegistry* registry)
    : data_(data), size_(size), registry_(registry ? registry : &ClassAliasRegistry::instance()) {}

Value Amf0Reader::decode(const std::vector<std::uint8_t>& bytes, const ClassAliasRegistry* registry) {
    Amf0Reader r(bytes.data(), bytes.size(), registry);
    Value v = r.readValue();
    if (r.bytesAvailable()) {
        r.fail(std::to_string(r.bytesAvailable()) + " bytes after the value", r.position());
    }
    return v;
}

void Amf0Reader::fail(const std::string& message, std::size_t at) const {
    throw DecodeError(message, at);
}

void Amf0Reader::need(std::size_t count) const {
    if (bytesAvailable() < count) {
        fail("unexpected end of data: " + std::to_string(count) + " bytes needed, " +
                 std::to_string(bytesAvailable()) + " left",
             pos_);
    }
}

std::uint8_t Amf0Reader::readU8() {
    need(1);
    return data_[pos_++];
}

std::uint16_t Amf0Reader::readU16() {
    need(2);
    auto v = BigEndian::u16(data_ + pos_);
    pos_ += 2;
    return v;
}

std::uint32_t Amf0Reader::readU32() {
    need(4);
    std::uint32_t v = BigEndian::u32(data_ + pos_);
    pos_ += 4;
    return v;
}

double Amf0Reader::readDouble() {
    need(8);
    double d = BigEndian::f64(data_ + pos_);
    pos_ += 8;
    return d;
}

std::string Amf0Reader::readChars(std::size_t length) {
    need(length);
    std::string s(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return s;
}

std::string Amf0Reader::readUTF() {
    std::size_t at = pos_;
    std::uint16_t len = readU16();
    if (bytesAvailable() < len) {
        fail("string of " + std::to_string(len) + " bytes in " + std::to_string(bytesAvailable()) + " bytes",
             at);
    }
    return readChars(len);
}

Value Amf0Reader::newNode(Kind kind) {
    Value v = Value::createIn(kind, anchor_);
    if (anchor_.isUndefined()) {
        anchor_ = v;
    }
    return v;
}

Value Amf0Reader::readValue() {
    return readValueAt(pos_);
}

void Amf0Reader::readProperties(Value& target) {
    for (;;) {
        std::size_t at = pos_;
        std::string key = readUTF();
        if (key.empty()) {
            std::uint8_t end = readU8();
            if (end == 0x09) {
                return;
            }
            fail("empty member name not followed by the object end marker", at);
        }
        Value v = readValue();
        target.setNamed(key, std::move(v));
    }
}

Value Amf0Reader::readValueAt(std::size_t at) {
    if (++depth_ > maxDepth_) {
        --depth_;
        fail("values nested deeper than " + std::to_string(maxDepth_), at);
    }
    DepthGuard guard{depth_};
    std::uint8_t marker = readU8();
    switch (marker) {
    case 0x00:
        return Value(readDouble());
    case 0x01:
        return Value(readU8() != 0);
    case 0x02:
        return Value(readUTF());
    case 0x03: {
        Value obj = newNode(Kind::Object);
        objects_.push_back(obj);
        readProperties(obj);
        return obj;
    }
    case 0x05:
        return Value(nullptr);
    case 0x06:
        return Value();
    case 0x07: {
        std::uint16_t index = readU16();
        if (index >= objects_.size()) {
            fail("object reference " + std::to_string(index) + " out of range (table has " +
                     std::to_string(objects_.size()) + ")",
                 at);
        }
        return objects_[index];
    }
    case 0x08: {
        (void)readU32(); // a count hint only: the members end with the object end marker
        Value arr = newNode(Kind::Array);
        arr.setEcmaArray(true);
        objects_.push_back(arr);
        readProperties(arr);
        return arr;
    }
    case 0x09:
        fail("object end marker outside an object", at);
    case 0x0A: {
        std::uint32_t count = readU32();
        if (count > bytesAvailable()) {
            fail("array of " + std::to_string(count) + " elements in " + std::to_string(bytesAvailable()) +
                     " bytes",
                 at);
        }
        Value arr = newNode(Kind::Array);
        objects_.push_back(arr);
        arr.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            arr.push(readValue());
        }
        return arr;
    }
    case 0x0B: {
        double ms = readDouble();
        auto tz = static_cast<std::int16_t>(readU16());
        return Value::date(ms, tz);
    }
    case 0x0C: {
        std::uint32_t len = readU32();
        if (len > bytesAvailable()) {
            fail("string of " + std::to_string(len) + " bytes in " + std::to_string(bytesAvailable()) +
                     " bytes",
                 at);
        }
        return Value(readChars(len));
    }
    case 0x0D:
        return Value(); // "unsupported": the sender had no AMF0 form for it
    case 0x0F: {
        std::uint32_t len = readU32();
        if (len > bytesAvailable()) {
            fail("XML of " + std::to_string(len) + " bytes in " + std::to_string(bytesAvailable()) + " bytes",
                 at);
        }
        return Value::xmlDocument(readChars(len));
    }
    case 0x10: {
        std::string alias = readUTF();
        Value obj = newNode(Kind::Object);
        if (!alias.empty()) {
            obj.setAlias(alias);
        }
        objects_.push_back(obj);
        readProperties(obj);
        // AMF0 has no traits: take the members as the class's sealed ones.
        obj.setTraits(alias.empty(), alias.empty() ? 0 : obj.propertyCount());
        return obj;
    }
    case 0x11: {
        sawAmf3_ = true;
        Amf3Reader sub(data_, size_, registry_);
        sub.setPosition(pos_);
        sub.setDepth(depth_);
        sub.setMaxDepth(maxDepth_);
        sub.setGraph(anchor_);
        Value v = sub.readValue();
        pos_ = sub.position();
        if (anchor_.isUndefined() && v.isComplex()) {
            anchor_ = v;
        }
        return v;
    }
    case 0x04:
    case 0x0E:
        fail("reserved AMF0 marker " + BigEndian::hexByte(marker), at);
    default:
        fail("unknown AMF0 marker " + BigEndian::hexByte(marker), at);
    }
}

} // namespace platform::amf
