#pragma once

#include <functional>
#include <memory>
#include <string>

namespace backend::VO {
class TradingRecipeVO;
}
namespace vess::ui::popups {
class FullScreenPopupPageHolder;
class PopupSubview;
} // namespace vess::ui::popups

namespace vess::tradingPost::ui {

// Opens the trading post on one of its pages, in the active page shell or in a new one shown
// through the popup queue; the shell keeps the page history.
class TradingPostUIHelper {
public:
    using Recipe = std::shared_ptr<backend::VO::TradingRecipeVO>;
    using ShellPtr = std::shared_ptr<vess::ui::popups::FullScreenPopupPageHolder>;
    // The detail page sits with the workshop's details pages, above this folder: the game root
    // hands its maker in.
    using DetailsPageMaker = std::function<std::shared_ptr<vess::ui::popups::PopupSubview>(
        const std::string& tradeType, Recipe recipe)>;

    TradingPostUIHelper() = delete;

    // "list_page_view": the trade type's list page (throws `UnknownTradeType` for a type the
    // trading post lacks, before anything opens); "details_page_view": the detail page of the
    // recipe; anything else: the main page.
    static ShellPtr showTradingPostPopup(const std::string& viewType = "", const std::string& tradeType = "",
                                         const Recipe& data = nullptr, bool bypassActive = false);
    // The page that `showTradingPostPopup` would show, not shown; null for a detail page without
    // its maker.
    [[nodiscard]] static std::shared_ptr<vess::ui::popups::PopupSubview>
    makePage(const std::string& viewType, const std::string& tradeType, const Recipe& data);

    // Whether "list_page_view" has a page for the trade type (gems, "Real_cash", are sold for real
    // money, which this build takes nowhere, so the trading post has no list of them).
    [[nodiscard]] static bool hasListPage(const std::string& tradeType);

    // "TRADE_SUCCESSFUL" as an alert with only its close button, over whatever is open.
    static void showTradeSucceededAlert();

    static void setDetailsPageMaker(DetailsPageMaker maker);
    [[nodiscard]] static bool hasDetailsPageMaker();
};

} // namespace vess::tradingPost::ui
