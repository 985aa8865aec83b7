// A kingdom's recipe page opened through the view manager on the art the content generator writes:
// opened straight from the HUD its back button leads to the kingdom page, and its tutorial variant
// keeps or hides the header by the tutorial that runs.
#include "vess/crafts/ui/views/CraftSingleKingdomView.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/seams/SeamRegistry.h"
#include "gallerysupport/QuestSeed.h"
#include "r51core/managers/I18nManager.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/views/CraftSingleKingdomViewPages.h"
#include "vess/crafts/ui/views/CraftSingleKingdomViewTutorial.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/PopupQueueArtFixture.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/components/PopupHeaderBase.h"

namespace crafttilestest {
namespace {

using vess::crafts::ui::CraftViewManager;
using vess::crafts::ui::CraftViewTypeEnum;
using vess::crafts::ui::views::CraftSingleKingdomView;
using vess::crafts::ui::views::CraftSingleKingdomViewPages;
using vess::crafts::ui::views::CraftSingleKingdomViewTutorial;
using vess::datatypes::VessAssetDescriptorEnum;

// The tests share the CraftViewManager singleton, so whatever SetUp hangs on it TearDown takes off
// again. Pages are reached by view type, the way the game asks for them, and not built directly.
class KingdomPage : public popuptest::PopupQueueArtFixture {
protected:
    // An ASSERT that fails in here ends SetUp and gtest then skips the test body, but TearDown
    // still runs, so it has to cope with a fixture that is only half set up.
    void SetUp() override {
        PopupQueueArtFixture::SetUp();
        seedCrafting();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::craftKingdomView()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::craftKingdomViewLayout()));
        questtest::prepareStaticData();
        // A character still to craft: the kingdom has something left, so its page opens.
        using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
        auto characters = std::make_shared<Rows>();
        auto hero = std::make_shared<backend::VO::CraftingRecipeCharacterVO>();
        hero->key = "r_hero";
        hero->character = "hero_0";
        hero->kingdom = "qel";
        characters->push_back(hero);
        vess::crafts::managers::CraftManager::instance().onCraftCharacterRecipesData(characters);
        // The only text seeded here; the tutorial variant's title is compared with it when the
        // header is hidden.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><CRAFTING_WORKSHOP>Workshop</CRAFTING_WORKSHOP></generic></texts>");
        CraftSingleKingdomViewPages::registerPages();
        // The gate answers false and its other two functions do nothing. The last one drops the
        // callback it is given, so work handed to it would never run.
        manager.setHubSyncGate({[] { return false; }, [] {}, [](std::function<void()>) {}});
    }
    // Undoes SetUp on objects that outlive the test: a tutorial, registered page or gate left
    // behind would reach the next test. The base's teardown comes last because the steps before it
    // still work on what the base set up.
    void TearDown() override {
        vess::tutorial::TutorialManager::instance().endTutorial();
        CraftSingleKingdomViewPages::unregisterPages();
        manager.setHubSyncGate({});
        manager.reset();
        vess::ui::popups::PopupManagerBV::dispose();
        PopupQueueArtFixture::TearDown();
    }
    // Requests the page for qel, then pumps for at most 200 rounds until the active sub view is a
    // Page with its art in. The result can be null or not ready after a timeout, so callers assert
    // it before use.
    template <class Page> std::shared_ptr<Page> open(const char* viewType) {
        (void)manager.showCraftingPopup(std::string(viewType), "qel");
        std::shared_ptr<Page> page;
        for (int i = 0; i < 200; ++i) {
            pump(50);
            validate();
            // Read again in each round: while no view or one of another class is active the cast
            // gives null and the wait goes on.
            page = std::dynamic_pointer_cast<Page>(manager.activeSubView());
            if (page && page->isAllReady()) {
                break;
            }
        }
        // EXPECT and not ASSERT, since gtest's fatal checks can't be used in a function that
        // returns a value.
        EXPECT_TRUE(page && page->isAllReady()) << "the page or its art never came";
        return page;
    }
    // Null while no popup is active, hence the ASSERT on it in the tests.
    std::shared_ptr<vess::ui::popups::PopupPageHolderView> holder() {
        auto shell = manager.activePopup();
        return shell ? shell->view() : nullptr;
    }

    CraftViewManager& manager = CraftViewManager::instance();
};

TEST_F(KingdomPage, OpenedFromTheHudItsBackLeadsToTheKingdomPage) {
    auto page = open<CraftSingleKingdomView>(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->kingdomKey(), "qel") << "the request's type";
    EXPECT_EQ(page->getTitle(), "");
    ASSERT_TRUE(page->upgradeTitle());
    auto view = holder();
    ASSERT_TRUE(view && view->historyManager());
    const auto& history = view->historyManager()->history();
    // Fatal, because front() on an empty history would be undefined. The front entry is the page
    // that back leads to; the page now open stands behind it.
    ASSERT_EQ(history.size(), 2u) << "the kingdom page in front of this one";
    EXPECT_EQ(history.front()->viewClass.name(),
              manager.getSubViewClass(CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW).name());
    EXPECT_EQ(history.front()->view, nullptr) << "made when the player goes back";

    // Going back takes time, so the rounds of pumping below let the kingdom page become the active
    // sub view before it is examined.
    view->showLastView(true);
    for (int i = 0; i < 20; ++i) {
        pump(50);
    }
    EXPECT_EQ(manager.activeSubView()->data().isNull(), true) << "the kingdom page, without data";
    EXPECT_EQ(std::dynamic_pointer_cast<CraftSingleKingdomView>(manager.activeSubView()), nullptr);
}

// The rows' clip stands at the top of the page's rectangle under the header, not that far again
// below it, and ends on the screen; the tutorial variant the same.
TEST_F(KingdomPage, TheRowsStartUnderTheHeaderAndEndOnTheScreen) {
    for (const char* type : {CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW,
                             CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL}) {
        SCOPED_TRACE(type);
        // Opened as CraftRecipesView, a type that both variants can be cast to, so that one loop
        // body measures both.
        auto page = open<vess::crafts::ui::views::CraftRecipesView>(type);
        ASSERT_TRUE(page && page->layoutClip());
        auto view = holder();
        ASSERT_TRUE(view);
        validate();
        const auto area = page->viewBounds();
        // Without an offset the next check would prove nothing. With a rectangle starting at 60, a
        // clip at 60 is right and one at 120 has the header counted twice; starting at 0, both
        // would be 0.
        ASSERT_GT(area.y, 0) << "the page's rectangle starts under the header";
        // Measured in the holder's coordinates, to be comparable with viewBounds(); the later
        // checks measure the same clip on the stage. The tolerance of 1 leaves room for rounding.
        const auto clip = page->layoutClip()->getRect(view.get());
        EXPECT_NEAR(clip.y, area.y, 1) << "the rows' top in the holder";
        EXPECT_LE(clip.y + clip.height, area.y + area.height + 1) << "the rows run off the page";
        const auto onStage = page->layoutClip()->getRect(stage.get());
        EXPECT_LE(onStage.y + onStage.height, 640 + 1) << "the rows run off the screen";
        EXPECT_GE(onStage.x, -1);
        EXPECT_LE(onStage.x + onStage.width, 960 + 1);
        // The popup has to be gone before the next variant opens on the same manager, or open()
        // could look at the old one.
        manager.hideCraftingPopup();
        for (int i = 0; i < 20; ++i) {
            pump(50);
        }
    }
}

TEST_F(KingdomPage, TheTutorialVariantKeepsTheHeaderOnlyDuringTheFirstCraftTutorial) {
    struct Case {
        const char* tutorial;
        bool headerShown;
        const char* title;
    };
    // The title and the header replace each other: with the header shown the page's title is
    // empty, without it the page gives the seeded "Workshop".
    for (const auto& c : {Case{"qel_car_quest_1", true, ""}, Case{"another_tutorial", false, "Workshop"}}) {
        SCOPED_TRACE(c.tutorial);
        // Starts before the page opens and lives to the end of the round, so the page is made,
        // checked and hidden while this tutorial runs.
        tutorialtest::TutorialTestRun playing(c.tutorial);
        auto page =
            open<CraftSingleKingdomViewTutorial>(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL);
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->mouseEnabled()) << "the page takes no taps";
        EXPECT_FALSE(page->mouseChildren());
        EXPECT_EQ(page->getTitle(), c.title);
        auto view = holder();
        ASSERT_TRUE(view && view->header());
        EXPECT_EQ(view->header()->visible(), c.headerShown);
        // The back button follows the header: allowed where the header is shown and refused where
        // it is hidden.
        EXPECT_EQ(view->header()->allowBackButton(), c.headerShown);
        manager.hideCraftingPopup();
        for (int i = 0; i < 20; ++i) {
            pump(50);
        }
    }
}

} // namespace
} // namespace crafttilestest
