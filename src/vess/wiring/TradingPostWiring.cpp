#include "vess/wiring/TradingPostWiring.h"

#include <functional>
#include <utility>

#include "vess/managers/TradingPostManager.h"
#include "vess/tradingPost/ui/TradingPostUIHelper.h"
#include "vess/tradingPost/ui/views/details/TradingPostDetailPageView.h"

namespace vess::wiring {

namespace {
void setSucceedAlert(std::function<void()> alert) {
    managers::TradingPostManager::instance().succeedAlert = std::move(alert);
}
} // namespace

Wires tradingPostWires() {
    using tradingPost::ui::TradingPostUIHelper;
    return {
        // The trading post's opener sits below its detail page, a workshop details page; the
        // trading post manager's success alert is the trading post's.
        {"the trading post's detail page and success alert: TradingPostDetailPageView",
         {handIn(&TradingPostUIHelper::setDetailsPageMaker,
                 &tradingPost::ui::views::details::TradingPostDetailPageView::make),
          handIn(&setSucceedAlert, &TradingPostUIHelper::showTradeSucceededAlert)}},
    };
}

} // namespace vess::wiring
