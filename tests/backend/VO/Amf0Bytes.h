#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace backend::VO::testing {

// Spells AMF0 fixtures by hand, one marker at a time, so each field of a fixture carries its own
// comment while long aliases need not be written byte by byte.
class Amf0Bytes {
public:
    Amf0Bytes& typed(std::string_view alias) { return u8(0x10).utf(alias); } // typed object, alias
    Amf0Bytes& object() { return u8(0x03); }                                 // anonymous object
    Amf0Bytes& key(std::string_view name) { return utf(name); }              // u16 length, name
    Amf0Bytes& end() { return u8(0x00).u8(0x00).u8(0x09); }                  // empty name, end marker
    Amf0Bytes& number(double d) {                                            // 0x00, big-endian double
        u8(0x00);
        auto bits = std::bit_cast<std::uint64_t>(d);
        for (int shift = 56; shift >= 0; shift -= 8) {
            u8(static_cast<std::uint8_t>(bits >> shift));
        }
        return *this;
    }
    Amf0Bytes& boolean(bool b) { return u8(0x01).u8(b ? 1 : 0); }
    Amf0Bytes& string(std::string_view s) { return u8(0x02).utf(s); }
    Amf0Bytes& null() { return u8(0x05); }
    Amf0Bytes& strictArray(std::uint32_t count) { // 0x0A, u32 element count
        u8(0x0A);
        for (int shift = 24; shift >= 0; shift -= 8) {
            u8(static_cast<std::uint8_t>(count >> shift));
        }
        return *this;
    }
    Amf0Bytes& u8(std::uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    Amf0Bytes& utf(std::string_view s) {
        u8(static_cast<std::uint8_t>(s.size() >> 8)).u8(static_cast<std::uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }

    std::vector<std::uint8_t> bytes;
};

} // namespace backend::VO::testing
