#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vess::ui::popups {
class PopupSubview;
}

namespace vess::crafts::ui {

// `craft page`: what the workshop page on screen lists, as each kind of page tells it. Pages add
// their answer by name; the first answer that knows the page shown speaks.
class CraftPageCommand {
public:
    static constexpr const char* NAME = "page";
    static constexpr const char* SUPPLIES_ANSWER = "supplies";
    static constexpr const char* KINGDOMS_ANSWER = "kingdoms";
    // The page's line, or none when the page is not of the answer's kind.
    using Answer = std::function<std::optional<std::string>(const vess::ui::popups::PopupSubview& page)>;

    static void addAnswer(const std::string& name, Answer answer);
    static void removeAnswer(const std::string& name);
    // The line of the page shown; "page: no workshop page" without one, "page: not a recipe list"
    // for a page no answer knows.
    [[nodiscard]] static std::string page(const std::vector<std::string>& args);
    // The subcommand with its own answer for the supplies page.
    static void registerSubcommand();
    static void removeSubcommand();
    // "supplies: C categories, T tiles, sign S0, S1, S2, S3" for the supplies page: its category
    // sheets, the tiles they have built, and the frame of each slot icon of the header's sign ("sign
    // none" without one); none for another page.
    [[nodiscard]] static std::optional<std::string>
    describeSupplies(const vess::ui::popups::PopupSubview& page);

    // "kingdom page: A, B (locked), ..." for the workshop's kingdom page: each kingdom tile's title as
    // drawn, in display order; none for another page.
    [[nodiscard]] static std::optional<std::string>
    describeKingdoms(const vess::ui::popups::PopupSubview& page);

private:
    struct Entry {
        std::string name;
        Answer answer;
    };
    static std::vector<Entry>& answers();
};

} // namespace vess::crafts::ui
