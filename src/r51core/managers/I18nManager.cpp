/*
 * Loads the text file of the current locale into a flat map and answers lookups from it.
 * initialize starts with an empty dictionary and asks the loader for the file; parse fills the map
 * when the text arrives, under keys of the form "key|group" in lower case. The lookups build the
 * same form through dictionaryKey, and the suffix helpers only compose a key before going through
 * getTextByKeyAndGroup. Until the file is in, a lookup behaves as for a missing text.
 */
#include "r51core/managers/I18nManager.h"

#include <cctype>

#include "platform/codec/Xml.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/debug/Profiler.h"

namespace r51core::managers {

namespace {
std::string lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes outside ASCII can be.
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// Drops a namespace prefix: "ns:title" becomes "title", and a name without a colon is returned
// whole.
std::string localName(const std::string& name) {
    auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The search resumes behind the inserted text, so a replacement containing `from` is not expanded
// again. `from` must not be empty, or the loop would not end.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size())) {
        s.replace(pos, from.size(), to);
    }
}
} // namespace

void I18nManager::forgetProcessState() {
    loader_ = nullptr;
}

std::string I18nManager::textFilePath(const std::string& appLocale) {
    return "$CATALOG$/xml/" + appLocale + "/text_manager_server.xml";
}

void I18nManager::initialize() {
    dictionary_.emplace();
    inited_ = false;
    // Each initialize or reset takes a new number, and the callback compares its own with the
    // current one. A file that arrives late, after a newer initialize or a reset, is thereby
    // dropped.
    unsigned generation = ++generation_;
    if (!loader_) {
        return;
    }
    std::string locale =
        Game::flashVarsInited() ? Game::getFlashVars().get("appLocale").asString() : std::string();
    loader_(textFilePath(locale), [this, generation](std::optional<std::string> text) {
        if (generation != generation_ || !dictionary_) {
            return;
        }
        if (!text) {
            R51::logger().log(R51LogLevel::LOG_LEVEL_ERROR, "[object I18nManager]",
                              "The text file could not be loaded; texts stay missing");
            return;
        }
        parse(*text);
    });
}

// Leaves no dictionary at all, unlike initialize, which leaves an empty one; lookups then answer
// "Text not found: " in every locale.
void I18nManager::reset() {
    dictionary_.reset();
    inited_ = false;
    ++generation_;
}

std::string I18nManager::dictionaryKey(const std::string& key, const std::string& group) {
    std::string k = lower(key + "|" + group);
    // An XML name cannot start with a digit, so such keys are looked up with an underscore in
    // front: "3_Days" in "Generic" becomes "_3_days|generic".
    if (!k.empty() && std::isdigit(static_cast<unsigned char>(k[0]))) {
        k.insert(k.begin(), '_');
    }
    return k;
}

void I18nManager::parse(const std::string& xmlText) {
    debug::Profiler::enter("i18nManager.initialize()");
    // Entries are gathered in a local map and moved in at the end, so a file that fails to parse
    // leaves the dictionary and inited_ as they were.
    std::map<std::string, std::string> fresh;
    try {
        platform::XmlNode root = platform::Xml::parse(xmlText);
        for (const platform::XmlNode* group : root.elements()) {
            std::string groupName = lower(localName(group->name()));
            for (const platform::XmlNode* entry : group->elements()) {
                const auto& children = entry->children();
                // Only the first child counts as the text; an entry that opens with a nested
                // element is skipped.
                if (children.empty() || children.front().isElement()) {
                    continue; // no content: counts as missing
                }
                // When two entries share a key and group, the later one wins.
                fresh[lower(localName(entry->name())) + "|" + groupName] = children.front().value();
            }
        }
    } catch (const std::exception& e) {
        R51::logger().log(R51LogLevel::LOG_LEVEL_ERROR, "[object I18nManager]",
                          std::string("The text file does not parse: ") + e.what());
        debug::Profiler::exit("i18nManager.initialize()");
        return;
    }
    dictionary_ = std::move(fresh);
    inited_ = true;
    debug::Profiler::exit("i18nManager.initialize()");
    debug::Profiler::report();
}

const std::string* I18nManager::stored(const std::string& key, const std::string& group) const {
    if (!dictionary_) {
        return nullptr;
    }
    auto it = dictionary_->find(dictionaryKey(key, group));
    // An empty text counts as missing, so checkIfKeyExists is false for it too.
    return (it == dictionary_->end() || it->second.empty()) ? nullptr : &it->second;
}

std::string I18nManager::getTextByKeyAndGroup(const std::string& key, const std::string& group,
                                              const platform::amf::Value& variables) const {
    if (!dictionary_) {
        return "Text not found: " + key;
    }
    if (const std::string* text = stored(key, group)) {
        std::string out = *text;
        // The file spells line breaks and tabs as a backslash and a letter; they become the real
        // characters here, before variables are filled in, so values keep such sequences as they
        // are.
        replaceAll(out, "\\n", "\n");
        replaceAll(out, "\\t", "\t");
        replaceAll(out, "[*]", "\xE2\x80\xA2");
        if (!variables.isNullish()) {
            variables.forEachProperty([&](const std::string& name, const platform::amf::Value& value) {
                // With n = 3, "%n% left" becomes "3 left". Variables are applied one after
                // another, so a value that itself contains "%name%" is expanded if that variable
                // comes later.
                replaceAll(out, "%" + name + "%", value.isNullish() ? std::string("null") : value.asString());
            });
        }
        return out;
    }
    std::string locale =
        Game::flashVarsInited() ? Game::getFlashVars().get("appLocale").asString() : std::string();
    // A missing text shows its key only under "en_us"; other locales, or none known yet, get an
    // empty string.
    return locale == "en_us" ? "Text Error: " + key : std::string();
}

std::string I18nManager::getGenericText(const std::string& key, const platform::amf::Value& variables) const {
    return getTextByKeyAndGroup(key, "generic", variables);
}

bool I18nManager::checkIfKeyExists(const std::string& key, const std::string& group) const {
    return stored(key, group) != nullptr;
}

std::string I18nManager::getTitleFromKeyAndGroup(const std::string& key, const std::string& group) const {
    return getTextByKeyAndGroup(key + "_title", group);
}
std::string I18nManager::getTitlePluralFromKeyAndGroup(const std::string& key,
                                                       const std::string& group) const {
    return getTextByKeyAndGroup(key + "_title_plural", group);
}
std::string I18nManager::getTextFromKeyGroup(const std::string& key, const std::string& group) const {
    return getTextByKeyAndGroup(key + "_text", group);
}
std::string I18nManager::getDescriptionFromKeyAndGroup(const std::string& key,
                                                       const std::string& group) const {
    return getTextByKeyAndGroup(key + "_desc", group);
}
std::string I18nManager::getTextFromKeyGroupAndId(const std::string& key, const std::string& group, int id,
                                                  const std::string& columnName) const {
    // The id follows the column name without a separator: key "quest", column "step" and id 2 give
    // "quest_step2".
    return getTextByKeyAndGroup(key + "_" + columnName + std::to_string(id), group);
}
std::optional<std::string> I18nManager::getSellWarningFromKeyAndGroup(const std::string& key,
                                                                      const std::string& group) const {
    // Checked first so that the caller gets no value for a missing warning, rather than the error
    // or empty text of a plain lookup.
    if (!checkIfKeyExists(key + "_sell_warning", group)) {
        return std::nullopt;
    }
    return getTextByKeyAndGroup(key + "_sell_warning", group);
}

} // namespace r51core::managers
