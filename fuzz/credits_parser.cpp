// Any text to the credits tables: reading by position must never crash, and every listed key has
// its table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/codec/CodecError.h"
#include "platform/codec/Xml.h"
#include "vess/ui/settings/CreditsParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::XmlNode root;
    try {
        root = platform::Xml::parse(text);
    } catch (const platform::CodecError&) {
        return 0;
    }
    auto parser = std::make_shared<vess::ui::settings::CreditsParser>();
    parser->parseDocument(root);
    if (parser->getSortList().size() > root.children().size()) {
        std::abort();
    }
    for (const auto& key : parser->getSortList()) {
        if (parser->getCreditsData().count(key) != 1) {
            std::abort();
        }
    }
    return 0;
}
