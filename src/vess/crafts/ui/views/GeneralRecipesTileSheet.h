#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/base/VTileSheet.h"

namespace vess::crafts::ui::views {

// One supplies category as a grid of general recipe tiles, rows filled left to right, 5 rows to a
// page. Unlike the toolkit's sheet, which stops after its first two pages, it goes on building one
// more page a second until every recipe has its tile, so a long category can be scrolled to its end.
class GeneralRecipesTileSheet : public vess::ui::VTileSheet {
public:
    static constexpr int ROWS_PER_PAGE = 5;
    static constexpr double TILE_SPACING = 1;
    static constexpr double NEXT_PAGE_DELAY_MS = 1000;

    GeneralRecipesTileSheet(ConstructionKey key, int tilesPerRow, std::string titleName, std::string type);
    ~GeneralRecipesTileSheet() override;

    // The category's localised title and its subcategory.
    [[nodiscard]] const std::string& titleName() const { return titleName_; }
    [[nodiscard]] const std::string& type() const { return type_; }
    // Tiles built so far (the later pages come a second apart).
    [[nodiscard]] int renderedTileCount() const;
    // Renders done so far, for tests.
    [[nodiscard]] int renderCount() const { return renderCount_; }

    // Reads the category's recipes again; the tiles are built again only when their number
    // changed. `onComplete` runs when the first page is rendered (at once when nothing changed).
    void refresh(std::function<void()> onComplete = nullptr);

    void dispose() override;

protected:
    void updateSheet(const std::vector<vess::ui::TileCreationData>& tileData,
                     std::function<void()> onComplete);
    void createNextTile() override;

private:
    [[nodiscard]] std::vector<vess::ui::TileCreationData> tileList() const;
    void armNextPage();
    void createLaterPage();
    void cancelNextPage();

    std::string titleName_;
    std::string type_;
    int renderCount_ = 0;
    // The first record of the next page still to build.
    int laterFrom_ = 0;
    platform::MainLoop::TaskId nextPageTimer_ = 0;
    bool nextPagePending_ = false;
};

} // namespace vess::crafts::ui::views
