/*
 * Fills a standard alert with localized texts and the item energy limit, and makes its button lead
 * to the energy list. The texts are resolved during construction, so the limit shown is the one in
 * force at that moment. A tap is handled by the base alert first and only then opens the list
 * page.
 */
#include "vess/tradingPost/ui/popups/MaxEnergyAlertPopup.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/datatypes/TradeViewTypeEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/tradingPost/datatypes/TradeTypeEnum.h"
#include "vess/tradingPost/ui/TradingPostUIHelper.h"

namespace vess::tradingPost::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<MaxEnergyAlertPopup>(
        MaxEnergyAlertPopup::QUALIFIED_NAME, {});
    return true;
}();

std::string maxEnergyMessage() {
    auto variables = platform::amf::Value::object();
    const double most = vess::managers::RuleManager::instance().getMaximumItemEnergy();
    // The limit is rounded to a whole number before it goes into the message, halves away from
    // zero: 49.5 is shown as 50.
    variables.set("maxItemEnergy", platform::amf::Value(static_cast<double>(std::llround(most))));
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("MAX_ENERGY_USED_MSG", "trading",
                                                                           variables);
}
} // namespace

MaxEnergyAlertPopup::MaxEnergyAlertPopup(ConstructionKey key)
    : AlertPopup(
          key, r51core::managers::I18nManager::instance().getTextByKeyAndGroup("MAX_ENERGY_USED", "trading"),
          maxEnergyMessage(),
          std::vector<std::string>{
              r51core::managers::I18nManager::instance().getTextByKeyAndGroup("BUY_ENERGY", "generic")},
          ICON, true) {}

void MaxEnergyAlertPopup::show() {
    (void)r51core::popups::PopupManager::instance().displayPopup(
        r51core::ui::UIComponent::create<MaxEnergyAlertPopup>());
}

void MaxEnergyAlertPopup::onButtonClicked(int index) {
    // Holds a reference for the whole call, because closing the alert in the base handler may
    // release the last other one.
    auto self = shared_from_this();
    AlertPopup::onButtonClicked(index);
    // A negative index is left to the base handler alone and does not open the energy list.
    if (index >= 0) {
        (void)TradingPostUIHelper::showTradingPostPopup(
            vess::datatypes::TradeViewTypeEnum::TRADE_TYPE_LIST_PAGE_VIEW, datatypes::TradeTypeEnum::ENERGY);
    }
}

} // namespace vess::tradingPost::ui::popups
