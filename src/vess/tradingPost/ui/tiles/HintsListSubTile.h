#pragma once

#include "vess/tradingPost/ui/tiles/TradeBaseListSubTile.h"

namespace vess::tradingPost::ui::tiles {

// A hint trade on the hint list: the title and icon of the item it gives, no price and no banner;
// a tap opens the trade's detail page in the same page shell.
class HintsListSubTile : public TradeBaseListSubTile {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.tradingPost.ui.tiles::HintsListSubTile";

    explicit HintsListSubTile(ConstructionKey key);

    void onMouseClick(platform::Event& event) override;

protected:
    void addAssetsRequired() override;
    [[nodiscard]] std::shared_ptr<platform::Sprite> makeLayout() override;
    void createUI() override;
};

} // namespace vess::tradingPost::ui::tiles
