/*
 * Hashes a block of bytes with OpenSSL's one-shot EVP call and returns the digest as hexadecimal
 * text; both overloads pass their pointer and length to one helper.
 */
#include "platform/codec/Md5.h"

#include <array>

#include <openssl/evp.h>

#include "platform/core/Error.h"

namespace platform {

namespace {

std::string digestHex(const void* data, std::size_t size) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
    unsigned int len = 0;
    if (EVP_Digest(data, size, md.data(), &len, EVP_md5(), nullptr) != 1 || len != 16) {
        throw Error("MD5 digest is not available");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(32, '0');
    for (unsigned int i = 0; i < len; ++i) {
        // High half first, so the byte 0x3a gives '3' then 'a'.
        out[2 * i] = kHex[md[i] >> 4];
        out[2 * i + 1] = kHex[md[i] & 0x0f];
    }
    return out;
}

} // namespace

std::string Md5::hash(std::string_view text) {
    return digestHex(text.data(), text.size());
}

std::string Md5::hash(std::span<const std::uint8_t> bytes) {
    return digestHex(bytes.data(), bytes.size());
}

} // namespace platform
