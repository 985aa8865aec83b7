/*
 * Picks a trading post page by view type, builds it and hands it to the popup manager as the
 * active subview. The detail page comes from a maker function kept in one process-wide slot, which
 * has to be filled before such a page is requested. The success alert takes a separate path,
 * straight to the popup manager as an independent popup.
 */
#include "vess/tradingPost/ui/TradingPostUIHelper.h"

#include <utility>
#include <vector>

#include "platform/core/DebugOutput.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/datatypes/TradeViewTypeEnum.h"
#include "vess/tradingPost/datatypes/TradeTypeEnum.h"
#include "vess/tradingPost/ui/views/TradingPostMainPageView.h"
#include "vess/ui/popups/AlertPopup.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"

namespace vess::tradingPost::ui {

namespace {
// A function-local static is constructed on first use, so the slot can be filled even during
// another file's static initialization. It starts out empty.
TradingPostUIHelper::DetailsPageMaker& detailsPageMaker() {
    static TradingPostUIHelper::DetailsPageMaker maker;
    return maker;
}
} // namespace

std::shared_ptr<vess::ui::popups::PopupSubview>
TradingPostUIHelper::makePage(const std::string& viewType, const std::string& tradeType, const Recipe& data) {
    using vess::datatypes::TradeViewTypeEnum;
    if (viewType == TradeViewTypeEnum::TRADE_TYPE_LIST_PAGE_VIEW) {
        return datatypes::TradeTypeEnum::getListViewClassFor(tradeType)(tradeType);
    }
    if (viewType == TradeViewTypeEnum::TRADE_TYPE_DETAILS_PAGE_VIEW) {
        const auto& maker = detailsPageMaker();
        // Calling an empty std::function would throw std::bad_function_call, so this case is
        // traced and reported as a null page instead.
        if (!maker) {
            platform::trace("TradingPostUIHelper: no detail page to show " + tradeType);
            return nullptr;
        }
        return maker(tradeType, data);
    }
    return r51core::assets::WaitingForAssetsSprite::create<views::TradingPostMainPageView>();
}

TradingPostUIHelper::ShellPtr TradingPostUIHelper::showTradingPostPopup(const std::string& viewType,
                                                                        const std::string& tradeType,
                                                                        const Recipe& data,
                                                                        bool bypassActive) {
    // The page is made before the popup manager is touched: an exception for an unknown trade
    // type, or a null page, leaves the open popups as they were.
    auto page = makePage(viewType, tradeType, data);
    if (!page) {
        return nullptr;
    }
    return vess::ui::popups::PopupManagerBV::instance().setActiveSubView(page, false, bypassActive);
}

bool TradingPostUIHelper::hasListPage(const std::string& tradeType) {
    // Uses the same lookup as makePage, so the two cannot disagree. The factory is fetched and
    // dropped without creating a page.
    try {
        (void)datatypes::TradeTypeEnum::getListViewClassFor(tradeType);
        return true;
    } catch (const datatypes::UnknownTradeType&) {
        return false;
    }
}

void TradingPostUIHelper::showTradeSucceededAlert() {
    auto alert = r51core::ui::UIComponent::create<vess::ui::popups::AlertPopup>(
        r51core::managers::I18nManager::instance().getTextByKeyAndGroup("TRADE_SUCCESSFUL", "generic"),
        std::string(), std::vector<std::string>{}, "", true);
    r51core::popups::PopupManager::instance().displayIndependantPopup(alert);
}

void TradingPostUIHelper::setDetailsPageMaker(DetailsPageMaker maker) {
    // Replaces any earlier maker; passing an empty function clears the slot.
    detailsPageMaker() = std::move(maker);
}

bool TradingPostUIHelper::hasDetailsPageMaker() {
    return static_cast<bool>(detailsPageMaker());
}

} // namespace vess::tradingPost::ui
