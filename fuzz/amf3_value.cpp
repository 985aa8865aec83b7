// AMF3 decoder on arbitrary bytes. Anything decoded must encode, and decode again to an equal value.
#include <cstdlib>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/DecodeError.h"

using namespace platform::amf;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Value v;
    try {
        Amf3Reader r(data, size);
        v = r.readValue();
    } catch (const DecodeError&) {
        return 0;
    }
    std::vector<std::uint8_t> again = Amf3Writer::encode(v);
    Value w = Amf3Reader::decode(again);
    if (!w.deepEquals(v)) {
        std::abort();
    }
    return 0;
}
