#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace platform {
class Sprite;
class TextField;
} // namespace platform
namespace vess::ui {
class HTileSheet;
}

namespace vess::tradingPost::ui::views::listview {

// The trading post's paged one-row list of tiles over the paper overlay, with its sub-header.
// The tile list, the geometry and the sheet are made once the page's assets are in; they show at
// the first layout, on the paper brought down to the page when the page is no taller than it.
// Tiles are BaseListTile unless a list names its own.
class BaseListPageView : public vess::ui::popups::PopupSubview {
public:
    explicit BaseListPageView(ConstructionKey key);

    // The tiles of the list; the base has none to give.
    [[nodiscard]] virtual std::vector<vess::ui::TileCreationData> getCraftTileData();
    [[nodiscard]] virtual vess::ui::TileCreationData::TileClass tileClass() const;

    [[nodiscard]] const std::string& subText() const { return subText_; }
    void setSubText(const std::string& value);

    [[nodiscard]] unsigned maxColTiles() const { return MAX_TILE_COLUMNS; }
    [[nodiscard]] unsigned tileShift() const { return TILE_SHIFT; }
    [[nodiscard]] double tilePadding() const { return TILE_PADDING; }
    [[nodiscard]] double tilePaddingLeft() const { return TILE_PADDING_LEFT; }
    [[nodiscard]] double tileSheetWidth() const { return TILE_SHEET_WIDTH; }
    [[nodiscard]] const std::shared_ptr<vess::ui::HTileSheet>& tileSheet() const { return _tileSheet; }
    [[nodiscard]] const std::vector<vess::ui::TileCreationData>& tileList() const { return tiles_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& paperOverlay() const { return paperOverlay_; }

    void showTiles(const std::vector<vess::ui::TileCreationData>& tiles);
    void setPageNumber(int page, bool updateTileSheet = true);

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    // The spacing from the page width and the tiles to show (at most MAX_TILE_COLUMNS x TOTAL_ROWS).
    virtual void setTileSheetParams(bool overwriteMaxColumns = true, double extraScrollWidth = 0);
    virtual void createTileSheet();
    virtual void addSubHeaderText();
    // The page's width in points.
    [[nodiscard]] double pageWidth() const;

    unsigned MAX_TILE_COLUMNS = 100;
    unsigned TOTAL_ROWS = 1;
    double DEFAULT_TILE_HEIGHT = 230;
    double DEFAULT_TILE_WIDTH = 166;
    double TILE_SHEET_WIDTH = 0;
    unsigned TILE_SHIFT = 0;
    double TILE_PADDING = 40;
    double TILE_PADDING_LEFT = 0;
    // The sheet fills its slots in reverse sequence.
    bool flipTileFillSequence_ = false;

    std::shared_ptr<vess::ui::HTileSheet> _tileSheet;
    std::shared_ptr<platform::Sprite> paperOverlay_;
    // The paper's height as it comes, before any layout.
    double paperHeight_ = 0;
    std::shared_ptr<platform::TextField> subHeader_;
    std::vector<vess::ui::TileCreationData> tiles_;

private:
    std::string subText_;
    platform::ScopedListener pageChange_;
};

} // namespace vess::tradingPost::ui::views::listview
