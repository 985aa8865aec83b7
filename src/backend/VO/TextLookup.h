#pragma once

#include <functional>
#include <string>

namespace backend::VO {

// The records' way to the localised texts. The text manager installs its look-up at start-up; the
// records only derive keys ("_title", "_hint", ...) and apply their own rules, such as "_blank_".
class TextLookup {
public:
    // Answers the text of `key` in `group`, with the text manager's own fallbacks for missing texts.
    using Provider = std::function<std::string(const std::string& key, const std::string& group)>;

    // Replaces the provider and returns the previous one; an empty provider answers as the text
    // manager does before its store exists: "Text not found: " + key.
    static Provider setProvider(Provider provider);

    [[nodiscard]] static std::string getTextByKeyAndGroup(const std::string& key, const std::string& group);
    [[nodiscard]] static std::string getTitleFromKeyAndGroup(const std::string& key,
                                                             const std::string& group) {
        return getTextByKeyAndGroup(key + "_title", group);
    }
    [[nodiscard]] static std::string getDescriptionFromKeyAndGroup(const std::string& key,
                                                                   const std::string& group) {
        return getTextByKeyAndGroup(key + "_desc", group);
    }
};

} // namespace backend::VO
