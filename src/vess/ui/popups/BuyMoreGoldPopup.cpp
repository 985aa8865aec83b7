#include "vess/ui/popups/BuyMoreGoldPopup.h"

#include <utility>

#include "backend/seams/IWorkshop.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/I18nManager.h"
#include "vess/tradingPost/datatypes/TradeTypeEnum.h"
#include "vess/tradingPost/datatypes/TradeViewTypeEnum.h"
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
    auto& seams = backend::seams::SeamRegistry::instance();
    seams.get<backend::seams::IWorkshop>().closeCraftSlotsPopup();
    // The trading post sells no gems: the type is unknown to it, so nothing opens.
    try {
        (void)tradingPost::ui::TradingPostUIHelper::showTradingPostPopup(LIST_PAGE, TRADE_TYPE);
    } catch (const tradingPost::datatypes::UnknownTradeType& e) {
        platform::DebugOutput::write(platform::TraceLevel::Warning,
                                     std::string("BuyMoreGoldPopup: ") + e.what());
    }
}

} // namespace vess::ui::popups
