/*
 * Checks MD5 digests against known results and Base64 in both directions, including the errors for
 * malformed text. The Base64 decoder is strict: padding must be present and at the end, leftover
 * bits must be zero, and a refusal carries both a reason and an offset.
 */
#include <gtest/gtest.h>

#include "platform/codec/Base64.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/Md5.h"

namespace {

using platform::Base64;
using platform::CodecError;
using platform::Md5;

TEST(Md5, KnownVectors) {
    struct Case {
        std::string text;
        const char* digest;
    };
    // The explicit length 3 in the last case keeps the zero byte; built from the literal alone,
    // the string would stop after "a".
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        // "héllo wörld" as UTF-8 bytes: the digest is over the bytes, not the code points.
        {"h\xC3\xA9llo w\xC3\xB6rld", "ed0c22cc110ede12327851863c078138"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Md5::hash(c.text), c.digest) << c.text;
    }
}

TEST(Base64, EncodesWithPadding) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::encode(std::string_view(plain)), encoded);
        EXPECT_EQ(Base64::decodeToString(encoded), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<std::uint8_t>(i));
    }
    // Since 37 leaves a remainder of 1 modulo 3, the lengths 0, 37 and 74 leave 0, 1 and 2, which
    // exercises no padding, two signs and one sign.
    for (std::size_t len = 0; len <= all.size(); len += 37) {
        std::vector<std::uint8_t> part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(len));
        EXPECT_EQ(Base64::decode(Base64::encode(part)), part) << len;
    }
}

TEST(Base64, RefusesMalformedTextWithItsOffset) {
    struct Case {
        const char* text;
        std::size_t offset;
        const char* reason;
    };
    // The length is checked before the characters, so the line break in the second case is
    // reported as a length error at 5. In "Zh==" the h stands for 33, binary 100001; a single byte
    // needs just its top two bits, and the low four are not all zero.
    const Case cases[] = {
        {"Zm9", 3, "multiple of 4"},
        {"Zm9v\n", 5, "multiple of 4"},
        {"Zm 9", 2, "outside the alphabet"},
        {"Zm9v-A==", 4, "outside the alphabet"}, // URL-safe alphabet is not this one
        {"Zg==Zm8=", 2, "padding before the end"},
        {"=Zm8", 0, "padding before the end"},
        {"====", 0, "padding before the end"},
        {"Zh==", 1, "non-zero bits"}, // 'h' leaves low bits set: not what an encoder writes
        {"Zm9=", 2, "non-zero bits"},
    };
    for (const auto& c : cases) {
        try {
            (void)Base64::decode(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const CodecError& e) {
            EXPECT_EQ(e.format(), "Base64");
            EXPECT_EQ(e.offset(), c.offset) << c.text;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

} // namespace
