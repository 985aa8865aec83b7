/*
 * Checks a row of page bullets: how many there are, which one is lit and what a click does.
 * Setting the page count creates or drops bullets, loading gives them their looks, and
 * setCurrentPage moves the light. A click only records the page and sends CHANGE, leaving the
 * relighting to whoever listens. `looks` turns the row into a short string, so one comparison
 * covers the whole bar.
 */
#include "vess/ui/base/tilesheet/PageIndicatorBar.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SheetArtFixture.h"
#include "platform/core/Event.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/tilesheet/PageIndicator.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::PageIndicator;
using vess::ui::PageIndicatorBar;

class PageIndicatorBarTest : public sheettest::SheetArtFixture {
protected:
    void SetUp() override {
        SheetArtFixture::SetUp();
        serve(VessAssetDescriptorEnum::pageIndicatorOn(), contentgen::craftingTilesLibrary());
    }
    // "1" for a lit bullet, "0" for an unlit one, "-" before its looks exist.
    static std::string looks(const PageIndicatorBar& bar) {
        std::string s;
        for (const auto& b : bar.bullets())
            s += !b->pageBulletBlack() ? '-' : b->isLit() ? '1' : '0';
        return s;
    }
};

TEST_F(PageIndicatorBarTest, BulletsFollowTheCountAndKeepTheirLooks) {
    auto bar = WaitingForAssetsSprite::create<PageIndicatorBar>();
    // All steps share one bar, so each starts from the bullets the last one left. One page or none
    // shows no bullets. Going from 5 pages to 3 drops the lit fourth bullet and lights no other,
    // hence "000", while bullets made afresh start with the first one lit.
    struct Step {
        int count;
        int current; // -1: not set
        const char* looks;
    };
    const Step steps[] = {
        {1, -1, ""},   {5, -1, "10000"}, {5, 3, "00010"}, {3, -1, "000"},
        {3, 7, "000"}, {3, 1, "010"},    {0, -1, ""},     {4, -1, "1000"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.count) + " pages, current " + std::to_string(s.current));
        bar->setNumPages(s.count);
        pump(100);
        if (s.current >= 0)
            bar->setCurrentPage(static_cast<unsigned>(s.current));
        EXPECT_EQ(looks(*bar), s.looks);
        EXPECT_EQ(bar->numChildren(), static_cast<int>(bar->bullets().size()));
        // The numbers must match the positions after growing and shrinking, because a click
        // reports its page by them.
        for (std::size_t i = 0; i < bar->bullets().size(); ++i)
            EXPECT_EQ(bar->bullets()[i]->number, static_cast<int>(i));
    }
    auto first = bar->bullets().front();
    bar->setNumPages(4);
    EXPECT_EQ(bar->bullets().front(), first) << "the same count changes nothing";
    EXPECT_TRUE(popups->refreshes.empty());
}

TEST_F(PageIndicatorBarTest, LooksArrivingAfterSetCurrentPageStartOnPageZero) {
    auto bar = WaitingForAssetsSprite::create<PageIndicatorBar>();
    bar->setNumPages(3);
    // Called before the art is there, so no bullet can be lit. The page is remembered as 2, but
    // the looks still start on page 0 when they arrive, and a caller has to set the page again.
    bar->setCurrentPage(2);
    EXPECT_EQ(looks(*bar), "---");
    pump();
    EXPECT_EQ(looks(*bar), "100");
    EXPECT_EQ(bar->currentPage, 2u);
}

TEST_F(PageIndicatorBarTest, AClickRecordsItsPageAndAsksOnceWithoutRelighting) {
    auto bar = WaitingForAssetsSprite::create<PageIndicatorBar>();
    stage->addChild(bar);
    bar->setNumPages(3);
    pump();
    tick();
    int changes = 0;
    auto h = bar->addEventListener(platform::Event::CHANGE, [&](platform::Event&) { ++changes; });
    auto& third = bar->bullets()[2];
    // A point just inside the third bullet, in stage coordinates. The click has to reach the
    // bullet itself, since the bar takes no mouse input.
    auto at = third->localToGlobal({6, 6});
    click(at.x, at.y);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bar->currentPage, 2u);
    EXPECT_EQ(looks(*bar), "100") << "the sheet relights through setCurrentPage";
    EXPECT_FALSE(bar->mouseEnabled()) << "only the bullets take input";
}

TEST_F(PageIndicatorBarTest, AMissingBulletExportFailsThroughTheRefreshPopup) {
    // Replaces the good art served in SetUp, and so must come before the bullet is created and
    // loaded.
    serve(VessAssetDescriptorEnum::pageIndicatorOn(), contentgen::brokenCraftingTilesLibrary());
    auto bullet = WaitingForAssetsSprite::create<PageIndicator>(0);
    pump();
    EXPECT_FALSE(bullet->isAllReady());
    EXPECT_EQ(bullet->pageBulletBlack(), nullptr);
    EXPECT_EQ(popups->refreshes.size(), 1u);
    EXPECT_TRUE(traced("[PageIndicator_on]"));
    // Must be harmless without looks, leaving the bullet unlit.
    bullet->toggle(); // nothing to swap
    EXPECT_FALSE(bullet->isLit());
}

} // namespace
