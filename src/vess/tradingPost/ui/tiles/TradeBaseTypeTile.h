#pragma once

#include <memory>
#include <string>

#include "vess/ui/tiles/UITile.h"

namespace platform {
class Bitmap;
class Sprite;
class TextField;
} // namespace platform

namespace vess::tradingPost::ui::tiles {

// A trade type on the trading post's main page: the type's icon ("Hint.jxr", "Energy.jxr") in its
// holder and the type's title under it; a tap anywhere opens the type's list page. Data: the
// trade type as text.
class TradeBaseTypeTile : public vess::ui::UITile {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.tradingPost.ui.tiles::TradeBaseTypeTile";
    // Where the icons lie: the trade type icons' folder of the catalogue.
    static constexpr const char* ICON_FOLDER = "$CATALOG$/img/trade/TradeTypeIcons/$UISCALE$/";

    explicit TradeBaseTypeTile(ConstructionKey key);

    [[nodiscard]] const std::string& tradeType() const { return _tradeType; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& titleField() const { return titleTf_; }
    [[nodiscard]] std::string iconPath() const;

    [[nodiscard]] double tileWidth() const override;
    [[nodiscard]] double tileHeight() const override;

    void onMouseClick(platform::Event& event) override;
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    virtual void addTitle();

private:
    std::string _tradeType;
    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::Sprite> iconHolder_;
    std::shared_ptr<platform::TextField> titleTf_;
    std::shared_ptr<platform::Bitmap> icon_;
};

} // namespace vess::tradingPost::ui::tiles
