// A texts file (text_manager_server.xml of a locale) into the text store, then every text it holds
// looked up as the game asks for it: by key and group, without regard to case, with the escapes and
// with placeholders whose values hold placeholders again. Reading never throws or crashes; a file
// that parses fills the store; every entry with text whose name a key can be is found; a lookup
// always ends.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "QuietDiagnostics.h"
#include "platform/amf/Value.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/Xml.h"
#include "r51core/managers/I18nManager.h"

namespace {

std::string localName(const std::string& name) {
    auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::string lower(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::quiet();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto& texts = r51core::managers::I18nManager::instance();
    texts.reset();
    texts.parse(text);

    platform::XmlNode root;
    try {
        root = platform::Xml::parse(text);
    } catch (const platform::CodecError&) {
        if (texts.isInited()) {
            std::abort(); // the store took a file that does not parse
        }
        return 0;
    }
    if (!texts.isInited()) {
        std::abort();
    }
    // Whether each key's last entry has text: a later empty entry hides an earlier one.
    std::map<std::string, bool> lastHasText;
    std::map<std::string, std::pair<std::string, std::string>> asked;
    for (const platform::XmlNode* group : root.elements()) {
        const std::string groupName = localName(group->name());
        for (const platform::XmlNode* entry : group->elements()) {
            const std::string key = localName(entry->name());
            const auto& children = entry->children();
            if (children.empty() || children.front().isElement()) {
                continue;
            }
            const std::string id = lower(key) + "|" + lower(groupName);
            lastHasText[id] = !children.front().value().empty();
            asked[id] = {key, groupName};
        }
    }
    platform::amf::Value variables = platform::amf::Value::object();
    variables.set("name", "%name%%count%");
    variables.set("count", 3);
    variables.set("", "%%");
    std::size_t looked = 0;
    for (const auto& [id, keyAndGroup] : asked) {
        if (++looked > 256) {
            break;
        }
        const auto& [key, group] = keyAndGroup;
        const bool reachable = !key.empty() && !std::isdigit(static_cast<unsigned char>(key[0])) &&
                               key.find('|') == std::string::npos && group.find('|') == std::string::npos;
        if (reachable && texts.checkIfKeyExists(key, group) != lastHasText[id]) {
            std::abort();
        }
        (void)texts.getTextByKeyAndGroup(key, group, variables);
        (void)texts.getTitleFromKeyAndGroup(key, group);
        (void)texts.getSellWarningFromKeyAndGroup(key, group);
    }
    return 0;
}
