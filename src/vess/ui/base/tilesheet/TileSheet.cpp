/*
 * Fills a grid with tiles made from data records, a page at a time, and moves a view over them. A
 * fill hands the records to the data provider, creates the tiles up to the end of the current page
 * and arms a timer that builds one more page ahead. Page and tile moves set the provider's index
 * first, then create the tiles now needed, then scroll to a position computed from that index.
 * Tiles and their listeners sit in two vectors indexed by item, grown together, where a record
 * that made no tile leaves an empty slot.
 */
#include "vess/ui/base/tilesheet/TileSheet.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "vess/ui/base/SwipeControl.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/tilesheet/PageIndicatorBar.h"
#include "vess/ui/base/tilesheet/TileSheetData.h"

namespace vess::ui {

namespace {

bool hasDimensions(const platform::Rectangle& r) {
    return r.width > 0 && r.height > 0;
}

// Negative values become 0, since a plain cast would turn -1 into the largest unsigned number.
unsigned toIndex(int v) {
    return v < 0 ? 0u : static_cast<unsigned>(v);
}

} // namespace

TileSheet::TileSheet(ConstructionKey key, int maxColumns, int hSpacing, int maxRows, int vSpacing,
                     int shiftAmount, int extraTilesInstantiated, TileCallback selectCallback,
                     TileCallback deselectCallback, const std::string& scrollDir)
    : ScrollContainer(key), selectCallback(std::move(selectCallback)),
      deselectCallback(std::move(deselectCallback)) {
    hSpacing_ = hSpacing;
    vSpacing_ = vSpacing;
    viewport_ = createViewPort();
    pageIndicatorBar_ = create<PageIndicatorBar>();
    pageIndicatorBar_->dispatchResizeEvents = false;
    indicatorListener_ = pageIndicatorBar_->addEventListener(
        platform::Event::CHANGE, [this](platform::Event& e) { onIndicatorChange(e); });
    // The sheet takes columns before rows, but the provider is given rows first.
    setDataProvider(
        std::make_shared<TileSheetData>(this, maxRows, maxColumns, shiftAmount, extraTilesInstantiated));
    scrollDir_ = scrollDir;
}

TileSheet::~TileSheet() {
    // The timer's callback holds a plain pointer to this sheet, so it must not outlive it, even
    // when dispose() was not called.
    if (extraPagePending_) {
        platform::MainLoop::instance().cancel(extraPageTimer_);
    }
}

std::shared_ptr<LayoutContainer> TileSheet::createViewPort() {
    auto viewport = create<LayoutContainer>();
    viewport->dispatchResizeEvents = false;
    return viewport;
}

void TileSheet::constructed() {
    ScrollContainer::constructed();
    // Must be set before setScrollPolicy below, which otherwise only stores the value and leaves
    // the bar unattached.
    constructed_ = true;
    // Children join once the sheet is held by its pointer; the policy a variant set applies now.
    addChildAt(viewport_, 0);
    setScrollPolicy(scrollPolicy_);
}

// --- filling

void TileSheet::render(const std::vector<TileCreationData>& data,
                       const std::optional<platform::Rectangle>& rect,
                       std::function<void(TileSheet&)> onRenderededCallBack) {
    readyTiles_ = 0;
    // Stored before the early return, so a caller that passes empty data still gets its callback.
    onRenderededCallBack_ = std::move(onRenderededCallBack);
    disposeTiles();
    if (data.empty() || !dataProvider_) {
        pageFinishedRendering();
        return;
    }
    // Back to the start without a moved event.
    viewBounds_ = platform::Rectangle();
    if (rect) {
        setExplicitWidth(rect->width);
        setExplicitHeight(rect->height);
    }
    updateBounds();
    renderedTiles_.clear();
    slotListeners_.clear();
    dataProvider_->setItems(data);
    createCurrentTiles();
    if (showPageIndicators()) {
        pageIndicatorBar_->setNumPages(numPages());
    }
    setScrollPosOnAxis(0);
    invalidate();
}

int TileSheet::numItems() const {
    return dataProvider_ ? dataProvider_->numItems() : 0;
}

int TileSheet::numPages() const {
    return dataProvider_ ? dataProvider_->numPages() : 1;
}

int TileSheet::currentPage() const {
    return dataProvider_ ? dataProvider_->currentPage() : 0;
}

// Null has two meanings here: the index is out of range, or its slot is empty because the tile is
// not made.
std::shared_ptr<ITile> TileSheet::getTileAt(int index) const {
    if (index < 0 || index >= static_cast<int>(renderedTiles_.size())) {
        return nullptr;
    }
    return renderedTiles_[static_cast<std::size_t>(index)];
}

int TileSheet::getRenderedTileIndex(const ITile* tile) const {
    for (std::size_t i = 0; i < renderedTiles_.size(); ++i) {
        // The null test keeps a null argument from matching the first empty slot.
        if (tile != nullptr && renderedTiles_[i].get() == tile) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TileSheet::getNumRows() const {
    const int columns = dataProvider_ ? dataProvider_->maxColumns() : 0;
    if (columns <= 0) {
        return 0;
    }
    // A partly filled row counts as a whole one: 7 slots in 3 columns give 3 rows. Empty slots
    // count too.
    return static_cast<int>(std::ceil(static_cast<double>(renderedTiles_.size()) / columns));
}

void TileSheet::refreshTiles() {
    for (auto& tile : renderedTiles_) {
        if (!tile) {
            break;
        }
        tile->refresh();
    }
}

void TileSheet::disposeTiles() {
    // Set to 0 rather than emptied, so the actual size counts no content instead of falling back
    // to the base's measure.
    contentRight_ = 0;
    contentBottom_ = 0;
    // The listeners go before the tiles, so nothing a tile sends while being disposed is counted
    // as readiness.
    slotListeners_.clear();
    readyAtCreation_.clear();
    // Taken out first: a tile's disposal may reach back into the sheet.
    auto tiles = std::move(renderedTiles_);
    // A moved-from vector is valid but its content is unspecified; clearing makes it surely empty
    // before tile code runs.
    renderedTiles_.clear();
    for (auto& tile : tiles) {
        if (tile) {
            tile->dispose();
        }
    }
}

bool TileSheet::firstPageIsReady() const {
    if (!isAllReady() || renderedTiles_.empty()) {
        return false;
    }
    const unsigned perPage = dataProvider_ ? toIndex(dataProvider_->itemsPerPage()) : 0;
    // With 8 items per page, 10 slots are ready at the eighth ready tile, while 3 slots are ready
    // at the third. The count takes tiles from any page, in whatever order they become ready.
    return readyTiles_ >= perPage || readyTiles_ >= renderedTiles_.size();
}

platform::Point TileSheet::getTileinViewPoint(int index) const {
    auto tile = getTileAt(index);
    if (!tile || !tile->sprite()) {
        return {0, 0};
    }
    return {tile->sprite()->x() - scrollPosOnAxis(), tile->sprite()->y() + 1};
}

// Fades the tiles out from last to first. The starts are spread over the duration: 4 tiles and a
// duration of 1 start at 0, 0.25, 0.5 and 0.75, and the last ends fadeTime later. Only the
// displays leave their parent; the slots keep their tiles.
void TileSheet::fancyClear(double duration, double fadeTime) {
    const auto n = static_cast<double>(renderedTiles_.size());
    double delay = 0;
    for (auto it = renderedTiles_.rbegin(); it != renderedTiles_.rend(); ++it) {
        if (!*it || !(*it)->sprite()) {
            continue;
        }
        auto display = (*it)->sprite();
        // The tween may run on after the tile is gone, so its callbacks hold the display weakly
        // and do nothing once it has been destroyed.
        std::weak_ptr<platform::DisplayObject> weak = display;
        auto fade = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(display.get()), fadeTime,
                                                           platform::gpu::Transitions::LINEAR);
        fade->animate(
            "alpha",
            [weak] {
                auto d = weak.lock();
                return d ? d->alpha() : 0.0;
            },
            [weak](double v) {
                if (auto d = weak.lock()) {
                    d->setAlpha(v);
                }
            },
            0);
        fade->setDelay(delay);
        fade->setOnComplete([weak] {
            if (auto d = weak.lock(); d && d->parent()) {
                d->parent()->removeChild(d.get());
            }
        });
        ToolkitJuggler::instance().add(fade);
        // Kept so that dispose() can stop fades still running.
        fades_.push_back(fade);
        delay += duration / n;
    }
}

void TileSheet::createCurrentTiles() {
    createNextTile();
}

void TileSheet::createNextTile() {
    if (!dataProvider_) {
        return;
    }
    // While this counter is above 0, createTileAt only notes tiles that are ready at once.
    // Counting them mid-batch could announce the first page while slots of the same batch are
    // still missing.
    ++creating_;
    // With 3 slots filled and a next page index of 8, this makes items 3 to 7. Each call must add
    // a slot for the loop to end, and createTileAt adds none past the last item, so
    // nextPageItemIndex() must not exceed numItems().
    while (static_cast<int>(renderedTiles_.size()) < dataProvider_->nextPageItemIndex()) {
        createTileAt(static_cast<int>(renderedTiles_.size()));
    }
    --creating_;
    // Readiness is counted before the render callback runs, so listeners can hear the ready event
    // first.
    countReadyAtCreation();
    pageFinishedRendering();
    armExtraPage();
}

void TileSheet::armExtraPage() {
    auto& loop = platform::MainLoop::instance();
    // A new page move restarts the delay, so at most one look-ahead is pending and rapid paging
    // does not pile them up.
    if (extraPagePending_) {
        loop.cancel(extraPageTimer_);
    }
    extraPagePending_ = true;
    extraPageTimer_ = loop.callAfter(EXTRA_PAGE_DELAY_MS, [this] {
        // Cleared first, because the timer has been spent and must not be cancelled later.
        extraPagePending_ = false;
        createExtraPage();
    });
}

void TileSheet::createExtraPage() {
    if (!dataProvider_) {
        return;
    }
    const int from = dataProvider_->nextPageItemIndex();
    // Starting at 8 with 8 visible items and 12 in all, this ends at 12 and makes items 8 to 11.
    // Slots that already hold a tile are passed over by createTileAt.
    const int to =
        std::min(from + static_cast<int>(dataProvider_->visibleItemsPerPage()), dataProvider_->numItems());
    ++creating_;
    for (int i = from; i < to; ++i) {
        createTileAt(i);
    }
    --creating_;
    countReadyAtCreation();
}

std::shared_ptr<ITile> TileSheet::createTileAt(int index, bool addToStage) {
    // An occupied slot is refused, so a tile is never replaced or doubled; callers may ask for the
    // same index again.
    if (!dataProvider_ || index < 0 || index >= dataProvider_->numItems() || getTileAt(index)) {
        return nullptr;
    }
    const auto& record = dataProvider_->getItemAt(index);
    // The slot exists even when the record makes no tile, so creation goes on with the next index.
    if (static_cast<int>(renderedTiles_.size()) <= index) {
        renderedTiles_.resize(static_cast<std::size_t>(index) + 1);
        slotListeners_.resize(static_cast<std::size_t>(index) + 1);
    }
    auto tile = tileFactory(record);
    if (!tile) {
        return nullptr;
    }
    // positionTile derives column and row from this index, so it has to be set before the tile is
    // rendered or displayed.
    tile->setSheetIndex(index);
    renderedTiles_[static_cast<std::size_t>(index)] = tile;
    auto listeners = std::make_unique<SlotListeners>();
    // The plain pointer stays valid when the vector grows, because the slot object is held by a
    // unique_ptr and only that pointer moves.
    auto* slot = listeners.get();
    if (auto display = tile->sprite()) {
        slot->ready = display->addEventListener(ASSETS_READY_EVENT, [this, index, slot](platform::Event&) {
            if (!slot->readySeen) {
                onTileReady(index);
            }
        });
        slot->resize = display->addEventListener(
            platform::Event::RESIZE, [this, slot, weak = std::weak_ptr<ITile>(tile)](platform::Event&) {
                // Held weakly, since a strong pointer would let a listener on the tile's display
                // keep the tile alive.
                auto t = weak.lock();
                // Once only: the listener goes after its first call.
                auto handle = std::move(slot->resize);
                if (t) {
                    positionTile(t);
                }
            });
    }
    // Stored before render(), so a ready event sent while the tile renders finds its slot in
    // onTileReady.
    slotListeners_[static_cast<std::size_t>(index)] = std::move(listeners);
    tile->render(record.data);
    if (addToStage) {
        displayTile(tile);
    }
    // A tile whose art is already in was ready before it could be heard: that is its first
    // readiness, counted once the batch of tiles being made is complete, as a later event would be.
    if (tile->isAllReady()) {
        readyAtCreation_.push_back(index);
    }
    // Outside a batch nobody else will count this tile, so it is done here.
    if (creating_ == 0) {
        countReadyAtCreation();
    }
    return tile;
}

void TileSheet::countReadyAtCreation() {
    // The list is taken out first: counting can send the ready event, and a listener may create
    // more tiles, which would add to the list during the loop.
    auto ready = std::move(readyAtCreation_);
    readyAtCreation_.clear();
    for (int index : ready) {
        onTileReady(index);
    }
}

void TileSheet::onTileReady(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= slotListeners_.size() ||
        !slotListeners_[static_cast<std::size_t>(index)]) {
        return;
    }
    auto& slot = *slotListeners_[static_cast<std::size_t>(index)];
    // A tile can be reported both by its event and by the list made at creation; the flag lets
    // only the first report count.
    if (slot.readySeen) {
        return;
    }
    slot.readySeen = true;
    ++readyTiles_;
    // The condition stays true after the first page, so later tiles can send the event again. With
    // 8 per page and 10 slots, the ninth and tenth ready tiles may each repeat it, and listeners
    // have to bear that.
    if (firstPageIsReady()) {
        dispatchEvent(platform::Event(ASSETS_READY_EVENT));
    }
}

std::shared_ptr<ITile> TileSheet::tileFactory(const TileCreationData& tileData) {
    auto tile = tileData.tileClass ? tileData.tileClass() : nullptr;
    if (tile) {
        // Set before the tile is returned, so it knows its sheet by the time render() runs.
        tile->setParentSheet(this);
    }
    return tile;
}

void TileSheet::displayTile(const std::shared_ptr<ITile>& tile) {
    positionTile(tile);
    if (auto display = tile->sprite()) {
        viewport_->addChild(display);
    }
}

void TileSheet::positionTile(const std::shared_ptr<ITile>& tile) {
    if (!tile || !dataProvider_ || !tile->sprite()) {
        return;
    }
    const auto i = toIndex(tile->sheetIndex());
    const bool alongX = fillDirection == X_AXIS;
    // The fill direction decides how the index is split. Filled along y with 3 columns, item 7
    // lies in row 7 / 3 = 2.
    const unsigned column =
        alongX ? dataProvider_->getPageNumByRow(i) : dataProvider_->getPageIndexByColumn(i);
    const unsigned row = alongX ? dataProvider_->getPageIndexByRow(i) : dataProvider_->getPageNumByColumn(i);
    const double w = tile->tileWidth();
    const double h = tile->tileHeight();
    const double hs = hCardSpacing();
    const double vs = vCardSpacing();
    // Column 2 with width 100, spacing 10 and left padding 5 gives 2 * 110 + 5 = 225. Each tile
    // multiplies by its own size, so the grid lines up only when the tiles are equally large.
    const double x = column * (w + hs) + padding_.left;
    const double y = row * (h + vs) + padding_.top;
    auto& display = *tile->sprite();
    display.setX(x);
    display.setY(y);
    // The extents only grow as tiles are placed, and go back to 0 in disposeTiles().
    contentRight_ = std::max(contentRight_.value_or(0), x + w);
    contentBottom_ = std::max(contentBottom_.value_or(0), y + h);
    maxTileWidth_ = std::max(maxTileWidth_, w + 2 * hs);
}

void TileSheet::pageFinishedRendering() {
    // Taken out before the call, so it runs once per render() although every page move comes
    // through here, and a callback that renders again can store a new one.
    if (auto cb = std::move(onRenderededCallBack_)) {
        onRenderededCallBack_ = nullptr;
        cb(*this);
    }
}

// --- moving

void TileSheet::gotoPage(unsigned pageNum, std::function<void()> onComplete, bool animate) {
    if (!dataProvider_) {
        return;
    }
    // Larger values are held at the highest int, since the cast could otherwise turn them
    // negative.
    dataProvider_->setCurrentPage(static_cast<int>(std::min<unsigned>(pageNum, 0x7FFFFFFF)));
    // The tiles come before the scroll, so the target page has content when the view reaches it.
    createCurrentTiles();
    if (showPageIndicators()) {
        pageIndicatorBar_->setCurrentPage(pageNum);
    }
    scrollReqAmount(std::move(onComplete), animate);
    // Sent as soon as the move has been started; an animated scroll is still running then, and
    // only onComplete marks its end.
    dispatchEvent(platform::Event(platform::Event::CHANGE));
}

void TileSheet::home() {
    if (!dataProvider_) {
        return;
    }
    // No tiles are created here, because slots fill from 0 upwards and the first ones exist after
    // any fill.
    dataProvider_->setIndex(0);
    scrollReqAmount(nullptr, true);
}

bool TileSheet::shiftToNextPage(Callback onComplete) {
    // When the provider cannot shift, nothing moves and onComplete is dropped without being
    // called.
    if (!dataProvider_ || !dataProvider_->shiftPageRight()) {
        return false;
    }
    createCurrentTiles();
    scrollReqAmount(std::move(onComplete), true);
    return true;
}

bool TileSheet::shiftToPrevPage(Callback onComplete) {
    if (!dataProvider_ || !dataProvider_->shiftPageLeft()) {
        return false;
    }
    createCurrentTiles();
    scrollReqAmount(std::move(onComplete), true);
    return true;
}

// Keeps a full run of rowsPerPage tiles after the index where possible. With 10 slots and 4 rows
// per page, 8 becomes 6 and 3 stays 3; with only 2 slots the result is 0. Only slots made so far
// count. Callers must have checked the provider.
int TileSheet::cappedTileIndex(int index) const {
    const int n = static_cast<int>(renderedTiles_.size());
    index = std::min(index, n - 1);
    if (n < index + dataProvider_->rowsPerPage()) {
        index = n - dataProvider_->rowsPerPage();
    }
    return std::max(index, 0);
}

void TileSheet::shiftToTile(int index, bool withAnimation, Callback onComplete) {
    if (!dataProvider_ || renderedTiles_.empty()) {
        return;
    }
    index = cappedTileIndex(index);
    dataProvider_->setIndex(static_cast<int>(dataProvider_->getPageNumByRow(toIndex(index))) *
                            dataProvider_->columnsPerPage());
    createCurrentTiles();
    scrollReqAmount(std::move(onComplete), withAnimation);
}

void TileSheet::shiftOneTile(int index, Callback onComplete) {
    if (!dataProvider_ || renderedTiles_.empty()) {
        return;
    }
    // The index goes to the capped tile itself, so the view can rest at a position between whole
    // pages.
    dataProvider_->setIndex(cappedTileIndex(index));
    createCurrentTiles();
    scrollReqAmount(std::move(onComplete), true);
}

void TileSheet::shiftOneTileLeft(Callback onComplete) {
    if (dataProvider_) {
        // At the start this asks for -1, which cappedTileIndex raises to 0, so the move still
        // completes and calls back.
        shiftOneTile(dataProvider_->index() - 1, std::move(onComplete));
    }
}

void TileSheet::shiftOneTileRight(Callback onComplete) {
    if (dataProvider_) {
        shiftOneTile(dataProvider_->index() + 1, std::move(onComplete));
    }
}

void TileSheet::bringTileByIdInView(int index, bool animate, Callback onComplete) {
    if (!dataProvider_) {
        return;
    }
    // Makes the wanted tile the last of its run: with 4 rows per page, tile 6 asks for 3, covering
    // 3 to 6. Tile 2 would give -1 and is held at 0.
    shiftToTile(std::max(0, index - dataProvider_->rowsPerPage() + 1), animate, std::move(onComplete));
}

// Tile 0 stands for all tiles when scroll steps are computed; while its slot is empty a step is
// the spacing alone.
double TileSheet::slotZeroWidth() const {
    auto tile = getTileAt(0);
    return tile ? tile->tileWidth() : 0;
}

double TileSheet::slotZeroHeight() const {
    auto tile = getTileAt(0);
    return tile ? tile->tileHeight() : 0;
}

void TileSheet::scrollReqAmount(Callback onComplete, bool animate) {
    if (!dataProvider_) {
        return;
    }
    const auto index = toIndex(dataProvider_->index());
    double target = 0;
    if (scrollDir_ == X_AXIS) {
        // Left padding 10 on page 2, relative column 6, spacing 5 and width 100 give 20 + 6 * 105
        // = 650.
        target = padding_.left * currentPage() +
                 dataProvider_->getCurrentRelativeCol() * (hCardSpacing() + slotZeroWidth());
    } else {
        // The row the item at the index sits in: on a sheet filled along y that is index / columns,
        // which the page's row count only matches on square pages.
        const unsigned row = fillDirection == Y_AXIS ? dataProvider_->getPageNumByColumn(index)
                                                     : dataProvider_->getCurrentRelativeCol();
        target = padding_.top * currentPage() + row * (vCardSpacing() + slotZeroHeight());
    }
    scrollTo(target, std::move(onComplete), animate);
}

void TileSheet::scrollOne(int dir, Callback onComplete, bool animate) {
    double target = scrollPosOnAxis();
    if (scrollDir_ == X_AXIS) {
        target += padding_.left * currentPage() + dir * (hCardSpacing() + slotZeroWidth());
    } else {
        target += padding_.top * currentPage() + dir * (vCardSpacing() + slotZeroHeight());
    }
    scrollTo(target, std::move(onComplete), animate);
}

void TileSheet::scrollTo(double target, Callback onComplete, bool animate) {
    beginScroll();
    // A scroll begun while another is under way overwrites the stored callback here, so the
    // earlier caller is not told of an end.
    onCompleteCallback_ = std::move(onComplete);
    // Already in place: the callback runs before this method returns, so callers must not count on
    // it coming later.
    if (scrollPosOnAxis() == target) {
        completeScroll();
        return;
    }
    // The old tween has to stop first, or two tweens would write the same position.
    stopScrollTween();
    if (animate) {
        auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), tweenTime,
                                                            platform::gpu::Transitions::EASE_OUT);
        tween->animate(
            "scrollPosOnAxis", [this] { return scrollPosOnAxis(); },
            [this](double v) { setScrollPosOnAxis(v); }, target);
        tween->setOnComplete([this] {
            // Released before completion, because the callback may start a new scroll whose tween
            // would otherwise be dropped here.
            scrollTween_.reset();
            completeScroll();
        });
        scrollTween_ = tween;
        ToolkitJuggler::instance().add(std::move(tween));
    } else {
        setScrollPosOnAxis(target);
        completeScroll();
    }
}

void TileSheet::completeScroll() {
    // Scrolling ends before the callback runs, so the callback finds the sheet at rest. It is also
    // taken out of the member first, which lets it start another scroll with a callback of its
    // own.
    endScroll();
    if (auto cb = std::move(onCompleteCallback_)) {
        onCompleteCallback_ = nullptr;
        cb();
    }
    invalidate();
}

void TileSheet::stopScrollTween() {
    if (scrollTween_) {
        auto tween = std::move(scrollTween_);
        tween->stop();
    }
}

void TileSheet::enableSwipeAction(bool paginated) {
    swipe_ = std::make_unique<SwipeControl>(this, scrollDir_, paginated);
    // Clipping depends on the swipe control, so the bounds are applied again now that one exists.
    applyViewBounds();
    invalidate();
}

void TileSheet::onIndicatorChange(platform::Event&) {
    gotoPage(pageIndicatorBar_->currentPage);
}

// --- layout and size

bool TileSheet::draw() {
    ScrollContainer::draw();
    updatePageIndicators();
    return true;
}

void TileSheet::updateLayout() {
    ScrollContainer::updateLayout();
    // Every tile is placed again, since spacing, padding or the split into columns may have
    // changed since it was created.
    for (auto& tile : renderedTiles_) {
        if (tile) {
            positionTile(tile);
        }
    }
    if (autoAdjust || autoMargin) {
        adjust();
    }
}

void TileSheet::updateBounds() {
    ScrollContainer::updateBounds();
    if (showPageIndicators() && pageIndicatorBar_) {
        // The bar is given the view's width so that its centred row sits in the middle below the
        // tiles.
        pageIndicatorBar_->setExplicitWidth(viewBounds_.width);
        pageIndicatorBar_->setY(viewport_->y() + viewport_->height() + padding_.bottom + padding_.top +
                                PAGE_INDICATOR_GAP * scaleFactor);
    }
}

void TileSheet::drawScroller() {
    if (isScrolling_ || !swipe_ || !swipe_->enabled()) {
        return;
    }
    auto* g = viewport_->graphics();
    g->clear();
    // A fill with alpha 0 is invisible but still takes the mouse, so a swipe can begin in the gaps
    // between tiles.
    g->beginFill(0xFF0000, 0);
    g->drawRect(viewBounds_.x, viewBounds_.y, viewBounds_.width, viewBounds_.height);
    g->endFill();
}

void TileSheet::clearScroller() {
    viewport_->graphics()->clear();
}

void TileSheet::updatePageIndicators() {
    if (!showPageIndicators() || pageIndicatorBar_->numPages() == numPages()) {
        return;
    }
    // Adding or removing bullets changes the bar's children, and the sheet should not react to
    // that while drawing. The previous value is put back rather than true, so a sheet that was not
    // listening stays that way.
    const bool listening = listenToChildEvents;
    listenToChildEvents = false;
    pageIndicatorBar_->setNumPages(numPages());
    listenToChildEvents = listening;
}

// Picks how many columns fit the view and splits the leftover width into equal side margins. Tile
// 0 gives the width for all of them.
void TileSheet::adjust() {
    if (renderedTiles_.empty() || !renderedTiles_[0] || !dataProvider_) {
        return;
    }
    if (viewBounds_.width == 0) {
        updateBounds();
        if (viewBounds_.width == 0) {
            return;
        }
    }
    const double w = viewBounds_.width;
    const double t = renderedTiles_[0]->tileWidth();
    const double s = hCardSpacing();
    const int maxColumns = dataProvider_->maxColumns();
    // View 350, tile 100, spacing 20 and at most 5 columns give 3 columns, 10 free and margins of
    // 5. View 310 also starts at 3, but 30 are missing, so it drops to 2 with 90 free and margins
    // of 45. A tile width of 0 takes the maximum and avoids the division.
    int cols = t > 0 ? std::min(maxColumns, static_cast<int>(std::floor(w / t))) : maxColumns;
    auto freeFor = [&](int c) { return w - s * (c - 1) - c * t; };
    double free = freeFor(cols);
    if (cols != maxColumns && cols > 0 && free < 0) {
        --cols;
        free = freeFor(cols);
    }
    // Only autoAdjust may change the column count; autoMargin alone just centres the tiles.
    if (autoAdjust && cols != dataProvider_->columnsPerPage()) {
        dataProvider_->setColumnsPerPage(cols);
        invalidate();
    }
    // Comparing first matters because this runs during layout: invalidating for an unchanged
    // margin would ask for a new pass each time.
    if ((autoAdjust || autoMargin) && free / 2 != padding_.left) {
        padding_.left = free / 2;
        padding_.right = free / 2;
        invalidate();
    }
}

int TileSheet::hCardSpacing() const {
    // NaN stands for a spacing that was not set and counts as 0; casting it to int would be
    // undefined.
    return std::isnan(hSpacing_) ? 0 : static_cast<int>(hSpacing_);
}

int TileSheet::vCardSpacing() const {
    return std::isnan(vSpacing_) ? 0 : static_cast<int>(vSpacing_);
}

void TileSheet::setHCardSpacing(double value) {
    // Fractions are cut towards zero, so 7.9 becomes 7 and -7.9 becomes -7.
    hSpacing_ = std::isnan(value) ? 0 : std::trunc(value);
    invalidate();
}

void TileSheet::setVCardSpacing(double value) {
    vSpacing_ = std::isnan(value) ? 0 : std::trunc(value);
    invalidate();
}

bool TileSheet::showPageIndicators() const {
    return scrollPolicy_ == SCROLL_POLICY_AUTO || scrollPolicy_ == SCROLL_POLICY_ON;
}

void TileSheet::setShowPageIndicators(bool value) {
    setScrollPolicy(value ? SCROLL_POLICY_AUTO : SCROLL_POLICY_OFF);
}

void TileSheet::setScrollPolicy(const std::string& value) {
    scrollPolicy_ = value;
    if (!constructed_ || !pageIndicatorBar_) {
        return;
    }
    // The bar's real parent is compared, so setting the same policy twice neither adds nor removes
    // it again.
    const bool child = pageIndicatorBar_->parent() == this;
    if (showPageIndicators() && !child) {
        addChild(pageIndicatorBar_);
    } else if (!showPageIndicators() && child) {
        removeChild(pageIndicatorBar_);
    }
}

void TileSheet::setExplicitWidth(double value) {
    viewport_->setExplicitWidth(value);
    ScrollContainer::setExplicitWidth(value);
}

void TileSheet::setExplicitHeight(double value) {
    viewport_->setExplicitHeight(value);
    ScrollContainer::setExplicitHeight(value);
}

double TileSheet::height() const {
    if (includeScrollBarHeight) {
        return platform::DisplayObject::height();
    }
    // Measures the viewport alone, which leaves out the bullets below it.
    return viewport_ ? viewport_->height() : ScrollContainer::height();
}

double TileSheet::actualWidth() const {
    const double content = contentRight_ ? *contentRight_ : ScrollContainer::actualWidth();
    return content + padding_.left + padding_.right;
}

double TileSheet::actualHeight() const {
    const double content = contentBottom_ ? *contentBottom_ : ScrollContainer::actualHeight();
    return content + padding_.top + padding_.bottom;
}

void TileSheet::setViewBounds(const platform::Rectangle& value) {
    viewBounds_ = value;
    // An empty rectangle is stored but not passed on, so the clip in force stays as it was.
    if (hasDimensions(viewBounds_)) {
        setScrollRect(viewBounds_);
    }
}

// The clip belongs to the viewport, not the sheet, so the bullets below are not cut off.
const std::optional<platform::Rectangle>& TileSheet::scrollRect() const {
    return viewport_->scrollRect();
}

void TileSheet::setScrollRect(std::optional<platform::Rectangle> value) {
    if (!viewport_) {
        return;
    }
    // Without an enabled swipe control every created tile shows; positions move only the bounds.
    if (swipe_ && swipe_->enabled()) {
        viewport_->setScrollRect(std::move(value));
    } else if (viewport_->scrollRect()) {
        viewport_->setScrollRect(std::nullopt);
    }
}

void TileSheet::setDataProvider(std::shared_ptr<TileSheetData> value) {
    // The old listener is released before the swap, so the sheet no longer hears a provider it has
    // given up. A null provider is allowed, and the moves then do nothing.
    dataListener_ = {};
    dataProvider_ = std::move(value);
    if (dataProvider_) {
        dataListener_ = dataProvider_->addEventListener(platform::Event::CHANGE,
                                                        [this](platform::Event& e) { onDataChanged(e); });
    }
}

void TileSheet::dispose() {
    if (isDisposed()) {
        return;
    }
    if (swipe_) {
        swipe_->dispose();
    }
    if (viewport_) {
        viewport_->dispose();
    }
    disposeTiles();
    // The scroll tween calls back through a plain pointer to this sheet, so it is stopped here.
    stopScrollTween();
    for (auto& fade : fades_) {
        fade->stop();
    }
    fades_.clear();
    if (extraPagePending_) {
        platform::MainLoop::instance().cancel(extraPageTimer_);
        extraPagePending_ = false;
    }
    // Released before the bar is disposed, so a late change from the bar cannot start a page move.
    indicatorListener_ = {};
    if (pageIndicatorBar_) {
        pageIndicatorBar_->dispose();
    }
    ScrollContainer::dispose();
    dataListener_ = {};
    dataProvider_.reset();
    // Pending callbacks are dropped without being called, which also frees whatever they captured.
    onCompleteCallback_ = nullptr;
    onRenderededCallBack_ = nullptr;
}

} // namespace vess::ui
