#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"

namespace r51core::managers {

// The one store of player-facing text: the text file of the player's locale, looked up by key and
// group (both without regard to case), with "%name%" placeholders and three escapes (\n, \t, [*]).
class I18nManager : public platform::Singleton<I18nManager> {
    friend Singleton;

public:
    static constexpr const char* TEXT_COLUMN_NAME = "text";

    // Asks for the text of an asset path ("$CATALOG$/xml/<locale>/text_manager_server.xml"); calls
    // `done` with the file's text, or with nothing when it cannot be had. The start-up installs the
    // asset loader here; until then nothing is asked for and the store stays loading.
    using TextLoader = std::function<void(const std::string& assetPath,
                                          std::function<void(std::optional<std::string>)> done)>;

    void setTextLoader(TextLoader loader) { loader_ = std::move(loader); }
    // The asset path of the text file of `appLocale`.
    [[nodiscard]] static std::string textFilePath(const std::string& appLocale);

    void initialize();
    void reset();
    // reset() keeps the installed text loader; a new process has none.
    void forgetProcessState();
    [[nodiscard]] bool hasData() const { return dictionary_.has_value(); }
    [[nodiscard]] bool isInited() const { return inited_; }

    // Fills the store from the file's text (the loader's completion). A file that does not parse
    // leaves the store empty, logged; it never throws.
    void parse(const std::string& xmlText);

    [[nodiscard]] std::string getTextByKeyAndGroup(const std::string& key, const std::string& group,
                                                   const platform::amf::Value& variables = {}) const;
    [[nodiscard]] std::string getGenericText(const std::string& key,
                                             const platform::amf::Value& variables = {}) const;
    [[nodiscard]] bool checkIfKeyExists(const std::string& key, const std::string& group) const;

    [[nodiscard]] std::string getTitleFromKeyAndGroup(const std::string& key, const std::string& group) const;
    [[nodiscard]] std::string getTitlePluralFromKeyAndGroup(const std::string& key,
                                                            const std::string& group) const;
    [[nodiscard]] std::string getTextFromKeyGroup(const std::string& key, const std::string& group) const;
    [[nodiscard]] std::string getDescriptionFromKeyAndGroup(const std::string& key,
                                                            const std::string& group) const;
    [[nodiscard]] std::string
    getTextFromKeyGroupAndId(const std::string& key, const std::string& group, int id,
                             const std::string& columnName = TEXT_COLUMN_NAME) const;
    // None when the key has no text.
    [[nodiscard]] std::optional<std::string> getSellWarningFromKeyAndGroup(const std::string& key,
                                                                           const std::string& group) const;

private:
    I18nManager() = default;
    [[nodiscard]] static std::string dictionaryKey(const std::string& key, const std::string& group);
    [[nodiscard]] const std::string* stored(const std::string& key, const std::string& group) const;

    std::optional<std::map<std::string, std::string>> dictionary_;
    bool inited_ = false;
    TextLoader loader_;
    unsigned generation_ = 0; // a reply of an earlier start is dropped
};

} // namespace r51core::managers
