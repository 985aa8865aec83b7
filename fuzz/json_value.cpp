// JSON text to amf::Value and back: parsing must never crash, and whatever parses must write out
// and parse again to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/codec/CodecError.h"
#include "platform/codec/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::amf::Value v;
    try {
        v = platform::Json::parse(text);
    } catch (const platform::CodecError&) {
        return 0;
    }
    const std::string once = platform::Json::stringify(v);
    const std::string twice = platform::Json::stringify(platform::Json::parse(once));
    if (once != twice) {
        std::abort();
    }
    return 0;
}
