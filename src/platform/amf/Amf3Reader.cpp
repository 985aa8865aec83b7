/*
 * Decodes AMF3 bytes into a graph of Values by recursive descent: `readInner` takes a marker and
 * hands arrays, objects, vectors and dictionaries to their own methods, which call it back for
 * their elements. They share one cursor, `pos_`, and tables of strings, objects and traits filled
 * in stream order, because a later reference is only a position in one of them. A container
 * therefore enters the object table before its contents are read. Counts taken from the stream are
 * compared with the bytes left before storage is sized by them, and text repeated through
 * references is charged to a budget.
 */
#include "platform/amf/Amf3Reader.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "platform/amf/BigEndian.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/DecodeError.h"
#include "platform/amf/DepthGuard.h"
#include "platform/amf/ValueNodes.h"

namespace platform::amf {

namespace {

// Expansion allowed through string and XML references beyond the input's own size: enough for
// payloads that repeat their keys and enumerations many times, far from what a reference bomb needs.
constexpr std::size_t BUDGET_BASE = 1024u * 1024u;
// The allowance grows with the input: 100 bytes may expand to 1,048,576 + 64 * 100 = 1,054,976
// bytes.
constexpr std::size_t BUDGET_FACTOR = 64;

} // namespace

Amf3Reader::Amf3Reader(const std::uint8_t* data, std::size_t size, const ClassAliasRegistry* registry)
    : data_(data), size_(size), registry_(registry ? registry : &ClassAliasRegistry::instance()),
      budget_(BUDGET_BASE + BUDGET_FACTOR * size) {
    // A guess at the object table's size, so that a large payload does not grow it step by step.
    objects_.reserve(std::min<std::size_t>(size / 64, 1u << 16));
}

// The reader and its tables go away on return; the value lives on because `readValue` answers a
// handle rather than the uncounted value the inner methods pass around.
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
// For errors noticed after the cursor has moved on: callers pass the offset where the marker or
// header began.
void Amf3Reader::fail(const std::string& message, std::size_t at) const {
    throw DecodeError(message, at);
}

void Amf3Reader::failNeed(std::size_t count) const {
    fail("unexpected end of data: " + std::to_string(count) + " bytes needed, " +
         std::to_string(bytesAvailable()) + " left");
}

// Gives back the one count held per interned name. Slots are null for strings that were never used
// as a name.
Amf3Reader::~Amf3Reader() {
    for (const detail::Name* n : names_) {
        if (n) {
            detail::releaseName(n);
        }
    }
    if (emptyName_) {
        detail::releaseName(emptyName_);
    }
}

// Call before the first value is read, so that all nodes land in the same graph. The heap is taken
// from the stored copy, which this reader keeps for its lifetime.
void Amf3Reader::setGraph(const Value& anchor) {
    anchor_ = anchor;
    heap_ = detail::ValueAccess::heap(anchor_);
}

void Amf3Reader::failBudget() const {
    fail("references expand beyond the decoding limit");
}

bool Amf3Reader::readBoolean() {
    return readUnsignedByte() != 0;
}
std::int8_t Amf3Reader::readByte() {
    return static_cast<std::int8_t>(readUnsignedByte());
}

// Like the other primitive reads, checks the bytes left before touching `data_` and moves the
// cursor only once the check has passed, so a failed read leaves `pos_` where it was.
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

// The length is checked before the string is built, so a false length in the data fails here
// instead of asking for that much memory.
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

// Up to three bytes give 7 bits each, the top bit meaning that more follow; a fourth byte gives
// all 8 of its bits, for 3 * 7 + 8 = 29. The bytes 0x81 0x00 read as (1 << 7) | 0 = 128, and four
// bytes of 0xFF as 0x1FFFFFFF.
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

// The low bit of the header tells text that follows (1) from a table slot (0), and the rest is the
// length or the slot. Header 0x07 announces 3 bytes of text; header 0x04 means slot 2.
std::uint32_t Amf3Reader::readStringIndex() {
    std::size_t at = pos_;
    std::uint32_t h = readU29();
    std::uint32_t n = h >> 1;
    if (!(h & 1)) {
        if (n >= strings_.size()) {
            fail("string reference " + std::to_string(n) + " out of range (table has " +
                     std::to_string(strings_.size()) + ")",
                 at);
        }
        // Only references are charged: inline text is already paid for by its own bytes in the
        // input.
        charge(strings_[n].size());
        return n;
    }
    // Empty text takes no slot. Storing it would shift the number of each later string and make
    // the references after it point at the wrong text.
    need(n);
    if (n == 0) {
        return NO_STRING;
    }
    strings_.emplace_back(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return static_cast<std::uint32_t>(strings_.size() - 1);
}

// Interns on first use, so strings that serve only as values never become names. The pointer is
// good for the reader's lifetime, unlike a view from `text`, which may dangle once `strings_`
// grows.
const detail::Name* Amf3Reader::name(std::uint32_t index) {
    if (index == NO_STRING) {
        if (!emptyName_) {
            emptyName_ = detail::internName({});
        }
        return emptyName_;
    }
    if (names_.size() <= index) {
        names_.resize(strings_.size(), nullptr);
    }
    if (!names_[index]) {
        names_[index] = detail::internName(strings_[index]);
    }
    return names_[index];
}

// The result points into `objects_` and is valid only until the next node is added, so callers
// copy it before reading on.
const Value& Amf3Reader::objectRef(std::uint32_t index, std::size_t at) const {
    if (index >= objects_.size()) {
        fail("object reference " + std::to_string(index) + " out of range (table has " +
                 std::to_string(objects_.size()) + ")",
             at);
    }
    return objects_[index];
}

Value Amf3Reader::readValue() {
    Value v = readInner(); // first: the read may start the graph
    return detail::ValueAccess::handle(v, heap_);
}

Value Amf3Reader::readInner() {
    const std::size_t at = pos_;
    // With the default limit, level 512 is read and level 513 fails. The count is taken back by
    // hand here because the guard that does it on the other exits does not exist yet.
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
        // Bit 28 is the sign: 0x1FFFFFFF becomes 0xFFFFFFFF, that is -1, while 0x0FFFFFFF stays
        // 268435455.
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
        // XML shares the object table, not the string table, but a reference to it still repeats
        // text and so is charged like a string.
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
        // In a date's header only the low bit matters when the value is inline; the milliseconds
        // follow as a double. The date still takes an object slot, which keeps later references in
        // step.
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
        return readObjectBody();
    case 0x0C: {
        std::size_t hAt = pos_;
        std::uint32_t h = readU29();
        if (!(h & 1)) {
            return objectRef(h >> 1, hAt);
        }
        std::size_t len = h >> 1;
        need(len);
        auto* n = detail::newNodeIn<detail::ByteArrayNode>(anchor_, heap_, Kind::ByteArray);
        n->bytes.assign(data_ + pos_, data_ + pos_ + len);
        pos_ += len;
        Value v = detail::ValueAccess::inner(n);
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

// After the header come name and value pairs ended by an empty name, then the dense elements.
// Header 0x05 announces two dense elements, which are read last.
Value Amf3Reader::readArray() {
    std::size_t hAt = pos_;
    std::uint32_t h = readU29();
    if (!(h & 1)) {
        return objectRef(h >> 1, hAt);
    }
    std::size_t dense = h >> 1;
    // An element takes at least one byte, its marker, so a count above the bytes left cannot be
    // honest and is refused before anything is reserved.
    if (dense > bytesAvailable()) {
        fail("array of " + std::to_string(dense) + " elements in " + std::to_string(bytesAvailable()) +
                 " bytes",
             hAt);
    }
    auto* a = detail::newNodeIn<detail::ArrayNode>(anchor_, heap_, Kind::Array);
    Value arr = detail::ValueAccess::inner(a);
    // Registered while still empty, so that an element can refer back to the array and nested
    // nodes get the slots after it.
    objects_.push_back(arr);
    // Named members stay named even when they look like indices, so the array encodes back the same.
    std::vector<std::pair<detail::NameRef, Value>> named;
    for (;;) {
        std::uint32_t key = readStringIndex();
        if (key == NO_STRING) {
            break;
        }
        detail::NameRef keyName = detail::NameRef::share(name(key));
        Value v = readInner();
        named.emplace_back(std::move(keyName), std::move(v));
    }
    heap_->reserve(a->dense, dense);
    for (std::size_t i = 0; i < dense; ++i) {
        a->dense.push_back(detail::ValueAccess::stored(readInner(), heap_));
    }
    // Named members wait in a local list until the dense part is complete, then go in through
    // `put`, which keeps one member per name.
    for (auto& [k, v] : named) {
        a->props.put(k, detail::ValueAccess::stored(std::move(v), heap_));
    }
    if (!named.empty()) {
        a->ecma = true;
    }
    return arr;
}

namespace {

// Up to 16 names are compared pairwise, at most 120 comparisons and no allocation; longer lists
// use a hash set. The views must stay valid throughout, so no string may be read meanwhile.
bool allDistinct(const std::vector<std::string_view>& names) {
    if (names.size() <= 16) {
        for (std::size_t i = 1; i < names.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (names[i] == names[j]) {
                    return false;
                }
            }
        }
        return true;
    }
    std::unordered_set<std::string_view> seen;
    seen.reserve(names.size());
    for (const auto& n : names) {
        if (!seen.insert(n).second) {
            return false;
        }
    }
    return true;
}

} // namespace

// The header's low bits say, in order: inline object, inline traits, externalizable, dynamic; the
// rest is the number of sealed members. 0x2B is a dynamic object with two sealed members and its
// traits inline. When the second bit is clear, the rest is a trait slot: 0x05 means slot 1.
Value Amf3Reader::readObjectBody() {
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
        t.alias = readStringIndex();
        if (count > bytesAvailable()) {
            fail("class with " + std::to_string(count) + " members in " + std::to_string(bytesAvailable()) +
                     " bytes",
                 hAt);
        }
        t.sealed.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            t.sealed.push_back(readStringIndex());
        }
        // Taken in a second pass, once all the names are read: a view made while `strings_` was
        // still growing could dangle.
        std::vector<std::string_view> texts;
        texts.reserve(count);
        for (auto index : t.sealed) {
            texts.push_back(text(index));
        }
        t.distinct = allDistinct(texts);
        t.names.reserve(count);
        for (auto index : t.sealed) {
            t.names.push_back(name(index));
        }
        // The traits get their slot before any member value is read, so traits met inside those
        // values are numbered after them.
        traitIndex = traits_.size();
        traits_.push_back(std::move(t));
    }
    auto* o = detail::newNodeIn<detail::ObjectNode>(anchor_, heap_, Kind::Object);
    Value obj = detail::ValueAccess::inner(o);
    objects_.push_back(obj);
    if (traits_[traitIndex].alias != NO_STRING) {
        o->alias = detail::NameRef::share(name(traits_[traitIndex].alias));
    }
    if (traits_[traitIndex].externalizable) {
        // traits_ may grow while the body decodes: keep the alias apart.
        const std::string alias(text(traits_[traitIndex].alias));
        const auto* reader = registry_->externalReader(alias);
        if (!reader) {
            fail("no reader for the externalizable class '" + alias + "'", hAt);
        }
        // Custom code gets a proper handle, and reads its body from this reader at the current
        // position. The traits are set once it has finished, over whatever it did to the object.
        Value target = detail::ValueAccess::handle(obj, heap_);
        (*reader)(*this, target);
        target.setTraits(false, 0, true);
        return target;
    }
    const std::size_t sealedCount = traits_[traitIndex].sealed.size();
    const bool distinct = traits_[traitIndex].distinct;
    heap_->reserve(o->props.items, sealedCount);
    // Values come without names, in the order the traits list them. `traits_` is indexed again for
    // each use because a nested object can reallocate it.
    for (std::size_t i = 0; i < sealedCount; ++i) {
        Value v = readInner();
        detail::ValueAccess::settle(v, heap_);
        // Indexed after the read: a nested object may have grown the trait table.
        const detail::Name* memberName = traits_[traitIndex].names[i];
        // Traits sent once name the members of each object that refers to them, at no cost in
        // input bytes. A 10-byte name in 1000 objects takes 10,000 from the budget.
        charge(memberName->text.size());
        // An externalizable reader met on the way may have added members through a reference.
        if (distinct && !o->props.index && o->props.items.size() == i) {
            o->props.appendUnindexed(detail::NameRef::share(memberName), std::move(v));
        } else {
            o->props.indexAll();
            o->props.put(detail::NameRef::share(memberName), std::move(v));
        }
    }
    // Members appended without a lookup are not in the index yet; it has to be complete before the
    // dynamic members go through `put`.
    o->props.indexAll();
    // Repeated names in hostile traits collapse into one member: count what is really there.
    const std::size_t sealedMembers = o->props.items.size();
    const bool dynamic = traits_[traitIndex].dynamic;
    if (dynamic) {
        for (;;) {
            std::uint32_t key = readStringIndex();
            if (key == NO_STRING) {
                break;
            }
            detail::NameRef keyName = detail::NameRef::share(name(key));
            o->props.put(keyName, detail::ValueAccess::stored(readInner(), heap_));
        }
    }
    // Sealed members are the first `sealed` items and dynamic ones come after; Amf3Writer relies
    // on that split when it writes the object back.
    o->dynamic = dynamic;
    o->sealed = sealedMembers;
    o->externalizable = false;
    return obj;
}

// The layout is header, fixed flag, type name for object vectors only, then the elements. Numbers
// are packed without markers, while object elements are whole values.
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
    // The fewest bytes an element can take: 8 for a double, 4 for an int or uint, 1 for the marker
    // of a value. The product is 64 bits wide, so the largest count, 268435455, times 8 does not
    // wrap.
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
    auto* vn = detail::newNodeIn<detail::VectorNode>(anchor_, heap_, kind, kind);
    vn->typeName = std::move(typeName);
    Value vec = detail::ValueAccess::inner(vn);
    objects_.push_back(vec);
    const auto n = static_cast<std::size_t>(count);
    // Taken after the type name, which moved the cursor. The numeric cases walk this pointer
    // without further checks, since the size test above covered all n elements, and then move
    // `pos_` once.
    const std::uint8_t* p = data_ + pos_;
    switch (kind) {
    case Kind::VectorInt:
        vn->numbers.reserveIn(*heap_, n);
        for (std::size_t i = 0; i < n; ++i, p += 4) {
            vn->numbers.push_back(static_cast<std::int32_t>(BigEndian::u32(p)));
        }
        pos_ += n * 4;
        break;
    case Kind::VectorUint:
        vn->numbers.reserveIn(*heap_, n);
        for (std::size_t i = 0; i < n; ++i, p += 4) {
            vn->numbers.push_back(BigEndian::u32(p));
        }
        pos_ += n * 4;
        break;
    case Kind::VectorDouble:
        vn->numbers.reserveIn(*heap_, n);
        for (std::size_t i = 0; i < n; ++i, p += 8) {
            vn->numbers.push_back(BigEndian::f64(p));
        }
        pos_ += n * 8;
        break;
    default:
        // Elements are read through `readInner`, which checks and moves the cursor itself.
        vn->objects.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            vn->objects.push_back(detail::ValueAccess::stored(readInner(), heap_));
        }
        break;
    }
    vn->fixed = fixed;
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
    // An entry needs at least two bytes, one marker for the key and one for the value: 9 bytes
    // left allow 4 entries.
    if (count > bytesAvailable() / 2) {
        fail("dictionary of " + std::to_string(count) + " entries in " + std::to_string(bytesAvailable()) +
                 " bytes",
             hAt);
    }
    auto* d = detail::newNodeIn<detail::DictionaryNode>(anchor_, heap_, Kind::Dictionary);
    d->weak = weak;
    Value inner = detail::ValueAccess::inner(d);
    objects_.push_back(inner);
    Value dict = detail::ValueAccess::handle(inner, heap_);
    // Key and value are read in separate statements because the order in which call arguments are
    // evaluated is not fixed, and the key comes first in the stream.
    for (std::size_t i = 0; i < count; ++i) {
        Value k = readInner();
        Value v = readInner();
        dict.dictSet(std::move(k), std::move(v));
    }
    return inner;
}

} // namespace platform::amf
