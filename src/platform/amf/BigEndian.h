#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace platform::amf {

// The network-order loads the AMF readers share (the caller has already checked that the bytes are
// there) and the stores of the writers.
class BigEndian {
public:
    [[nodiscard]] static std::uint16_t u16(const std::uint8_t* p) noexcept {
        return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
    }
    [[nodiscard]] static std::uint32_t u32(const std::uint8_t* p) noexcept {
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
               std::uint32_t{p[3]};
    }
    [[nodiscard]] static double f64(const std::uint8_t* p) noexcept {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits = (bits << 8) | p[i];
        }
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // The stores the writers share; the caller has made room.
    static void putU16(std::uint8_t* p, std::uint16_t v) noexcept {
        p[0] = static_cast<std::uint8_t>(v >> 8);
        p[1] = static_cast<std::uint8_t>(v);
    }
    static void putU32(std::uint8_t* p, std::uint32_t v) noexcept {
        p[0] = static_cast<std::uint8_t>(v >> 24);
        p[1] = static_cast<std::uint8_t>(v >> 16);
        p[2] = static_cast<std::uint8_t>(v >> 8);
        p[3] = static_cast<std::uint8_t>(v);
    }
    static void putF64(std::uint8_t* p, double d) noexcept {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        for (int i = 7; i >= 0; --i) {
            p[i] = static_cast<std::uint8_t>(bits);
            bits >>= 8;
        }
    }
    // A byte as "0x" and two hex digits, for error messages.
    [[nodiscard]] static std::string hexByte(unsigned v) {
        static const char* digits = "0123456789abcdef";
        std::string s = "0x";
        s += digits[(v >> 4) & 0xF];
        s += digits[v & 0xF];
        return s;
    }
};

} // namespace platform::amf
