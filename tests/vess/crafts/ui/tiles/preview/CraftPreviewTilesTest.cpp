// The workshop's preview tiles on the art the content generator writes, over the real recipe,
// slot, quest and structure services: the locks by recipe kind and what a tap opens, the gold glow
// of a location item a task asks for, an upgrade preview at level 0 and at the top, and the face-down
// card's readiness and width; a character's lock by its kingdom's completion, the glow during a
// tutorial, and the collect animation each recipe kind plays.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PngWriter.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/CraftingRecipeQuestVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "backend/seams/SeamRegistry.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/MouseEvent.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/crafts/ui/tiles/preview/CraftHiddenTile.h"
#include "vess/crafts/ui/tiles/preview/CraftPreviewTile.h"
#include "vess/crafts/ui/tiles/preview/CraftUpgradePreviewTile.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/popups/PopupQueueArtFixture.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupSubview.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::CraftViewManager;
using vess::crafts::ui::tiles::preview::CraftHiddenTile;
using vess::crafts::ui::tiles::preview::CraftPreviewTile;
using vess::crafts::ui::tiles::preview::CraftPreviewTileData;
using vess::crafts::ui::tiles::preview::CraftUpgradePreviewTile;
using vess::datatypes::VessAssetDescriptorEnum;

// Builds one row of a structure's upgrade chain, with the key made from base and number.
// level("mill", 2) gets the key "mill_2" and names "mill_3" as its next step; level 4 leaves
// upgrade_to empty, which ends the chain.
std::shared_ptr<backend::VO::StructureTypeVO> level(const std::string& base, int l) {
    auto t = std::make_shared<backend::VO::StructureTypeVO>();
    t->key = base + "_" + std::to_string(l);
    t->base_structure = base;
    t->level = static_cast<std::uint32_t>(l);
    t->upgrade_to = l < 4 ? base + "_" + std::to_string(l + 1) : "";
    return t;
}

// Puts each base structure on the island "qel", the same key the recipes carry as their kingdom,
// so completing "qel" concerns them all.
std::shared_ptr<backend::VO::StructureBaseTypeVO> base(const std::string& key, const std::string& type) {
    auto b = std::make_shared<backend::VO::StructureBaseTypeVO>();
    b->key = key;
    b->type = type;
    b->island_key = "qel";
    return b;
}

// Fills the static tables and recipe services before each test, then offers the steps the tests
// share: seed a task, build a tile until its art is in, tap a part, and read which page opened.
// The managers used here are singletons that outlive a test, so what a test sets on them has to be
// undone in TearDown.
class PreviewTiles : public popuptest::PopupQueueArtFixture {
protected:
    void SetUp() override {
        PopupQueueArtFixture::SetUp();
        seedCrafting();
        serveArt();
        // A failure here ends SetUp at once: gtest then skips the test body but still runs
        // TearDown, so TearDown must not use the recipes, which are still null at this point.
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::activeCraftTile()));
        questtest::prepareStaticData();
        // The glass is a material: a location recipe makes it, a quest task may ask for it.
        auto glass = std::make_shared<backend::VO::MaterialTypeVO>();
        glass->key = "glass";
        glass->item_type = "material";
        // The paper form is a tool whose recipes make kingdom objects.
        auto paper = std::make_shared<backend::VO::MaterialTypeVO>();
        paper->key = "paper_form";
        paper->item_type = "material";
        paper->inventory_category = std::string(backend::VO::MaterialTypeVO::TOOL_CATEGORY);
        paper->inventory_subcategory = "paper";
        questtest::putTable("MaterialTypeVO",
                            std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>>{glass, paper});
        auto item = std::make_shared<backend::VO::TransactionItemTypeVO>();
        item->key = "glass";
        item->item_type = "material";
        questtest::putTable("TransactionItemTypeVO",
                            std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>>{item});
        // Both tables are put before these managers are initialized. Further material or item rows
        // belong above this line, so that they are there when the managers start.
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
        // One base for each kind the tests tell apart: a character, a revisit character and an
        // ordinary building.
        questtest::putTable(
            "StructureBaseTypeVO",
            std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>>{
                base("hero", "character"), base("ghost", "character_revisit"), base("mill", "normal")});
        std::vector<std::shared_ptr<backend::VO::StructureTypeVO>> levels = {
            level("hero", 0), level("hero", 1), level("ghost", 0), level("ghost", 1)};
        // The mill gets the whole chain, levels 0 to 4, five rows in all. The upgrade test counts
        // on this top: it expects "0/4", "2/4" and "4/4".
        for (int l = 0; l <= 4; ++l) {
            levels.push_back(level("mill", l));
        }
        questtest::putTable("StructureTypeVO", levels);
        vess::managers::structures::StructureStaticDataManager::instance().initialize();

        using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
        auto locations = std::make_shared<Rows>();
        // The fixture keeps the pointer it registers, so a test hands the tile the very object the
        // recipe service was given and not a look-alike.
        glassRecipe = std::make_shared<backend::VO::CraftingRecipeQuestVO>();
        glassRecipe->key = "r_glass";
        glassRecipe->crafting_output = "glass*1";
        glassRecipe->crafting_time = "30";
        glassRecipe->kingdom = "qel";
        locations->push_back(glassRecipe);
        auto characters = std::make_shared<Rows>();
        heroRecipe = std::make_shared<backend::VO::CraftingRecipeCharacterVO>();
        heroRecipe->key = "r_hero";
        // This is a structure level's key, not the base key: it equals the key of level("hero",
        // 0), which the tests pass along with this recipe.
        heroRecipe->character = "hero_0";
        heroRecipe->crafting_time = "30";
        heroRecipe->kingdom = "qel";
        characters->push_back(heroRecipe);
        ghostRecipe = std::make_shared<backend::VO::CraftingRecipeCharacterVO>();
        ghostRecipe->key = "r_ghost";
        ghostRecipe->character = "ghost_0";
        ghostRecipe->crafting_time = "30";
        ghostRecipe->kingdom = "qel";
        characters->push_back(ghostRecipe);
        auto& recipes = vess::crafts::managers::CraftManager::instance();
        recipes.onCraftLocationRecipesData(locations);
        recipes.onCraftCharacterRecipesData(characters);
        // The hub's data is fresh: every request opens at once.
        manager.setHubSyncGate({[] { return false; }, [] {}, [](std::function<void()>) {}});
    }
    void TearDown() override {
        vess::tutorial::TutorialManager::instance().endTutorial();
        // Swaps the test's gate for an empty one, so that its lambdas do not stay on the singleton
        // after the test; SetUp sets a new gate for the next one.
        manager.setHubSyncGate({});
        manager.reset();
        vess::ui::popups::PopupManagerBV::dispose();
        PopupQueueArtFixture::TearDown();
    }
    // Seeds one complete quest line: the player's quest points at the task "t_craft", which
    // belongs to the macro "m_craft" on "qel". It may be called before or after a tile is built,
    // and the tests use both orders: the lock is decided at building, while the glow follows at a
    // refresh. The tutorial test also relies on the name "m_craft".
    void taskFor(const std::string& material) {
        questtest::seedQuests({questtest::task("t_craft", "craft_item", material)},
                              {questtest::macro("m_craft", "qel", "t_craft")},
                              {questtest::userQuest("t_craft", "m_craft")});
    }
    // Creates the tile from the recipe, gives it the remaining data and puts it on the stage, then
    // drives the clock until its interface exists. The loop stops early on success and gives up
    // after 200 rounds.
    template <class T = CraftPreviewTile> std::shared_ptr<T> built(CraftPreviewTileData data) {
        // The recipe is read from data here, before the next line moves data away; the two lines
        // cannot change places.
        auto tile = WaitingForAssetsSprite::create<T>(data.vo);
        tile->setPreviewData(std::move(data));
        stage->addChild(tile);
        for (int i = 0; i < 200 && !tile->uiCreated(); ++i) {
            pump(50);
            validate();
        }
        // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void.
        // On failure the unfinished tile is still returned and the test goes on with it.
        EXPECT_TRUE(tile->uiCreated()) << "the tile's art never came";
        return tile;
    }
    // What the workshop shows after a tap: "<page kind> <craft type>", or "" when nothing opened.
    std::string opened() {
        // Runs all 20 rounds every time, since some tests expect that nothing opens and there is
        // no event to wait for in that case. A page left open by an earlier step would be reported
        // too, so a test that opens several has to close each one first.
        for (int i = 0; i < 20; ++i) {
            pump(50);
        }
        auto page = manager.activeSubView();
        // No open page and a page whose data is of another type both end as the empty string.
        auto request = page ? page->data().as<vess::ui::popups::PopupViewData>() : nullptr;
        return request ? request->viewType + " " + request->type : std::string();
    }
    // A missing part fails the test but only leaves this helper; the caller's next lines still
    // run.
    static void tap(const std::shared_ptr<platform::DisplayObject>& part) {
        ASSERT_TRUE(part);
        click(*part);
    }

    CraftViewManager& manager = CraftViewManager::instance();
    std::shared_ptr<backend::VO::CraftingRecipeQuestVO> glassRecipe;
    std::shared_ptr<backend::VO::CraftingRecipeCharacterVO> heroRecipe;
    std::shared_ptr<backend::VO::CraftingRecipeCharacterVO> ghostRecipe;
};

TEST_F(PreviewTiles, AGeneralRecipeIsNeverLockedAndItsTapOpensItsDetailsPage) {
    auto tile = built({recipe(LONG), nullptr, false});
    EXPECT_FALSE(tile->isQuestItemCraftNLocked());
    EXPECT_FALSE(tile->isCharacterCraftAndIsLocked());
    EXPECT_FALSE(tile->lockShown());
    EXPECT_EQ(tile->name(), LONG) << "named by its recipe";
    EXPECT_FALSE(tile->collectCraftButton()->visible()) << "a preview never offers to craft";
    EXPECT_FALSE(tile->speedUpBtn()->visible());
    tap(tile->borderMc());
    EXPECT_EQ(opened(), "details_page_view general");
}

TEST_F(PreviewTiles, ALocationItemWithoutATaskIsLockedAndIgnoresTaps) {
    auto tile = built({glassRecipe, nullptr, false});
    EXPECT_TRUE(tile->isQuestItemCraftNLocked());
    EXPECT_TRUE(tile->lockShown());
    EXPECT_TRUE(tile->filters().empty()) << "no glow without a task";
    // One check after three taps covers the border, the lock and the title together: if any of
    // them opened a page, opened() would not be empty.
    tap(tile->borderMc());
    tap(tile->lockMc());
    tap(tile->titleMc());
    EXPECT_EQ(opened(), "");

    // A task that becomes active glows at the next update; the lock stays until the tile is built again.
    taskFor("glass");
    tile->refresh();
    EXPECT_FALSE(tile->filters().empty()) << "the gold glow on the world map";
    EXPECT_TRUE(tile->lockShown());
}

TEST_F(PreviewTiles, ALocationItemATaskAsksForGlowsOpensAndOpensItsDetailsPage) {
    // The task has to exist before the tile is built, because the lock is decided then. The test
    // above seeds it afterwards and the lock stays.
    taskFor("glass");
    auto tile = built({glassRecipe, nullptr, false});
    EXPECT_FALSE(tile->isQuestItemCraftNLocked());
    EXPECT_FALSE(tile->lockShown());
    EXPECT_FALSE(tile->filters().empty()) << "no island shown: the world map's glow";
    tap(tile->titleMc());
    EXPECT_EQ(opened(), "details_page_view location_unlock");
}

// The popup itself is the lock popup's own; the tile only asks for it.
class RecordingPreview : public CraftPreviewTile {
public:
    using CraftPreviewTile::CraftPreviewTile;
    // What the collect's success runs after the slot's reply.
    using CraftPreviewTile::onCraftCollect;
    std::vector<std::string> lockPopups;

protected:
    // Records the kingdom without calling the base method, so no popup comes up and opened() can
    // still show that no details page did.
    void showCharacterLockPopup(const std::string& kingdom) override { lockPopups.push_back(kingdom); }
};

TEST_F(PreviewTiles, ACharacterOfAKingdomNotCompletedAsksForTheKingdomLockedPopup) {
    auto tile = built<RecordingPreview>({heroRecipe, level("hero", 0), false});
    EXPECT_TRUE(tile->isCharacterCraftAndIsLocked());
    EXPECT_TRUE(tile->lockShown());
    tap(tile->lockMc());
    tap(tile->borderMc());
    // Two taps leave two entries: each tap asks again, and the lock and the border lead to the
    // same request.
    EXPECT_EQ(tile->lockPopups, (std::vector<std::string>{"qel", "qel"})) << "the recipe's kingdom";
    EXPECT_EQ(opened(), "") << "no details page";
}

// Characters and revisit characters alike are locked until their kingdom is completed; the lock
// is decided when the tile is built, so only a tile built after the completion opens the details page.
TEST_F(PreviewTiles, ACharactersLockFollowsItsKingdomsCompletionWhenTheTileIsBuilt) {
    struct Case {
        const char* name;
        std::shared_ptr<backend::VO::CraftingRecipeCharacterVO> recipe;
        const char* type;
        // Keeps the tile built before the completion, so that the second loop can compare it with
        // a new one.
        std::shared_ptr<RecordingPreview> before;
    };
    std::vector<Case> cases = {{"character", heroRecipe, "hero", nullptr},
                               {"revisit character", ghostRecipe, "ghost", nullptr}};
    // Both old tiles are built in a loop of their own, because the completion below applies to the
    // whole kingdom: in a single loop the revisit character's first tile would already find "qel"
    // completed. The reference is not const, since each case stores its tile.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before = built<RecordingPreview>({c.recipe, level(c.type, 0), false});
        EXPECT_TRUE(c.before->isCharacterCraftAndIsLocked());
        EXPECT_TRUE(c.before->lockShown());
    }
    vess::managers::islands::UserIslandManager::instance().addIslandToCompletedList("qel");
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before->refresh();
        EXPECT_TRUE(c.before->lockShown()) << "a built tile keeps its lock";
        tap(c.before->borderMc());
        EXPECT_EQ(c.before->lockPopups, std::vector<std::string>{"qel"});

        auto after = built<RecordingPreview>({c.recipe, level(c.type, 0), false});
        EXPECT_FALSE(after->isCharacterCraftAndIsLocked());
        EXPECT_FALSE(after->lockShown());
        tap(after->titleMc());
        EXPECT_TRUE(after->lockPopups.empty());
        EXPECT_EQ(opened(), "details_page_view character_unlock");
        // Closes the page the new tile opened. Otherwise opened() in the next pass could read the
        // page of this one and pass without a new tap having worked.
        manager.hideCraftingPopup();
        pump(500);
        c.before->dispose();
        after->dispose();
    }
    vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7);
}

// A tutorial that is playing takes over the glow: the tile glows only for a task of the tutorial's
// own quest line, whatever the view.
TEST_F(PreviewTiles, DuringATutorialOnlyTheTutorialsOwnTaskMakesTheTileGlow) {

    taskFor("glass");
    auto tile = built({glassRecipe, nullptr, false});
    // Fatal on purpose: the tile must glow before the tutorial, or the case that expects no glow
    // would prove nothing.
    ASSERT_FALSE(tile->filters().empty()) << "the world map's glow before any tutorial";
    struct Case {
        const char* tutorial;
        bool glows;
    };
    // "m_craft" is the macro that taskFor put the glass task under, so the tile glows; the other
    // tutorial has no such task, so the same tile with the same active task goes dark.
    for (const auto& c : {Case{"m_craft", true}, Case{"qel_car_quest_1", false}}) {
        SCOPED_TRACE(c.tutorial);
        // Lives for one pass of the loop, so each tutorial has its own run, and the refresh has to
        // come while it is still in scope.
        tutorialtest::TutorialTestRun playing(c.tutorial);
        tile->refresh();
        EXPECT_EQ(!tile->filters().empty(), c.glows);
    }
}

// Collecting from a preview: a character plays nothing, a recipe that takes a special tool plays
// the kingdom-object effect (in its kingdom: from the world map the game goes there first), any
// other recipe flies its picture from the open workshop to the inventory button.
TEST_F(PreviewTiles, CollectingPlaysTheAnimationOfTheRecipesKind) {
    vess::ui::LayerEnum::initialize(nullptr);
    layerManager.addLayer(vess::ui::LayerEnum::popupTooltipLayer());
    // Has the same class and the same kind of fields as a general recipe; what sets it apart is
    // its ingredient, "paper_form", which SetUp seeded as a tool. It is given straight to the tile
    // and never registered with the recipe service.
    auto lantern = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
    lantern->key = "r_lantern";
    lantern->ingredients_list = "paper_form*1";
    lantern->crafting_output = "glass*1";
    lantern->crafting_time = "30";
    lantern->kingdom = "qel";
    struct Case {
        const char* name;
        std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe;
        std::shared_ptr<backend::VO::StructureTypeVO> character;
        bool flies;
        bool kingdomEffect;
    };
    for (const auto& c : {Case{"general", recipe(LONG), nullptr, true, false},
                          Case{"character", heroRecipe, level("hero", 0), false, false},
                          Case{"special tool", lantern, nullptr, false, true}}) {
        SCOPED_TRACE(c.name);
        // Opened anew in each pass, because the clean-up at the end of the loop resets the
        // manager. The flying picture starts from this open workshop.
        ASSERT_TRUE(manager.showCraftingPopup(std::string("craft_general_items_view")));
        for (int i = 0; i < 10; ++i) {
            pump(50);
        }
        ASSERT_TRUE(manager.activePopup());
        // The recording tile is used here because it makes onCraftCollect public; the test calls
        // it directly, without a slot reply.
        auto tile = built<RecordingPreview>({c.recipe, c.character, false});
        tile->onCraftCollect();
        EXPECT_EQ(manager.flyingCopy() != nullptr, c.flies);
        EXPECT_EQ(manager.waitsForIslandView(), c.kingdomEffect) << "from the world map, after the switch";
        manager.killInventoryButtonTween();
        manager.reset();
        // Set again after the reset, so that the next pass opens the workshop at once, as the
        // first did after SetUp.
        manager.setHubSyncGate({[] { return false; }, [] {}, [](std::function<void()>) {}});
        queue.killAll();
        pump(500);
        tile->dispose();
    }
}

TEST_F(PreviewTiles, AnUpgradePreviewReadsItsLevelAndTakesInputOnlyBelowTheTop) {
    struct Case {
        int level;
        const char* text;
        bool enabled;
    };
    // The bottom, the middle and the top of the mill's chain. Only level 4, with no further step,
    // must refuse input; the flag given to the tile is true for level 0 alone.
    for (const auto& c : {Case{0, "0/4", true}, Case{2, "2/4", true}, Case{4, "4/4", false}}) {
        SCOPED_TRACE(c.text);
        auto tile = built<CraftUpgradePreviewTile>({nullptr, level("mill", c.level), c.level == 0});
        ASSERT_TRUE(tile->levelDisplay().textField);
        EXPECT_EQ(tile->levelDisplay().textField->text(), c.text);
        EXPECT_EQ(tile->isEnabled(), c.enabled);
        EXPECT_EQ(tile->mouseEnabled(), c.enabled);
        EXPECT_FALSE(tile->lockShown()) << "no recipe, an ordinary building";
        EXPECT_EQ(tile->maxLevel(), 4);
        EXPECT_EQ(tile->name(), "mill");
        // The player has no mill: nothing opens, also below the top.
        tile->onClick();
        // Checked for all three levels, so the call to onClick at the top is covered as well as
        // those below it.
        EXPECT_EQ(opened(), "");
        tile->dispose();
    }
}

TEST_F(PreviewTiles, AHiddenCardWaitsForItsPictureAndIsASixthOfItWide) {
    const std::string folder = "$CATALOG$/img/structures/$UISCALE$/";
    // The address comes from the same catalog and folder the card will use, so the served picture
    // is found under the address the card asks for.
    const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(
        *VessAssetDescriptorEnum::makeDescriptorForImageLoad(folder + "Hidden.jxr", true));
    // The width of 120 gives the final check its number: 120 / 6 = 20. The height plays no part in
    // it.
    const auto png = contentgen::encodePng(contentgen::drawPlaceholder("Hidden", 120, 170));
    // The bytes are copied by iterator range, because a PNG contains zero bytes and a C-string
    // copy would stop at the first one.
    http->serve(url, platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));

    auto card = WaitingForAssetsSprite::create<CraftHiddenTile>();
    EXPECT_FALSE(card->isAllReady()) << "held back until its picture is in";
    EXPECT_DOUBLE_EQ(card->tileWidth(), 120) << "before its data, the base tile's width";
    // The card is given only the folder, with its closing slash, and adds the file name itself, as
    // the next check shows.
    card->render(platform::amf::Value(folder));
    EXPECT_EQ(card->getImageURL(), folder + "Hidden.jxr");
    EXPECT_DOUBLE_EQ(card->tileWidth(), 0) << "0 until the picture has arrived";
    for (int i = 0; i < 100 && !card->isAllReady(); ++i) {
        pump(50);
    }
    EXPECT_TRUE(card->isAllReady());
    EXPECT_DOUBLE_EQ(card->tileWidth(), 20) << "a sixth of the picture";

    // A card whose picture fails is still ready, and empty.
    auto failed = WaitingForAssetsSprite::create<CraftHiddenTile>();
    // Nothing is served for this folder, so the load fails; the card must become ready all the
    // same, with its width still 0.
    failed->render(platform::amf::Value(std::string("$CATALOG$/img/nowhere/$UISCALE$/")));
    for (int i = 0; i < 100 && !failed->isAllReady(); ++i) {
        pump(50);
    }
    EXPECT_TRUE(failed->isAllReady()) << "the page does not wait for a failed card";
    EXPECT_DOUBLE_EQ(failed->tileWidth(), 0);
}

TEST_F(PreviewTiles, TheSuppliesScaleDrawsTheTileAtThatSize) {
    auto tile = built({recipe(LONG), nullptr, false});
    const double width = tile->tileWidth();
    // Without this a tile of width 0 would pass the last check, as 0 times 0.762 is 0 too.
    ASSERT_GT(width, 0);
    tile->setPreviewScale(0.762);
    EXPECT_NEAR(tile->tileWidth(), width * 0.762, 0.01);
}

} // namespace
} // namespace crafttilestest
