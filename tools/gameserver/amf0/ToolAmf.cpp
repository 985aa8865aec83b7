#include "ToolAmf.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

namespace toolamf {

namespace {

enum Marker : std::uint8_t {
    NUMBER = 0x00,
    BOOLEAN = 0x01,
    STRING = 0x02,
    OBJECT = 0x03,
    NULL_ = 0x05,
    UNDEFINED = 0x06,
    REFERENCE = 0x07,
    ECMA_ARRAY = 0x08,
    OBJECT_END = 0x09,
    STRICT_ARRAY = 0x0A,
    DATE = 0x0B,
    LONG_STRING = 0x0C,
    TYPED_OBJECT = 0x10,
};

constexpr int MAX_DEPTH = 64;
// A reference copies the value it names, so a chain of them doubles what it holds at each link
// and a few hundred bytes could ask for terabytes. What one packet (or one value read alone)
// decodes and copies is charged, roughly in bytes, against this.
constexpr std::size_t MAX_DECODED_BYTES = 64 * 1024 * 1024;

void putU8(Bytes& out, std::uint8_t b) {
    out.push_back(b);
}
void putU16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}
void putU32(Bytes& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> s));
}
void putDouble(Bytes& out, double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    for (int s = 56; s >= 0; s -= 8)
        out.push_back(static_cast<std::uint8_t>(bits >> s));
}
void putShortString(Bytes& out, const std::string& s) {
    if (s.size() > 0xFFFF)
        throw std::length_error("AMF0 short string longer than 65535 bytes");
    putU16(out, static_cast<std::uint16_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

void encodeMembers(const Value& v, Bytes& out) {
    for (const auto& [k, m] : v.members()) {
        putShortString(out, k);
        encode(m, out);
    }
    putU16(out, 0);
    putU8(out, OBJECT_END);
}

class Reader {
public:
    // `budget` is what the values decoded here may still take; shared by the values of a packet.
    Reader(const std::uint8_t* d, std::size_t n, std::size_t& pos, std::size_t& budget)
        : d_(d), n_(n), pos_(pos), budget_(budget) {}

    void need(std::size_t k) const {
        if (k > n_ - pos_)
            throw DecodeError("truncated input (need " + std::to_string(k) + " bytes)", pos_);
    }
    std::uint8_t u8() {
        need(1);
        return d_[pos_++];
    }
    std::uint16_t u16() {
        need(2);
        std::uint16_t v = static_cast<std::uint16_t>(d_[pos_] << 8 | d_[pos_ + 1]);
        pos_ += 2;
        return v;
    }
    std::uint32_t u32() {
        need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | d_[pos_ + i];
        pos_ += 4;
        return v;
    }
    double f64() {
        need(8);
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = bits << 8 | d_[pos_ + i];
        pos_ += 8;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    std::string bytes(std::size_t k) {
        need(k);
        std::string s(reinterpret_cast<const char*>(d_ + pos_), k);
        pos_ += k;
        return s;
    }
    std::string shortString() { return bytes(u16()); }
    std::size_t pos() const { return pos_; }
    std::size_t left() const { return n_ - pos_; }

    Value value(int depth) {
        if (depth > MAX_DEPTH)
            throw DecodeError("nesting too deep", pos_);
        std::size_t at = pos_;
        std::size_t treeBytesBefore = treeBytes_;
        charge(sizeof(Value), at);
        std::uint8_t m = u8();
        switch (m) {
        case NUMBER:
            return Value::number(f64());
        case BOOLEAN:
            return Value::boolean(u8() != 0);
        case STRING:
            return Value::string(chargedString(u16(), at));
        case LONG_STRING:
            return Value::string(chargedString(u32(), at));
        case NULL_:
            return Value::null();
        case UNDEFINED:
            return Value();
        case DATE: {
            double ms = f64();
            u16(); // time zone, unused by the format's writers
            return Value::date(ms);
        }
        case OBJECT:
        case TYPED_OBJECT: {
            std::string cls = m == TYPED_OBJECT ? chargedString(u16(), at) : std::string();
            std::size_t slot = refs_.size();
            refs_.emplace_back();
            Value obj = Value::object(cls);
            members(obj, depth);
            keep(slot, obj, treeBytesBefore, at);
            return obj;
        }
        case ECMA_ARRAY: {
            u32(); // advisory count; the members end with the end marker
            std::size_t slot = refs_.size();
            refs_.emplace_back();
            Value obj = Value::ecmaArray();
            members(obj, depth);
            keep(slot, obj, treeBytesBefore, at);
            return obj;
        }
        case STRICT_ARRAY: {
            std::uint32_t count = u32();
            // Every element takes at least one byte, so a count beyond the rest is a lie.
            if (count > n_ - pos_)
                throw DecodeError("array count exceeds input", at);
            std::size_t slot = refs_.size();
            refs_.emplace_back();
            Value arr = Value::array();
            // Elements are charged as they come; reserving the whole count would not be.
            arr.items().reserve(std::min<std::size_t>(count, 1024));
            for (std::uint32_t i = 0; i < count; ++i)
                arr.push(value(depth + 1));
            keep(slot, arr, treeBytesBefore, at);
            return arr;
        }
        case REFERENCE: {
            std::uint16_t idx = u16();
            if (idx >= refs_.size())
                throw DecodeError("reference index out of range", at);
            charge(refs_[idx].cost, at);
            return refs_[idx].value;
        }
        default:
            throw DecodeError("unsupported marker " + std::to_string(m), at);
        }
    }

private:
    struct Ref {
        Value value; // undefined while its own members are read
        std::size_t cost = 0;
    };

    // Charges what the value tree being built grows by.
    void charge(std::size_t bytes, std::size_t at) {
        chargeAside(bytes, at);
        treeBytes_ += bytes;
    }
    // Charges memory held beside the tree.
    void chargeAside(std::size_t bytes, std::size_t at) {
        if (bytes > budget_)
            throw DecodeError("decoded values over " + std::to_string(MAX_DECODED_BYTES) + " bytes", at);
        budget_ -= bytes;
    }
    std::string chargedString(std::size_t length, std::size_t at) {
        need(length);
        charge(length, at);
        return bytes(length);
    }
    // Keeps a copy of a finished object or array for the references to it; the copy is charged too.
    void keep(std::size_t slot, const Value& v, std::size_t treeBytesBefore, std::size_t at) {
        std::size_t cost = treeBytes_ - treeBytesBefore;
        chargeAside(cost, at);
        refs_[slot] = {v, cost};
    }

    // Reads members up to the end marker. A repeated name replaces the earlier value in place, as
    // set() would, but through an index: set()'s search makes a wide object quadratic.
    void members(Value& obj, int depth) {
        std::vector<std::pair<std::string, Value>> list;
        std::unordered_map<std::string, std::size_t> index;
        for (;;) {
            std::string key = chargedString(u16(), pos_);
            if (key.empty()) {
                std::size_t at = pos_;
                if (u8() != OBJECT_END)
                    throw DecodeError("missing object end marker", at);
                obj.setMembers(std::move(list));
                return;
            }
            Value v = value(depth + 1);
            auto [it, fresh] = index.try_emplace(key, list.size());
            if (fresh)
                list.emplace_back(std::move(key), std::move(v));
            else
                list[it->second].second = std::move(v);
        }
    }

    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t& pos_;
    std::size_t& budget_;
    std::size_t treeBytes_ = 0; // of the values decoded so far, references' copies included
    std::vector<Ref> refs_;
};

// The length in front of each header value and message body. The value's own markers delimit it,
// so the length only has to be believable: one that runs past the data marks a cut or forged
// packet. 0xFFFFFFFF is the writers' "unknown". Returns where the value must end (npos when
// unknown).
constexpr std::uint32_t UNKNOWN_LENGTH = 0xFFFFFFFF;
std::size_t checkEnvelopeLength(Reader& r) {
    std::size_t at = r.pos();
    std::uint32_t length = r.u32();
    if (length == UNKNOWN_LENGTH)
        return std::string::npos;
    if (length > r.left())
        throw DecodeError("length " + std::to_string(length) + " beyond the " + std::to_string(r.left()) +
                              " bytes left",
                          at);
    return r.pos() + length;
}

// A message body that ends before its declared length leaves bytes no reader accounts for: a
// packet with something smuggled after the call, refused as a body that runs past its length is.
// (A header's length is only checked to be believable, as the client's decoder checks it.)
void checkValueEnd(std::size_t declaredEnd, std::size_t pos) {
    if (declaredEnd != std::string::npos && pos != declaredEnd)
        throw DecodeError("value ends at " + std::to_string(pos) + ", its declared length at " +
                              std::to_string(declaredEnd),
                          pos);
}

} // namespace

Value& Value::set(const std::string& key, Value v) {
    for (auto& [k, m] : members_) {
        if (k == key) {
            m = std::move(v);
            return m;
        }
    }
    members_.emplace_back(key, std::move(v));
    return members_.back().second;
}

const Value* Value::get(const std::string& key) const {
    for (const auto& [k, m] : members_)
        if (k == key)
            return &m;
    return nullptr;
}

Value* Value::get(const std::string& key) {
    for (auto& [k, m] : members_)
        if (k == key)
            return &m;
    return nullptr;
}

std::string Value::str(const std::string& key, const std::string& fallback) const {
    const Value* v = get(key);
    return v && v->isString() ? v->asString() : fallback;
}

double Value::num(const std::string& key, double fallback) const {
    const Value* v = get(key);
    return v && v->isNumber() ? v->asNumber() : fallback;
}

bool operator==(const Value& a, const Value& b) {
    if (a.kind_ != b.kind_)
        return false;
    switch (a.kind_) {
    case Value::Kind::Undefined:
    case Value::Kind::Null:
        return true;
    case Value::Kind::Bool:
        return a.bool_ == b.bool_;
    case Value::Kind::Number:
    case Value::Kind::Date:
        return a.number_ == b.number_ || (std::isnan(a.number_) && std::isnan(b.number_));
    case Value::Kind::String:
        return a.string_ == b.string_;
    case Value::Kind::Object:
    case Value::Kind::EcmaArray:
        return a.string_ == b.string_ && a.members_ == b.members_;
    case Value::Kind::StrictArray:
        return a.items_ == b.items_;
    }
    return false;
}

void encode(const Value& v, Bytes& out) {
    switch (v.kind()) {
    case Value::Kind::Undefined:
        putU8(out, UNDEFINED);
        break;
    case Value::Kind::Null:
        putU8(out, NULL_);
        break;
    case Value::Kind::Bool:
        putU8(out, BOOLEAN);
        putU8(out, v.asBool() ? 1 : 0);
        break;
    case Value::Kind::Number:
        putU8(out, NUMBER);
        putDouble(out, v.asNumber());
        break;
    case Value::Kind::String:
        if (v.asString().size() > 0xFFFF) {
            putU8(out, LONG_STRING);
            putU32(out, static_cast<std::uint32_t>(v.asString().size()));
            out.insert(out.end(), v.asString().begin(), v.asString().end());
        } else {
            putU8(out, STRING);
            putShortString(out, v.asString());
        }
        break;
    case Value::Kind::Date:
        putU8(out, DATE);
        putDouble(out, v.asNumber());
        putU16(out, 0);
        break;
    case Value::Kind::Object:
        if (v.className().empty()) {
            putU8(out, OBJECT);
        } else {
            putU8(out, TYPED_OBJECT);
            putShortString(out, v.className());
        }
        encodeMembers(v, out);
        break;
    case Value::Kind::EcmaArray:
        putU8(out, ECMA_ARRAY);
        putU32(out, static_cast<std::uint32_t>(v.members().size()));
        encodeMembers(v, out);
        break;
    case Value::Kind::StrictArray:
        putU8(out, STRICT_ARRAY);
        putU32(out, static_cast<std::uint32_t>(v.items().size()));
        for (const auto& item : v.items())
            encode(item, out);
        break;
    }
}

Bytes encode(const Value& v) {
    Bytes out;
    encode(v, out);
    return out;
}

namespace {

Value decode(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::size_t& budget) {
    if (pos > size)
        throw DecodeError("start beyond input", pos);
    Reader r(data, size, pos, budget);
    return r.value(0);
}

} // namespace

Value decode(const std::uint8_t* data, std::size_t size, std::size_t& pos) {
    std::size_t budget = MAX_DECODED_BYTES;
    return decode(data, size, pos, budget);
}

Value decode(const Bytes& bytes) {
    std::size_t pos = 0;
    return decode(bytes.data(), bytes.size(), pos);
}

Bytes encodePacket(const Packet& p) {
    Bytes out;
    putU16(out, p.version);
    putU16(out, static_cast<std::uint16_t>(p.headers.size()));
    for (const auto& h : p.headers) {
        putShortString(out, h.name);
        putU8(out, h.mustUnderstand ? 1 : 0);
        Bytes body = encode(h.value);
        putU32(out, static_cast<std::uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    putU16(out, static_cast<std::uint16_t>(p.messages.size()));
    for (const auto& m : p.messages) {
        putShortString(out, m.target);
        putShortString(out, m.response);
        Bytes body = encode(m.body);
        putU32(out, static_cast<std::uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

Packet decodePacket(const std::uint8_t* data, std::size_t size) {
    std::size_t pos = 0;
    std::size_t budget = MAX_DECODED_BYTES;
    Reader r(data, size, pos, budget);
    Packet p;
    p.version = r.u16();
    std::uint16_t headerCount = r.u16();
    for (std::uint16_t i = 0; i < headerCount; ++i) {
        Header h;
        h.name = r.shortString();
        h.mustUnderstand = r.u8() != 0;
        checkEnvelopeLength(r);
        h.value = decode(data, size, pos, budget);
        p.headers.push_back(std::move(h));
    }
    std::uint16_t messageCount = r.u16();
    for (std::uint16_t i = 0; i < messageCount; ++i) {
        Message m;
        m.target = r.shortString();
        m.response = r.shortString();
        const std::size_t end = checkEnvelopeLength(r);
        m.body = decode(data, size, pos, budget);
        checkValueEnd(end, pos);
        p.messages.push_back(std::move(m));
    }
    return p;
}

} // namespace toolamf
