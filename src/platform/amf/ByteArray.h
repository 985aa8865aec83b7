#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/Value.h"

namespace platform {

// Byte order of the multi-byte reads and writes. (Not BIG_ENDIAN/LITTLE_ENDIAN: the C library defines
// those as macros.)
enum class Endian : std::uint8_t { BigEndian, LittleEndian };

enum class CompressionAlgorithm : std::uint8_t {
    Zlib,    // zlib stream (header, deflate data, Adler-32)
    Deflate, // raw deflate data
};

enum class ObjectEncoding : std::uint8_t { AMF0 = 0, AMF3 = 3 };

// The runtime's ByteArray: a growable buffer with a read/write position. Writes at the position
// overwrite and grow the buffer; reads past the end throw an EOFError (errorID 2030) and leave the
// position where it was.
class ByteArray {
public:
    // The largest result `uncompress` produces unless told otherwise, so a small hostile stream
    // cannot inflate to gigabytes.
    static constexpr std::size_t DEFAULT_MAX_INFLATED = 256u * 1024u * 1024u;

    ByteArray() = default;
    explicit ByteArray(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}
    ByteArray(const std::uint8_t* bytes, std::size_t length) : data_(bytes, bytes + length) {}

    [[nodiscard]] std::size_t length() const noexcept { return data_.size(); }
    // Truncates or zero-extends; the position is clamped to the new length.
    void setLength(std::size_t length);
    [[nodiscard]] std::size_t position() const noexcept { return position_; }
    // May be set past the end: reads then fail, a write zero-fills up to it.
    void setPosition(std::size_t position) noexcept { position_ = position; }
    [[nodiscard]] std::size_t bytesAvailable() const noexcept {
        return position_ < data_.size() ? data_.size() - position_ : 0;
    }
    [[nodiscard]] Endian endian() const noexcept { return endian_; }
    void setEndian(Endian endian) noexcept { endian_ = endian; }
    [[nodiscard]] ObjectEncoding objectEncoding() const noexcept { return objectEncoding_; }
    void setObjectEncoding(ObjectEncoding encoding) noexcept { objectEncoding_ = encoding; }
    // Empties the buffer and rewinds.
    void clear() noexcept;

    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const noexcept { return data_; }
    [[nodiscard]] std::vector<std::uint8_t>& mutableBytes() noexcept { return data_; }
    [[nodiscard]] const std::uint8_t* data() const noexcept { return data_.data(); }
    [[nodiscard]] std::uint8_t operator[](std::size_t index) const { return data_.at(index); }

    // Reads at the position, advancing it.
    [[nodiscard]] bool readBoolean();
    [[nodiscard]] std::int8_t readByte();
    [[nodiscard]] std::uint8_t readUnsignedByte();
    [[nodiscard]] std::int16_t readShort();
    [[nodiscard]] std::uint16_t readUnsignedShort();
    [[nodiscard]] std::int32_t readInt();
    [[nodiscard]] std::uint32_t readUnsignedInt();
    [[nodiscard]] std::int64_t readInt64();
    [[nodiscard]] std::uint64_t readUnsignedInt64();
    [[nodiscard]] float readFloat();
    [[nodiscard]] double readDouble();
    // A u16 byte length then that many UTF-8 bytes.
    [[nodiscard]] std::string readUTF();
    // `length` UTF-8 bytes; a leading byte-order mark is skipped and the text ends at a NUL, as the
    // runtime reads it.
    [[nodiscard]] std::string readUTFBytes(std::size_t length);
    // `length` bytes in a character set: "utf-8" and "us-ascii"/"ascii" as UTF-8, "iso-8859-1"/"latin1"
    // converted to UTF-8; anything else is read as UTF-8.
    [[nodiscard]] std::string readMultiByte(std::size_t length, std::string_view charSet);
    // Copies `length` bytes (0: all available) into `dest` at `offset`, growing it.
    void readBytes(ByteArray& dest, std::size_t offset = 0, std::size_t length = 0);
    [[nodiscard]] std::vector<std::uint8_t> readBytes(std::size_t length);
    // One AMF value in the object encoding; a malformed value throws an amf::DecodeError and leaves
    // the position where it was.
    [[nodiscard]] amf::Value readObject();

    // Writes at the position, advancing it.
    void writeBoolean(bool value);
    void writeByte(int value);
    void writeShort(int value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeInt64(std::int64_t value);
    void writeUnsignedInt64(std::uint64_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    // Throws a RangeError when the text is longer than 65535 bytes.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeMultiByte(std::string_view text, std::string_view charSet);
    // Writes `length` bytes (0: to the end) of `source` from `offset`.
    void writeBytes(const ByteArray& source, std::size_t offset = 0, std::size_t length = 0);
    void writeBytes(const std::uint8_t* bytes, std::size_t length);
    void writeObject(const amf::Value& value);

    // Compresses the whole buffer in place; the position ends at the end.
    void compress(CompressionAlgorithm algorithm = CompressionAlgorithm::Zlib);
    // Inflates the whole buffer in place and rewinds. On corrupt data, or a result over `maxLength`,
    // the bytes and position stay as they were and it returns false.
    bool uncompress(CompressionAlgorithm algorithm = CompressionAlgorithm::Zlib,
                    std::size_t maxLength = DEFAULT_MAX_INFLATED);
    void deflate() { compress(CompressionAlgorithm::Deflate); }
    bool inflate(std::size_t maxLength = DEFAULT_MAX_INFLATED) {
        return uncompress(CompressionAlgorithm::Deflate, maxLength);
    }

    bool operator==(const ByteArray& other) const noexcept { return data_ == other.data_; }

private:
    void need(std::size_t count) const;
    void put(const void* bytes, std::size_t count);
    template <class T> T readRaw();
    template <class T> void writeRaw(T value);

    std::vector<std::uint8_t> data_;
    std::size_t position_ = 0;
    Endian endian_ = Endian::BigEndian;
    ObjectEncoding objectEncoding_ = ObjectEncoding::AMF3;
};

} // namespace platform
