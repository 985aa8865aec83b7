#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::ui {
class HTileSheet;
}

namespace vess::tradingPost::ui::views {

// The trading post's first page: one type tile per trade type, in their order, in a 2 x 2 sheet at
// the top of the page. Hidden until its tiles are in.
class TradingPostMainPageView : public vess::ui::popups::PopupSubview {
public:
    static constexpr int NUM_COL = 2;
    static constexpr int NUM_ROW = 2;
    static constexpr int TILE_SHEET_PADDING = 40;

    explicit TradingPostMainPageView(ConstructionKey key);

    [[nodiscard]] std::string getTitle() const override;
    [[nodiscard]] std::vector<vess::ui::TileCreationData> getTileData() const;
    [[nodiscard]] const std::shared_ptr<vess::ui::HTileSheet>& tileSheet() const { return sheet_; }
    void showTiles(const std::vector<vess::ui::TileCreationData>& tiles);

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void updateLayout() override;
    virtual void createTileSheet();

private:
    std::shared_ptr<vess::ui::HTileSheet> sheet_;
};

} // namespace vess::tradingPost::ui::views
