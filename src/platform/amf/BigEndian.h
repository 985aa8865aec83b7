#pragma once

#include <bit>
#include <cstddef>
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
        std::uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return fromNetwork(v);
    }
    [[nodiscard]] static double f64(const std::uint8_t* p) noexcept {
        std::uint64_t bits;
        std::memcpy(&bits, p, sizeof bits);
        bits = fromNetwork(bits);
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
        v = fromNetwork(v);
        std::memcpy(p, &v, sizeof v);
    }
    static void putF64(std::uint8_t* p, double d) noexcept {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        bits = fromNetwork(bits);
        std::memcpy(p, &bits, sizeof bits);
    }
    // A byte as "0x" and two hex digits, for error messages.
    [[nodiscard]] static std::string hexByte(unsigned v) {
        static const char* digits = "0123456789abcdef";
        std::string s = "0x";
        s += digits[(v >> 4) & 0xF];
        s += digits[v & 0xF];
        return s;
    }

private:
    // Network order to the host's and back (the same swap both ways).
    template <class U> [[nodiscard]] static U fromNetwork(U v) noexcept {
        if constexpr (std::endian::native == std::endian::big) {
            return v;
        } else {
#if defined(__GNUC__) || defined(__clang__)
            if constexpr (sizeof(U) == 8) {
                return __builtin_bswap64(v);
            } else {
                return __builtin_bswap32(v);
            }
#else
            U out = 0;
            for (std::size_t i = 0; i < sizeof(U); ++i) {
                out = static_cast<U>((out << 8) | ((v >> (8 * i)) & 0xFF));
            }
            return out;
#endif
        }
    }
};

} // namespace platform::amf
