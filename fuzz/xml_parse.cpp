// XML text to XmlNode and back: parsing must never crash or expand entities, and whatever parses
// must write out and parse again to the same tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/codec/CodecError.h"
#include "platform/codec/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::XmlNode root;
    try {
        root = platform::Xml::parse(text, {.keepComments = true});
    } catch (const platform::CodecError&) {
        return 0;
    }
    const std::string once = platform::Xml::write(root);
    platform::XmlNode again;
    try {
        again = platform::Xml::parse(once, {.keepComments = true});
    } catch (const platform::CodecError&) {
        std::abort(); // we wrote something we cannot read
    }
    if (platform::Xml::write(again) != once) {
        std::abort();
    }
    return 0;
}
