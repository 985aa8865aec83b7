#include "platform/amf/ByteArray.h"

#include <cmath>

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/amf/DecodeError.h"
#include "platform/core/Error.h"

using platform::ByteArray;
using platform::CompressionAlgorithm;
using platform::Endian;
using platform::ObjectEncoding;
using platform::amf::Value;
using Bytes = std::vector<std::uint8_t>;

namespace {

TEST(ByteArrayTest, WritesEveryWidthInBothByteOrders) {
    struct Case {
        const char* name;
        std::function<void(ByteArray&)> write;
        Bytes big;
        Bytes little;
    };
    const Case cases[] = {
        {"byte", [](ByteArray& b) { b.writeByte(-2); }, {0xFE}, {0xFE}},
        {"short", [](ByteArray& b) { b.writeShort(0x1234); }, {0x12, 0x34}, {0x34, 0x12}},
        {"int", [](ByteArray& b) { b.writeInt(-2); }, {0xFF, 0xFF, 0xFF, 0xFE}, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"uint", [](ByteArray& b) { b.writeUnsignedInt(0x01020304); }, {1, 2, 3, 4}, {4, 3, 2, 1}},
        {"int64",
         [](ByteArray& b) { b.writeInt64(0x0102030405060708); },
         {1, 2, 3, 4, 5, 6, 7, 8},
         {8, 7, 6, 5, 4, 3, 2, 1}},
        {"float", [](ByteArray& b) { b.writeFloat(1.0f); }, {0x3F, 0x80, 0, 0}, {0, 0, 0x80, 0x3F}},
        {"double",
         [](ByteArray& b) { b.writeDouble(-2.0); },
         {0xC0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0xC0}},
        {"utf",
         [](ByteArray& b) { b.writeUTF("h\xC3\xA9"); },
         {0x00, 0x03, 'h', 0xC3, 0xA9},
         {0x03, 0x00, 'h', 0xC3, 0xA9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteArray big;
        c.write(big);
        EXPECT_EQ(big.bytes(), c.big);
        ByteArray little;
        little.setEndian(Endian::LittleEndian);
        c.write(little);
        EXPECT_EQ(little.bytes(), c.little);
    }
}

TEST(ByteArrayTest, ReadsBackWhatItWrote) {
    for (Endian e : {Endian::BigEndian, Endian::LittleEndian}) {
        ByteArray b;
        b.setEndian(e);
        b.writeBoolean(true);
        b.writeByte(200);
        b.writeShort(-3);
        b.writeInt(-100000);
        b.writeUnsignedInt(4000000000u);
        b.writeInt64(-5);
        b.writeUnsignedInt64(~0ull);
        b.writeFloat(0.25f);
        b.writeDouble(M_PI);
        b.writeUTF("text");
        b.writeUTFBytes("raw");
        b.setPosition(0);
        EXPECT_TRUE(b.readBoolean());
        EXPECT_EQ(b.readByte(), -56);
        EXPECT_EQ(b.readShort(), -3);
        EXPECT_EQ(b.readInt(), -100000);
        EXPECT_EQ(b.readUnsignedInt(), 4000000000u);
        EXPECT_EQ(b.readInt64(), -5);
        EXPECT_EQ(b.readUnsignedInt64(), ~0ull);
        EXPECT_EQ(b.readFloat(), 0.25f);
        EXPECT_EQ(b.readDouble(), M_PI);
        EXPECT_EQ(b.readUTF(), "text");
        EXPECT_EQ(b.readUTFBytes(3), "raw");
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }
}

TEST(ByteArrayTest, ReadsPastTheEndThrowEofAndKeepThePosition) {
    ByteArray b(Bytes{0x00, 0x05, 'a', 'b'});
    EXPECT_THROW((void)b.readInt64(), platform::Error);
    EXPECT_EQ(b.position(), 0u);
    try {
        (void)b.readUTF(); // length 5, 2 bytes left
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.errorID(), 2030);
        EXPECT_EQ(e.name(), "EOFError");
    }
    EXPECT_EQ(b.position(), 0u);
    b.setPosition(10);
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_THROW((void)b.readByte(), platform::Error);
    b.writeByte(1); // a write past the end zero-fills up to the position
    EXPECT_EQ(b.length(), 11u);
    EXPECT_EQ(b[5], 0);
}

TEST(ByteArrayTest, WritesOverwriteAtThePosition) {
    ByteArray b(Bytes{1, 2, 3, 4});
    b.setPosition(1);
    b.writeShort(0x0909);
    EXPECT_EQ(b.bytes(), (Bytes{1, 9, 9, 4}));
    b.setLength(2);
    EXPECT_EQ(b.position(), 2u);
    EXPECT_THROW(b.writeUTF(std::string(70000, 'x')), platform::RangeError);
}

TEST(ByteArrayTest, UtfBytesSkipABomAndStopAtNul) {
    ByteArray b(Bytes{0xEF, 0xBB, 0xBF, 'h', 'i', 0x00, 'x'});
    EXPECT_EQ(b.readUTFBytes(7), "hi");
    EXPECT_EQ(b.position(), 7u);
    ByteArray latin(Bytes{'c', 0xE9});
    EXPECT_EQ(latin.readMultiByte(2, "iso-8859-1"), "c\xC3\xA9");
    ByteArray out;
    out.writeMultiByte("c\xC3\xA9", "iso-8859-1");
    EXPECT_EQ(out.bytes(), (Bytes{'c', 0xE9}));
}

TEST(ByteArrayTest, ReadBytesAndWriteBytesCopyRanges) {
    ByteArray src(Bytes{1, 2, 3, 4, 5});
    src.setPosition(1);
    ByteArray dst(Bytes{9});
    src.readBytes(dst, 1, 2);
    EXPECT_EQ(dst.bytes(), (Bytes{9, 2, 3}));
    EXPECT_EQ(src.position(), 3u);
    ByteArray w;
    w.writeBytes(src, 3);
    EXPECT_EQ(w.bytes(), (Bytes{4, 5}));
    EXPECT_THROW(w.writeBytes(src, 4, 5), platform::RangeError);
}

TEST(ByteArrayTest, CompressesAndUncompressesInPlace) {
    for (auto alg : {CompressionAlgorithm::Zlib, CompressionAlgorithm::Deflate}) {
        ByteArray b;
        for (int i = 0; i < 1000; ++i) {
            b.writeUTFBytes("repetitive ");
        }
        Bytes original = b.bytes();
        b.compress(alg);
        EXPECT_LT(b.length(), original.size() / 10);
        EXPECT_EQ(b.position(), b.length());
        EXPECT_EQ(alg == CompressionAlgorithm::Zlib, b[0] == 0x78); // zlib header
        ASSERT_TRUE(b.uncompress(alg));
        EXPECT_EQ(b.bytes(), original);
        EXPECT_EQ(b.position(), 0u);
    }
}

TEST(ByteArrayTest, FailedUncompressLeavesTheBytesAsTheyWere) {
    ByteArray plain(Bytes{'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'});
    plain.setPosition(3);
    EXPECT_FALSE(plain.uncompress());
    EXPECT_EQ(plain.bytes(), (Bytes{'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'}));
    EXPECT_EQ(plain.position(), 3u);

    ByteArray truncated;
    truncated.writeUTFBytes(std::string(5000, 'a') + "tail");
    truncated.compress();
    Bytes cut(truncated.bytes().begin(), truncated.bytes().end() - 6);
    ByteArray t(cut);
    EXPECT_FALSE(t.uncompress());
    EXPECT_EQ(t.bytes(), cut);

    // A small stream that would inflate beyond the bound.
    ByteArray bomb;
    bomb.writeUTFBytes(std::string(1 << 20, '\0'));
    bomb.compress();
    Bytes packed = bomb.bytes();
    EXPECT_FALSE(bomb.uncompress(CompressionAlgorithm::Zlib, 1000));
    EXPECT_EQ(bomb.bytes(), packed);
    EXPECT_TRUE(bomb.uncompress(CompressionAlgorithm::Zlib, 1 << 20));
}

TEST(ByteArrayTest, ObjectsInBothEncodings) {
    Value o = Value::typedObject("T");
    o.set("n", 1).set("s", "x");
    for (auto enc : {ObjectEncoding::AMF3, ObjectEncoding::AMF0}) {
        ByteArray b;
        b.setObjectEncoding(enc);
        b.writeObject(o);
        b.writeObject(Value("second"));
        b.setPosition(0);
        Value first = b.readObject();
        EXPECT_TRUE(first.deepEquals(o)) << first.toDebugString();
        EXPECT_EQ(b.readObject().asString(), "second");
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }
    ByteArray amf3;
    amf3.writeObject(Value::integer(1));
    EXPECT_EQ(amf3.bytes(), (Bytes{0x04, 0x01})); // AMF3 by default
}

TEST(ByteArrayTest, MalformedObjectThrowsAndKeepsThePosition) {
    ByteArray b(Bytes{0x06, 0x09, 'a'}); // string of 4 bytes, 1 there
    EXPECT_THROW((void)b.readObject(), platform::amf::DecodeError);
    EXPECT_EQ(b.position(), 0u);
}

} // namespace
