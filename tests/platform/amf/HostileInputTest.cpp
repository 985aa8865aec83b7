// Malformed and hostile payloads: each must end in a DecodeError with a sensible offset, never a
// crash, and never an allocation sized by a count that the bytes cannot back.
#include <functional>

#include <gtest/gtest.h>

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/DecodeError.h"
#include "platform/amf/RemotingPacket.h"

using namespace platform::amf;
using Bytes = std::vector<std::uint8_t>;

namespace {

enum class Codec { Amf0, Amf3, Packet };

void decodeWith(Codec c, const Bytes& b) {
    switch (c) {
    case Codec::Amf0:
        (void)Amf0Reader::decode(b);
        break;
    case Codec::Amf3:
        (void)Amf3Reader::decode(b);
        break;
    case Codec::Packet:
        (void)RemotingPacket::decode(b);
        break;
    }
}

// A reply that uses every structure: headers, typed objects, references, AMF3 bodies.
Bytes samplePacket() {
    RemotingPacket p;
    Value header = Value::object();
    header.set("session", "abc").set("n", 3.5);
    p.headers.push_back({"Credentials", true, header});
    Value body = Value::typedObject("com.example.Reply");
    Value list = Value::array();
    for (int i = 0; i < 3; ++i) {
        Value item = Value::typedObject("com.example.Item");
        item.set("id", i).set("name", "item").set("tags", Value::vectorInt({i, i + 1}));
        list.push(item);
    }
    list.push(list.at(1));
    body.set("items", list)
        .set("me", body)
        .set("when", Value::date(1e12))
        .set("blob", Value::byteArray({1, 2}));
    Value dict = Value::dictionary();
    dict.dictSet(body, "self key");
    body.set("dict", dict);
    p.messages.push_back({"/1/onResult", "null", body, true});
    p.messages.push_back({"/2/onResult", "null", Value::array({body, Value::xmlDocument("<a/>")}), false});
    return p.encode();
}

TEST(HostileInputTest, EveryTruncationOfAValidPacketIsATypedError) {
    const Bytes full = samplePacket();
    ASSERT_NO_THROW((void)RemotingPacket::decode(full));
    for (std::size_t n = 0; n < full.size(); ++n) {
        Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        try {
            (void)RemotingPacket::decode(cut);
            ADD_FAILURE() << "prefix of " << n << " bytes decoded";
        } catch (const DecodeError& e) {
            EXPECT_LE(e.offset(), n) << "prefix of " << n;
        }
    }
}

TEST(HostileInputTest, EveryTruncationOfValidValuesIsATypedError) {
    const Bytes body = samplePacket();
    RemotingPacket p = RemotingPacket::decode(body);
    for (Codec c : {Codec::Amf0, Codec::Amf3}) {
        Bytes full = c == Codec::Amf0 ? Amf0Writer::encode(p.messages[0].body)
                                      : Amf3Writer::encode(p.messages[0].body);
        for (std::size_t n = 0; n < full.size(); ++n) {
            EXPECT_THROW(decodeWith(c, Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n))),
                         DecodeError)
                << "prefix " << n;
        }
    }
}

struct Hostile {
    const char* name;
    Codec codec;
    Bytes bytes;
    std::size_t offset; // where the error is reported
};

const Hostile CASES[] = {
    // Counts far beyond the bytes left.
    {"AMF0 strict array of 2^32-1", Codec::Amf0, {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x05}, 0},
    {"AMF0 long string of 2^32-1", Codec::Amf0, {0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}, 0},
    {"AMF0 xml of 2^32-1", Codec::Amf0, {0x0F, 0xFF, 0xFF, 0xFF, 0xFF}, 0},
    {"AMF0 string of 65535", Codec::Amf0, {0x02, 0xFF, 0xFF, 'a'}, 1},
    {"AMF3 string of 2^28-1", Codec::Amf3, {0x06, 0xFF, 0xFF, 0xFF, 0xFF}, 5},
    {"AMF3 dense array of 2^28-1", Codec::Amf3, {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, 1},
    {"AMF3 byte array of 2^28-1", Codec::Amf3, {0x0C, 0xFF, 0xFF, 0xFF, 0xFF}, 5},
    {"AMF3 vector double of 2^27", Codec::Amf3, {0x0F, 0xC0, 0x80, 0x80, 0x01, 0x00, 0x00}, 1},
    {"AMF3 vector object of 2^27", Codec::Amf3, {0x10, 0xC0, 0x80, 0x80, 0x01, 0x00, 0x01}, 1},
    {"AMF3 dictionary of 2^27", Codec::Amf3, {0x11, 0xC0, 0x80, 0x80, 0x01, 0x00, 0x04}, 1},
    {"AMF3 traits with 2^24 sealed members", Codec::Amf3, {0x0A, 0xC0, 0x80, 0x80, 0x03, 0x01}, 1},
    {"packet with 65535 headers", Codec::Packet, {0x00, 0x03, 0xFF, 0xFF, 0x00, 0x00}, 2},
    {"packet with 65535 messages", Codec::Packet, {0x00, 0x03, 0x00, 0x00, 0xFF, 0xFF, 0x00}, 4},
    // Reference index equal to the table size.
    {"AMF0 reference to itself before it exists", Codec::Amf0, {0x07, 0x00, 0x00}, 0},
    {"AMF0 reference = table size", Codec::Amf0, {0x0A, 0x00, 0x00, 0x00, 0x01, 0x07, 0x00, 0x01}, 5},
    {"AMF3 string reference = table size", Codec::Amf3, {0x09, 0x05, 0x01, 0x06, 0x03, 'a', 0x06, 0x02}, 7},
    {"AMF3 object reference = table size", Codec::Amf3, {0x09, 0x03, 0x01, 0x0A, 0x02}, 4},
    {"AMF3 trait reference = table size", Codec::Amf3, {0x0A, 0x01}, 1},
    {"AMF3 date reference into an empty table", Codec::Amf3, {0x08, 0x00}, 1},
    // Unknown and reserved markers.
    {"AMF0 unknown marker", Codec::Amf0, {0x12}, 0},
    {"AMF0 movie clip", Codec::Amf0, {0x04}, 0},
    {"AMF0 record set", Codec::Amf0, {0x0E}, 0},
    {"AMF0 stray object end", Codec::Amf0, {0x09}, 0},
    {"AMF0 empty name without end", Codec::Amf0, {0x03, 0x00, 0x00, 0x05}, 1},
    {"AMF3 unknown marker", Codec::Amf3, {0x12}, 0},
    {"AMF3 unknown marker inside an array", Codec::Amf3, {0x09, 0x03, 0x01, 0xFF}, 3},
    // Externalizable class that nobody registered: its layout is unknowable.
    {"AMF3 unregistered externalizable alias", Codec::Amf3, {0x0A, 0x07, 0x07, 'a', '.', 'B', 0xDE, 0xAD}, 1},
    // Trailing garbage.
    {"AMF0 bytes after the value", Codec::Amf0, {0x05, 0x05}, 1},
    {"AMF3 bytes after the value", Codec::Amf3, {0x01, 0x01}, 1},
};

TEST(HostileInputTest, TableOfMalformedInputs) {
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        try {
            decodeWith(c.codec, c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const DecodeError& e) {
            EXPECT_EQ(e.offset(), c.offset) << e.what();
        }
    }
}

TEST(HostileInputTest, DeepNestingIsBounded) {
    const std::size_t depth = 100000;
    Bytes amf3;
    for (std::size_t i = 0; i < depth; ++i) {
        amf3.insert(amf3.end(), {0x09, 0x03, 0x01}); // array of one element, nested
    }
    amf3.push_back(0x01);
    Bytes amf0;
    for (std::size_t i = 0; i < depth; ++i) {
        amf0.insert(amf0.end(), {0x0A, 0x00, 0x00, 0x00, 0x01});
    }
    amf0.push_back(0x05);
    Bytes objects0;
    for (std::size_t i = 0; i < depth; ++i) {
        objects0.insert(objects0.end(), {0x03, 0x00, 0x01, 'a'});
    }
    // 300 AMF0 levels, then a switch and 300 AMF3 levels: the depth carries over the switch.
    Bytes switches;
    for (int i = 0; i < 300; ++i) {
        switches.insert(switches.end(), {0x0A, 0x00, 0x00, 0x00, 0x01});
    }
    switches.push_back(0x11);
    for (int i = 0; i < 300; ++i) {
        switches.insert(switches.end(), {0x09, 0x03, 0x01});
    }
    switches.push_back(0x01);
    for (auto [codec, bytes] : {std::pair{Codec::Amf3, &amf3}, std::pair{Codec::Amf0, &amf0},
                                std::pair{Codec::Amf0, &objects0}, std::pair{Codec::Amf0, &switches}}) {
        try {
            decodeWith(codec, *bytes);
            ADD_FAILURE() << "decoded";
        } catch (const DecodeError& e) {
            EXPECT_NE(std::string(e.what()).find("nested deeper"), std::string::npos) << e.what();
        }
    }
    // 512 levels are fine.
    Bytes ok;
    for (int i = 0; i < 511; ++i) {
        ok.insert(ok.end(), {0x09, 0x03, 0x01});
    }
    ok.push_back(0x01);
    EXPECT_NO_THROW((void)Amf3Reader::decode(ok));
}

TEST(HostileInputTest, StringReferenceBombHitsTheExpansionLimit) {
    // One 64 KB string, then an array of 2^20 references to it: 64 GB if each were copied.
    // Array header: U29 (2^20 << 1) | 1 in its 4-byte form, then the end of the named part.
    const std::uint32_t h = (1u << 21) | 1u;
    Bytes b = {0x09,
               static_cast<std::uint8_t>(0x80 | (h >> 22)),
               static_cast<std::uint8_t>(0x80 | ((h >> 15) & 0x7F)),
               static_cast<std::uint8_t>(0x80 | ((h >> 8) & 0x7F)),
               static_cast<std::uint8_t>(h & 0xFF),
               0x01};
    const std::uint32_t len = (65536u << 1) | 1u; // U29 0x20001: 3-byte form
    b.insert(b.end(),
             {0x06, static_cast<std::uint8_t>(0x80 | (len >> 14)),
              static_cast<std::uint8_t>(0x80 | ((len >> 7) & 0x7F)), static_cast<std::uint8_t>(len & 0x7F)});
    b.insert(b.end(), 65536, 'x');
    for (std::uint32_t i = 1; i < (1u << 20); ++i) {
        b.insert(b.end(), {0x06, 0x00});
    }
    try {
        (void)Amf3Reader::decode(b);
        FAIL() << "decoded";
    } catch (const DecodeError& e) {
        EXPECT_NE(std::string(e.what()).find("decoding limit"), std::string::npos) << e.what();
    }
}

TEST(HostileInputTest, XmlTextIsKeptVerbatimAndNothingIsResolved) {
    const std::string xxe =
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>";
    Bytes amf0 = {0x0F, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(xxe.size())};
    amf0.insert(amf0.end(), xxe.begin(), xxe.end());
    EXPECT_EQ(Amf0Reader::decode(amf0).xmlText(), xxe);
    Bytes amf3 = {0x0B, static_cast<std::uint8_t>(0x80 | ((xxe.size() << 1 | 1) >> 7)),
                  static_cast<std::uint8_t>((xxe.size() << 1 | 1) & 0x7F)};
    amf3.insert(amf3.end(), xxe.begin(), xxe.end());
    EXPECT_EQ(Amf3Reader::decode(amf3).xmlText(), xxe);
}

TEST(HostileInputTest, FailedDecodesLeakNothing) {
    const std::size_t before = Value::liveNodeCount();
    const Bytes full = samplePacket();
    for (std::size_t n = 0; n < full.size(); n += 7) {
        try {
            (void)RemotingPacket::decode(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)));
        } catch (const DecodeError&) {
        }
    }
    EXPECT_EQ(Value::liveNodeCount(), before);
}

} // namespace
