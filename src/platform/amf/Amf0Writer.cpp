#include "platform/amf/Amf0Writer.h"

#include <charconv>
#include <cstring>
#include <unordered_set>

#include "platform/amf/Amf3Writer.h"
#include "platform/amf/BigEndian.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/DepthGuard.h"
#include "platform/amf/ValueNodes.h"
#include "platform/core/Error.h"

namespace platform::amf {

Amf0Writer::Amf0Writer(const ClassAliasRegistry* registry)
    : registry_(registry ? registry : &ClassAliasRegistry::instance()), out_(detail::takeScratch()) {}

Amf0Writer::~Amf0Writer() {
    detail::giveScratch(std::move(out_));
}

std::vector<std::uint8_t> Amf0Writer::encode(const Value& value, const ClassAliasRegistry* registry) {
    Amf0Writer w(registry);
    w.writeValue(value);
    return w.take();
}

std::uint8_t* Amf0Writer::grow(std::size_t count) {
    const std::size_t at = out_.size();
    out_.resize(at + count);
    return out_.data() + at;
}

void Amf0Writer::writeU8(std::uint8_t value) {
    out_.push_back(value);
}

void Amf0Writer::writeU16(std::uint16_t value) {
    BigEndian::putU16(grow(2), value);
}

void Amf0Writer::writeU32(std::uint32_t value) {
    BigEndian::putU32(grow(4), value);
}

void Amf0Writer::writeDouble(double value) {
    BigEndian::putF64(grow(8), value);
}

void Amf0Writer::writeUTF(std::string_view text) {
    if (text.size() > 0xFFFF) {
        throw ArgumentError("Too long for an AMF0 short string: " + std::to_string(text.size()) + " bytes");
    }
    std::uint8_t* p = grow(2 + text.size());
    BigEndian::putU16(p, static_cast<std::uint16_t>(text.size()));
    std::memcpy(p + 2, text.data(), text.size());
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

// Whether anything reachable needs AMF3, including what the AMF0 form leaves out.
bool Amf0Writer::reachesAmf3Only(const Value& root) const {
    std::vector<const Value*> stack{&root};
    std::unordered_set<const void*> seen;
    while (!stack.empty()) {
        const Value* v = stack.back();
        stack.pop_back();
        if (amf3Only(*v)) {
            return true;
        }
        if (!v->isComplex() || !seen.insert(v->identity()).second) {
            continue;
        }
        const detail::PropertyList* props = nullptr;
        if (v->isArray()) {
            const auto* a = static_cast<const detail::ArrayNode*>(detail::ValueAccess::node(*v));
            for (const Value& e : a->dense) {
                stack.push_back(&e);
            }
            props = &a->props;
        } else if (v->isObject()) {
            props = &static_cast<const detail::ObjectNode*>(detail::ValueAccess::node(*v))->props;
        }
        if (props) {
            for (const auto& item : props->items) {
                stack.push_back(&item.second);
            }
        }
    }
    return false;
}

// Each switch starts fresh AMF3 tables, so a node that AMF0 cannot carry would be written out again
// at every AMF0 place that holds it (and everything under it with it): a graph that needs AMF3
// anywhere goes out as one AMF3 value instead. It is written as AMF0 in the hope that it needs none,
// and written again as AMF3 from where it started at the first value that does.
void Amf0Writer::writeValue(const Value& value) {
    detail::Heap* outer = heap_;
    if (detail::Heap* h = detail::ValueAccess::heap(value)) {
        heap_ = h;
    }
    struct Restore {
        detail::Heap*& heap;
        detail::Heap* was;
        ~Restore() { heap = was; }
    } restore{heap_, outer};

    const std::size_t startSize = out_.size();
    startCount_ = objectCount_;
    const std::size_t startWritten = written_.size();
    try {
        if (write(value, true)) {
            return;
        }
    } catch (const ArgumentError&) {
        // Too long or too deep for AMF0; as one AMF3 value, if it is to be one, it may still go.
        if (amf3_ || !reachesAmf3Only(value)) {
            throw;
        }
    }
    // Undo the AMF0 attempt. The nodes it wrote are all alive (the value holds them); those of
    // earlier values may not be, so only what was kept of them is used.
    out_.resize(startSize);
    objectCount_ = startCount_;
    for (std::size_t i = startWritten; i < written_.size(); ++i) {
        if (written_[i].second) {
            objects_.unmark(written_[i].first);
        }
    }
    written_.resize(startWritten);
    objects_.resetOwn();
    for (std::size_t i = 0; i < written_.size(); ++i) {
        if (!written_[i].second) {
            objects_.addOwn(written_[i].first, static_cast<std::uint32_t>(i));
        }
    }
    writeAmf3(value);
}

void Amf0Writer::writeAmf3(const Value& value) {
    out_.push_back(0x11);
    Amf3Writer sub(registry_);
    sub.setDepth(depth_);
    sub.writeValue(detail::ValueAccess::handle(value, heap_));
    const auto& b = sub.bytes();
    out_.insert(out_.end(), b.begin(), b.end());
}

bool Amf0Writer::writeProperties(const Value& value) {
    const detail::PropertyList* props;
    std::size_t elements = 0;
    if (value.isArray()) {
        const auto* a = static_cast<const detail::ArrayNode*>(detail::ValueAccess::node(value));
        props = &a->props;
        elements = a->dense.size();
    } else {
        props = &static_cast<const detail::ObjectNode*>(detail::ValueAccess::node(value))->props;
    }
    for (std::size_t i = 0; i < props->items.size(); ++i) {
        const std::string& key = props->items[i].first.text();
        if (key.empty() || (elements && shadowed(key, elements))) {
            // An empty name is the end marker. Left out, but what it holds still decides the form.
            if (reachesAmf3Only(props->items[i].second)) {
                return false;
            }
            continue;
        }
        writeUTF(key);
        if (!write(props->items[i].second, false)) {
            return false;
        }
    }
    std::uint8_t* p = grow(3);
    p[0] = 0;
    p[1] = 0;
    p[2] = 0x09;
    return true;
}

bool Amf0Writer::write(const Value& value, bool top) {
    if (++depth_ > DEFAULT_MAX_DEPTH) {
        --depth_;
        throw ArgumentError("Values nested deeper than " + std::to_string(DEFAULT_MAX_DEPTH));
    }
    DepthGuard guard{depth_};
    bool argumentList = top && value.isArray() && !value.isEcmaArray();
    if (amf3_ && !argumentList) {
        writeAmf3(value);
        return true;
    }
    switch (value.kind()) {
    case Kind::Undefined:
        writeU8(0x06);
        return true;
    case Kind::Null:
        writeU8(0x05);
        return true;
    case Kind::Boolean: {
        std::uint8_t* p = grow(2);
        p[0] = 0x01;
        p[1] = value.asBool() ? 1 : 0;
        return true;
    }
    case Kind::Number:
    case Kind::Integer: {
        std::uint8_t* p = grow(9);
        p[0] = 0x00;
        BigEndian::putF64(p + 1, value.asNumber());
        return true;
    }
    case Kind::String: {
        const std::string& s = value.stringRef();
        if (s.size() <= 0xFFFF) {
            std::uint8_t* p = grow(3 + s.size());
            p[0] = 0x02;
            BigEndian::putU16(p + 1, static_cast<std::uint16_t>(s.size()));
            std::memcpy(p + 3, s.data(), s.size());
        } else if (s.size() <= 0xFFFFFFFFu) {
            writeU8(0x0C);
            writeU32(static_cast<std::uint32_t>(s.size()));
            out_.insert(out_.end(), s.begin(), s.end());
        } else {
            throw ArgumentError("Too long for AMF0: " + std::to_string(s.size()) + " bytes");
        }
        return true;
    }
    case Kind::Date: {
        std::uint8_t* p = grow(11);
        p[0] = 0x0B;
        BigEndian::putF64(p + 1, value.dateMs());
        BigEndian::putU16(p + 9, static_cast<std::uint16_t>(value.dateTimezone()));
        return true;
    }
    case Kind::XmlDocument: {
        const std::string& s = value.xmlText();
        if (s.size() > 0xFFFFFFFFu) {
            throw ArgumentError("Too long for AMF0: " + std::to_string(s.size()) + " bytes");
        }
        writeU8(0x0F);
        writeU32(static_cast<std::uint32_t>(s.size()));
        out_.insert(out_.end(), s.begin(), s.end());
        return true;
    }
    case Kind::Object:
    case Kind::Array: {
        if (value.isExternalizable()) {
            return false;
        }
        std::uint32_t seen = objects_.find(value.identity());
        if (seen != detail::ObjectTable::NONE) {
            // A node from an earlier value of the stream: this walk has not been through it.
            if (!amf3_ && seen < startCount_ && reachesAmf3Only(value)) {
                return false;
            }
            std::uint8_t* p = grow(3);
            p[0] = 0x07;
            BigEndian::putU16(p + 1, static_cast<std::uint16_t>(seen));
            return true;
        }
        // Past 65535 objects the reader's table goes on growing but a u16 cannot point there.
        if (objectCount_ <= 0xFFFF) {
            bool marked = objects_.add(value.identity(), static_cast<std::uint32_t>(objectCount_));
            written_.emplace_back(value.identity(), marked);
        }
        ++objectCount_;
        if (value.isObject()) {
            if (value.alias().empty()) {
                writeU8(0x03);
            } else {
                writeU8(0x10);
                writeUTF(value.alias());
            }
            return writeProperties(value);
        }
        const auto* a = static_cast<const detail::ArrayNode*>(detail::ValueAccess::node(value));
        if (value.isEcmaArray()) {
            writeU8(0x08);
            std::size_t named = 0;
            for (const auto& item : a->props.items) {
                named += item.first.text().empty() || shadowed(item.first.text(), a->dense.size()) ? 0 : 1;
            }
            writeU32(static_cast<std::uint32_t>(a->dense.size() + named));
            for (std::size_t i = 0; i < a->dense.size(); ++i) {
                char digits[24];
                auto r = std::to_chars(digits, digits + sizeof digits, i);
                writeUTF(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
                if (!write(a->dense[i], false)) {
                    return false;
                }
            }
            return writeProperties(value);
        }
        writeU8(0x0A);
        writeU32(static_cast<std::uint32_t>(a->dense.size()));
        for (std::size_t i = 0; i < a->dense.size(); ++i) {
            if (!write(a->dense[i], false)) {
                return false;
            }
        }
        return true;
    }
    default: // E4X XML, byte arrays, vectors, dictionaries: AMF3 only
        return false;
    }
}

} // namespace platform::amf
