/*
 * Shows a set of scene tiles in a paged sheet, with an optional upgrade tile beside it. The
 * constructor sorts the records and works out how many tiles to wait for; once the art arrives,
 * the sheet, upgrade tile and arrows are built and each tile is watched. Every tile that becomes
 * ready or fails is counted by tileReady(). When the count is reached, the sheet goes to the page
 * of the highlighted scene and CONTEXT_MENU_READY is sent once. Arrow clicks and swipes change the
 * page, and updateArrows() follows them.
 */
#include "vess/ui/components/hud/ContextMenu.h"

#include <algorithm>
#include <optional>

#include "backend/VO/SceneVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/scrolling/ScrollEvent.h"
#include "vess/ui/tiles/PlaySceneTile.h"
#include "vess/ui/tiles/ShowUpgradeTile.h"

namespace vess::ui::components::hud {

namespace {

using backend::seams::ContextMenuTile;
using datatypes::VessAssetDescriptorEnum;

const std::vector<std::string>& sceneGlowCategories() {
    static const std::vector<std::string> categories = {"play_scene", "unlock_scene", "mastery_2",
                                                        "mastery_3",  "mastery_4",    "collect_item"};
    return categories;
}

} // namespace

// A record with a scene is always a scene tile, whatever its class. Of several upgrade records the
// last one wins, and other records are not shown. The highlight flag is written into the scene
// record itself, so other holders of that record see it too.
ContextMenu::ContextMenu(ConstructionKey key, std::vector<ContextMenuTile> tiles,
                         ::vess::managers::hog::ISceneFlow* sceneFlow)
    : LayoutContainer(key), tiles_(std::move(tiles)), sceneFlow_(sceneFlow) {
    for (const auto& tile : tiles_) {
        if (tile.sceneVO) {
            // Only the island's own glow task marks a scene; a world-view or tutorial glow does not.
            vess::quests::helpers::QuestUIHelper::FlagHolder flag;
            (void)vess::quests::helpers::QuestUIHelper::getGlowFilter(
                sceneGlowCategories(), backend::VO::textOf(tile.sceneVO->name), &flag);
            tile.sceneVO->highlightFlag = flag.value;
            scenes_.push_back(tile);
        } else if (tile.tileClass == ContextMenuTile::SHOW_UPGRADE_TILE) {
            upgrade_ = tile;
        }
    }
    // Only the first page is waited for: two scenes more than a page plus an upgrade give
    // TILES_PER_PAGE + 1.
    expected_ = std::min(static_cast<int>(scenes_.size()), TILES_PER_PAGE) + (upgrade_ ? 1 : 0);
}

// Falls back to 1, so an unset or negative scale cannot shrink the spacing to nothing or turn it
// round.
double ContextMenu::unit() const {
    return scaleFactor > 0 ? scaleFactor : 1;
}

void ContextMenu::addAssetsRequired() {
    LayoutContainer::addAssetsRequired();
    addAssetToDownloadBatch({VessAssetDescriptorEnum::contextMenuBG(), VessAssetDescriptorEnum::nextBtn(),
                             VessAssetDescriptorEnum::prevBtn()});
}

void ContextMenu::onAssetsArrived() {
    LayoutContainer::onAssetsArrived();
    // A second arrival would otherwise add another sheet and count its tiles again.
    if (built_) {
        return;
    }
    built_ = true;
    background_ = getSpriteAsset(VessAssetDescriptorEnum::contextMenuBG(), nullptr, false);
    next_ = getSpriteAsset(VessAssetDescriptorEnum::nextBtn(), nullptr, false);
    prev_ = getSpriteAsset(VessAssetDescriptorEnum::prevBtn(), nullptr, false);
    // Empty sprites stand in for art that did not load, so the code below can measure and place
    // all three without null checks.
    if (!background_) {
        background_ = std::make_shared<platform::Sprite>();
    }
    if (!next_) {
        next_ = std::make_shared<platform::Sprite>();
    }
    if (!prev_) {
        prev_ = std::make_shared<platform::Sprite>();
    }
    // The order of adding is the drawing order: background, sheet, upgrade tile, then the arrows
    // on top.
    addChild(background_);
    buildSheet();
    addUpgradeTile();
    placeBackgroundAndArrows();
    nextClick_ =
        next_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { showNextPage(); });
    prevClick_ =
        prev_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { showPrevPage(); });
    updateArrows();
    if (expected_ == 0) {
        // Nothing to wait for: a menu of records it does not show.
        tileReady();
    }
    invalidate();
}

void ContextMenu::buildSheet() {
    const double s = unit();
    sheet_ = create<HTileSheet>(TILES_PER_PAGE, static_cast<int>(TILE_SPACING * s), 1);
    sheet_->autoAdjust = true;
    sheet_->includeScrollBarHeight = false;
    const auto count = static_cast<int>(scenes_.size());
    double width = TILE_SLOT_WIDTH * s * count;
    if (count > TILES_PER_PAGE) {
        sheet_->enableSwipeAction(true);
        // Half of each arrow lies over the background, so that half is taken off at each end: a
        // background of 600 with arrows 40 wide leaves 560, less the two inner margins.
        width = background_->width() - prev_->width() / 2 - next_->width() / 2 - 2 * INNER_MARGIN * s;
        // A swipe moves the sheet without passing through the arrow handlers, so the arrows are
        // refreshed from here.
        swipe_ = sheet_->addEventListener(ScrollEvent::MOVED, [this](platform::Event&) { updateArrows(); });
    }
    const double height = background_->height() - 2 * INNER_MARGIN * s;
    sheet_->setX(0);
    sheet_->setY(0);
    std::vector<TileCreationData> records;
    for (const auto& scene : scenes_) {
        PlaySceneTileData data;
        data.sceneVO = scene.sceneVO;
        data.sceneFlow = sceneFlow_;
        records.push_back(PlaySceneTile::creationData(std::move(data)));
    }
    sheet_->render(records, platform::Rectangle(0, 0, width, height));
    // Only the tiles made at once count; the sheet makes those of later pages itself, later.
    for (const auto& tile : sheet_->renderedTiles()) {
        if (auto uiTile = std::dynamic_pointer_cast<UITile>(tile)) {
            watchTile(uiTile);
        }
    }
    addChild(sheet_);
}

// The tile is a child of the menu and not of the sheet, so it stays put while pages change.
void ContextMenu::addUpgradeTile() {
    if (!upgrade_) {
        return;
    }
    auto tile = create<ShowUpgradeTile>(upgrade_->structure);
    upgradeTile_ = tile;
    tile->render(platform::amf::Value(upgrade_->tileClass));
    addChild(tile);
    watchTile(tile);
}

void ContextMenu::watchTile(const std::shared_ptr<UITile>& tile) {
    auto failed = [](const UITile& t) {
        if (const auto* scene = dynamic_cast<const PlaySceneTileShared*>(&t)) {
            return scene->artFailed();
        }
        if (const auto* upgrade = dynamic_cast<const ShowUpgradeTile*>(&t)) {
            return upgrade->artFailed();
        }
        return false;
    };
    // A tile that has already finished or failed may send no further event, so it is counted now.
    // Failure counts as done, or one broken tile would keep the menu waiting for good.
    if ((tile->isAllReady() && tile->uiCreated()) || failed(*tile)) {
        tileReady();
        return;
    }
    // Whichever comes first settles the tile; the other is dropped with it.
    auto settled = std::make_shared<bool>(false);
    // Both listeners hold a copy of this lambda, so the flag is shared through a pointer. With a
    // flag in each copy, a tile sending both events would count twice and the menu would report
    // ready too early.
    auto once = [this, settled](platform::Event&) {
        if (!*settled) {
            *settled = true;
            tileReady();
        }
    };
    tileListeners_.emplace_back(tile->addEventListener(VessWaitingForAssetsSprite::ASSETS_READY_EVENT, once));
    tileListeners_.emplace_back(tile->addEventListener(PlaySceneTileShared::TILE_ART_FAILED, once));
}

void ContextMenu::tileReady() {
    // Late calls after the ready event or after disposal do nothing.
    if (ready_ || isDisposed()) {
        return;
    }
    ++readyCount_;
    if (readyCount_ < expected_) {
        return;
    }
    ready_ = true;
    if (sheet_) {
        // The page is set before the event goes out, so listeners find the menu already on it.
        sheet_->gotoPage(static_cast<unsigned>(highlightedPage()), nullptr, false);
    }
    updateArrows();
    platform::Event ready(CONTEXT_MENU_READY);
    dispatchEvent(ready);
}

int ContextMenu::highlightedPage() const {
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].sceneVO && scenes_[i].sceneVO->highlightFlag) {
            // The first highlighted scene decides. Integer division gives page 0 for the indexes
            // below TILES_PER_PAGE and page 1 from TILES_PER_PAGE on.
            return static_cast<int>(i) / TILES_PER_PAGE;
        }
    }
    return 0;
}

// Centres each arrow on a side edge of the background. With a background of 600 and arrows 40
// wide, the background spans 20 to 620 and the next arrow 600 to 640.
void ContextMenu::placeBackgroundAndArrows() {
    background_->setX(prev_->width() / 2);
    prev_->setX(0);
    prev_->setY(background_->height() / 2 - prev_->height() / 2);
    next_->setX(background_->width());
    next_->setY(prev_->y());
    addChild(prev_);
    addChild(next_);
}

void ContextMenu::showNextPage() {
    if (sheet_) {
        // The arrows are refreshed when the shift calls back as well as right away, so they also
        // match a page number that changes only during the shift.
        sheet_->shiftToNextPage([this] { updateArrows(); });
    }
    updateArrows();
}

void ContextMenu::showPrevPage() {
    if (sheet_) {
        sheet_->shiftToPrevPage([this] { updateArrows(); });
    }
    updateArrows();
}

void ContextMenu::updateArrows() {
    if (!sheet_ || !next_ || !prev_) {
        return;
    }
    const bool paged = static_cast<int>(scenes_.size()) > TILES_PER_PAGE;
    const int page = sheet_->currentPage();
    // With three pages, the first shows only the next arrow, the second both and the last only the
    // previous one.
    next_->setVisible(paged && page < sheet_->numPages() - 1);
    prev_->setVisible(paged && page != 0);
}

void ContextMenu::updateLayout() {
    LayoutContainer::updateLayout();
    if (!sheet_ || !background_) {
        return;
    }
    const double s = unit();
    const double menuWidth = prev_->width() / 2 + background_->width() + next_->width() / 2;
    const double menuHeight = background_->height();
    const auto count = static_cast<int>(scenes_.size());
    const double sheetWidth = sheet_->explicitWidth();
    const double sheetHeight = sheet_->explicitHeight();
    if (count >= TILES_PER_PAGE) {
        sheet_->setX(0.06 * menuWidth);
        // Centres the sheet in the lower 95 percent of the menu: a height of 200 with a sheet of
        // 150 gives 10 + (190 - 150) / 2, which is 30.
        sheet_->setY(0.05 * menuHeight + (0.95 * menuHeight - sheetHeight) / 2);
        if (upgradeTile_) {
            upgradeTile_->setX(background_->x() + background_->width() + UPGRADE_GAP * s);
        }
    } else {
        // Less than a full page is centred in the whole menu area, and the upgrade tile follows
        // the sheet's right edge instead of the background's.
        sheet_->setX((menuWidth - sheetWidth) / 2);
        sheet_->setY((menuHeight - sheetHeight) / 2);
        if (upgradeTile_) {
            upgradeTile_->setX(sheet_->x() + sheetWidth + UPGRADE_GAP * s);
        }
    }
    if (upgradeTile_) {
        upgradeTile_->setY(sheet_->y());
    }
    // With exactly one full page the background is hidden, yet its size still decides the
    // positions above.
    background_->setVisible(count > TILES_PER_PAGE);
}

void ContextMenu::dispose() {
    if (isDisposed()) {
        return;
    }
    // The listeners capture this, so they are dropped before the sheet and tiles are taken apart.
    nextClick_ = platform::ScopedListener();
    prevClick_ = platform::ScopedListener();
    swipe_ = platform::ScopedListener();
    tileListeners_.clear();
    if (sheet_) {
        sheet_->disposeTiles();
        sheet_->dispose();
    }
    if (upgradeTile_) {
        upgradeTile_->dispose();
    }
    LayoutContainer::dispose();
}

} // namespace vess::ui::components::hud
