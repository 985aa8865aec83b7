// The game server's remoting packet decoder on arbitrary bytes; a decoded packet must encode and
// decode to the same headers and messages.
#include <cstdlib>
#include <string_view>

#include "amf0/ToolAmf.h"

using namespace toolamf;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Packet p;
    try {
        p = decodePacket(data, size);
    } catch (const DecodeError&) {
        return 0;
    }
    Bytes again = encodePacket(p);
    Packet q;
    try {
        q = decodePacket(again.data(), again.size());
    } catch (const DecodeError& e) {
        // The encoder writes a referenced value out in full at each reference, which can take the
        // copy past the nesting or size limits; any other refusal of its own output is a fault.
        std::string_view why = e.what();
        if (why.starts_with("nesting too deep") || why.starts_with("decoded values over"))
            return 0;
        std::abort();
    }
    if (q.version != p.version || q.headers.size() != p.headers.size() ||
        q.messages.size() != p.messages.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < p.headers.size(); ++i) {
        if (q.headers[i].name != p.headers[i].name ||
            q.headers[i].mustUnderstand != p.headers[i].mustUnderstand ||
            !(q.headers[i].value == p.headers[i].value)) {
            std::abort();
        }
    }
    for (std::size_t i = 0; i < p.messages.size(); ++i) {
        if (q.messages[i].target != p.messages[i].target ||
            q.messages[i].response != p.messages[i].response || !(q.messages[i].body == p.messages[i].body)) {
            std::abort();
        }
    }
    return 0;
}
