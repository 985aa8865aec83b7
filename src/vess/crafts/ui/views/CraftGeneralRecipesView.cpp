/*
 * Builds a scrolling column of recipe categories, each a title above a sheet of tiles. Building
 * starts once both the assets and the stage are there, and is spread over timers, one for each
 * category. Later refreshes are put off to the next frame and then staggered over the sheets. A
 * sheet that finishes refreshing invalidates the page, and updateLayout sizes the column from the
 * tiles' measured width. Timers and callbacks hold the page weakly, and dispose cancels the timers
 * before it takes the sheets down.
 */
#include "vess/crafts/ui/views/CraftGeneralRecipesView.h"

#include <algorithm>
#include <utility>

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/crafts/ui/views/GeneralRecipesTileSheet.h"
#include "vess/ui/base/VessDeviceScrollBar.h"
#include "vess/ui/components/CategoryTitle.h"
#include "vess/ui/layout/ColumnScrollContainer.h"

namespace vess::crafts::ui::views {

namespace {
constexpr const char* REFRESH_TAG = "refreshSupplySheets";
using r51core::assets::WaitingForAssetsSprite;
} // namespace

// The order here is the order down the column and also sets how long each category waits to be
// built. Each entry pairs the title's text key with the subcategory given to its sheet.
const std::array<CraftGeneralRecipesView::Category, 7> CraftGeneralRecipesView::CATEGORIES = {{
    {"CATEGORY_ENERGY", "energy"},
    {"CATEGORY_PALETTES", "palette"},
    {"CATEGORY_BUCKETS", "bucket"},
    {"CATEGORY_PAPER", "paper"},
    {"CATEGORY_METALLIC", "metallic"},
    {"CATEGORY_GLITTER", "glitter"},
    {"CATEGORY_GLOW", "glow"},
}};

CraftGeneralRecipesView::CraftGeneralRecipesView(ConstructionKey key) : CraftBaseView(key) {}

std::string CraftGeneralRecipesView::getTitle() const {
    return "";
}

void CraftGeneralRecipesView::addAssetsRequired() {
    CraftBaseView::addAssetsRequired();
    // The page has no art of its own: its column is all it needs before the categories come.
    scrollContainer_ =
        WaitingForAssetsSprite::create<vess::ui::ColumnScrollContainer>(vess::ui::ScrollContainer::Y_AXIS);
    scrollContainer_->setSpacing(COLUMN_SPACING * scaleFactor);
}

// The column goes in before the bar, so the bar is drawn above it. If the page is already on stage
// the categories start here, otherwise onStage starts them.
void CraftGeneralRecipesView::onAssetsArrived() {
    CraftBaseView::onAssetsArrived();
    if (!scrollContainer_) {
        return;
    }
    addChild(scrollContainer_);
    scrollBar_ = WaitingForAssetsSprite::create<vess::ui::VessDeviceScrollBar>(
        scrollContainer_, vess::ui::VessDeviceScrollBar::VERT, SCROLL_BAR_LEFT * scaleFactor,
        SCROLL_BAR_RIGHT * scaleFactor, SCROLL_BAR_TOP * scaleFactor, SCROLL_BAR_BOTTOM * scaleFactor);
    addChild(scrollBar_);
    if (isOnStage()) {
        initTileSheets();
    }
}

void CraftGeneralRecipesView::onStage() {
    CraftBaseView::onStage();
    if (isAllReady()) {
        initTileSheets();
    }
}

void CraftGeneralRecipesView::initTileSheets() {
    // Once per page, whichever comes last, the assets or the stage; leaving the stage and coming
    // back keeps the sheets.
    if (categoriesScheduled_ || isDisposed()) {
        return;
    }
    categoriesScheduled_ = true;
    disposeTileSheets();
    auto& texts = r51core::managers::I18nManager::instance();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    for (std::size_t i = 0; i < CATEGORIES.size(); ++i) {
        std::string title = texts.getTextByKeyAndGroup(CATEGORIES[i].titleKey, TEXT_GROUP);
        std::string type = CATEGORIES[i].subcategory;
        // The delay grows with the index: the first category waits 0, the third twice
        // CATEGORY_DELAY_MS. This spreads the building of sheets over time and keeps them in table
        // order. The ids are kept so that dispose can cancel them.
        timers_.push_back(platform::MainLoop::instance().callAfter(
            CATEGORY_DELAY_MS * static_cast<double>(i),
            [this, weak, title = std::move(title), type = std::move(type)] {
                if (auto self = weak.lock()) {
                    createCategory(title, type);
                }
            }));
    }
}

std::shared_ptr<GeneralRecipesTileSheet> CraftGeneralRecipesView::createTileSheet(const std::string& title,
                                                                                  const std::string& type) {
    auto sheet =
        WaitingForAssetsSprite::create<GeneralRecipesTileSheet>(static_cast<int>(TILES_PER_ROW), title, type);
    listenForUIChanges(sheet);
    return sheet;
}

// Runs from a timer, so the page may have been disposed since it was scheduled. Title and sheet go
// into the column one after the other, which puts each title directly above its tiles.
void CraftGeneralRecipesView::createCategory(const std::string& title, const std::string& subcategory) {
    if (isDisposed() || !scrollContainer_) {
        return;
    }
    scrollContainer_->addChild(WaitingForAssetsSprite::create<vess::ui::CategoryTitle>(title));
    auto sheet = createTileSheet(title, subcategory);
    tileSheets_.push_back(sheet);
    tileSheet_ = sheet;
    scrollContainer_->addChild(sheet);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Layout is asked for twice: when the sheet's refresh reports back, as its tile width may be
    // known only then, and at once below, for the new title.
    sheet->refresh([this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            invalidate();
        }
    });
    invalidate();
}

// Does nothing before the page is on stage with its assets ready. The work waits for the next
// frame, so the page is checked again when it runs.
void CraftGeneralRecipesView::refresh() {
    if (isDisposed() || !isOnStage() || !isAllReady()) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    doNextFrame(REFRESH_TAG, [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            refreshSheets();
        }
    });
}

void CraftGeneralRecipesView::refreshSheets() {
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto relayout = [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            invalidate();
        }
    };
    for (std::size_t i = 0; i < tileSheets_.size(); ++i) {
        // Held weakly, because a sheet may be disposed before its turn comes; the run then does
        // nothing.
        std::weak_ptr<GeneralRecipesTileSheet> sheet = tileSheets_[i];
        auto run = [this, weak, sheet, relayout] {
            auto self = weak.lock();
            auto target = sheet.lock();
            if (self && target && !isDisposed()) {
                target->refresh(relayout);
            }
        };
        // The first sheet refreshes at once and sheet i waits i times REFRESH_DELAY_MS, so the
        // sheets do not all do their work in the same frame. Categories not built yet are not in
        // the list.
        if (i == 0) {
            run();
        } else {
            timers_.push_back(
                platform::MainLoop::instance().callAfter(REFRESH_DELAY_MS * static_cast<double>(i), run));
        }
    }
}

void CraftGeneralRecipesView::updateLayout() {
    CraftBaseView::updateLayout();
    // Layout can run before the column is added or after it has been taken off, and there is
    // nothing to place then.
    if (!scrollContainer_ || scrollContainer_->parent() != this) {
        return;
    }
    scrollContainer_->setExplicitHeight(height());
    r51core::ui::Align::alignTo(scrollContainer_.get(), viewBounds_,
                                r51core::ui::Align::TOP | r51core::ui::Align::CENTER_X);
    // The bounds are the holder's; the page itself stands at their top.
    scrollContainer_->setY(scrollContainer_->y() - viewBounds_.y);
    // The widest tile measure of the last sheet with tiles: an empty last category must not leave
    // the column as narrow as it first measured, which its clip window would keep.
    double widest = 0;
    // Goes from the last sheet backwards and stops at the first width above 0. If the last three
    // measure 120, 90 and 0, the result is 90, not the larger 120.
    for (auto it = tileSheets_.rbegin(); it != tileSheets_.rend() && !(widest > 0); ++it) {
        widest = *it ? (*it)->maxTileWidth() : 0;
    }
    // While no sheet has measured tiles, the column keeps its present width and the centred place
    // given above.
    if (widest > 0) {
        const double columnWidth = widest * TILES_PER_ROW;
        scrollContainer_->setExplicitWidth(columnWidth);
        const double room = width() * r51core::device::StageReference::stageUIscaleX();
        scrollContainer_->setX(room > columnWidth ? (width() - columnWidth) / 2 : 0);
    }
    if (scrollBar_) {
        scrollBar_->reposition();
    }
}

void CraftGeneralRecipesView::cancelTimers() {
    auto& loop = platform::MainLoop::instance();
    for (auto id : timers_) {
        // Ids are not removed from the list when their timers fire, so it can hold finished ones;
        // only those still pending are cancelled.
        if (loop.isScheduled(id)) {
            loop.cancel(id);
        }
    }
    timers_.clear();
}

// The sheets are disposed first, skipping those already done, and the column's children after
// them, which also removes the category titles. It runs before the first build too, when there may
// be nothing to clear.
void CraftGeneralRecipesView::disposeTileSheets() {
    for (auto& sheet : tileSheets_) {
        if (sheet && !sheet->isDisposed()) {
            sheet->dispose();
        }
    }
    tileSheets_.clear();
    tileSheet_.reset();
    if (scrollContainer_) {
        scrollContainer_->disposeChildren();
    }
}

void CraftGeneralRecipesView::dispose() {
    if (isDisposed()) {
        return;
    }
    // A category timer or a staggered refresh that would fire later must find nothing to build.
    cancelTimers();
    disposeTileSheets();
    // The bar leaves the page before it is disposed: taking it off lays the page out again, and
    // that layout must not reach a bar half disposed.
    if (auto bar = std::move(scrollBar_)) {
        bar->dispose();
    }
    CraftBaseView::dispose();
    // Moving the pointer out empties the member first, so a layout set off by the column's
    // disposal finds no column and returns.
    if (auto column = std::move(scrollContainer_)) {
        column->dispose();
    }
}

} // namespace vess::crafts::ui::views
