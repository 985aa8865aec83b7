#include "platform/codec/Base64.h"

#include <array>

#include "platform/codec/CodecError.h"

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> makeTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t) {
        v = -1;
    }
    for (int i = 0; i < 64; ++i) {
        t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return t;
}

constexpr auto kTable = makeTable();

std::string encodeBytes(const unsigned char* p, std::size_t n) {
    std::string out;
    out.reserve((n + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        std::uint32_t v = (std::uint32_t{p[i]} << 16) | (std::uint32_t{p[i + 1]} << 8) | p[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (std::size_t rest = n - i; rest > 0) {
        std::uint32_t v = std::uint32_t{p[i]} << 16;
        if (rest == 2) {
            v |= std::uint32_t{p[i + 1]} << 8;
        }
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

[[noreturn]] void fail(const char* reason, std::size_t offset) {
    throw CodecError("Base64", reason, offset);
}

} // namespace

std::string Base64::encode(std::span<const std::uint8_t> bytes) {
    return encodeBytes(bytes.data(), bytes.size());
}

std::string Base64::encode(std::string_view text) {
    return encodeBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::vector<std::uint8_t> Base64::decode(std::string_view text) {
    const std::size_t n = text.size();
    if (n % 4 != 0) {
        fail("length is not a multiple of 4", n);
    }
    std::size_t pad = 0;
    if (n >= 1 && text[n - 1] == '=') {
        pad = (n >= 2 && text[n - 2] == '=') ? 2 : 1;
    }
    std::vector<std::uint8_t> out;
    out.reserve(n / 4 * 3);
    for (std::size_t i = 0; i < n; i += 4) {
        std::uint32_t v = 0;
        const bool last = i + 4 == n;
        const std::size_t dataChars = last ? 4 - pad : 4;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            if (j >= dataChars) {
                v <<= 6; // padding, checked by position above
                continue;
            }
            const std::int8_t d = kTable[static_cast<unsigned char>(c)];
            if (d < 0) {
                fail(c == '=' ? "padding before the end" : "character outside the alphabet", i + j);
            }
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (dataChars >= 3) {
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        }
        if (dataChars == 4) {
            out.push_back(static_cast<std::uint8_t>(v));
        }
        // Non-zero bits under the padding mean the text was not made by an encoder: two texts
        // would otherwise decode to the same bytes.
        if ((dataChars == 2 && (v & 0xffff) != 0) || (dataChars == 3 && (v & 0xff) != 0)) {
            fail("non-zero bits before the padding", i + dataChars - 1);
        }
    }
    return out;
}

std::string Base64::decodeToString(std::string_view text) {
    auto bytes = decode(text);
    return {bytes.begin(), bytes.end()};
}

} // namespace platform
