/*
 * Reads and writes typed data in a byte buffer through one shared cursor, `position_`. Numbers
 * pass through `readRaw` and `writeRaw`, which swap bytes when `endian_` differs from the host's
 * order. Writes end in `put`, which overwrites at the cursor and grows the buffer when needed,
 * while reads call `need` first so that a short buffer throws before the cursor moves. AMF values
 * are handed to separate readers and writers chosen by `objectEncoding_`. Compression replaces the
 * whole content and resets the cursor.
 */
#include "platform/amf/ByteArray.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <zlib.h>

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/core/Error.h"

namespace platform {

namespace {

// Works on a byte copy rather than with shifts, so floats and doubles swap as integers do. `T`
// must be trivially copyable; a one-byte type comes back unchanged.
template <class T> T byteSwap(T v) {
    std::uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    std::reverse(b, b + sizeof(T));
    std::memcpy(&v, b, sizeof(T));
    return v;
}

bool hostIsBig() {
    return std::endian::native == std::endian::big;
}

// The cast to unsigned char is needed because `std::tolower` is undefined for negative values
// other than EOF, which a signed char above 0x7F would give.
std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

// Growing fills with zeros; shrinking drops the tail and pulls the cursor back to the new end, so
// it is not left pointing past the data.
void ByteArray::setLength(std::size_t length) {
    data_.resize(length, 0);
    position_ = std::min(position_, length);
}

void ByteArray::clear() noexcept {
    data_.clear();
    data_.shrink_to_fit();
    position_ = 0;
}

void ByteArray::need(std::size_t count) const {
    if (bytesAvailable() < count) {
        throw Error("End of file was encountered.", 2030, "EOFError");
    }
}

// Overwrites from the cursor and extends only past the end. With 4 bytes held and the cursor at 6,
// writing 2 bytes makes the size 8 and leaves bytes 4 and 5 zero. `bytes` must not point into
// `data_`, since the resize may move the storage.
void ByteArray::put(const void* bytes, std::size_t count) {
    if (position_ + count > data_.size()) {
        data_.resize(position_ + count, 0);
    }
    if (count) {
        std::memcpy(data_.data() + position_, bytes, count);
    }
    position_ += count;
}

template <class T> T ByteArray::readRaw() {
    need(sizeof(T));
    T v;
    // Copied rather than cast, because the cursor may sit at an address not aligned for `T`.
    std::memcpy(&v, data_.data() + position_, sizeof(T));
    position_ += sizeof(T);
    if ((endian_ == Endian::BigEndian) != hostIsBig()) {
        v = byteSwap(v);
    }
    return v;
}

template <class T> void ByteArray::writeRaw(T v) {
    if ((endian_ == Endian::BigEndian) != hostIsBig()) {
        v = byteSwap(v);
    }
    put(&v, sizeof(T));
}

bool ByteArray::readBoolean() {
    return readRaw<std::uint8_t>() != 0;
}
std::int8_t ByteArray::readByte() {
    return readRaw<std::int8_t>();
}
std::uint8_t ByteArray::readUnsignedByte() {
    return readRaw<std::uint8_t>();
}
std::int16_t ByteArray::readShort() {
    return readRaw<std::int16_t>();
}
std::uint16_t ByteArray::readUnsignedShort() {
    return readRaw<std::uint16_t>();
}
std::int32_t ByteArray::readInt() {
    return readRaw<std::int32_t>();
}
std::uint32_t ByteArray::readUnsignedInt() {
    return readRaw<std::uint32_t>();
}
std::int64_t ByteArray::readInt64() {
    return readRaw<std::int64_t>();
}
std::uint64_t ByteArray::readUnsignedInt64() {
    return readRaw<std::uint64_t>();
}
float ByteArray::readFloat() {
    return readRaw<float>();
}
double ByteArray::readDouble() {
    return readRaw<double>();
}

// The length prefix follows the array's current endianness and counts bytes, not characters.
std::string ByteArray::readUTF() {
    std::size_t start = position_;
    std::uint16_t len = readUnsignedShort();
    if (bytesAvailable() < len) {
        // A string cut short leaves the cursor before its prefix. With a prefix of 5 and 3 bytes
        // left, stepping back makes 5 available, so needing 7 throws the end-of-file error.
        position_ = start;
        need(len + 2u);
    }
    std::string s(reinterpret_cast<const char*>(data_.data() + position_), len);
    position_ += len;
    return s;
}

// The cursor moves by the full `length`, whatever is trimmed from the result. Six bytes EF BB BF
// 41 00 42 give "A": the byte order mark is dropped and the text ends at the first zero byte.
std::string ByteArray::readUTFBytes(std::size_t length) {
    need(length);
    const char* p = reinterpret_cast<const char*>(data_.data() + position_);
    position_ += length;
    std::string_view s(p, length);
    if (s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xEF &&
        static_cast<unsigned char>(s[1]) == 0xBB && static_cast<unsigned char>(s[2]) == 0xBF) {
        s.remove_prefix(3);
    }
    auto nul = s.find('\0');
    if (nul != std::string_view::npos) {
        s = s.substr(0, nul);
    }
    return std::string(s);
}

// The listed single-byte names are decoded as Latin-1 into UTF-8, keeping zero bytes; any other
// name is read as UTF-8 by `readUTFBytes`.
std::string ByteArray::readMultiByte(std::size_t length, std::string_view charSet) {
    std::string cs = lower(charSet);
    if (cs == "iso-8859-1" || cs == "latin1" || cs == "latin-1" || cs == "windows-1252") {
        need(length);
        std::string out;
        out.reserve(length * 2);
        for (std::size_t i = 0; i < length; ++i) {
            unsigned char c = data_[position_ + i];
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                // Values from 0x80 up take two UTF-8 bytes: 0xE9 becomes C3 A9. Hence the reserve
                // of twice the length.
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        position_ += length;
        return out;
    }
    return readUTFBytes(length);
}

// A zero `length` means everything left, unlike the overload returning a vector, where it gives an
// empty one. `offset` is a place in `dest`, whose own cursor stays put; a gap before it is
// zero-filled.
void ByteArray::readBytes(ByteArray& dest, std::size_t offset, std::size_t length) {
    if (length == 0) {
        length = bytesAvailable();
    }
    need(length);
    if (dest.data_.size() < offset + length) {
        dest.data_.resize(offset + length, 0);
    }
    if (length) {
        // `dest` may be this same array, so the ranges can overlap; both pointers are taken after
        // the resize for the same reason.
        std::memmove(dest.data_.data() + offset, data_.data() + position_, length);
    }
    position_ += length;
}

std::vector<std::uint8_t> ByteArray::readBytes(std::size_t length) {
    need(length);
    std::vector<std::uint8_t> out(data_.begin() + static_cast<std::ptrdiff_t>(position_),
                                  data_.begin() + static_cast<std::ptrdiff_t>(position_ + length));
    position_ += length;
    return out;
}

// A new reader is made per call, so reference tables do not carry over from one object to the
// next. The cursor advances by what the reader consumed, and only once decoding has succeeded.
amf::Value ByteArray::readObject() {
    const std::uint8_t* base = data_.data() + std::min(position_, data_.size());
    std::size_t left = bytesAvailable();
    if (left == 0) {
        throw Error("End of file was encountered.", 2030, "EOFError");
    }
    if (objectEncoding_ == ObjectEncoding::AMF0) {
        amf::Amf0Reader r(base, left);
        amf::Value v = r.readValue();
        position_ += r.position();
        return v;
    }
    amf::Amf3Reader r(base, left);
    amf::Value v = r.readValue();
    position_ += r.position();
    return v;
}

void ByteArray::writeBoolean(bool value) {
    writeRaw<std::uint8_t>(value ? 1 : 0);
}
void ByteArray::writeByte(int value) {
    writeRaw<std::uint8_t>(static_cast<std::uint8_t>(value));
}
// Keeps the low 16 bits: 70000 is stored as 4464, and -1 as 0xFFFF.
void ByteArray::writeShort(int value) {
    writeRaw<std::uint16_t>(static_cast<std::uint16_t>(value));
}
void ByteArray::writeInt(std::int32_t value) {
    writeRaw<std::int32_t>(value);
}
void ByteArray::writeUnsignedInt(std::uint32_t value) {
    writeRaw<std::uint32_t>(value);
}
void ByteArray::writeInt64(std::int64_t value) {
    writeRaw<std::int64_t>(value);
}
void ByteArray::writeUnsignedInt64(std::uint64_t value) {
    writeRaw<std::uint64_t>(value);
}
void ByteArray::writeFloat(float value) {
    writeRaw<float>(value);
}
void ByteArray::writeDouble(double value) {
    writeRaw<double>(value);
}

void ByteArray::writeUTF(std::string_view text) {
    // Checked before anything is written, as the 16-bit prefix can hold at most 65535 bytes.
    if (text.size() > 0xFFFF) {
        throw RangeError("The supplied string is too long for writeUTF (" + std::to_string(text.size()) +
                             " bytes).",
                         2006);
    }
    writeShort(static_cast<int>(text.size()));
    put(text.data(), text.size());
}

void ByteArray::writeUTFBytes(std::string_view text) {
    put(text.data(), text.size());
}

void ByteArray::writeMultiByte(std::string_view text, std::string_view charSet) {
    std::string cs = lower(charSet);
    if (cs == "iso-8859-1" || cs == "latin1" || cs == "latin-1" || cs == "windows-1252") {
        std::string out;
        for (std::size_t i = 0; i < text.size();) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            if (c < 0x80) {
                out += static_cast<char>(c);
                ++i;
            } else if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
                // C3 A9 yields 0xE9 and is written as one byte; C4 80 yields 0x100, which does not
                // fit and becomes '?'.
                unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
                out += cp < 0x100 ? static_cast<char>(cp) : '?';
                i += 2;
            } else {
                out += '?';
                ++i;
                // Skips the continuation bytes, so a longer character such as E2 82 AC gives one
                // '?' rather than three.
                while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
                    ++i;
                }
            }
        }
        put(out.data(), out.size());
        return;
    }
    writeUTFBytes(text);
}

void ByteArray::writeBytes(const ByteArray& source, std::size_t offset, std::size_t length) {
    // Must come before the subtraction below, which would wrap around for an offset past the end.
    // An offset equal to the length is accepted and writes nothing when `length` is zero.
    if (offset > source.length()) {
        throw RangeError("The value specified for argument offset is invalid.", 2006);
    }
    if (length == 0) {
        length = source.length() - offset;
    }
    if (offset + length > source.length()) {
        throw RangeError("The value specified for argument length is invalid.", 2006);
    }
    if (&source == this) {
        // Writing an array into itself goes through a copy, because `put` may reallocate the
        // storage being read, and the ranges may overlap.
        std::vector<std::uint8_t> copy(data_.begin() + static_cast<std::ptrdiff_t>(offset),
                                       data_.begin() + static_cast<std::ptrdiff_t>(offset + length));
        put(copy.data(), copy.size());
        return;
    }
    put(source.data_.data() + offset, length);
}

void ByteArray::writeBytes(const std::uint8_t* bytes, std::size_t length) {
    put(bytes, length);
}

void ByteArray::writeObject(const amf::Value& value) {
    // Encoding finishes before `put` runs, so a value the encoder rejects with an exception leaves
    // the array as it was.
    std::vector<std::uint8_t> out = objectEncoding_ == ObjectEncoding::AMF0 ? amf::Amf0Writer::encode(value)
                                                                            : amf::Amf3Writer::encode(value);
    put(out.data(), out.size());
}

void ByteArray::compress(CompressionAlgorithm algorithm) {
    z_stream zs{};
    // Negative window bits tell zlib to use raw deflate, without the zlib header and checksum;
    // `uncompress` must be given the same algorithm.
    int windowBits = algorithm == CompressionAlgorithm::Zlib ? MAX_WBITS : -MAX_WBITS;
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw Error("The compression stream could not be set up.", 0, "IOError");
    }
    // `deflateBound` gives the worst-case size, which lets a single `Z_FINISH` call complete the
    // stream.
    std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(data_.size())));
    zs.next_in = data_.data();
    zs.avail_in = static_cast<uInt>(data_.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = ::deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        throw Error("The data could not be compressed.", 0, "IOError");
    }
    data_ = std::move(out);
    // The cursor ends after the compressed data, so a following write appends; `uncompress`
    // instead rewinds to the start for reading.
    position_ = data_.size();
}

// Returns false on corrupt or truncated input or a result above `maxLength`, leaving content and
// cursor untouched, because output gathers in `out` until the end marker is reached.
bool ByteArray::uncompress(CompressionAlgorithm algorithm, std::size_t maxLength) {
    z_stream zs{};
    int windowBits = algorithm == CompressionAlgorithm::Zlib ? MAX_WBITS : -MAX_WBITS;
    if (inflateInit2(&zs, windowBits) != Z_OK) {
        return false;
    }
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    zs.next_in = data_.data();
    zs.avail_in = static_cast<uInt>(data_.size());
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = ::inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            return false;
        }
        std::size_t produced = sizeof chunk - zs.avail_out;
        // Tested before appending, so `out` never exceeds the limit. With a limit of 20000, a
        // first full chunk of 16384 fits and a second, making 32768, is refused; exactly
        // `maxLength` bytes are accepted.
        if (out.size() + produced > maxLength) {
            inflateEnd(&zs);
            return false;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_OK && produced == 0 && zs.avail_in == 0) {
            // Truncated stream: no more input and no end marker.
            inflateEnd(&zs);
            return false;
        }
    }
    inflateEnd(&zs);
    data_ = std::move(out);
    position_ = 0;
    return true;
}

} // namespace platform
