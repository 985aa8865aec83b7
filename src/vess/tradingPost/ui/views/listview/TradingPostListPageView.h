#pragma once

#include <string>

#include "vess/tradingPost/ui/views/listview/BaseListPageView.h"

namespace vess::tradingPost::ui::views::listview {

// The list of one trade type: a tile per recipe of the type's upper-cased category, ordered by
// recipe key as text, at most five shown at a time and a swipe moving one tile.
class TradingPostListPageView : public BaseListPageView {
public:
    TradingPostListPageView(ConstructionKey key, std::string tradeType);

    [[nodiscard]] const std::string& tradeType() const { return tradeType_; }
    void setTradeType(std::string value) { tradeType_ = std::move(value); }

    [[nodiscard]] std::string getTitle() const override;
    [[nodiscard]] std::vector<vess::ui::TileCreationData> getCraftTileData() override;

protected:
    void setTileSheetParams(bool overwriteMaxColumns = true, double extraScrollWidth = 0) override;
    // Recipe keys compared as text.
    [[nodiscard]] static bool compare(const vess::ui::TileCreationData& a,
                                      const vess::ui::TileCreationData& b);

private:
    std::string tradeType_;
};

} // namespace vess::tradingPost::ui::views::listview
