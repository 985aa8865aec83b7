#include <gtest/gtest.h>

#include "ServerHarness.h"
#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/DecodeError.h"
#include "platform/amf/RemotingPacket.h"

namespace toolstest {
namespace {

namespace pamf = platform::amf;

using WireFormat = ServerFixture;

// The client's own envelope codec on both ends: its request (with an object it references twice,
// which its writer sends as an AMF0 reference) is understood, and the reply reads as typed records.
TEST_F(WireFormat, speaksTheClientsEnvelopeBothWays) {
    Launch l(port_, "dev-wire");
    pamf::RemotingPacket req;
    pamf::Value cred = pamf::Value::object();
    cred.set("userid", std::string(r51core::backend::build_secrets::CREDENTIALS_USER));
    cred.set("password", "");
    req.headers.push_back({"Credentials", false, cred});
    req.headers.push_back({"gameVersion", false, l.config["gameVersion"].get<std::string>()});
    auto record = [&](const std::string& service, const std::string& method) {
        pamf::Value r = pamf::Value::object();
        r.set("service_name", service);
        r.set("method_name", method);
        std::string text;
        r.set("args", pamf::Value::array({text, l.digest(text, 1)}));
        return r;
    };
    pamf::Value same = record("user", "getUserStats");
    pamf::Value calls = pamf::Value::array({same, record("user", "getP0Data"), same});
    req.messages.push_back({"service_gateway.callServices", "/1", pamf::Value::array({1.0, calls}), false});
    auto bytes = req.encode();
    auto res =
        l.http().Post(l.gatewayPath().c_str(), std::string(bytes.begin(), bytes.end()), "application/x-amf");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);

    auto reply = pamf::RemotingPacket::decode(std::vector<std::uint8_t>(res->body.begin(), res->body.end()));
    ASSERT_EQ(reply.messages.size(), 1u);
    EXPECT_EQ(reply.messages[0].targetUri, "/1/onResult");
    const pamf::Value& body = reply.messages[0].body;
    pamf::Value rets = body.get("rets");
    ASSERT_EQ(rets.size(), 3u);
    const char* commands[] = {"user.getUserStats", "user.getP0Data", "user.getUserStats"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rets.at(i).alias(), "r51core.backend.VO.TransportVO");
        EXPECT_EQ(rets.at(i).get("command").asString(), commands[i]);
        EXPECT_EQ(rets.at(i).get("errorVO").get("errorCode").asNumber(-1), 0);
    }
    EXPECT_EQ(rets.at(0).get("payload").get("UserStatsVO").alias(), "com.tovrin.backend.VO.UserStatsVO");
    EXPECT_EQ(body.get("clientSSTS").asNumber(), l.config["clientSSTS"].get<double>());
}

TEST_F(WireFormat, answersAMalformedRequestWithAClearHttpError) {
    Launch l(port_, "dev-garbage");
    for (const std::string& body :
         {std::string(), std::string("\x00\x00\x00\x01", 4), std::string("garbage"),
          std::string("\x00\x00\x00\x00\x00\x01\x00\x01x\x00\x02/1\x00\x00\x00\x05\x0A\xFF"
                      "\xFF\xFF\xFF",
                      20),
          // One message whose body length (9) runs past the single byte of its null body.
          std::string("\x00\x00\x00\x00\x00\x01\x00\x01x\x00\x02/1\x00\x00\x00\x09\x05", 18)}) {
        auto res = l.http().Post(l.gatewayPath().c_str(), body, "application/x-amf");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
    }
}

// The tools' own decoder: hostile bytes end in a DecodeError with an offset, never a crash.
TEST(ToolAmfDecoder, rejectsHostileInput) {
    struct Case {
        const char* what;
        toolamf::Bytes bytes;
    };
    toolamf::Bytes deep;
    for (int i = 0; i < 100; ++i)
        deep.insert(deep.end(), {0x0A, 0, 0, 0, 1}); // strict array of one, nested
    deep.push_back(0x05);
    for (const Case& c :
         std::vector<Case>{{"empty", {}},
                           {"truncated number", {0x00, 0x40, 0x09}},
                           {"string longer than the input", {0x02, 0x00, 0x10, 'a', 'b'}},
                           {"long string longer than the input", {0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
                           {"array count beyond the input", {0x0A, 0x7F, 0xFF, 0xFF, 0xFF, 0x05}},
                           {"reference to nothing", {0x07, 0x00, 0x00}},
                           {"reference forward", {0x0A, 0, 0, 0, 1, 0x07, 0x00, 0x01}},
                           {"unknown marker", {0x0D}},
                           {"object without end marker", {0x03, 0x00, 0x01, 'a', 0x05, 0x00, 0x00, 0x05}},
                           {"nesting beyond the limit", deep}}) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW((void)toolamf::decode(c.bytes), toolamf::DecodeError);
    }
}

// The lengths in front of header values and message bodies: the tools' decoder refuses one that
// runs past the data at the length's own offset and takes the writers' "unknown", as the
// client's does.
TEST(ToolAmfDecoder, refusesEnvelopeLengthsPastTheDataAsTheClientDoes) {
    constexpr std::size_t ACCEPTED = 0;
    struct Case {
        const char* what;
        toolamf::Bytes bytes;
        std::size_t refusedAt; // offset of the refused length, or ACCEPTED
    };
    auto withHeaderLength = [](std::initializer_list<std::uint8_t> length) {
        toolamf::Bytes b = {0x00, 0x00,      // version 0
                            0x00, 0x01,      // one header
                            0x00, 0x01, 'h', // name "h"
                            0x00};           // must understand: no
        b.insert(b.end(), length);           // u32 value length, 3 bytes left after it
        b.insert(b.end(), {0x05,             // value: null
                           0x00, 0x00});     // no messages
        return b;
    };
    auto withBodyLength = [](std::initializer_list<std::uint8_t> length) {
        toolamf::Bytes b = {0x00, 0x00,            // version 0
                            0x00, 0x00,            // no headers
                            0x00, 0x01,            // one message
                            0x00, 0x01, 't',       // target "t"
                            0x00, 0x02, '/', '1'}; // response "/1"
        b.insert(b.end(), length);                 // u32 body length, 1 byte left after it
        b.push_back(0x05);                         // body: null
        return b;
    };
    for (const Case& c : std::vector<Case>{
             {"header length past the data", withHeaderLength({0x00, 0x00, 0x00, 0x04}), 8},
             {"header length far past the data", withHeaderLength({0x7F, 0xFF, 0xFF, 0xFF}), 8},
             {"header length up to the end", withHeaderLength({0x00, 0x00, 0x00, 0x03}), ACCEPTED},
             {"header length unknown", withHeaderLength({0xFF, 0xFF, 0xFF, 0xFF}), ACCEPTED},
             {"body length past the data", withBodyLength({0x00, 0x00, 0x00, 0x02}), 13},
             {"body length one short of unknown", withBodyLength({0xFF, 0xFF, 0xFF, 0xFE}), 13},
             {"body length exact", withBodyLength({0x00, 0x00, 0x00, 0x01}), ACCEPTED},
             {"body length unknown", withBodyLength({0xFF, 0xFF, 0xFF, 0xFF}), ACCEPTED},
         }) {
        SCOPED_TRACE(c.what);
        std::size_t toolAt = ACCEPTED;
        try {
            (void)toolamf::decodePacket(c.bytes.data(), c.bytes.size());
        } catch (const toolamf::DecodeError& e) {
            toolAt = e.offset();
        }
        EXPECT_EQ(toolAt, c.refusedAt);
        std::size_t clientAt = ACCEPTED;
        try {
            (void)pamf::RemotingPacket::decode(c.bytes);
        } catch (const pamf::DecodeError& e) {
            clientAt = e.offset();
        }
        EXPECT_EQ(clientAt, c.refusedAt) << "the client's decoder";
    }
}

// A reference copies what it names, so references to references double at each link; the copies
// count against one budget, while deep nesting and plain sharing stay well within it.
TEST(ToolAmfDecoder, refusesReferencesThatMultiplyButReadsOrdinarySharing) {
    auto object = [](std::initializer_list<std::uint8_t> members) {
        toolamf::Bytes b = {0x03}; // object marker
        b.insert(b.end(), members);
        b.insert(b.end(), {0x00, 0x00, 0x09}); // empty key, end marker
        return b;
    };
    auto arrayOf = [](std::uint32_t count, const std::vector<toolamf::Bytes>& items) {
        toolamf::Bytes b = {0x0A, static_cast<std::uint8_t>(count >> 24),
                            static_cast<std::uint8_t>(count >> 16), static_cast<std::uint8_t>(count >> 8),
                            static_cast<std::uint8_t>(count)};
        for (const auto& i : items)
            b.insert(b.end(), i.begin(), i.end());
        return b;
    };
    // [o0, o1, ..., o39]: o0 is {a: "x"}, each next one {a: ref, b: ref} to the one before it
    // (reference index i + 1, as the array itself takes index 0), so o39 holds 2^39 copies of o0.
    std::vector<toolamf::Bytes> chain = {object({0x00, 0x01, 'a', 0x02, 0x00, 0x01, 'x'})};
    for (std::uint8_t i = 1; i < 40; ++i)
        chain.push_back(object({0x00, 0x01, 'a', 0x07, 0x00, i, 0x00, 0x01, 'b', 0x07, 0x00, i}));
    toolamf::Bytes laughs = arrayOf(40, chain);
    EXPECT_THROW((void)toolamf::decode(laughs), toolamf::DecodeError);
    toolamf::Bytes packet = {0x00, 0x00,              // version 0
                             0x00, 0x00,              // no headers
                             0x00, 0x01,              // one message
                             0x00, 0x01, 't',         // target "t"
                             0x00, 0x02, '/',  '1',   // response "/1"
                             0xFF, 0xFF, 0xFF, 0xFF}; // body length unknown
    packet.insert(packet.end(), laughs.begin(), laughs.end());
    EXPECT_THROW((void)toolamf::decodePacket(packet.data(), packet.size()), toolamf::DecodeError);

    // One object and 20000 references to it beside it.
    std::vector<toolamf::Bytes> shared = {object({0x00, 0x01, 'a', 0x02, 0x00, 0x03, 'a', 'b', 'c'})};
    shared.insert(shared.end(), 20000, {0x07, 0x00, 0x01});
    toolamf::Value many = toolamf::decode(arrayOf(20001, shared));
    ASSERT_EQ(many.items().size(), 20001u);
    EXPECT_EQ(many.items()[20000].str("a"), "abc");

    // Arrays of one nested to the deepest level allowed, an object at the bottom.
    toolamf::Bytes deep = object({});
    for (int i = 0; i < 64; ++i)
        deep = arrayOf(1, {deep});
    EXPECT_NO_THROW((void)toolamf::decode(deep));
}

TEST(ToolAmfDecoder, keepsTheLastValueOfARepeatedNameInTheFirstPlace) {
    const toolamf::Bytes bytes = {0x03,                                   // object
                                  0x00, 0x01, 'a', 0x02, 0x00, 0x01, '1', // a: "1"
                                  0x00, 0x01, 'b', 0x02, 0x00, 0x01, '2', // b: "2"
                                  0x00, 0x01, 'a', 0x02, 0x00, 0x01, '3', // a: "3" again
                                  0x00, 0x00, 0x09};                      // empty name, end marker
    toolamf::Value v = toolamf::decode(bytes);
    ASSERT_EQ(v.members().size(), 2u);
    EXPECT_EQ(v.members()[0].first, "a");
    EXPECT_EQ(v.str("a"), "3");
    EXPECT_EQ(v.members()[1].first, "b");
}

TEST(ToolAmfDecoder, readsReferencesAndTypedObjectsAsTheClientWritesThem) {
    pamf::Value shared = pamf::Value::typedObject("com.tovrin.backend.VO.InventoryVO");
    shared.set("item_type_key", "amber");
    shared.set("amount", 3);
    pamf::Value top = pamf::Value::object();
    top.set("a", shared);
    top.set("b", shared);
    top.set("long", std::string(70000, 'x'));
    auto bytes = pamf::Amf0Writer::encode(top);
    toolamf::Value v = toolamf::decode(bytes);
    ASSERT_TRUE(v.get("b"));
    EXPECT_EQ(v.get("b")->className(), "com.tovrin.backend.VO.InventoryVO");
    EXPECT_EQ(v.get("b")->num("amount"), 3);
    EXPECT_EQ(*v.get("a"), *v.get("b"));
    EXPECT_EQ(v.str("long").size(), 70000u);
    // And back: what the tools write, the client reads alike.
    pamf::Value again = pamf::Amf0Reader::decode(toolamf::encode(v));
    EXPECT_EQ(again.get("a").alias(), "com.tovrin.backend.VO.InventoryVO");
    EXPECT_EQ(again.get("long").asString().size(), 70000u);
}

} // namespace
} // namespace toolstest
