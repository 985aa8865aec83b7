#include "vess/ui/popups/BuyMoreGoldPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/I18nManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/datatypes/TradeViewTypeEnum.h"
#include "vess/tradingPost/ui/TradingPostUIHelper.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<BuyMoreGoldPopup>(BuyMoreGoldPopup::QUALIFIED_NAME, {});
    return true;
}();

std::string generic(const char* key) {
    return r51core::managers::I18nManager::instance().getGenericText(key);
}
} // namespace

BuyMoreGoldPopup::BuyMoreGoldPopup(ConstructionKey key, PopupCallback onCloseCallback)
    : OneButtonPopupBase(key, std::move(onCloseCallback)) {}

std::optional<std::string> BuyMoreGoldPopup::getTitleText() const {
    return generic("NEED_MORE_GOLD_TITLE");
}

std::optional<std::string> BuyMoreGoldPopup::getBodyText() const {
    return generic("NEED_MORE_GOLD");
}

std::optional<std::string> BuyMoreGoldPopup::getButtonText() const {
    return generic("BUY_GOLD");
}

void BuyMoreGoldPopup::onButtonClicked(platform::Event* e) {
    auto self = shared_from_this();
    OneButtonPopupBase::onButtonClicked(e);
    crafts::ui::CraftViewManager::instance().hideActiveCraftPopup();
    // Gems have no list page in this build (they are sold for real money): asking for it would throw
    // before anything opened and leave the button dead. The trading post opens on its page of trade
    // types instead, as the gem counter opens it.
    using vess::datatypes::TradeViewTypeEnum;
    using tradingPost::ui::TradingPostUIHelper;
    const bool listed = TradingPostUIHelper::hasListPage(TRADE_TYPE);
    if (!listed) {
        platform::trace(std::string("BuyMoreGoldPopup: no list page for ") + TRADE_TYPE +
                        "; the trading post opens on its trade types");
    }
    (void)TradingPostUIHelper::showTradingPostPopup(listed ? TradeViewTypeEnum::TRADE_TYPE_LIST_PAGE_VIEW
                                                           : TradeViewTypeEnum::TRADE_TYPE_MAIN_PAGE_VIEW,
                                                    TRADE_TYPE, nullptr, true);
}

} // namespace vess::ui::popups
