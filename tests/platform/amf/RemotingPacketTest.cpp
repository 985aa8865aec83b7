/*
 * Checks the packet codec against two hand-built byte sequences, a request and a reply. The
 * request is decoded field by field, and the same packet built from values must encode to
 * identical bytes, so each direction is pinned on its own and not merely against the other.
 * Further cases cover references across bodies and a length that runs past the input. Cases that
 * patch the shared constants work on a copy, and their offsets depend on the exact byte layout.
 */
#include "platform/amf/RemotingPacket.h"

#include <gtest/gtest.h>

#include "platform/amf/DecodeError.h"

using namespace platform::amf;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A call of "Player.load" with one argument 42, and a persistent credentials header.
const Bytes REQUEST = {
    0x00, 0x03,                                                           // version 3
    0x00, 0x01,                                                           // 1 header
    0x00, 0x04, 'a',  'u',  't',  'h',                                    // name "auth"
    0x00,                                                                 // must understand: no
    0x00, 0x00, 0x00, 0x05,                                               // length 5
    0x02, 0x00, 0x02, 't',  'k',                                          // AMF0 string "tk"
    0x00, 0x01,                                                           // 1 message
    0x00, 0x0B, 'P',  'l',  'a',  'y', 'e', 'r', '.', 'l', 'o', 'a', 'd', // target "Player.load"
    0x00, 0x02, '/',  '1',                                                // response "/1"
    0x00, 0x00, 0x00, 0x08,                                               // length 8
    0x0A, 0x00, 0x00, 0x00, 0x01,                                         // strict array of 1 argument
    0x11, 0x04, 0x2A,                                                     // switch, AMF3 integer 42
};

// The reply: "/1/onResult" with an AMF3 object, the length unknown.
const Bytes REPLY = {
    0x00, 0x03,                                                             // version 3
    0x00, 0x00,                                                             // no headers
    0x00, 0x01,                                                             // 1 message
    0x00, 0x0B, '/',  '1',  '/',  'o', 'n', 'R',  'e',  's', 'u', 'l', 't', // target "/1/onResult"
    0x00, 0x04, 'n',  'u',  'l',  'l',                                      // response "null"
    0xFF, 0xFF, 0xFF, 0xFF,                                                 // length unknown
    0x11, 0x0A, 0x0B, 0x01, 0x05, 'o', 'k', 0x03, 0x01,                     // switch, AMF3 {ok: true}
};

TEST(RemotingPacketTest, DecodesAHandWrittenRequest) {
    RemotingPacket p = RemotingPacket::decode(REQUEST);
    EXPECT_EQ(p.version, 3);
    ASSERT_EQ(p.headers.size(), 1u);
    EXPECT_EQ(p.headers[0].name, "auth");
    EXPECT_FALSE(p.headers[0].mustUnderstand);
    EXPECT_EQ(p.headers[0].value.asString(), "tk");
    // Lookup by name yields a pointer that is null for an absent header, so callers have to test
    // it before use.
    ASSERT_NE(p.header("auth"), nullptr);
    EXPECT_EQ(p.header("other"), nullptr);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].targetUri, "Player.load");
    EXPECT_EQ(p.messages[0].responseUri, "/1");
    EXPECT_TRUE(p.messages[0].amf3);
    EXPECT_EQ(p.messages[0].body.at(0).asInt(), 42);
}

TEST(RemotingPacketTest, EncodesTheRequestByteForByte) {
    RemotingPacket p;
    p.headers.push_back({"auth", false, Value("tk")});
    // The arguments travel as one array value. With the AMF3 flag set, the 5-byte array header
    // stays AMF0 and the argument follows the 0x11 switch byte, 5 + 3 = 8 bytes in total.
    p.messages.push_back({"Player.load", "/1", Value::array({42}), true});
    EXPECT_EQ(p.encode(), REQUEST);
}

TEST(RemotingPacketTest, DecodesAReplyWithUnknownLengthAndReencodesWithTheRealOne) {
    RemotingPacket p = RemotingPacket::decode(REPLY);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].targetUri, "/1/onResult");
    EXPECT_EQ(p.messages[0].responseUri, "null");
    EXPECT_TRUE(p.messages[0].body["ok"].asBool());
    Bytes again = p.encode();
    Bytes expected = REPLY;
    const Bytes realLength = {0x00, 0x00, 0x00, 0x09};
    // The length field starts at byte 25: 6 bytes of version and counts, 2 + 11 for the target, 2
    // + 4 for the response. The body is 9 bytes long, which the encoder writes in place of the
    // unknown marker.
    std::copy(realLength.begin(), realLength.end(), expected.begin() + 25);
    EXPECT_EQ(again, expected);
}

TEST(RemotingPacketTest, EachBodyHasItsOwnReferenceTable) {
    RemotingPacket p;
    Value shared = Value::object();
    p.messages.push_back({"A.a", "/1", Value::array({shared, shared}), false});
    p.messages.push_back({"B.b", "/2", Value::array({shared}), false});
    RemotingPacket back = RemotingPacket::decode(p.encode());
    ASSERT_EQ(back.messages.size(), 2u);
    // Equality on objects means identity, so the repeated object must come back as one shared node
    // and not as two alike copies.
    EXPECT_TRUE(back.messages[0].body.at(0) == back.messages[0].body.at(1));
    EXPECT_TRUE(back.messages[1].body.at(0).isObject()); // not a reference into the first body
    EXPECT_FALSE(back.messages[1].amf3);
}

TEST(RemotingPacketTest, RejectsALengthBeyondTheBytesLeft) {
    Bytes b = REQUEST;
    // Byte 14 is the lowest byte of the big-endian length at 11 to 14. It now claims 80 bytes,
    // while 36 follow the field.
    b[14] = 0x50; // header length 0x50 with 5 bytes left
    try {
        (void)RemotingPacket::decode(b);
        FAIL() << "decoded";
    } catch (const DecodeError& e) {
        // The error points at the start of the length field, not at the changed byte or the body.
        EXPECT_EQ(e.offset(), 11u);
    }
}

} // namespace
