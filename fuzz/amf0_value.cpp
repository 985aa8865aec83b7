// AMF0 decoder on arbitrary bytes. Anything decoded must encode and decode again (AMF0 has no traits,
// so the second decode is compared on its AMF0 re-encoding, which must be stable).
#include <cstdlib>

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/DecodeError.h"

using namespace platform::amf;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Value v;
    try {
        Amf0Reader r(data, size);
        v = r.readValue();
    } catch (const DecodeError&) {
        return 0;
    }
    std::vector<std::uint8_t> once = Amf0Writer::encode(v);
    Value w = Amf0Reader::decode(once);
    if (Amf0Writer::encode(w) != once) {
        std::abort();
    }
    return 0;
}
