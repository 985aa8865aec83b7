#pragma once

#include <memory>
#include <string>

#include "r51core/backend/VO/CallbackPair.h"
#include "vess/ui/tiles/UITile.h"

namespace backend::VO {
class TradingRecipeVO;
class TransactionItemTypeVO;
} // namespace backend::VO
namespace platform {
class Bitmap;
class Sprite;
class TextField;
} // namespace platform

namespace vess::tradingPost::ui::tiles {

// A tile of a trading post list: one trading recipe from the data {VO: the recipe, id}. It holds
// the layout clip with its picture holder, title and sale banners, the shown item's type, and
// whether its last trade failed, which the result popup reads.
class TradeBaseListSubTile : public vess::ui::UITile {
public:
    using Recipe = std::shared_ptr<backend::VO::TradingRecipeVO>;

    explicit TradeBaseListSubTile(ConstructionKey key);

    [[nodiscard]] const Recipe& recipe() const { return recipe_; }
    [[nodiscard]] const std::string& title() const { return title_; }
    void setTitle(const std::string& value);
    [[nodiscard]] bool purchaseFailed() const { return _purchaseFailed; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& layout() const { return layout_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& imageHolder() const { return imageHolder_; }
    // The "locked" child shown and the hand cursor dropped, or the other way round.
    void setLocked(bool flag);

    [[nodiscard]] double tileWidth() const override;
    [[nodiscard]] double tileHeight() const override;

    void dispose() override;

protected:
    void onAssetsArrived() override;
    void createUI() override;
    // The layout clip of the tile's kind, once its assets are in.
    [[nodiscard]] virtual std::shared_ptr<platform::Sprite> makeLayout() { return nullptr; }
    // Reads the recipe from the data.
    virtual void init();
    virtual void loadTradeItemInfo(const std::string& itemKey);
    virtual void setupTextFields() {}
    // Hides the three banners.
    virtual void setupBanners();
    virtual void onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap);
    virtual void onMakeTrade(const r51core::backend::VO::TransportVOPtr& reply);
    virtual void onMakeTradeWithError(const r51core::backend::VO::TransportVOPtr& reply);
    void updateLayout() override {}

    std::shared_ptr<platform::Sprite> layout_;
    std::shared_ptr<platform::Sprite> imageHolder_;
    std::shared_ptr<platform::TextField> titleTf_;
    std::shared_ptr<backend::VO::TransactionItemTypeVO> transactionItemTypeVO_;
    Recipe recipe_;
    std::shared_ptr<platform::Sprite> redBanner_;
    std::shared_ptr<platform::Sprite> greenBanner_;
    std::shared_ptr<platform::Sprite> blueBanner_;
    bool _purchaseFailed = false;

private:
    std::string title_;
    bool built_ = false;
};

} // namespace vess::tradingPost::ui::tiles
