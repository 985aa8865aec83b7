// The workshop's details pages on the art the content generator writes, over the real recipe and
// slot services: the row of a recipe's page for 0, 1 and 3 ingredients (built twice), a description
// given before the art, the rewards by craft type, the fill animation's timing and the ripple's
// place, the output tile's idle states and its start contract, and the upgrade's wait for the
// building's kingdom.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/CraftingRecipeIslandVO.h"
#include "backend/VO/CraftingRecipeQuestVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/gpu/Juggler.h"
#include "platform/text/TextField.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/ui/base/align/Gap.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/IconPlusEquals.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/crafts/ui/components/rewards/RewardsBar.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"
#include "vess/crafts/ui/tiles/detailsview/CraftBuyButton.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/crafts/ui/views/CraftDetailsView.h"
#include "vess/crafts/ui/views/CraftDetailsViewTutorial.h"
#include "vess/crafts/ui/views/PendingStructureUpgrade.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/CraftingEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::CraftPageRecord;
using vess::crafts::ui::components::IconPlusEquals;
using vess::crafts::ui::tiles::CraftOutputTile;
using vess::crafts::ui::views::CraftDetailsView;
using vess::crafts::ui::views::DetailsViewBase;
using vess::datatypes::VessAssetDescriptorEnum;

// Makes a general recipe from its key, its ingredients and its outputs, with a fixed crafting time
// of 600. It is not registered with the craft manager, so a page learns of it just through the
// request or constructor it is passed to.
std::shared_ptr<backend::VO::CraftingRecipeBaseVO> general(const std::string& key, const std::string& in,
                                                           const std::string& out) {
    auto r = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
    r->key = key;
    r->ingredients_list = in;
    r->crafting_output = out;
    r->crafting_time = "600";
    return r;
}

// Opens details pages on a stage with served art and gives the tests readable views of the result:
// the row as a line of words, a button's visibility, and a clock for the toolkit's animations that
// is turned by hand.
class DetailsPages : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        seedCrafting();
        serveArt();
        // These three libraries are served on top of what serveArt brings. An assertion that fails
        // here ends the set-up, and GoogleTest then does not run the test's body.
        for (const auto& ad :
             {VessAssetDescriptorEnum::craftRecipeTile(), VessAssetDescriptorEnum::craftDescriptionText(),
              VessAssetDescriptorEnum::craftItemTileContainer()}) {
            ASSERT_TRUE(serveGeneratedLibrary(ad)) << ad->assetID();
        }
    }
    void TearDown() override {
        // The waiting upgrade is kept in a singleton, and its callback can refer to a test's local
        // variables, so it must not outlive the test.
        vess::crafts::ui::views::PendingStructureUpgrade::instance().reset();
        PopupArtFixture::TearDown();
    }
    // A recipe's page with its request, on the stage, its art and its row in.
    std::shared_ptr<CraftDetailsView> open(const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe,
                                           const std::string& type = GENERAL) {
        auto page = WaitingForAssetsSprite::create<CraftDetailsView>();
        // The page gets its data before it joins the stage and before its art is in, so the row
        // has to be built from data that was stored earlier.
        page->setData(request(recipe, type));
        stage->addChild(page);
        // Gives up after 200 rounds rather than hanging. Art alone is not enough to stop, because
        // the output tile builds its own interface later than the page does.
        for (int i = 0; i < 200 && !(page->isAllReady() && outputReady(*page)); ++i) {
            pump(50);
            validate();
        }
        // A failed expectation does not end the test, so the page is returned even if it is not
        // ready. Callers assert on the parts they go on to use.
        EXPECT_TRUE(page->isAllReady()) << "the page's art never came";
        return page;
    }
    // Packs a recipe as a page opened from the workshop would receive it: the page name, the craft
    // type and the recipe as a page record. The type matters, as it decides which output the
    // rewards leave out.
    static vess::ui::popups::history::PageData
    request(const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe, const std::string& type) {
        auto record = std::make_shared<vess::ui::popups::PopupViewData>("details_page_view", type,
                                                                        CraftPageRecord::of(recipe));
        return vess::ui::popups::history::PageData(
            std::static_pointer_cast<vess::ui::popups::history::PageRecord>(record));
    }
    // A page without an output tile counts as ready, so that open does not wait for something that
    // may not come. Tests that need the tile assert it themselves.
    static bool outputReady(const DetailsViewBase& page) {
        return !page.craftOutputTile() || page.craftOutputTile()->uiCreated();
    }
    // The row's children by kind.
    static std::string rowOf(const DetailsViewBase& page) {
        // Walks the children in display order and writes one word for each, so that one ingredient
        // reads "tile equals gap output". A sign gives its own type as the word, an unknown child
        // gives "?", and a page without a row gives an empty string.
        std::string out;
        const auto& row = page.rowContainer();
        for (int i = 0; row && i < row->numChildren(); ++i) {
            const auto child = row->getChildAt(i);
            std::string word = "?";
            if (auto icon = std::dynamic_pointer_cast<IconPlusEquals>(child)) {
                word = icon->type();
            } else if (std::dynamic_pointer_cast<vess::crafts::ui::tiles::detailsview::CraftRequirementTile>(
                           child)) {
                word = "tile";
            } else if (std::dynamic_pointer_cast<CraftOutputTile>(child)) {
                word = "output";
            } else if (std::dynamic_pointer_cast<r51core::ui::Gap>(child)) {
                word = "gap";
            }
            // The blank is put in front of a word from the second one on, so the result can be
            // compared without trimming.
            out += (out.empty() ? "" : " ") + word;
        }
        return out;
    }
    // The toolkit's tweens and delayed calls, 10 ms at a time.
    static void turn(double ms) {
        // Small steps let a delayed call start a tween that the next step then moves, which one
        // large step would blur. A time that is not a multiple of ten is rounded up: 25 takes
        // three steps, so 30 ms.
        for (double t = 0; t < ms; t += 10) {
            vess::ui::ToolkitJuggler::instance().advanceTime(0.01);
        }
    }
    // A button that was not made, or has no sprite yet, counts as not shown, so the tests can ask
    // before the art is there.
    static bool shown(const std::shared_ptr<vess::crafts::ui::components::CraftTileButtonAsset>& button) {
        return button && button->sprite() && button->sprite()->visible();
    }
};

TEST_F(DetailsPages, TheRowJoinsTheTilesWithSignsAGapAndTheOutputTileOnceHoweverOftenItIsBuilt) {
    struct Case {
        const char* ingredients;
        std::size_t tiles;
        const char* row;
    };
    // With n ingredients there are n tiles and n - 1 plus signs, followed by the equals sign, the
    // gap and the output. Three ingredients make eight children; none at all still leaves the last
    // three.
    const std::vector<Case> cases = {
        {"", 0, "equals gap output"},
        {"craft_mid_item*1", 1, "tile equals gap output"},
        {"a*1,b*2,c*3", 3, "tile plus tile plus tile equals gap output"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ingredients);
        const auto recipe = general("r3", c.ingredients, "charm*1");
        auto page = open(recipe);
        EXPECT_EQ(rowOf(*page), c.row);
        EXPECT_EQ(page->tiles().size(), c.tiles);
        const auto output = page->craftOutputTile();
        ASSERT_TRUE(output);
        // The data again, as a page opened with its recipe is given it once more.
        page->setData(request(recipe, GENERAL));
        // A build that added to the old row instead of replacing it would show its words twice
        // here.
        EXPECT_EQ(rowOf(*page), c.row) << "one set of tiles";
        EXPECT_EQ(page->tiles().size(), c.tiles);
        // The same object is expected, not an equal one: the second build puts the existing output
        // tile back into the row.
        EXPECT_EQ(page->craftOutputTile(), output) << "the output tile is kept";
        // The gap stands just before the output tile, so it is second from the end whatever the
        // number of ingredients.
        const auto gap = std::dynamic_pointer_cast<r51core::ui::Gap>(
            page->rowContainer()->getChildAt(page->rowContainer()->numChildren() - 2));
        ASSERT_TRUE(gap);
        // The gap is 30 points times the interface scale, so a scale of 2 would give 60.
        EXPECT_DOUBLE_EQ(gap->gapSize,
                         30 * r51core::managers::DeviceConfigManager::instance().getUIScaleFactor());
        page->dispose();
        // Disposing makes the page let go of its tiles. The output tile object itself still exists
        // at this point, held by the local variable.
        EXPECT_FALSE(page->craftOutputTile());
        EXPECT_TRUE(page->tiles().empty());
    }
}

// The text field comes with the art, so a description set earlier has to be remembered by the page
// and written in when the field is made. The page is built by hand because open would also give it
// a recipe.
TEST_F(DetailsPages, ADescriptionGivenBeforeTheArtIsShownOnceTheFieldExists) {
    auto page = WaitingForAssetsSprite::create<CraftDetailsView>();
    page->setDescription("Craft the lantern");
    EXPECT_FALSE(page->descriptionField());
    stage->addChild(page);
    for (int i = 0; i < 200 && !page->isAllReady(); ++i) {
        pump(50);
    }
    ASSERT_TRUE(page->descriptionField());
    EXPECT_EQ(page->descriptionField()->text(), "Craft the lantern");
    // No value clears the text: the page reports an empty string, and the field that already
    // exists is emptied too.
    page->setDescription(std::nullopt);
    EXPECT_EQ(page->description(), "");
    EXPECT_EQ(page->descriptionField()->text(), "");
    page->dispose();
}

TEST_F(DetailsPages, TheRewardsLeaveOutTheFirstOutputOfLocationAndGeneralRecipesOnly) {
    using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
    // The location recipe is a quest record and the kingdom recipe an island record; they go to
    // the craft manager through separate calls. Both have two outputs, so something is left for
    // the bar when the first is ignored.
    auto location = std::make_shared<backend::VO::CraftingRecipeQuestVO>();
    location->key = "seal_recipe";
    location->ingredients_list = "a*1";
    location->crafting_output = "seal*1,xp*10";
    auto kingdom = std::make_shared<backend::VO::CraftingRecipeIslandVO>();
    kingdom->key = "map_recipe";
    kingdom->ingredients_list = "a*1";
    kingdom->crafting_output = "map*1,silver*100";
    auto& recipes = vess::crafts::managers::CraftManager::instance();
    recipes.onCraftLocationRecipesData(std::make_shared<Rows>(Rows{location}));
    recipes.onCraftIslandRecipesData(std::make_shared<Rows>(Rows{kingdom}));
    // The reward strip's background is not among the libraries that the fixture's set-up names, so
    // it is served here, before the first page is opened.
    ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::recipeRewardsBG()));
    struct Case {
        std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe;
        const char* type;
        // No value means that the bar is to ignore nothing.
        std::optional<std::string> ignored;
    };
    // For the location, "seal*1" leads to the ignored key "seal". The kingdom recipe ignores
    // nothing, so its map stays among the rewards. The seeded general recipe expects a longer key
    // of three parts joined by colons, so the key follows the way the output is written in the
    // recipe.
    const std::vector<Case> cases = {{location, "location_unlock", "seal"},
                                     {kingdom, "kingdom_unlock", std::nullopt},
                                     {recipe(LONG), GENERAL, std::string("material:") + LONG + "_item:1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto page = open(c.recipe, c.type);
        ASSERT_TRUE(page->rewardsBar());
        EXPECT_EQ(page->rewardsBar()->keyToIgnore, c.ignored);
        EXPECT_FALSE(page->rewardsBar()->items().empty()) << "the whole output list is given";
        page->dispose();
    }
}

// Each ingredient's flight starts as its pulse peaks (0.6 s, 1.2 s, 1.8 s) and lasts 0.6 s; an
// output tile without a picture gets no ripple; a page disposed during the run flies nothing more.
TEST_F(DetailsPages, TheFillRunsTheIngredientsInTurnAndStopsOnADisposedPage) {
    auto page = open(general("r3", "a*1,b*1,c*1", "charm*1"));
    // The effect already exists before the run, so the count of zero ripples further down is not
    // due to its art being absent.
    ASSERT_TRUE(page->rippleEffect());
    page->startAnimation();
    // Each entry is a time to add and the number of pictures then in the air. The sums are 550,
    // 650, 1250, 1850 and 2450 ms; the flights last from 600 to 1200, 1200 to 1800 and 1800 to
    // 2400. The moments looked at lie 50 ms from a change, so a step of 10 ms does not tip the
    // result.
    const std::vector<std::pair<double, int>> timeline = {{550, 0}, {100, 1}, {600, 1}, {600, 1}, {600, 0}};
    for (const auto& [ms, inFlight] : timeline) {
        turn(ms);
        EXPECT_EQ(page->thumbsInFlight(), inFlight) << "after " << ms << " ms more";
    }
    EXPECT_EQ(page->thumbsFlown(), 3);
    EXPECT_EQ(page->ripplesPlayed(), 0) << "the output tile shows no picture";

    auto second = open(general("r3b", "a*1,b*1,c*1", "charm*1"));
    second->startAnimation();
    turn(700);
    // At 700 ms the first picture has set off at 600 and is still on its way to landing at 1200,
    // so this counter goes up at the start of a flight, not at its end.
    EXPECT_EQ(second->thumbsFlown(), 1);
    second->dispose();
    // This takes the clock to 2700 ms, past the starts due at 1200 and 1800 and past the landing
    // of the first picture. The test's own pointer keeps the disposed page alive, so its counters
    // can still be read.
    turn(2000);
    EXPECT_EQ(second->thumbsFlown(), 1) << "the later calls return at once";
    EXPECT_EQ(second->thumbsInFlight(), 0) << "the picture in the air lands and goes";
    page->dispose();
}

TEST_F(DetailsPages, TheIdleOutputTileOffersCraftOrCraftNowWithTheGemsOfWhatIsMissing) {
    auto page = open(recipe(LONG));
    const auto tile = page->craftOutputTile();
    ASSERT_TRUE(tile);
    struct Case {
        std::int32_t cost;
        bool craftNow;
    };
    // The price goes from 0 to 10 and back to 0 on the same tile, so the last case shows that the
    // plain craft button returns and the priced one goes away again.
    for (const auto& c : std::vector<Case>{{0, false}, {10, true}, {0, false}}) {
        SCOPED_TRACE(c.cost);
        // The first callback starts the craft for gems, the second the plain craft, and the number
        // is the gem price. A price of 0 means that nothing has to be bought. Neither callback is
        // called in this test.
        tile->setDetails([] { return true; }, [] { return true; }, c.cost);
        EXPECT_EQ(shown(tile->speedUpBtn()), c.craftNow);
        EXPECT_EQ(shown(tile->collectCraftButton()), !c.craftNow);
        if (c.craftNow) {
            EXPECT_EQ(tile->speedUpBtn()->costText(), "10");
            EXPECT_TRUE(tile->speedUpBtn()->enabled());
        } else {
            EXPECT_TRUE(tile->collectCraftButton()->enabled());
        }
        EXPECT_TRUE(tile->titleMc()->visible());
    }
    page->dispose();
}

// What the page's start answered decides the buttons: a call out disables them until the next
// refresh; a refusal before any call (an item limit, a one-time recipe in a slot) brings them back
// at once; a busy slot manager leaves them enabled and the flag cleared.
TEST_F(DetailsPages, AStartThatSentNothingLeavesTheOutputTilesButtonsEnabled) {
    auto page = open(recipe(LONG));
    const auto tile = page->craftOutputTile();
    ASSERT_TRUE(tile);
    // The field sent is what the callback returns, busy makes it mark the tile as waiting first,
    // and enabledAfter is the state expected of the button that was pressed.
    struct Case {
        const char* what;
        std::int32_t cost;
        bool sent;
        bool busy;
        bool enabledAfter;
    };
    const std::vector<Case> cases = {
        {"craft, sent", 0, true, false, false},     {"craft, refused before any call", 0, false, false, true},
        {"craft now, sent", 9, true, false, false}, {"craft now, refused", 9, false, false, true},
        {"craft now, busy", 9, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int craft = 0, instant = 0;
        tile->setDetails(
            [&] {
                ++instant;
                if (c.busy) {
                    // Stands in for a slot manager that is busy: the tile is marked as waiting
                    // from inside the start, which then answers false. The tile has to clear that
                    // mark itself once the callback has returned.
                    tile->waitingForServer();
                }
                return c.sent;
            },
            [&] {
                ++craft;
                return c.sent;
            },
            c.cost);
        // The result is true in the refused cases as well, so it tells that a craft was asked for,
        // not that one was started.
        EXPECT_TRUE(tile->performAction()) << "an idle recipe asks for a craft";
        // The price alone picks the callback: above 0 the instant craft is called once and the
        // plain one not at all, and at 0 it is the other way round.
        EXPECT_EQ(instant, c.cost > 0 ? 1 : 0);
        EXPECT_EQ(craft, c.cost > 0 ? 0 : 1);
        // The two buttons have different types, so one branch is cast to their common base to give
        // the expression a single type.
        const auto& button =
            c.cost > 0
                ? static_cast<vess::crafts::ui::components::CraftTileButtonAsset*>(tile->speedUpBtn().get())
                : tile->collectCraftButton().get();
        EXPECT_EQ(button->enabled(), c.enabledAfter);
        // This holds after a call that went out as well, so the disabled state of the buttons does
        // not rest on this flag.
        EXPECT_FALSE(tile->isWaitingForServer());
    }
    page->dispose();
}

// The texts a button shows, "name=text" in child order: its label and price, and whatever else of
// its art is up.
std::vector<std::string>
shownTexts(const std::shared_ptr<vess::crafts::ui::components::CraftTileButtonAsset>& button) {
    std::vector<std::string> out;
    // A button without a sprite, or with one that holds no children, gives an empty list. The
    // button pointer itself must not be null.
    auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(button->sprite().get());
    for (int i = 0; clip != nullptr && i < clip->numChildren(); ++i) {
        const auto child = clip->getChildAt(i);
        // Looks at direct children and takes the text fields that are visible and not empty. Text
        // nested deeper in the art is not seen.
        if (const auto* field = dynamic_cast<const platform::TextField*>(child.get());
            field != nullptr && field->visible() && !field->text().empty()) {
            out.push_back(field->name() + "=" + field->text());
        }
    }
    return out;
}

// The one shared finish-now button of the output tile: from craft now (its price) through the press
// (disabled) to the recipe crafting, it shows one label and one price, the slot's.
TEST_F(DetailsPages, TheCraftingOutputTilesFinishNowButtonShowsOnePrice) {
    auto page = open(recipe(LONG));
    const auto tile = page->craftOutputTile();
    ASSERT_TRUE(tile);
    tile->setDetails([] { return true; }, [] { return true; }, 3);
    ASSERT_TRUE(shown(tile->speedUpBtn()));
    // One label and one price. A third entry would be a caption from the art showing together with
    // them.
    EXPECT_EQ(shownTexts(tile->speedUpBtn()).size(), 2U);
    EXPECT_TRUE(tile->performAction());
    EXPECT_FALSE(tile->speedUpBtn()->enabled());
    // The start's reply: 480 s left, 2 gems at five minutes a gem.
    own({slot(11, LONG, 1, 120)});
    // The slot is in place before the event goes out, so whoever handles the update finds the
    // recipe already crafting.
    vess::events::CraftingEvent update(vess::events::CraftingEvent::SLOT_UPDATE);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(update);
    tile->refresh();
    validate();
    ASSERT_TRUE(shown(tile->speedUpBtn()));
    EXPECT_TRUE(tile->speedUpBtn()->enabled());
    const auto texts = shownTexts(tile->speedUpBtn());
    // An assertion rather than an expectation, because the second entry is read next and has to
    // exist. The list follows child order, so the price comes after the label.
    ASSERT_EQ(texts.size(), 2U) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[1], "value_tf=2");
    page->dispose();
}

// The texts of a clip that are up, "name=text" in child order.
std::vector<std::string> shownTextsOf(const std::shared_ptr<platform::DisplayObject>& sprite) {
    std::vector<std::string> out;
    // Takes the sprite itself instead of a button, so it also serves the ingredient tile's buy
    // button. A null sprite, or one without children, gives an empty list.
    auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(sprite.get());
    for (int i = 0; clip != nullptr && i < clip->numChildren(); ++i) {
        const auto child = clip->getChildAt(i);
        if (const auto* field = dynamic_cast<const platform::TextField*>(child.get());
            field != nullptr && field->visible() && !field->text().empty()) {
            out.push_back(field->name() + "=" + field->text());
        }
    }
    return out;
}

// An ingredient tile's buttons keep their own label and price when a call disables them: the
// art's disabled frame brings back its own caption, which must not show under ours.
TEST_F(DetailsPages, AnIngredientTilesDisabledButtonsShowOnlyTheirOwnTexts) {
    auto& registry = vess::managers::VessXmlStaticDataManager::instance();
    auto material = std::make_shared<backend::VO::MaterialTypeVO>();
    material->key = "drop_x";
    material->item_type = "drop";
    material->real_cash_cost = "3";
    auto item = std::make_shared<backend::VO::TransactionItemTypeVO>();
    item->key = "drop_x";
    item->item_type = "material";
    using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
    (*registry.staticData())["MaterialTypeVO"] = std::make_shared<Rows>(Rows{material});
    (*registry.staticData())["TransactionItemTypeVO"] = std::make_shared<Rows>(Rows{item});
    // The two tables were written straight into the registry without calling its listeners, so the
    // managers are initialized here to take them up, before the page is opened.
    vess::managers::MaterialManager::instance().initialize();
    vess::managers::ItemTransactionManager::instance().initialize();
    auto page = open(general("r_buy", "drop_x*2", "charm*1"));
    ASSERT_EQ(page->tiles().size(), 1U);
    const auto& buy = page->tiles()[0]->buyButton();
    // The recipe asks for two of the material and this test gives the player none, so the tile has
    // something to sell and its buy button is up.
    ASSERT_TRUE(buy && buy->visible());
    // Kept as the measure for both later states. The comparison covers the field names, the texts
    // and their order, so an extra caption or a lost price would show.
    const auto before = shownTextsOf(buy->sprite());
    ASSERT_EQ(before.size(), 2U) << ::testing::PrintToString(before);
    buy->disable();
    EXPECT_EQ(shownTextsOf(buy->sprite()), before) << "disabled";
    buy->enable();
    EXPECT_EQ(shownTextsOf(buy->sprite()), before) << "enabled again";
    page->dispose();
}


// The tutorial's recipe page keeps the tile of "qel_vornak_object_1" (none without it) and no page
// holder; a recipe page's title is the workshop's only while "qel_kingdom_quest_2" is the last
// tutorial started.
TEST_F(DetailsPages, TheTutorialsPageKnowsItsTileAndTheTitleFollowsTheLastTutorial) {
    using vess::crafts::ui::views::CraftDetailsViewTutorial;
    // The tutorial's object is the second ingredient, which is why its tile is expected at index 1
    // below.
    const auto withObject = general("t1", "a*1,qel_vornak_object_1*1", "charm*1");
    auto page = WaitingForAssetsSprite::create<CraftDetailsViewTutorial>(GENERAL, withObject);
    ASSERT_EQ(page->tiles().size(), 2U) << "a page made with its recipe builds its row at once";
    EXPECT_EQ(page->vornakObject1Tile(), page->tiles()[1]);
    page->setData(request(withObject, GENERAL));
    ASSERT_EQ(page->tiles().size(), 2U);
    // Setting the data builds the row anew, so the page has to look its tile up again; a pointer
    // kept from the first build would belong to a row that is gone.
    EXPECT_EQ(page->vornakObject1Tile(), page->tiles()[1]) << "the tile of the row built again";
    page->setParentHolder(nullptr);
    EXPECT_FALSE(page->parentHolder());
    auto without =
        WaitingForAssetsSprite::create<CraftDetailsViewTutorial>(GENERAL, general("t2", "a*1", "charm*1"));
    // Without that ingredient the lookup gives null, so a user of this tile has to be ready for
    // there being none.
    EXPECT_FALSE(without->vornakObject1Tile());

    // The titled key stands between two others, so the title must appear and then go again.
    for (const auto& [key, titled] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"qel_kingdom_quest_2", true}, {"another_tutorial", false}}) {
        SCOPED_TRACE(key);
        // The last key launched, whether or not its tutorial still plays.
        vess::tutorial::TutorialManager::instance().setKey(key);
        // The same page answers differently for each key, so the title is worked out when it is
        // asked for and not stored when the page is made.
        EXPECT_EQ(page->getTitle().empty(), !titled);
    }
    page->dispose();
    without->dispose();
}

// The upgrade asked for from another kingdom waits for that kingdom's island view: other view modes
// keep it waiting; another kingdom's island view, the time-out and a reset end it unsent, so a
// later visit sends nothing.
TEST_F(DetailsPages, TheUpgradeFromAnotherKingdomIsSentOnlyOnThatKingdomsIslandView) {
    using vess::crafts::ui::views::PendingStructureUpgrade;
    auto& pending = PendingStructureUpgrade::instance();
    auto& islands = vess::managers::islands::UserIslandManager::instance();
    std::string viewMode;
    // The reader replaces the game's view mode with a local variable. It refers to that variable,
    // so it is taken out again at the end of the test.
    pending.setViewModeReader([&] { return viewMode; });
    // The mode and the island are set before the event is sent, because the waiting upgrade reads
    // both when the event reaches it.
    auto switched = [&](const char* mode, const char* island) {
        viewMode = mode;
        (void)islands.switchToIslandView(std::string(island));
        platform::Event event(vess::events::WorldEvents::SWITCHED_VIEW);
        r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(event);
    };
    // One change of view and what must hold right after it: how often the upgrade has been sent so
    // far in this case, and whether it still waits.
    struct Step {
        const char* mode;
        const char* island;
        int sentAfter;
        bool waitingAfter;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        double timeoutAfterMs;
    };
    // In the first case the world view leaves the upgrade waiting and the north island sends it
    // once. In the second, the south island ends the wait, so the later visit to the north sends
    // nothing. In the third, the time runs out before the first visit, which then has no effect.
    const std::vector<Case> cases = {
        {"world first, then the island",
         {{"world_view", "north", 0, true}, {"game_island_view", "north", 1, false}},
         0},
        {"another kingdom's island",
         {{"game_island_view", "south", 0, false}, {"game_island_view", "north", 0, false}},
         0},
        {"the time-out, then a visit",
         {{"game_island_view", "north", 0, false}},
         PendingStructureUpgrade::TIMEOUT_MS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int sent = 0;
        // Each case ends with nothing waiting, so the next one starts from a clean state with a
        // counter of its own.
        pending.waitForIsland("north", [&] { ++sent; });
        if (c.timeoutAfterMs > 0) {
            // One millisecond past the limit, so the test does not depend on whether the limit
            // itself still counts as in time.
            time.advance(c.timeoutAfterMs + 1);
            EXPECT_FALSE(pending.isWaiting());
        }
        for (const auto& step : c.steps) {
            switched(step.mode, step.island);
            EXPECT_EQ(sent, step.sentAfter);
            EXPECT_EQ(pending.isWaiting(), step.waitingAfter);
        }
    }
    int sent = 0;
    pending.waitForIsland("north", [&] { ++sent; });
    pending.reset();
    // This is the view that would have sent the upgrade, so a count of zero shows that the reset
    // dropped the callback.
    switched("game_island_view", "north");
    EXPECT_EQ(sent, 0) << "a reset forgets the upgrade";
    pending.setViewModeReader(nullptr);
}

} // namespace
} // namespace crafttilestest
