/*
 * Converts a remoting envelope between bytes and header and message lists. Decoding walks one
 * reader forward, checking each count and length against the bytes left before relying on it;
 * encoding builds each value in a writer of its own so that its exact length can go in front.
 */
#include "platform/amf/RemotingPacket.h"

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/DecodeError.h"
#include "platform/core/Error.h"

namespace platform::amf {

namespace {

// The least a header (empty name, flag, length, one-byte value) and a message take on the wire.
constexpr std::size_t MIN_HEADER_BYTES = 2 + 1 + 4 + 1;
constexpr std::size_t MIN_MESSAGE_BYTES = 2 + 2 + 4 + 1;

// `at` is taken by the caller before the length is read, so an error points at the length field.
// The length is only checked against what follows it; the value's own encoding decides where
// reading stops.
void checkLength(Amf0Reader& r, std::size_t at) {
    std::uint32_t length = r.readU32();
    if (length != RemotingPacket::UNKNOWN_LENGTH && length > r.bytesAvailable()) {
        throw DecodeError("length " + std::to_string(length) + " beyond the " +
                              std::to_string(r.bytesAvailable()) + " bytes left",
                          at);
    }
}

} // namespace

RemotingPacket RemotingPacket::decode(const std::uint8_t* data, std::size_t size,
                                      const ClassAliasRegistry* registry) {
    Amf0Reader r(data, size, registry);
    RemotingPacket p;
    p.version = r.readU16();
    std::size_t at = r.position();
    std::uint16_t headerCount = r.readU16();
    // Checked before `reserve`, so a tiny packet cannot claim a huge list: with 80 bytes left, at
    // most 80 / 8 = 10 headers pass.
    if (headerCount > r.bytesAvailable() / MIN_HEADER_BYTES) {
        throw DecodeError(
            std::to_string(headerCount) + " headers in " + std::to_string(r.bytesAvailable()) + " bytes", at);
    }
    p.headers.reserve(headerCount);
    for (std::uint16_t i = 0; i < headerCount; ++i) {
        RemotingHeader h;
        h.name = r.readUTF();
        h.mustUnderstand = r.readU8() != 0;
        checkLength(r, r.position());
        // References count from the start of each value, so entries left from the previous one
        // would make them resolve to the wrong objects.
        r.resetReferences();
        h.value = r.readValue();
        p.headers.push_back(std::move(h));
    }
    at = r.position();
    std::uint16_t messageCount = r.readU16();
    // The same bound with 9 bytes a message: 80 bytes left allow 8.
    if (messageCount > r.bytesAvailable() / MIN_MESSAGE_BYTES) {
        throw DecodeError(std::to_string(messageCount) + " messages in " +
                              std::to_string(r.bytesAvailable()) + " bytes",
                          at);
    }
    p.messages.reserve(messageCount);
    for (std::uint16_t i = 0; i < messageCount; ++i) {
        RemotingMessage m;
        m.targetUri = r.readUTF();
        m.responseUri = r.readUTF();
        checkLength(r, r.position());
        r.resetReferences();
        m.body = r.readValue();
        // Asked once the body has been read; `encode` hands the flag to `setAmf3` to choose the
        // body's format.
        m.amf3 = r.sawAmf3();
        p.messages.push_back(std::move(m));
    }
    if (r.bytesAvailable()) {
        throw DecodeError(std::to_string(r.bytesAvailable()) + " bytes after the last message", r.position());
    }
    return p;
}

std::vector<std::uint8_t> RemotingPacket::encode(const ClassAliasRegistry* registry) const {
    // The counts are written as u16, and the casts below would turn 65536 into 0.
    if (headers.size() > 0xFFFF || messages.size() > 0xFFFF) {
        throw ArgumentError("Too many headers or messages for one packet");
    }
    Amf0Writer w(registry);
    auto putValue = [&](const Value& v, bool amf3) {
        // A separate writer per value gives it fresh reference tables and makes its size known
        // before the length is written to `w`.
        Amf0Writer body(registry);
        body.setAmf3(amf3);
        body.writeValue(v);
        // The limit is one below the u32 maximum, since 0xFFFFFFFF on the wire means an unknown
        // length.
        if (body.bytes().size() > 0xFFFFFFFEu) {
            throw ArgumentError("A remoting body is too long");
        }
        w.writeU32(static_cast<std::uint32_t>(body.bytes().size()));
        w.buffer().insert(w.buffer().end(), body.bytes().begin(), body.bytes().end());
    };
    w.writeU16(version);
    w.writeU16(static_cast<std::uint16_t>(headers.size()));
    for (const auto& h : headers) {
        w.writeUTF(h.name);
        w.writeU8(h.mustUnderstand ? 1 : 0);
        putValue(h.value, false);
    }
    w.writeU16(static_cast<std::uint16_t>(messages.size()));
    for (const auto& m : messages) {
        w.writeUTF(m.targetUri);
        w.writeUTF(m.responseUri);
        putValue(m.body, m.amf3);
    }
    return w.take();
}

// Linear search in which the first of several equal names wins. The pointer refers into `headers`
// and lasts only until that vector is changed or destroyed.
const RemotingHeader* RemotingPacket::header(const std::string& name) const {
    for (const auto& h : headers) {
        if (h.name == name) {
            return &h;
        }
    }
    return nullptr;
}

} // namespace platform::amf
