/*
 * Turns a tree of nodes into AMF3 bytes. Callers build the tree with the small factory functions
 * and Node::set, then pass its root to encode, which walks it depth first: a marker byte for each
 * value, then its body, with lengths and integers in the variable-length U29 form. Strings,
 * objects and traits are written inline and never as references, so a node used in two places is
 * written twice, and a tree that contains itself would recurse without end.
 */
#include "Amf3Writer.h"

#include <cstring>
#include <stdexcept>

namespace contentgen::amf3 {

// Appends without looking for the name, so setting it twice yields two members, and the order of
// calls is the order in the bytes. Returning the value lets a caller go on filling a nested node
// it has just added.
NodePtr Node::set(const std::string& name, NodePtr value) {
    members.emplace_back(name, value);
    return value;
}

namespace {

NodePtr make(Node::Kind k) {
    auto n = std::make_shared<Node>();
    n->kind = k;
    return n;
}

// Seven bits per byte, highest first, with 0x80 meaning that another byte follows. 300 takes two
// bytes: 300 >> 7 is 2, giving 0x82, and the low seven bits give 0x2C.
void u29(std::vector<std::uint8_t>& out, std::uint32_t v) {
    if (v > 0x1FFFFFFF)
        throw std::runtime_error("amf3: value over 29 bits");
    if (v < 0x80) {
        out.push_back(std::uint8_t(v));
    } else if (v < 0x4000) {
        out.push_back(std::uint8_t((v >> 7) | 0x80));
        out.push_back(std::uint8_t(v & 0x7F));
    } else if (v < 0x200000) {
        out.push_back(std::uint8_t((v >> 14) | 0x80));
        out.push_back(std::uint8_t((v >> 7) | 0x80));
        out.push_back(std::uint8_t(v & 0x7F));
    } else {
        // A fourth byte carries eight full bits and no continuation flag, so the shifts are 22, 15
        // and 8 here, not multiples of 7. 0x200000 becomes 80 C0 80 00.
        out.push_back(std::uint8_t((v >> 22) | 0x80));
        out.push_back(std::uint8_t((v >> 15) | 0x80));
        out.push_back(std::uint8_t((v >> 8) | 0x80));
        out.push_back(std::uint8_t(v & 0xFF));
    }
}

// A string body: length << 1 | 1 (inline), then the UTF-8 bytes.
void str(std::vector<std::uint8_t>& out, const std::string& s) {
    // The low bit 1 marks an inline string; 0 would mean a reference. "abc" gives 07 61 62 63, and
    // the empty string is the single byte 01.
    u29(out, std::uint32_t(s.size() << 1) | 1);
    out.insert(out.end(), s.begin(), s.end());
}

void value(std::vector<std::uint8_t>& out, const NodePtr& n) {
    using K = Node::Kind;
    // An empty pointer is written as null, so a missing child needs no special care from the
    // caller.
    switch (n ? n->kind : K::Null) {
    case K::Null:
        out.push_back(0x01);
        return;
    case K::False:
        out.push_back(0x02);
        return;
    case K::True:
        out.push_back(0x03);
        return;
    case K::Integer:
        // An AMF3 integer has 29 bits with sign, from -268435456 to 268435455. Within that range
        // the mask keeps the two's complement form, so -1 is written as FF FF FF FF after the
        // marker; anything outside goes on to the double case.
        if (n->integer >= -(1 << 28) && n->integer < (1 << 28)) {
            out.push_back(0x04);
            u29(out, std::uint32_t(n->integer) & 0x1FFFFFFF);
            return;
        }
        [[fallthrough]];
    case K::Double: {
        // The kind is still Integer after the fall-through, so the value must come from that
        // field. A double holds every 32-bit integer exactly.
        double d = n->kind == K::Integer ? double(n->integer) : n->number;
        out.push_back(0x05);
        std::uint64_t bits;
        std::memcpy(&bits, &d, 8);
        // Shifting from the top byte down gives big-endian output on any host: 1.0 becomes 3F F0
        // and six zero bytes.
        for (int s = 56; s >= 0; s -= 8)
            out.push_back(std::uint8_t(bits >> s));
        return;
    }
    case K::String:
        out.push_back(0x06);
        str(out, n->text);
        return;
    case K::Bytes:
        out.push_back(0x0C);
        u29(out, std::uint32_t(n->bytes.size() << 1) | 1);
        out.insert(out.end(), n->bytes.begin(), n->bytes.end());
        return;
    case K::Array:
        out.push_back(0x09);
        u29(out, std::uint32_t(n->elements.size() << 1) | 1);
        str(out, ""); // no associative part
        for (const auto& e : n->elements)
            value(out, e);
        return;
    case K::Object: {
        out.push_back(0x0A);
        const bool anonymous = n->text.empty();
        // Inline traits: a typed object's members are sealed, an anonymous one's dynamic.
        const std::uint32_t sealed = anonymous ? 0 : std::uint32_t(n->members.size());
        // The low bits 0x03 mean an inline object with inline traits, 0x08 means dynamic, and the
        // sealed count sits above them. A typed object with three members gives 0x33, an anonymous
        // one 0x0B.
        u29(out, (sealed << 4) | (anonymous ? 0x08u : 0u) | 0x03u);
        str(out, n->text);
        // A sealed object lists all its names first and then the bare values. A reader pairs them
        // by position, so both loops must keep the same order.
        if (!anonymous)
            for (const auto& [name, v] : n->members)
                str(out, name);
        for (const auto& [name, v] : n->members) {
            if (anonymous)
                str(out, name);
            value(out, v);
        }
        // The empty name ends the dynamic members. An anonymous object must therefore have no
        // member with an empty name, or a reader would stop there.
        if (anonymous)
            str(out, "");
        return;
    }
    case K::VectorObject:
        out.push_back(0x10);
        u29(out, std::uint32_t(n->elements.size() << 1) | 1);
        out.push_back(0); // not fixed
        str(out, n->text);
        for (const auto& e : n->elements)
            value(out, e);
        return;
    case K::Dictionary:
        out.push_back(0x11);
        u29(out, std::uint32_t(n->members.size() << 1) | 1);
        out.push_back(0); // strong keys
        // Keys are written as string values with a marker of their own, unlike object member
        // names, which are bare string bodies.
        for (const auto& [key, v] : n->members) {
            out.push_back(0x06);
            str(out, key);
            value(out, v);
        }
        return;
    }
}

} // namespace

NodePtr null() {
    return make(Node::Kind::Null);
}
NodePtr boolean(bool b) {
    return make(b ? Node::Kind::True : Node::Kind::False);
}
NodePtr integer(std::int32_t i) {
    auto n = make(Node::Kind::Integer);
    n->integer = i;
    return n;
}
NodePtr number(double d) {
    auto n = make(Node::Kind::Double);
    n->number = d;
    return n;
}
NodePtr string(std::string s) {
    auto n = make(Node::Kind::String);
    n->text = std::move(s);
    return n;
}
NodePtr bytes(std::vector<std::uint8_t> b) {
    auto n = make(Node::Kind::Bytes);
    n->bytes = std::move(b);
    return n;
}
NodePtr array(std::vector<NodePtr> elements) {
    auto n = make(Node::Kind::Array);
    n->elements = std::move(elements);
    return n;
}
// The alias decides the form: with one, members are sealed under that class name; an empty one
// makes an anonymous object. Members are added afterwards with set.
NodePtr object(std::string alias) {
    auto n = make(Node::Kind::Object);
    n->text = std::move(alias);
    return n;
}
// The element type is written once as a name before the elements; the elements are not checked
// against it.
NodePtr vector(std::string elementType, std::vector<NodePtr> elements) {
    auto n = make(Node::Kind::VectorObject);
    n->text = std::move(elementType);
    n->elements = std::move(elements);
    return n;
}
NodePtr dictionary() {
    return make(Node::Kind::Dictionary);
}

std::vector<std::uint8_t> encode(const NodePtr& v) {
    std::vector<std::uint8_t> out;
    value(out, v);
    return out;
}

} // namespace contentgen::amf3
