#pragma once

#include <optional>
#include <string>

#include "vess/ui/popups/OneButtonPopupBase.h"

namespace vess::tradingPost::ui::popups {

// The small result message of a trade: the text as its message, no title, one OKAY button. After a
// list tile's trade (`closesTradingPost`) OKAY also tells the time-limited scene manager
// "out_of_energy", and once a trade that did not fail is acknowledged, by OKAY or the small close
// button, every shown trading post and out-of-energy popup closes. The detail page's message only
// closes itself.
class TradeResultPopup : public vess::ui::popups::OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.tradingPost.ui.popups::TradeResultPopup";

    TradeResultPopup(ConstructionKey key, std::string textKey, bool closesTradingPost = false,
                     bool tradeFailed = false);

    [[nodiscard]] const std::string& textKey() const { return textKey_; }
    // The OKAY button's tap.
    void pressOkay() { onButtonClicked(nullptr); }
    // Shown as an independent popup, over whatever is open.
    static void show(const std::string& textKey, bool closesTradingPost = false, bool tradeFailed = false);

protected:
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getTitleText() const override { return std::string(); }
    [[nodiscard]] std::optional<std::string> getButtonText() const override;
    void onButtonClicked(platform::Event* e) override;

private:
    std::string textKey_;
    bool closesTradingPost_;
    bool tradeFailed_;
};

} // namespace vess::tradingPost::ui::popups
