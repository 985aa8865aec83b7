#include "platform/amf/Amf3Writer.h"

#include <cstring>

#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/DepthGuard.h"
#include "platform/core/Error.h"

namespace platform::amf {

namespace {

constexpr std::int32_t INT29_MIN = -(1 << 28);
constexpr std::int32_t INT29_MAX = (1 << 28) - 1;
constexpr std::size_t MAX_INLINE_LENGTH = 0x0FFFFFFF; // a U29 with the inline flag

} // namespace

Amf3Writer::Amf3Writer(const ClassAliasRegistry* registry)
    : registry_(registry ? registry : &ClassAliasRegistry::instance()) {}

std::vector<std::uint8_t> Amf3Writer::encode(const Value& value, const ClassAliasRegistry* registry) {
    Amf3Writer w(registry);
    w.writeValue(value);
    return w.take();
}

void Amf3Writer::writeBoolean(bool value) {
    out_.push_back(value ? 1 : 0);
}
void Amf3Writer::writeByte(int value) {
    out_.push_back(static_cast<std::uint8_t>(value));
}

void Amf3Writer::writeShort(int value) {
    out_.push_back(static_cast<std::uint8_t>(value >> 8));
    out_.push_back(static_cast<std::uint8_t>(value));
}

void Amf3Writer::writeInt(std::int32_t value) {
    writeUnsignedInt(static_cast<std::uint32_t>(value));
}

void Amf3Writer::writeUnsignedInt(std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void Amf3Writer::writeFloat(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeUnsignedInt(bits);
}

void Amf3Writer::writeDouble(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 56; shift >= 0; shift -= 8) {
        out_.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

void Amf3Writer::writeUTF(std::string_view text) {
    if (text.size() > 0xFFFF) {
        throw RangeError("The supplied string is too long for writeUTF.", 2006);
    }
    writeShort(static_cast<int>(text.size()));
    writeUTFBytes(text);
}

void Amf3Writer::writeUTFBytes(std::string_view text) {
    out_.insert(out_.end(), text.begin(), text.end());
}

void Amf3Writer::writeBytes(const std::uint8_t* bytes, std::size_t length) {
    out_.insert(out_.end(), bytes, bytes + length);
}

void Amf3Writer::writeU29(std::uint32_t v) {
    if (v < 0x80) {
        out_.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        out_.push_back(static_cast<std::uint8_t>((v >> 7) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        out_.push_back(static_cast<std::uint8_t>((v >> 14) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v <= 0x1FFFFFFF) {
        out_.push_back(static_cast<std::uint8_t>((v >> 22) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
    } else {
        throw ArgumentError("U29 value out of range: " + std::to_string(v));
    }
}

static std::uint32_t inlineLength(std::size_t n) {
    if (n > MAX_INLINE_LENGTH) {
        throw ArgumentError("Too long for AMF3: " + std::to_string(n));
    }
    return static_cast<std::uint32_t>(n << 1) | 1u;
}

void Amf3Writer::writeString(std::string_view text) {
    if (text.empty()) {
        writeU29(1);
        return;
    }
    auto it = strings_.find(std::string(text));
    if (it != strings_.end()) {
        writeU29(it->second << 1);
        return;
    }
    writeU29(inlineLength(text.size()));
    writeUTFBytes(text);
    strings_.emplace(std::string(text), static_cast<std::uint32_t>(strings_.size()));
}

bool Amf3Writer::writeRef(const Value& value) {
    auto it = objects_.find(value.identity());
    if (it != objects_.end()) {
        writeU29(it->second << 1);
        return true;
    }
    objects_.emplace(value.identity(), objectCount_++);
    return false;
}

void Amf3Writer::writeValue(const Value& value) {
    if (++depth_ > DEFAULT_MAX_DEPTH) {
        --depth_;
        throw ArgumentError("Values nested deeper than " + std::to_string(DEFAULT_MAX_DEPTH));
    }
    DepthGuard guard{depth_};
    switch (value.kind()) {
    case Kind::Undefined:
        out_.push_back(0x00);
        return;
    case Kind::Null:
        out_.push_back(0x01);
        return;
    case Kind::Boolean:
        out_.push_back(value.asBool() ? 0x03 : 0x02);
        return;
    case Kind::Integer: {
        std::int32_t i = value.asInt();
        if (i >= INT29_MIN && i <= INT29_MAX) {
            out_.push_back(0x04);
            writeU29(static_cast<std::uint32_t>(i) & 0x1FFFFFFFu);
        } else {
            out_.push_back(0x05);
            writeDouble(i);
        }
        return;
    }
    case Kind::Number:
        out_.push_back(0x05);
        writeDouble(value.asNumber());
        return;
    case Kind::String:
        out_.push_back(0x06);
        writeString(value.stringRef());
        return;
    case Kind::XmlDocument:
    case Kind::Xml:
        // Scalars here, so never sent as references; they still take a slot in the reader's table.
        out_.push_back(value.kind() == Kind::Xml ? 0x0B : 0x07);
        writeU29(inlineLength(value.xmlText().size()));
        writeUTFBytes(value.xmlText());
        ++objectCount_;
        return;
    case Kind::Date:
        out_.push_back(0x08);
        writeU29(1);
        writeDouble(value.dateMs());
        ++objectCount_;
        return;
    case Kind::ByteArray:
        out_.push_back(0x0C);
        if (!writeRef(value)) {
            writeU29(inlineLength(value.bytes().size()));
            writeBytes(value.bytes().data(), value.bytes().size());
        }
        return;
    case Kind::Array:
        out_.push_back(0x09);
        if (!writeRef(value)) {
            writeArray(value);
        }
        return;
    case Kind::Object:
        out_.push_back(0x0A);
        if (!writeRef(value)) {
            writeObjectBody(value);
        }
        return;
    case Kind::VectorInt:
    case Kind::VectorUint:
    case Kind::VectorDouble:
    case Kind::VectorObject:
        out_.push_back(static_cast<std::uint8_t>(
            0x0D + (static_cast<int>(value.kind()) - static_cast<int>(Kind::VectorInt))));
        if (!writeRef(value)) {
            writeVector(value);
        }
        return;
    case Kind::Dictionary:
        out_.push_back(0x11);
        if (!writeRef(value)) {
            writeDictionary(value);
        }
        return;
    }
}

void Amf3Writer::writeArray(const Value& value) {
    writeU29(inlineLength(value.size()));
    for (std::size_t i = 0; i < value.propertyCount(); ++i) {
        if (value.keyAt(i).empty()) {
            continue; // an empty name would end the named part
        }
        writeString(value.keyAt(i));
        writeValue(value.valueAt(i));
    }
    writeU29(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        writeValue(value.at(i));
    }
}

void Amf3Writer::writeObjectBody(const Value& value) {
    const std::string& alias = value.alias();
    bool ext = value.isExternalizable();
    bool dynamic = !ext && value.isDynamic();
    std::size_t sealed = ext ? 0 : value.sealedCount();
    std::string key = alias;
    key += '\0';
    key += ext ? 'e' : dynamic ? 'd' : 's';
    for (std::size_t i = 0; i < sealed; ++i) {
        key += '\0';
        key += value.keyAt(i);
    }
    auto it = traits_.find(key);
    if (it != traits_.end()) {
        writeU29((it->second << 2) | 1u);
    } else {
        if (sealed > (0x1FFFFFFFu >> 4)) {
            throw ArgumentError("Too many members for AMF3: " + std::to_string(sealed));
        }
        std::uint32_t header =
            3u | (ext ? 4u : 0u) | (dynamic ? 8u : 0u) | (static_cast<std::uint32_t>(sealed) << 4);
        writeU29(header);
        writeString(alias);
        for (std::size_t i = 0; i < sealed; ++i) {
            writeString(value.keyAt(i));
        }
        traits_.emplace(std::move(key), static_cast<std::uint32_t>(traits_.size()));
    }
    if (ext) {
        const auto* writer = registry_->externalWriter(alias);
        if (!writer) {
            throw ArgumentError("No writer for the externalizable class '" + alias + "'");
        }
        (*writer)(*this, value);
        return;
    }
    for (std::size_t i = 0; i < sealed; ++i) {
        writeValue(value.valueAt(i));
    }
    if (dynamic) {
        for (std::size_t i = sealed; i < value.propertyCount(); ++i) {
            if (value.keyAt(i).empty()) {
                continue;
            }
            writeString(value.keyAt(i));
            writeValue(value.valueAt(i));
        }
        writeU29(1);
    }
}

void Amf3Writer::writeVector(const Value& value) {
    writeU29(inlineLength(value.size()));
    out_.push_back(value.isFixed() ? 1 : 0);
    if (value.kind() == Kind::VectorObject) {
        writeString(value.vectorTypeName());
        for (std::size_t i = 0; i < value.size(); ++i) {
            writeValue(value.at(i));
        }
        return;
    }
    for (double d : value.numberElements()) {
        if (value.kind() == Kind::VectorInt) {
            writeInt(static_cast<std::int32_t>(d));
        } else if (value.kind() == Kind::VectorUint) {
            writeUnsignedInt(static_cast<std::uint32_t>(d));
        } else {
            writeDouble(d);
        }
    }
}

void Amf3Writer::writeDictionary(const Value& value) {
    writeU29(inlineLength(value.dictSize()));
    out_.push_back(value.weakKeys() ? 1 : 0);
    for (std::size_t i = 0; i < value.dictSize(); ++i) {
        writeValue(value.dictKeyAt(i));
        writeValue(value.dictValueAt(i));
    }
}

} // namespace platform::amf
