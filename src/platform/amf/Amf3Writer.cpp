/*
 * Encodes Values as AMF3 into one growing buffer: `write` puts out a marker and passes containers
 * to methods that call it back for their contents. Strings, nodes and class traits are each
 * remembered when first written, and go out as an index when met again. Those indices must equal
 * the ones a reader counts while decoding, so a slot is taken at the same point in the stream on
 * both sides. Externalizable objects are handed to a registered writer, which may call back into
 * this one; `writeValue` keeps track of the current graph for it.
 */
#include "platform/amf/Amf3Writer.h"

#include <cstring>

#include "platform/amf/BigEndian.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/DepthGuard.h"
#include "platform/amf/ValueNodes.h"
#include "platform/core/Error.h"

namespace platform::amf {

namespace {

// The signed range of 29 bits, -268435456 to 268435455. Integers outside it are written as
// doubles.
constexpr std::int32_t INT29_MIN = -(1 << 28);
constexpr std::int32_t INT29_MAX = (1 << 28) - 1;
// Shifted left with the flag added this gives 0x1FFFFFFF, the largest value `writeU29` takes.
constexpr std::size_t MAX_INLINE_LENGTH = 0x0FFFFFFF; // a U29 with the inline flag

} // namespace

Amf3Writer::Amf3Writer(const ClassAliasRegistry* registry)
    : registry_(registry ? registry : &ClassAliasRegistry::instance()), out_(detail::takeScratch()) {}

// Returns the buffer obtained from `takeScratch`, then drops the counts that `writeObjectBody`
// took on the names in the trait table. An alias can be null; the member names there are not.
Amf3Writer::~Amf3Writer() {
    detail::giveScratch(std::move(out_));
    for (const Trait& t : traits_) {
        if (t.alias) {
            detail::releaseName(t.alias);
        }
        for (const detail::Name* n : t.names) {
            detail::releaseName(n);
        }
    }
}

std::vector<std::uint8_t> Amf3Writer::encode(const Value& value, const ClassAliasRegistry* registry) {
    Amf3Writer w(registry);
    w.writeValue(value);
    return w.take();
}

// The pointer is good only until the next append, which may move the buffer, so callers fill the
// space before writing anything else.
std::uint8_t* Amf3Writer::grow(std::size_t count) {
    const std::size_t at = out_.size();
    out_.resize(at + count);
    return out_.data() + at;
}

void Amf3Writer::writeBoolean(bool value) {
    out_.push_back(value ? 1 : 0);
}
void Amf3Writer::writeByte(int value) {
    out_.push_back(static_cast<std::uint8_t>(value));
}

// Big-endian, keeping the low 16 bits, so signed and unsigned shorts share it: -1 and 65535 both
// give 0xFF 0xFF.
void Amf3Writer::writeShort(int value) {
    std::uint8_t* p = grow(2);
    p[0] = static_cast<std::uint8_t>(value >> 8);
    p[1] = static_cast<std::uint8_t>(value);
}

void Amf3Writer::writeInt(std::int32_t value) {
    writeUnsignedInt(static_cast<std::uint32_t>(value));
}

void Amf3Writer::writeUnsignedInt(std::uint32_t value) {
    BigEndian::putU32(grow(4), value);
}

void Amf3Writer::writeFloat(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeUnsignedInt(bits);
}

void Amf3Writer::writeDouble(double value) {
    BigEndian::putF64(grow(8), value);
}

// The length prefix has 16 bits, so 65535 bytes is the most it can describe. The check comes first
// and a refused string leaves nothing in the buffer.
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

// Uses the shortest form. Each byte but the last carries 7 bits and a continuation flag: 128 gives
// 0x81 0x00. In the four-byte form the last byte carries 8 bits, hence shifts of 22, 15 and 8
// instead of multiples of 7: 0x200000 gives 0x80 0xC0 0x80 0x00.
void Amf3Writer::writeU29(std::uint32_t v) {
    if (v < 0x80) {
        out_.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        std::uint8_t* p = grow(2);
        p[0] = static_cast<std::uint8_t>((v >> 7) | 0x80);
        p[1] = static_cast<std::uint8_t>(v & 0x7F);
    } else if (v < 0x200000) {
        std::uint8_t* p = grow(3);
        p[0] = static_cast<std::uint8_t>((v >> 14) | 0x80);
        p[1] = static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80);
        p[2] = static_cast<std::uint8_t>(v & 0x7F);
    } else if (v <= 0x1FFFFFFF) {
        std::uint8_t* p = grow(4);
        p[0] = static_cast<std::uint8_t>((v >> 22) | 0x80);
        p[1] = static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80);
        p[2] = static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80);
        p[3] = static_cast<std::uint8_t>(v & 0xFF);
    } else {
        throw ArgumentError("U29 value out of range: " + std::to_string(v));
    }
}

// The header of something written in place: 3 becomes 7, the low bit telling it from a reference.
// The limit is tested on the full size, before the cast could cut it down.
static std::uint32_t inlineLength(std::size_t n) {
    if (n > MAX_INLINE_LENGTH) {
        throw ArgumentError("Too long for AMF3: " + std::to_string(n));
    }
    return static_cast<std::uint32_t>(n << 1) | 1u;
}

// The empty string is the single header 1 and never enters the table, just as the reader gives it
// no slot. Other text is added under the table's size at that moment: the first string is slot 0,
// referred to as 0, and the second is slot 1, referred to as 2.
void Amf3Writer::writeString(std::string_view text) {
    if (text.empty()) {
        writeU29(1);
        return;
    }
    std::uint32_t index = strings_.find(text);
    if (index != detail::StringIndex::NONE) {
        writeU29(index << 1);
        return;
    }
    writeU29(inlineLength(text.size()));
    writeUTFBytes(text);
    strings_.add(text, static_cast<std::uint32_t>(strings_.size()));
}

// On false the node has just been given its slot and the caller must write its body at once.
// Registering before the body is what ends a cycle: an array that contains itself finds its own
// slot when met again.
bool Amf3Writer::writeRef(const Value& value) {
    std::uint32_t index = objects_.find(value.identity());
    if (index != detail::ObjectTable::NONE) {
        writeU29(index << 1);
        return true;
    }
    // The slot comes from `objectCount_` rather than the table's size, because dates and XML take
    // slots without being in the table. In an array holding a date and then an object, the array
    // is 0, the date 1 and the object 2.
    objects_.add(value.identity(), objectCount_++);
    return false;
}

void Amf3Writer::writeValue(const Value& value) {
    // The graph is kept for handles given to externalizable writers, whose own writes come back here.
    detail::Heap* outer = heap_;
    // A value without a graph, such as a number, leaves the current one in place.
    if (detail::Heap* h = detail::ValueAccess::heap(value)) {
        heap_ = h;
    }
    // Restores on every way out, including an exception, so a nested call made by an
    // externalizable writer does not change the graph of the call around it.
    struct Restore {
        detail::Heap*& heap;
        detail::Heap* was;
        ~Restore() { heap = was; }
    } restore{heap_, outer};
    write(value);
}

// The marker goes out before `writeRef` is asked, since a reference carries the marker of its kind
// too. Nodes reach their body method only the first time they are met.
void Amf3Writer::write(const Value& value) {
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
        // Negative numbers keep their low 29 bits: -1 goes out as 0x1FFFFFFF and the reader
        // extends the sign again. 268435456 is one too large and becomes a double.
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
    // Stays a double even when it is whole, so 1.0 does not come back as an integer.
    case Kind::Number: {
        std::uint8_t* p = grow(9);
        p[0] = 0x05;
        BigEndian::putF64(p + 1, value.asNumber());
        return;
    }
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
        // A header of 1 means that the date follows inline; its other bits carry nothing.
        writeU29(1);
        writeDouble(value.dateMs());
        ++objectCount_;
        return;
    case Kind::ByteArray:
        out_.push_back(0x0C);
        if (!writeRef(value)) {
            const auto& bytes =
                static_cast<const detail::ByteArrayNode*>(detail::ValueAccess::node(value))->bytes;
            writeU29(inlineLength(bytes.size()));
            writeBytes(bytes.data(), bytes.size());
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
        // Relies on the four vector kinds standing in `Kind` in the order int, uint, double,
        // object, which gives markers 0x0D to 0x10. Reordering them would change the format.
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

// The loops below index afresh each time round: an externalizable writer met on the way is handed
// the graph and could add to the node being walked.

void Amf3Writer::writeArray(const Value& value) {
    // The dense count goes first, but the dense elements go last, after the named members and the
    // empty string that ends them.
    const auto* a = static_cast<const detail::ArrayNode*>(detail::ValueAccess::node(value));
    writeU29(inlineLength(a->dense.size()));
    for (std::size_t i = 0; i < a->props.items.size(); ++i) {
        const std::string& key = a->props.items[i].first.text();
        if (key.empty()) {
            continue; // an empty name would end the named part
        }
        writeString(key);
        write(a->props.items[i].second);
    }
    writeU29(1);
    for (std::size_t i = 0; i < a->dense.size(); ++i) {
        write(a->dense[i]);
    }
}

namespace {

// Hashes the addresses of names, not their text, which works because names are interned. Order
// counts: the same members in another order are different traits, as values are sent by position.
std::size_t traitHash(const detail::Name* alias, char mode, const detail::PropertyList& props,
                      std::size_t sealed) {
    auto mix = [](std::size_t h, std::uintptr_t v) { return (h ^ v) * 0x9E3779B97F4A7C15ull; };
    std::size_t out = mix(static_cast<unsigned char>(mode), reinterpret_cast<std::uintptr_t>(alias));
    for (std::size_t i = 0; i < sealed; ++i) {
        out = mix(out, reinterpret_cast<std::uintptr_t>(props.items[i].first.get()));
    }
    return out;
}

} // namespace

// Finds traits already sent with the same mode, alias and sealed names in the same order. `hash`
// is set only when the quick check at this depth misses; on NO_TRAIT the caller needs it to file
// the new entry.
std::uint32_t Amf3Writer::findTrait(const Value& object, char mode, std::size_t sealed, std::size_t& hash) {
    const auto* o = static_cast<const detail::ObjectNode*>(detail::ValueAccess::node(object));
    auto matches = [&](std::uint32_t index) {
        const Trait& t = traits_[index];
        if (t.mode != mode || t.names.size() != sealed || t.alias != o->alias.get()) {
            return false;
        }
        for (std::size_t i = 0; i < sealed; ++i) {
            if (t.names[i] != o->props.items[i].first.get()) {
                return false;
            }
        }
        return true;
    };
    // Neighbours in a list sit at the same depth and often share a class, so the last traits used
    // there are tried before hashing.
    if (depth_ < recentTraits_.size() && recentTraits_[depth_] != NO_TRAIT &&
        matches(recentTraits_[depth_])) {
        return recentTraits_[depth_];
    }
    hash = traitHash(o->alias.get(), mode, o->props, sealed);
    auto [first, last] = traitsByHash_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        // Different traits can share a hash, so each candidate is compared in full.
        if (matches(it->second)) {
            return it->second;
        }
    }
    return NO_TRAIT;
}

// Writes the traits, or a reference to them, and then the values. Externalizable objects declare
// no sealed members, as their body is up to the registered writer.
void Amf3Writer::writeObjectBody(const Value& value) {
    const auto* o = static_cast<const detail::ObjectNode*>(detail::ValueAccess::node(value));
    const std::string& alias = value.alias();
    bool ext = o->externalizable;
    bool dynamic = !ext && o->dynamic;
    std::size_t sealed = ext ? 0 : value.sealedCount();
    char mode = ext ? 'e' : dynamic ? 'd' : 's';
    std::size_t hash = 0;
    std::uint32_t trait = findTrait(value, mode, sealed, hash);
    if (trait != NO_TRAIT) {
        // The low bits 01 mean an inline object with known traits: trait 1 gives 5.
        writeU29((trait << 2) | 1u);
    } else {
        // Four flag bits leave 25 of the 29 for the count, so 33554431 members is the most.
        if (sealed > (0x1FFFFFFFu >> 4)) {
            throw ArgumentError("Too many members for AMF3: " + std::to_string(sealed));
        }
        // A dynamic object with two sealed members gives 3 + 8 + 32 = 43.
        std::uint32_t header =
            3u | (ext ? 4u : 0u) | (dynamic ? 8u : 0u) | (static_cast<std::uint32_t>(sealed) << 4);
        writeU29(header);
        writeString(alias);
        Trait t{o->alias.get(), mode, {}};
        t.names.reserve(sealed);
        for (std::size_t i = 0; i < sealed; ++i) {
            writeString(o->props.items[i].first.text());
            t.names.push_back(o->props.items[i].first.get());
        }
        // The table holds its names: an address stays that text for as long as the writer lives.
        if (t.alias) {
            ++t.alias->refs;
        }
        for (const detail::Name* n : t.names) {
            ++n->refs;
        }
        // Filed before the members are written, so that traits of nested objects get later
        // numbers, as they do in the reader.
        trait = static_cast<std::uint32_t>(traits_.size());
        traits_.push_back(std::move(t));
        traitsByHash_.emplace(hash, trait);
    }
    if (recentTraits_.size() <= depth_) {
        recentTraits_.resize(depth_ + 1, NO_TRAIT);
    }
    recentTraits_[depth_] = trait;
    if (ext) {
        const auto* writer = registry_->externalWriter(alias);
        if (!writer) {
            throw ArgumentError("No writer for the externalizable class '" + alias + "'");
        }
        (*writer)(*this, detail::ValueAccess::handle(value, heap_));
        return;
    }
    // Sealed values go without names, in the order the traits gave them. Their names may be empty,
    // since a count and not an end mark limits them.
    for (std::size_t i = 0; i < sealed; ++i) {
        write(o->props.items[i].second);
    }
    if (dynamic) {
        for (std::size_t i = sealed; i < o->props.items.size(); ++i) {
            const std::string& key = o->props.items[i].first.text();
            // An empty name is the end mark of the dynamic part, so such a member is left out.
            if (key.empty()) {
                continue;
            }
            writeString(key);
            write(o->props.items[i].second);
        }
        writeU29(1);
    }
}

// All numeric kinds are held as doubles and converted on the way out. The space for them is taken
// in one step, and `p` stays valid because nothing else is appended during the loops.
void Amf3Writer::writeVector(const Value& value) {
    const auto* v = static_cast<const detail::VectorNode*>(detail::ValueAccess::node(value));
    const Kind kind = value.kind();
    writeU29(inlineLength(kind == Kind::VectorObject ? v->objects.size() : v->numbers.size()));
    out_.push_back(v->fixed ? 1 : 0);
    if (kind == Kind::VectorObject) {
        // The type name stands between the fixed flag and the elements, where `readVector` expects
        // it.
        writeString(v->typeName);
        for (std::size_t i = 0; i < v->objects.size(); ++i) {
            write(v->objects[i]);
        }
        return;
    }
    const std::size_t n = v->numbers.size();
    const double* numbers = v->numbers.data();
    if (kind == Kind::VectorDouble) {
        std::uint8_t* p = grow(n * 8);
        for (std::size_t i = 0; i < n; ++i, p += 8) {
            BigEndian::putF64(p, numbers[i]);
        }
        return;
    }
    std::uint8_t* p = grow(n * 4);
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        double d = numbers[i];
        BigEndian::putU32(p, kind == Kind::VectorInt
                                 ? static_cast<std::uint32_t>(static_cast<std::int32_t>(d))
                                 : static_cast<std::uint32_t>(d));
    }
}

// Keys are written as full values just like the entries' contents, so an object used as a key
// takes a slot and can be referred to later.
void Amf3Writer::writeDictionary(const Value& value) {
    const auto* d = static_cast<const detail::DictionaryNode*>(detail::ValueAccess::node(value));
    writeU29(inlineLength(d->entries.size()));
    out_.push_back(d->weak ? 1 : 0);
    for (std::size_t i = 0; i < d->entries.size(); ++i) {
        write(d->entries[i].first);
        write(d->entries[i].second);
    }
}

} // namespace platform::amf
