/*
 * Fills a grid with the recipe tiles of one category, a page at a time. A refresh turns the
 * recipes into tile records and renders them the first time, and later only when their count
 * changes. After that a chain of one-shot timers takes over from createNextTile: laterFrom_ marks
 * where the next page begins, a firing builds that page and arms the next, and the chain ends once
 * laterFrom_ reaches the record count. At most one timer is pending at a time.
 */
#include "vess/crafts/ui/views/GeneralRecipesTileSheet.h"

#include <algorithm>
#include <utility>

#include "r51core/managers/DeviceConfigManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/tiles/CraftGeneralRecipeTile.h"
#include "vess/crafts/ui/tiles/preview/CraftPreviewTile.h"
#include "vess/ui/base/tilesheet/TileSheetData.h"

namespace vess::crafts::ui::views {

namespace {
// A free function because the base class constructor needs the value before the sheet's own
// members exist. The cast cuts the fraction: a scale of 1.5 gives 1, a scale of 0.75 gives 0.
int tileSpacing() {
    return static_cast<int>(GeneralRecipesTileSheet::TILE_SPACING *
                            r51core::managers::DeviceConfigManager::instance().getUIScaleFactor());
}
} // namespace

GeneralRecipesTileSheet::GeneralRecipesTileSheet(ConstructionKey key, int tilesPerRow, std::string titleName,
                                                 std::string type)
    : VTileSheet(key, tilesPerRow, tileSpacing(), ROWS_PER_PAGE, tileSpacing(), 0, 0),
      titleName_(std::move(titleName)), type_(std::move(type)) {
    setMouseEnabled(false);
}

int GeneralRecipesTileSheet::renderedTileCount() const {
    const auto& tiles = renderedTiles();
    return static_cast<int>(
        std::count_if(tiles.begin(), tiles.end(), [](const auto& t) { return t != nullptr; }));
}

std::vector<vess::ui::TileCreationData> GeneralRecipesTileSheet::tileList() const {
    std::vector<vess::ui::TileCreationData> list;
    for (const auto& recipe : managers::CraftManager::instance().getGeneralRecipes(type_, true)) {
        list.push_back(tiles::preview::CraftPreviewTile::creationData<tiles::CraftGeneralRecipeTile>(
            tiles::preview::CraftPreviewTileData{recipe, nullptr, false}));
    }
    return list;
}

void GeneralRecipesTileSheet::refresh(std::function<void()> onComplete) {
    if (isDisposed()) {
        return;
    }
    updateSheet(tileList(), std::move(onComplete));
}

// The renderCount_ test lets the first call render even an empty category, whose 0 records would
// otherwise match the 0 held.
void GeneralRecipesTileSheet::updateSheet(const std::vector<vess::ui::TileCreationData>& tileData,
                                          std::function<void()> onComplete) {
    // Measured against the records the sheet holds, not the tiles built so far: a long category
    // whose later pages are still to come has not changed.
    if (renderCount_ > 0 && static_cast<int>(tileData.size()) == numItems()) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    ++renderCount_;
    // A timer left from the previous render would go on from a laterFrom_ that belongs to the old
    // records.
    cancelNextPage();
    render(tileData, std::nullopt, [onComplete = std::move(onComplete)](vess::ui::TileSheet&) {
        if (onComplete) {
            onComplete();
        }
    });
}

void GeneralRecipesTileSheet::createNextTile() {
    VTileSheet::createNextTile();
    // The toolkit's own timer brings the next page a second from now; the pages after it follow a
    // second apart from here.
    if (const auto& provider = dataProvider()) {
        laterFrom_ = provider->nextPageItemIndex();
        armNextPage();
    }
}

void GeneralRecipesTileSheet::armNextPage() {
    cancelNextPage();
    const auto& provider = dataProvider();
    if (!provider || laterFrom_ >= provider->numItems()) {
        return;
    }
    nextPagePending_ = true;
    nextPageTimer_ = platform::MainLoop::instance().callAfter(NEXT_PAGE_DELAY_MS, [this] {
        // The task has fired, so its id is spent; with the flag down, the cancel inside
        // armNextPage leaves it alone.
        nextPagePending_ = false;
        createLaterPage();
    });
}

void GeneralRecipesTileSheet::createLaterPage() {
    const auto& provider = dataProvider();
    if (isDisposed() || !provider) {
        return;
    }
    // The last page may be short: with 15 to a page and 40 records, a start at 30 gives min(45,
    // 40) = 40, and armNextPage then stops.
    const int to = std::min(laterFrom_ + provider->itemsPerPage(), provider->numItems());
    for (int i = laterFrom_; i < to; ++i) {
        // A tile the toolkit's timer made already is kept.
        if (!getTileAt(i)) {
            (void)createTileAt(i);
        }
    }
    laterFrom_ = to;
    armNextPage();
}

void GeneralRecipesTileSheet::cancelNextPage() {
    if (nextPagePending_) {
        platform::MainLoop::instance().cancel(nextPageTimer_);
        nextPagePending_ = false;
    }
}

// The timer's callback holds a bare `this`, so it must not outlive a sheet destroyed without
// dispose().
GeneralRecipesTileSheet::~GeneralRecipesTileSheet() {
    cancelNextPage();
}

void GeneralRecipesTileSheet::dispose() {
    cancelNextPage();
    VTileSheet::dispose();
}

} // namespace vess::crafts::ui::views
