#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/amf/Value.h"

namespace platform::amf {

class ClassAliasRegistry;

struct RemotingHeader {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};

struct RemotingMessage {
    std::string targetUri;   // "Service.method" in a request, "/1/onResult" in a reply
    std::string responseUri; // "/1" in a request, "null" in a reply
    Value body;
    // The body travels in AMF3 (through switch markers); set by decode, honoured by encode.
    bool amf3 = false;
};

// The AMF remoting envelope: u16 version, u16 header count, each header (UTF name, u8
// must-understand, u32 length, AMF0 value), u16 message count, each message (UTF target, UTF
// response, u32 length, AMF0 value). A length of 0xFFFFFFFF means unknown; a known length must fit
// the bytes left. Each header and body has reference tables of its own.
class RemotingPacket {
public:
    static constexpr std::uint32_t UNKNOWN_LENGTH = 0xFFFFFFFFu;

    std::uint16_t version = 3;
    std::vector<RemotingHeader> headers;
    std::vector<RemotingMessage> messages;

    // Throws a DecodeError on malformed input, and on bytes after the last message.
    [[nodiscard]] static RemotingPacket decode(const std::uint8_t* data, std::size_t size,
                                               const ClassAliasRegistry* registry = nullptr);
    [[nodiscard]] static RemotingPacket decode(const std::vector<std::uint8_t>& bytes,
                                               const ClassAliasRegistry* registry = nullptr) {
        return decode(bytes.data(), bytes.size(), registry);
    }
    // Lengths are written exactly.
    [[nodiscard]] std::vector<std::uint8_t> encode(const ClassAliasRegistry* registry = nullptr) const;

    // The header with the name, or null.
    [[nodiscard]] const RemotingHeader* header(const std::string& name) const;
};

} // namespace platform::amf
