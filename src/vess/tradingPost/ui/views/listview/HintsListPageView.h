#pragma once

#include "vess/tradingPost/ui/views/listview/TradingPostListPageView.h"

namespace vess::tradingPost::ui::views::listview {

// The hint trades: hint tiles, the sheet filling in reverse sequence.
class HintsListPageView : public TradingPostListPageView {
public:
    HintsListPageView(ConstructionKey key, std::string tradeType);

    [[nodiscard]] vess::ui::TileCreationData::TileClass tileClass() const override;
};

} // namespace vess::tradingPost::ui::views::listview
