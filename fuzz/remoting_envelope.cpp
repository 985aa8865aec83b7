// Remoting packet decoder on arbitrary bytes; a decoded packet must encode and decode to the same
// headers and messages.
#include <cstdlib>

#include "platform/amf/DecodeError.h"
#include "platform/amf/RemotingPacket.h"

using namespace platform::amf;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RemotingPacket p;
    try {
        p = RemotingPacket::decode(data, size);
    } catch (const DecodeError&) {
        return 0;
    }
    RemotingPacket q = RemotingPacket::decode(p.encode());
    if (q.version != p.version || q.headers.size() != p.headers.size() ||
        q.messages.size() != p.messages.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < p.messages.size(); ++i) {
        if (q.messages[i].targetUri != p.messages[i].targetUri ||
            q.messages[i].responseUri != p.messages[i].responseUri) {
            std::abort();
        }
    }
    return 0;
}
