/*
 * Checks the base tile by way of StepTile, which writes its hooks into a log and can hold its
 * asset batch open until a test completes it. Reading that log shows the order of building,
 * refreshing, getting ready and removal for data that comes before or after the assets. Further
 * tests cover highlighting on a parent sheet, sizes under the UI scale, and a child's pointer
 * events sent again from the tile. The last two run TileWithDivider on a generated library, which
 * has to be served before the tile is pumped.
 */
#include "vess/ui/tiles/UITile.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/content/AssetWaiter.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/UITileEvent.h"
#include "vess/ui/base/BaseNavTile.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/base/tilesheet/SheetArtFixture.h"
#include "vess/ui/tiles/TileWithDivider.h"

namespace {

using platform::MouseEvent;
using r51core::assets::AssetWaiter;
using r51core::assets::WaitingForAssetsSprite;
using vess::events::UITileEvent;
using vess::ui::BaseNavTile;
using vess::ui::UITile;

// A tile whose batch completes when the test says, writing down its steps.
class StepTile : public UITile {
public:
    // The log is held by reference, so the vector must outlive the tile. With pending true the
    // download is not started and the batch stays open until complete(). The ready listener is
    // added here so that "ready" lands in the same log as the hooks and its place among them can
    // be compared.
    StepTile(ConstructionKey key, std::vector<std::string>& log, bool pending)
        : UITile(key), log_(log), pending_(pending) {
        readyListener_ =
            addEventListener(ASSETS_READY_EVENT, [this](platform::Event&) { log_.push_back("ready"); });
    }
    // Hands the completion event straight to the tile's handler, so a test picks the exact moment
    // the assets count as loaded.
    void complete() {
        platform::Event e(AssetWaiter::INSTANCES_COMPLETE_EVENT);
        onAssetsAndInstancesComplete(e);
    }
    // The data is part of the entry, which proves it was already stored when the refresh ran.
    void refresh() override { log_.push_back("refresh " + data().asString()); }
    // Parent and data are read during the call itself, because the disposal test needs their state
    // at that moment and not afterwards.
    void onRemove() override {
        log_.push_back(std::string("onRemove, parent ") + (parent() ? "set" : "gone") + ", data " +
                       data().asString());
    }
    int clicks = 0;

protected:
    void startDownloadingAssets() override {
        if (!pending_) {
            UITile::startDownloadingAssets();
        }
    }
    // Logged ahead of the base call, so that whatever the base build sets off comes later in the
    // log.
    void createUI() override {
        log_.push_back("createUI");
        UITile::createUI();
    }
    // Counts the click instead of passing it to the base.
    void onMouseClick(platform::Event&) override { ++clicks; }

private:
    std::vector<std::string>& log_;
    bool pending_;
    platform::ScopedListener readyListener_;
};

class UITileTest : public ::testing::Test {
protected:
    // The layout manager is a singleton, so what an earlier test left in it is cleared before
    // sizes are read.
    void SetUp() override { vess::ui::UILayoutManager::instance().reset(); }
    std::vector<std::string> log;
};

// The UI is built once, by the later of the data and the assets, before the tile says it is ready.
TEST_F(UITileTest, TheUiIsBuiltOnceByTheLaterOfDataAndAssets) {
    {
        SCOPED_TRACE("data first");
        log.clear();
        auto t = WaitingForAssetsSprite::create<StepTile>(log, true);
        t->render(platform::amf::Value("a"));
        // Data alone builds nothing while the batch is still open.
        EXPECT_TRUE(log.empty());
        t->complete();
        EXPECT_EQ(log, (std::vector<std::string>{"createUI", "refresh a", "ready"}));
    }
    {
        SCOPED_TRACE("assets first");
        log.clear();
        auto t = WaitingForAssetsSprite::create<StepTile>(log, true);
        t->complete();
        // Assets without data make the tile ready but build no UI. The build then happens inside
        // the render() below, with no second "ready".
        EXPECT_EQ(log, (std::vector<std::string>{"ready"}));
        t->render(platform::amf::Value("b"));
        EXPECT_EQ(log, (std::vector<std::string>{"ready", "createUI", "refresh b"}));
        log.clear();
        t->setData(platform::amf::Value("c"));
        EXPECT_TRUE(log.empty()) << "a second data set is only stored";
        EXPECT_EQ(t->data().asString(), "c");
        EXPECT_TRUE(t->uiCreated());
    }
}

TEST_F(UITileTest, HighlightAnnouncesTheTileOnItsSheetOnlyWhenTurnedOn) {
    auto t = WaitingForAssetsSprite::create<StepTile>(log, false);
    t->highlight(true);
    EXPECT_TRUE(t->isHighlighted()) << "no sheet: the flag alone";
    platform::EventDispatcher sheet;
    std::vector<vess::ui::ITile*> selected;
    // The cast relies on the event type: what is sent under EVENT_TILE_SELECTED on this sheet is a
    // UITileEvent, with the tile in params.
    auto h = sheet.addEventListener(UITileEvent::EVENT_TILE_SELECTED, [&](platform::Event& e) {
        selected.push_back(static_cast<UITileEvent&>(e).params.get());
    });
    t->setParentSheet(&sheet);
    // Two calls with true give two events although the flag was already set, and the call with
    // false gives none. The highlight made before the sheet was known is not sent later either, so
    // the list holds exactly two entries.
    t->highlight(true);
    t->highlight(true);
    t->highlight(false);
    EXPECT_FALSE(t->isHighlighted());
    EXPECT_EQ(selected, (std::vector<vess::ui::ITile*>{t.get(), t.get()}));
}

TEST_F(UITileTest, TileSizesAreScaledPoints) {
    auto& config = r51core::managers::DeviceConfigManager::instance();
    for (double factor : {1.0, 2.0}) {
        SCOPED_TRACE(factor);
        // Set before the tiles are made. At factor 2 the nav tile measures 224 x 312 and the plain
        // tile 240 x 240.
        config.setUIScaleFactor(factor);
        auto nav = WaitingForAssetsSprite::create<BaseNavTile>();
        auto ui = WaitingForAssetsSprite::create<StepTile>(log, false);
        EXPECT_EQ(nav->tileWidth(), 112 * factor);
        EXPECT_EQ(nav->tileHeight(), 156 * factor);
        EXPECT_EQ(ui->tileWidth(), 120 * factor);
        EXPECT_EQ(ui->tileHeight(), 120 * factor);
        EXPECT_EQ(nav->sprite().get(), nav.get());
        nav->dispose();
    }
}

// With mouseChildrenBubble a child's click, press and release outside come again from the tile;
// once the child is removed they no longer do.
TEST_F(UITileTest, ChildPointerEventsAreResentUntilTheChildLeaves) {
    auto t = WaitingForAssetsSprite::create<StepTile>(log, false);
    t->mouseChildrenBubble = true;
    auto child = std::make_shared<platform::Sprite>();
    t->addChild(child);
    auto quiet = std::make_shared<platform::Sprite>();
    // The flag counts at the moment a child is added. Turning it off now keeps the second child
    // quiet, while the first goes on being resent.
    t->mouseChildrenBubble = false;
    t->addChild(quiet);
    std::vector<std::string> fromTile;
    std::vector<platform::ListenerHandle> hs;
    for (const char* type : {MouseEvent::CLICK, MouseEvent::MOUSE_DOWN, MouseEvent::RELEASE_OUTSIDE})
        hs.push_back(t->addEventListener(type, [&](platform::Event& e) {
            // The second argument of the events below turns bubbling off, so what arrives here
            // with the tile as its target was sent by the tile itself.
            if (e.target() == t.get())
                fromTile.push_back(e.type());
        }));
    for (const char* type : {MouseEvent::CLICK, MouseEvent::MOUSE_DOWN, MouseEvent::RELEASE_OUTSIDE}) {
        child->dispatchEvent(MouseEvent(type, false));
        quiet->dispatchEvent(MouseEvent(type, false));
    }
    // Three entries, not six: the child added with the flag off contributes nothing.
    EXPECT_EQ(fromTile, (std::vector<std::string>{"click", "mouseDown", "releaseOutside"}));
    EXPECT_EQ(t->clicks, 1) << "the resent click is the tile's own";
    t->removeChild(child);
    fromTile.clear();
    child->dispatchEvent(MouseEvent(MouseEvent::CLICK, false));
    EXPECT_TRUE(fromTile.empty());
}

TEST_F(UITileTest, DisposalCallsOnRemoveWhileParentAndDataAreSet) {
    auto parent = std::make_shared<platform::Sprite>();
    auto t = WaitingForAssetsSprite::create<StepTile>(log, false);
    platform::EventDispatcher sheet;
    t->setParentSheet(&sheet);
    t->render(platform::amf::Value("d"));
    parent->addChild(t);
    // Drops the build and refresh entries, leaving the log to the disposal.
    log.clear();
    t->dispose();
    // The hook runs first and still sees parent and data. By the time dispose() returns, parent,
    // sheet and data are all cleared.
    EXPECT_EQ(log, (std::vector<std::string>{"onRemove, parent set, data d"}));
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_EQ(t->parentSheet(), nullptr);
    EXPECT_TRUE(t->data().isUndefined());
}

// --- the divider tile, on the social file's art

class TileWithDividerTest : public sheettest::SheetArtFixture {};

TEST_F(TileWithDividerTest, TheDividerIsSizedAndShownAsToldOrTheBrokenFileFails) {
    using vess::datatypes::VessAssetDescriptorEnum;
    serve(VessAssetDescriptorEnum::horizontalDivider(), contentgen::socialLibrary());
    auto t = WaitingForAssetsSprite::create<vess::ui::TileWithDivider>();
    // Width and visibility are given before the divider exists. The tile has to remember both and
    // apply them when the art arrives.
    t->setDividerWidth(150);
    t->showDivider(false);
    t->render(platform::amf::Value(1));
    pump();
    ASSERT_TRUE(t->isAllReady());
    ASSERT_NE(t->divider(), nullptr);
    EXPECT_EQ(t->divider()->width(), 150);
    EXPECT_FALSE(t->divider()->visible());
    // With the art in place, the same call takes effect at once.
    t->showDivider(true);
    EXPECT_TRUE(t->divider()->visible());
    EXPECT_TRUE(popups->refreshes.empty());
}

TEST_F(TileWithDividerTest, AMissingRuleFailsTheBatchThroughTheRefreshPopup) {
    using vess::datatypes::VessAssetDescriptorEnum;
    serve(VessAssetDescriptorEnum::horizontalDivider(), contentgen::brokenSocialLibrary());
    auto t = WaitingForAssetsSprite::create<vess::ui::TileWithDivider>();
    t->render(platform::amf::Value(1));
    pump();
    // One missing export fails the whole batch: no divider, one refresh popup, and the tile does
    // not become ready.
    EXPECT_EQ(t->divider(), nullptr);
    EXPECT_EQ(popups->refreshes.size(), 1u);
    EXPECT_TRUE(traced("[horiz_rule]")) << "the content manager names the missing export";
    EXPECT_FALSE(t->isAllReady());
}

} // namespace
