/*
 * Builds a 16-byte id from four 32-bit words and formats it as text on demand. update() refills
 * the bytes and drops the cached text, which toString() then rebuilds once.
 */
#include "extensions/device/StubUuid.h"

#include <cstring>

#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/core/SystemServices.h"

namespace extensions::device {

namespace {
// Writes the high byte first whatever the host's byte order: 0x0A0B0C0D becomes 0A 0B 0C 0D.
void putBig32(std::uint8_t* out, std::uint32_t v) {
    out[0] = static_cast<std::uint8_t>(v >> 24);
    out[1] = static_cast<std::uint8_t>(v >> 16);
    out[2] = static_cast<std::uint8_t>(v >> 8);
    out[3] = static_cast<std::uint8_t>(v);
}
} // namespace

StubUuid& StubUuid::update() {
    text_.reset();
    auto& loop = platform::MainLoop::instance();
    // Keeps only the low 32 bits of the clock, so the value wraps every 2^32 ms.
    auto r = static_cast<std::uint32_t>(static_cast<std::uint64_t>(loop.clock().wallMs()));
    putBig32(bytes_.data(), static_cast<std::uint32_t>(platform::SystemServices::totalMemory()) ^ r);
    putBig32(bytes_.data() + 4, static_cast<std::uint32_t>(loop.getTimer()) ^ r);
    double mixed = platform::Random::instance().next() * static_cast<double>(r);
    std::uint64_t bits = 0;
    // Copies the double's raw bits, which keeps its fraction; a plain cast to an integer would
    // lose it.
    std::memcpy(&bits, &mixed, sizeof bits);
    putBig32(bytes_.data() + 8, static_cast<std::uint32_t>(bits >> 32));
    putBig32(bytes_.data() + 12, static_cast<std::uint32_t>(bits));
    return *this;
}

std::string StubUuid::toString() {
    if (text_) {
        return *text_;
    }
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give 8-4-4-4-12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            out += '-';
        }
        out += hex[bytes_[i] >> 4];
        out += hex[bytes_[i] & 0xF];
    }
    text_ = out;
    return out;
}

} // namespace extensions::device
