#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vess/ui/tiles/UITile.h"

namespace backend::VO {
class TransactionItemTypeVO;
}
namespace platform {
class Bitmap;
class Sprite;
class TextField;
} // namespace platform

namespace vess::tradingPost::ui::tiles {

// What a trade of the detail page gives: the item's picture and title, and the button that trades
// ("Trade") or, with an ingredient short, buys the trade for gems ("BUY FOR n GOLD"). The recipe's
// key is also the yielded item's key. One trade at a time: the button takes no tap until the
// reply. A key that names no material shows no price and takes no tap.
class TradeOutputTile : public vess::ui::UITile {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.tradingPost.ui.tiles::TradeOutputTile";
    static constexpr const char* TRADE_TEXT = "Trade";

    TradeOutputTile(ConstructionKey key, std::string materialKey, bool purchaseFlag = false,
                    std::int32_t purchaseAmount = 0);

    void setPurchaseFlag(bool flag) { purchaseFlag = flag; }
    void setPurchaseAmount(std::int32_t amount) { purchaseAmount = amount; }
    // Puts the current mode's text on the button; nothing before the tile is built.
    void update();

    [[nodiscard]] const std::string& materialKey() const { return _materialKey; }
    [[nodiscard]] bool tradePending() const { return pending_; }
    // Whether the key names an item the tile can trade for.
    [[nodiscard]] bool tradable() const;
    // The text of the current mode: "Trade", "BUY FOR n GOLD"; empty for a key without an item.
    [[nodiscard]] std::string modeText() const;
    // The text on the button now (empty before the tile is built or for a key without an item).
    [[nodiscard]] std::string buttonText() const;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& tradeButton() const { return tradeBtn_; }
    [[nodiscard]] const std::string& title() const { return title_; }

    // The button's tap.
    void onTradeClicked();

    [[nodiscard]] double tileWidth() const override;
    [[nodiscard]] double tileHeight() const override;

    void dispose() override;

    bool purchaseFlag;
    std::int32_t purchaseAmount;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    void refresh() override;

private:
    void send(const char* service, std::vector<platform::amf::Value> args);

    std::string _materialKey;
    std::shared_ptr<backend::VO::TransactionItemTypeVO> _transactionItemTypeVO;
    std::shared_ptr<platform::Sprite> tile_;
    std::shared_ptr<platform::Sprite> imageHolder_;
    std::shared_ptr<platform::Sprite> tradeBtn_;
    std::shared_ptr<platform::TextField> tradeTf_;
    std::shared_ptr<platform::TextField> buyTf_;
    std::shared_ptr<platform::TextField> titleTf_;
    std::shared_ptr<platform::Bitmap> picture_;
    std::string title_;
    bool pending_ = false;
    bool placed_ = false;
    platform::ScopedListener tradeClick_;
};

} // namespace vess::tradingPost::ui::tiles
