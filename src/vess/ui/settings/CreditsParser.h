#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "r51core/assets/IAssetDescriptor.h"

namespace platform {
class XmlNode;
}

namespace vess::ui::settings {

// One category of the credits: its entries in document order across all of its groups.
struct CreditsCategory {
    std::vector<std::string> entries;
    [[nodiscard]] std::size_t count() const { return entries.size(); }
};

// Reads the credits file by position, never by element name: the root's child elements are the
// categories (attribute `key`), theirs the groups, and the groups' child elements the entries,
// each one credit line (its whole text). Nothing else of the file is read, so odd text, extra
// attributes or unknown names only give fewer lines.
class CreditsParser : public std::enable_shared_from_this<CreditsParser> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* CREDITS_PATH = "$CATALOG$/xml/credits/credits.xml";
    static constexpr const char* LOAD_FAILURE_MESSAGE = "Unable to download credits.xml";

    // The callback given here is the one `initialize` falls back on when given none.
    explicit CreditsParser(Callback onComplete = nullptr);

    // Loads the file (a new request each time) and calls `onComplete` once it is parsed; a file
    // that cannot be loaded or read calls `onFailed` with the failure text instead. A parser gone
    // by then calls nothing.
    void initialize(Callback onComplete = nullptr,
                    std::function<void(const std::string&)> onFailed = nullptr);

    // The tables from a parsed document, replacing what was read before.
    void parseDocument(const platform::XmlNode& root);

    [[nodiscard]] const std::map<std::string, CreditsCategory>& getCreditsData() const { return data_; }
    // The category keys in file order (never sorted; a key written twice is listed twice).
    [[nodiscard]] const std::vector<std::string>& getSortList() const { return sortList_; }

private:
    void onLoaded();
    void onFailed();

    Callback onComplete_;
    std::function<void(const std::string&)> onFailed_;
    r51core::assets::AssetDescriptorPtr descriptor_;
    std::map<std::string, CreditsCategory> data_;
    std::vector<std::string> sortList_;
};

} // namespace vess::ui::settings
