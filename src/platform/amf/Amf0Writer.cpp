#include "platform/amf/Amf0Writer.h"

#include <cstring>

#include "platform/amf/Amf3Writer.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/DepthGuard.h"
#include "platform/core/Error.h"

namespace platform::amf {

Amf0Writer::Amf0Writer(const ClassAliasRegistry* registry)
    : registry_(registry ? registry : &ClassAliasRegistry::instance()) {}

std::vector<std::uint8_t> Amf0Writer::encode(const Value& value, const ClassAliasRegistry* registry) {
    Amf0Writer w(registry);
    w.writeValue(value);
    return w.take();
}

void Amf0Writer::writeU8(std::uint8_t value) {
    out_.push_back(value);
}

void Amf0Writer::writeU16(std::uint16_t value) {
    out_.push_back(static_cast<std::uint8_t>(value >> 8));
    out_.push_back(static_cast<std::uint8_t>(value));
}

void Amf0Writer::writeU32(std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void Amf0Writer::writeDouble(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 56; shift >= 0; shift -= 8) {
        out_.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

void Amf0Writer::writeUTF(std::string_view text) {
    if (text.size() > 0xFFFF) {
        throw ArgumentError("Too long for an AMF0 short string: " + std::to_string(text.size()) + " bytes");
    }
    writeU16(static_cast<std::uint16_t>(text.size()));
    out_.insert(out_.end(), text.begin(), text.end());
}

namespace {

bool amf3Only(const Value& v) {
    switch (v.kind()) {
    case Kind::Xml:
    case Kind::ByteArray:
    case Kind::VectorInt:
    case Kind::VectorUint:
    case Kind::VectorDouble:
    case Kind::VectorObject:
    case Kind::Dictionary:
        return true;
    case Kind::Object:
        return v.isExternalizable();
    default:
        return false;
    }
}

// Whether anything reachable needs AMF3. Each switch starts fresh AMF3 tables, so a node that AMF0
// cannot carry would be written out again at every AMF0 place that holds it (and everything under it
// with it): a graph that needs AMF3 anywhere goes out as one AMF3 value instead.
bool reachesAmf3Only(const Value& root) {
    std::vector<Value> stack{root};
    std::unordered_map<const void*, bool> seen;
    while (!stack.empty()) {
        Value v = std::move(stack.back());
        stack.pop_back();
        if (amf3Only(v)) {
            return true;
        }
        if (!v.isComplex() || !seen.emplace(v.identity(), true).second) {
            continue;
        }
        for (std::size_t i = 0; i < v.size(); ++i) {
            stack.push_back(v.at(i));
        }
        for (std::size_t i = 0; i < v.propertyCount(); ++i) {
            stack.push_back(v.valueAt(i));
        }
    }
    return false;
}

} // namespace

void Amf0Writer::writeValue(const Value& value) {
    if (!amf3_ && value.isComplex() && reachesAmf3Only(value)) {
        writeAmf3(value);
        return;
    }
    write(value, true);
}

void Amf0Writer::writeAmf3(const Value& value) {
    out_.push_back(0x11);
    Amf3Writer sub(registry_);
    sub.setDepth(depth_);
    sub.writeValue(value);
    const auto& b = sub.bytes();
    out_.insert(out_.end(), b.begin(), b.end());
}

namespace {

// A named member of an array that an element hides: a canonical index below the element count.
// AMF0 names elements by index, so writing both would let the named one overwrite the element.
bool shadowed(const std::string& key, std::size_t elements) {
    if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) {
        return false;
    }
    std::uint64_t v = 0;
    for (char c : key) {
        if (c < '0' || c > '9') {
            return false;
        }
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v < elements;
}

} // namespace

void Amf0Writer::writeProperties(const Value& value) {
    const std::size_t elements = value.isArray() ? value.size() : 0;
    for (std::size_t i = 0; i < value.propertyCount(); ++i) {
        if (value.keyAt(i).empty() || shadowed(value.keyAt(i), elements)) {
            continue; // an empty name is the end marker
        }
        writeUTF(value.keyAt(i));
        write(value.valueAt(i), false);
    }
    writeU16(0);
    writeU8(0x09);
}

void Amf0Writer::write(const Value& value, bool top) {
    if (++depth_ > DEFAULT_MAX_DEPTH) {
        --depth_;
        throw ArgumentError("Values nested deeper than " + std::to_string(DEFAULT_MAX_DEPTH));
    }
    DepthGuard guard{depth_};
    bool argumentList = top && value.isArray() && !value.isEcmaArray();
    if (amf3_ && !argumentList) {
        writeAmf3(value);
        return;
    }
    switch (value.kind()) {
    case Kind::Undefined:
        writeU8(0x06);
        return;
    case Kind::Null:
        writeU8(0x05);
        return;
    case Kind::Boolean:
        writeU8(0x01);
        writeU8(value.asBool() ? 1 : 0);
        return;
    case Kind::Number:
    case Kind::Integer:
        writeU8(0x00);
        writeDouble(value.asNumber());
        return;
    case Kind::String: {
        const std::string& s = value.stringRef();
        if (s.size() <= 0xFFFF) {
            writeU8(0x02);
            writeUTF(s);
        } else if (s.size() <= 0xFFFFFFFFu) {
            writeU8(0x0C);
            writeU32(static_cast<std::uint32_t>(s.size()));
            out_.insert(out_.end(), s.begin(), s.end());
        } else {
            throw ArgumentError("Too long for AMF0: " + std::to_string(s.size()) + " bytes");
        }
        return;
    }
    case Kind::Date:
        writeU8(0x0B);
        writeDouble(value.dateMs());
        writeU16(static_cast<std::uint16_t>(value.dateTimezone()));
        return;
    case Kind::XmlDocument: {
        const std::string& s = value.xmlText();
        if (s.size() > 0xFFFFFFFFu) {
            throw ArgumentError("Too long for AMF0: " + std::to_string(s.size()) + " bytes");
        }
        writeU8(0x0F);
        writeU32(static_cast<std::uint32_t>(s.size()));
        out_.insert(out_.end(), s.begin(), s.end());
        return;
    }
    case Kind::Object:
    case Kind::Array: {
        if (value.isExternalizable()) {
            writeAmf3(value);
            return;
        }
        auto it = objects_.find(value.identity());
        if (it != objects_.end()) {
            writeU8(0x07);
            writeU16(it->second);
            return;
        }
        // Past 65535 objects the reader's table goes on growing but a u16 cannot point there.
        if (objectCount_ <= 0xFFFF) {
            objects_.emplace(value.identity(), static_cast<std::uint16_t>(objectCount_));
        }
        ++objectCount_;
        if (value.isObject()) {
            if (value.alias().empty()) {
                writeU8(0x03);
            } else {
                writeU8(0x10);
                writeUTF(value.alias());
            }
            writeProperties(value);
        } else if (value.isEcmaArray()) {
            writeU8(0x08);
            std::size_t named = 0;
            for (std::size_t i = 0; i < value.propertyCount(); ++i) {
                named += value.keyAt(i).empty() || shadowed(value.keyAt(i), value.size()) ? 0 : 1;
            }
            writeU32(static_cast<std::uint32_t>(value.size() + named));
            for (std::size_t i = 0; i < value.size(); ++i) {
                writeUTF(std::to_string(i));
                write(value.at(i), false);
            }
            writeProperties(value);
        } else {
            writeU8(0x0A);
            writeU32(static_cast<std::uint32_t>(value.size()));
            for (std::size_t i = 0; i < value.size(); ++i) {
                write(value.at(i), false);
            }
        }
        return;
    }
    default: // E4X XML, byte arrays, vectors, dictionaries: AMF3 only
        writeAmf3(value);
        return;
    }
}

} // namespace platform::amf
