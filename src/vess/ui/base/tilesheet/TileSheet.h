#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/display/Point.h"
#include "vess/ui/base/ITile.h"
#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/layout/ScrollContainer.h"

namespace platform::gpu {
class Tween;
}

namespace vess::ui {

class PageIndicatorBar;
class TileSheetData;

// A list of tiles shown as a grid of pages inside a scroll container. It is filled from creation
// records in one call, creates the tiles of the current page at once and those of one more page a
// second later, places every tile from its index, and moves between pages or single tiles with a
// short tween, from buttons, page bullets or a swipe. The paging arithmetic is its data provider's.
//
// The tiles live in a viewport container, which carries the clip window while the sheet has an
// enabled swipe control; moving the scroll position moves that window only, nothing is laid out
// again for it.
class TileSheet : public ScrollContainer {
public:
    static constexpr double EXTRA_PAGE_DELAY_MS = 1000;
    // Between the viewport's bottom (plus the vertical padding) and the bullets, in points.
    static constexpr double PAGE_INDICATOR_GAP = 10;

    using Callback = std::function<void()>;
    using TileCallback = std::function<void(const std::shared_ptr<ITile>&)>;

    TileSheet(ConstructionKey key, int maxColumns, int hSpacing, int maxRows = 1, int vSpacing = 0,
              int shiftAmount = 1, int extraTilesInstantiated = 1, TileCallback selectCallback = nullptr,
              TileCallback deselectCallback = nullptr, const std::string& scrollDir = "");
    ~TileSheet() override;

    // --- filling
    // Without records (or provider) the tiles go and the callback runs at once.
    void render(const std::vector<TileCreationData>& data,
                const std::optional<platform::Rectangle>& rect = {},
                std::function<void(TileSheet&)> onRenderededCallBack = nullptr);
    [[nodiscard]] int numItems() const;
    [[nodiscard]] int numPages() const override;
    [[nodiscard]] int currentPage() const;
    void setCurrentPage(int value) { gotoPage(value < 0 ? 0u : static_cast<unsigned>(value)); }
    [[nodiscard]] std::shared_ptr<ITile> getTileAt(int index) const;
    [[nodiscard]] int getRenderedTileIndex(const ITile* tile) const;
    [[nodiscard]] int getNumRows() const;
    // Stops at the first empty slot.
    void refreshTiles();
    void disposeTiles();
    [[nodiscard]] bool firstPageIsReady() const;
    [[nodiscard]] platform::Point getTileinViewPoint(int index) const;
    void fancyClear(double duration = 1, double fadeTime = 0.5);
    [[nodiscard]] const std::vector<std::shared_ptr<ITile>>& renderedTiles() const { return renderedTiles_; }

    // --- moving
    void gotoPage(unsigned pageNum, std::function<void()> onComplete = nullptr, bool animate = true) override;
    void home();
    bool shiftToPrevPage(Callback onComplete = nullptr);
    bool shiftToNextPage(Callback onComplete = nullptr);
    void shiftToTile(int index, bool withAnimation = true, Callback onComplete = nullptr);
    void shiftOneTile(int index, Callback onComplete = nullptr);
    void shiftOneTileLeft(Callback onComplete = nullptr);
    void shiftOneTileRight(Callback onComplete = nullptr);
    void bringTileByIdInView(int index, bool animate = true, Callback onComplete = nullptr);
    // A new control is enabled: unlike the scroll container's, this does not copy scrollEnabled.
    void enableSwipeAction(bool paginated = false);

    // --- layout and size
    void adjust();
    [[nodiscard]] int hCardSpacing() const;
    [[nodiscard]] int vCardSpacing() const;
    void setHCardSpacing(double value);
    void setVCardSpacing(double value);
    [[nodiscard]] bool showPageIndicators() const;
    void setShowPageIndicators(bool value);
    [[nodiscard]] const std::string& scrollPolicy() const { return scrollPolicy_; }
    void setScrollPolicy(const std::string& value);
    void setExplicitWidth(double value);
    void setExplicitHeight(double value);
    [[nodiscard]] double height() const override;
    [[nodiscard]] double actualWidth() const override;
    [[nodiscard]] double actualHeight() const override;
    void setViewBounds(const platform::Rectangle& value) override;
    [[nodiscard]] const std::optional<platform::Rectangle>& scrollRect() const override;
    void setScrollRect(std::optional<platform::Rectangle> value) override;

    [[nodiscard]] const std::shared_ptr<TileSheetData>& dataProvider() const { return dataProvider_; }
    void setDataProvider(std::shared_ptr<TileSheetData> value);
    [[nodiscard]] const std::shared_ptr<LayoutContainer>& container() const { return viewport_; }
    [[nodiscard]] const std::shared_ptr<PageIndicatorBar>& pageIndicatorBar() const {
        return pageIndicatorBar_;
    }
    [[nodiscard]] double maxTileWidth() const { return maxTileWidth_; }

    void dispose() override;

    std::string fillDirection = X_AXIS;
    double tweenTime = 0.5;
    bool flipTileFillSequence = false;
    bool includeScrollBarHeight = false;
    bool autoAdjust = false;
    TileCallback selectCallback;
    TileCallback deselectCallback;

protected:
    void constructed() override;
    bool draw() override;
    void updateLayout() override;
    void updateBounds() override;
    void drawScroller() override;
    void clearScroller() override;

    // Made once, by the constructor.
    virtual std::shared_ptr<LayoutContainer> createViewPort();
    virtual void createCurrentTiles();
    virtual void createNextTile();
    virtual std::shared_ptr<ITile> createTileAt(int index, bool addToStage = true);
    virtual std::shared_ptr<ITile> tileFactory(const TileCreationData& tileData);
    virtual void displayTile(const std::shared_ptr<ITile>& tile);
    virtual void positionTile(const std::shared_ptr<ITile>& tile);
    virtual void pageFinishedRendering();
    virtual void scrollReqAmount(Callback onComplete = nullptr, bool animate = true);
    virtual void scrollOne(int dir, Callback onComplete = nullptr, bool animate = true);
    virtual void updatePageIndicators();
    virtual void onDataChanged(platform::Event&) {}

private:
    void scrollTo(double target, Callback onComplete, bool animate);
    void completeScroll();
    void stopScrollTween();
    void armExtraPage();
    void createExtraPage();
    void onTileReady(int index);
    void countReadyAtCreation();
    void onIndicatorChange(platform::Event&);
    // The index with its caps for a move by tile.
    [[nodiscard]] int cappedTileIndex(int index) const;
    [[nodiscard]] double slotZeroWidth() const;
    [[nodiscard]] double slotZeroHeight() const;

    std::shared_ptr<PageIndicatorBar> pageIndicatorBar_;
    std::shared_ptr<TileSheetData> dataProvider_;
    platform::ScopedListener dataListener_;
    platform::ScopedListener indicatorListener_;
    std::shared_ptr<LayoutContainer> viewport_;
    std::string scrollPolicy_ = SCROLL_POLICY_AUTO;
    bool constructed_ = false;
    std::vector<std::shared_ptr<ITile>> renderedTiles_;
    // Per slot: the once-only registrations for the tile's first readiness and first resize.
    struct SlotListeners {
        platform::ScopedListener ready;
        platform::ScopedListener resize;
        bool readySeen = false;
    };
    std::vector<std::unique_ptr<SlotListeners>> slotListeners_;
    unsigned readyTiles_ = 0;
    int creating_ = 0;
    std::vector<int> readyAtCreation_;
    std::optional<double> contentRight_;
    std::optional<double> contentBottom_;
    double maxTileWidth_ = 0;
    std::function<void(TileSheet&)> onRenderededCallBack_;
    Callback onCompleteCallback_;
    std::shared_ptr<platform::gpu::Tween> scrollTween_;
    platform::MainLoop::TaskId extraPageTimer_ = 0;
    bool extraPagePending_ = false;
    std::vector<std::shared_ptr<platform::gpu::Tween>> fades_;
};

} // namespace vess::ui
