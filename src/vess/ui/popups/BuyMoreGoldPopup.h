#pragma once

#include <optional>
#include <string>

#include "vess/ui/popups/OneButtonPopupBase.h"

namespace vess::ui::popups {

// Wherever a payment in gold falls short: its button closes it (and a staged craft slots popup)
// and opens the trading post's list of gold trades.
class BuyMoreGoldPopup : public OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::BuyMoreGoldPopup";
    static constexpr const char* TRADE_TYPE = "Real_cash";

    explicit BuyMoreGoldPopup(ConstructionKey key, PopupCallback onCloseCallback = nullptr);

    // The button's action, as a tap on it runs it.
    void pressBuyGold() { onButtonClicked(); }

protected:
    [[nodiscard]] std::optional<std::string> getTitleText() const override;
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButtonText() const override;
    void onButtonClicked(platform::Event* e = nullptr) override;
};

} // namespace vess::ui::popups
