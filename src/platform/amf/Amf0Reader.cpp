/*
 * Decodes AMF0 values from a byte buffer by recursive descent: readInner() takes a marker byte,
 * builds the value it announces and calls itself on nested ones, through readProperties() where
 * they have names. The steps share one cursor, one depth counter and one graph that takes the new
 * nodes. Objects and arrays enter the reference table in the order they begin, so a later 0x07
 * marker can point back at them, across calls too, until the table is reset. Bad input ends in a
 * DecodeError that carries a buffer offset.
 */
#include "platform/amf/Amf0Reader.h"

#include <algorithm>
#include <cstring>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/BigEndian.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/DecodeError.h"
#include "platform/amf/DepthGuard.h"
#include "platform/amf/ValueNodes.h"

namespace platform::amf {

// The buffer is not copied, so it must outlive the reader. The registry is used here only to hand
// it on to the AMF3 reader; aliases met in AMF0 objects are kept as names and not looked up in it.
Amf0Reader::Amf0Reader(const std::uint8_t* data, std::size_t size, const ClassAliasRegistry* registry)
    : data_(data), size_(size), registry_(registry ? registry : &ClassAliasRegistry::instance()) {}

// Each cached slot holds one count on its name, given back here; nodes took their own through
// NameRef::share().
Amf0Reader::~Amf0Reader() {
    for (const auto& names : recentNames_) {
        for (const detail::Name* n : names) {
            detail::releaseName(n);
        }
    }
    if (recentAlias_) {
        detail::releaseName(recentAlias_);
    }
}

Value Amf0Reader::decode(const std::vector<std::uint8_t>& bytes, const ClassAliasRegistry* registry) {
    Amf0Reader r(bytes.data(), bytes.size(), registry);
    Value v = r.readValue();
    // Bytes 05 05 hold a complete null and then one byte too many, so this fails with position 1.
    if (r.bytesAvailable()) {
        r.fail(std::to_string(r.bytesAvailable()) + " bytes after the value", r.position());
    }
    return v;
}

void Amf0Reader::fail(const std::string& message, std::size_t at) const {
    throw DecodeError(message, at);
}

void Amf0Reader::failNeed(std::size_t count) const {
    fail("unexpected end of data: " + std::to_string(count) + " bytes needed, " +
             std::to_string(bytesAvailable()) + " left",
         pos_);
}

std::uint8_t Amf0Reader::readU8() {
    // The check comes before the cursor moves, here and in the wider reads, so a failed read
    // leaves the position where it was.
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

// The view points into the buffer and lasts no longer than it does; callers that keep the text
// must copy it.
std::string_view Amf0Reader::readChars(std::size_t length) {
    need(length);
    std::string_view s(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return s;
}

std::string_view Amf0Reader::readShortString() {
    std::size_t at = pos_;
    std::uint16_t len = readU16();
    // Checked here although readChars() would also refuse, so that the error names the string and
    // points at its length prefix rather than two bytes further on.
    if (bytesAvailable() < len) {
        fail("string of " + std::to_string(len) + " bytes in " + std::to_string(bytesAvailable()) + " bytes",
             at);
    }
    return readChars(len);
}

std::string Amf0Reader::readUTF() {
    return std::string(readShortString());
}

Value Amf0Reader::readValue() {
    Value v = readInner(); // first: the read may start the graph
    return detail::ValueAccess::handle(v, heap_);
}

// Returns the interned name for the member at this position, reusing the cached one when the text
// matches. The cache slot owns the count, so the pointer stays good while the member's value is
// read: nested objects use the slots of deeper levels.
const detail::Name* Amf0Reader::memberName(std::string_view key, std::size_t position) {
    if (recentNames_.size() <= depth_) {
        recentNames_.resize(depth_ + 1);
    }
    auto& recent = recentNames_[depth_];
    if (position < recent.size() && recent[position]->text == key) {
        return recent[position];
    }
    const detail::Name* name = detail::internName(key);
    if (position < recent.size()) {
        detail::releaseName(recent[position]);
        recent[position] = name;
    } else {
        recent.push_back(name);
    }
    return name;
}

void Amf0Reader::readProperties(detail::PropertyList& target) {
    // Siblings usually have as many members as the object read last at this depth: room for that
    // many comes from the arena at once, and doubles there when it is short. A repeated name is found
    // by address (Names are interned).
    const std::size_t expected = recentNames_.size() > depth_ ? recentNames_[depth_].size() : 0;
    // The position counts names as read, repeats included. Slots past the end of a shorter object
    // are kept, so after objects of five and then two members the next one still expects five.
    for (std::size_t position = 0;; ++position) {
        std::size_t at = pos_;
        std::string_view key = readShortString();
        // An object ends with 00 00 09: an empty name, then the end marker.
        if (key.empty()) {
            std::uint8_t end = readU8();
            if (end == 0x09) {
                return;
            }
            fail("empty member name not followed by the object end marker", at);
        }
        const detail::Name* name = memberName(key, position);
        Value v = readInner();
        detail::ValueAccess::settle(v, heap_);
        // A repeated name keeps its first place and takes the last value, so a=1, b=2, a=3 gives
        // a=3, b=2.
        auto found = target.find(name);
        if (found >= 0) {
            target.items[static_cast<std::size_t>(found)].second = std::move(v);
            continue;
        }
        if (target.items.size() == target.items.capacity()) {
            heap_->relocate(target.items, target.items.capacity() ? target.items.capacity() * 2
                                                                  : std::max<std::size_t>(expected, 2));
        }
        target.append(detail::NameRef::share(name), std::move(v));
    }
}

Value Amf0Reader::readInner() {
    const std::size_t at = pos_;
    if (++depth_ > maxDepth_) {
        // The guard does not exist yet, so the count is taken back by hand before the throw. With
        // a limit of 512, the 513th level fails.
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
        return Value(readShortString());
    case 0x03: {
        auto* o = detail::newNodeIn<detail::ObjectNode>(anchor_, heap_, Kind::Object);
        Value obj = detail::ValueAccess::inner(o);
        // Entered before the members are read, so that they can refer to the object itself and
        // nested objects get later indexes. An outermost object at index 0 can hold a member 07 00
        // 00 that points back to it.
        objects_.push_back(obj);
        readProperties(o->props);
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
        auto* a = detail::newNodeIn<detail::ArrayNode>(anchor_, heap_, Kind::Array);
        a->ecma = true;
        Value arr = detail::ValueAccess::inner(a);
        objects_.push_back(arr);
        // Every member lands in the named properties, even one called "0"; the dense part stays
        // empty.
        readProperties(a->props);
        return arr;
    }
    case 0x09:
        fail("object end marker outside an object", at);
    case 0x0A: {
        std::uint32_t count = readU32();
        // Each element takes at least its marker byte, so a count above the bytes left can't be
        // met. Refusing it here keeps a few bytes of input from reserving room for billions of
        // values.
        if (count > bytesAvailable()) {
            fail("array of " + std::to_string(count) + " elements in " + std::to_string(bytesAvailable()) +
                     " bytes",
                 at);
        }
        auto* a = detail::newNodeIn<detail::ArrayNode>(anchor_, heap_, Kind::Array);
        Value arr = detail::ValueAccess::inner(a);
        objects_.push_back(arr);
        heap_->reserve(a->dense, count);
        for (std::uint32_t i = 0; i < count; ++i) {
            Value v = readInner();
            detail::ValueAccess::settle(v, heap_);
            a->dense.push_back(std::move(v));
        }
        return arr;
    }
    case 0x0B: {
        double ms = readDouble();
        // The offset is signed: 0xFFC4 reads as -60.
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
        return Value::xmlDocument(std::string(readChars(len)));
    }
    case 0x10: {
        std::string_view alias = readShortString();
        auto* o = detail::newNodeIn<detail::ObjectNode>(anchor_, heap_, Kind::Object);
        if (!alias.empty()) {
            if (!recentAlias_ || recentAlias_->text != alias) {
                if (recentAlias_) {
                    detail::releaseName(recentAlias_);
                }
                recentAlias_ = detail::internName(alias);
            }
            o->alias = detail::NameRef::share(recentAlias_);
        }
        Value obj = detail::ValueAccess::inner(o);
        objects_.push_back(obj);
        readProperties(o->props);
        // AMF0 has no traits: take the members as the class's sealed ones.
        o->dynamic = alias.empty();
        // Counted once the members are in, after repeats were folded: names a, b, a make two
        // sealed members. An object with an empty alias becomes a plain dynamic one.
        o->sealed = alias.empty() ? 0 : o->props.items.size();
        o->externalizable = false;
        return obj;
    }
    case 0x11: {
        sawAmf3_ = true;
        // The AMF3 reader gets the whole buffer and the current position, so its error offsets fit
        // this one's and the cursor can be taken back afterwards. Passing the depth on makes one
        // limit cover both formats. What it reads takes no index in the AMF0 reference table.
        Amf3Reader sub(data_, size_, registry_);
        sub.setPosition(pos_);
        sub.setDepth(depth_);
        sub.setMaxDepth(maxDepth_);
        sub.setGraph(anchor_);
        Value v = sub.readValue();
        pos_ = sub.position();
        // If the AMF3 value is the first to bring a graph, adopt it, so that AMF0 nodes read later
        // join the same one.
        if (!heap_ && v.isComplex()) {
            anchor_ = v;
            heap_ = detail::ValueAccess::heap(anchor_);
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
