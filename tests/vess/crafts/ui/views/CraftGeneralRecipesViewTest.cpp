// The workshop's supplies page over the generated world's general recipes and materials, on the art
// the content generator writes, with the virtual clock: when its categories come and in what order,
// what each sheet lists (a long category built a page a second to its end, an empty one, a recipe
// that makes no material), a refresh on new page data, the column's width rule, disposal with
// timers still to fire, and the category title bar on its own.
#include "vess/crafts/ui/views/CraftGeneralRecipesView.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "gallerysupport/QuestSeed.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/tiles/preview/CraftPreviewTile.h"
#include "vess/crafts/ui/views/GeneralRecipesTileSheet.h"
#include "vess/crafts/ui/views/SuppliesSeed.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/ui/components/CategoryTitle.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/popups/PopupQueueArtFixture.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::tiles::preview::CraftPreviewTile;
using vess::crafts::ui::views::CraftGeneralRecipesView;
using vess::crafts::ui::views::GeneralRecipesTileSheet;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::CategoryTitle;

using suppliestest::generalRecipe;
using suppliestest::generatedRecipes;

// Each call makes a new record that names just the view type, returned as the base type setData
// takes. Two refreshes therefore never share one object.
vess::ui::popups::history::PageData pageData() {
    return std::shared_ptr<vess::ui::popups::history::PageRecord>(
        std::make_shared<vess::ui::popups::PopupViewData>(
            std::string(vess::crafts::ui::CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW)));
}

// The keys of the recipes a sheet has built tiles for, in sheet order.
std::vector<std::string> tileKeys(const GeneralRecipesTileSheet& sheet) {
    std::vector<std::string> keys;
    for (const auto& tile : sheet.renderedTiles()) {
        // A null tile, a sprite of another class or a preview with no record is skipped, so the
        // result can be shorter than the sheet's tile list. A test that must notice such a tile
        // has to compare renderedTileCount() as well.
        auto preview = tile ? std::dynamic_pointer_cast<CraftPreviewTile>(tile->sprite()) : nullptr;
        if (preview && preview->previewData().vo) {
            keys.push_back(backend::VO::textOf(preview->previewData().vo->key));
        }
    }
    return keys;
}

// The art, the seeded recipes and the texts are all in place before a test opens a page. Two
// clocks then drive the page: `time` fires its timers, and nextFrame() sends the frame event that
// its refresh waits for. Advancing one does not stand in for the other.
class SuppliesPage : public popuptest::PopupQueueArtFixture {
protected:
    void SetUp() override {
        PopupQueueArtFixture::SetUp();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::activeCraftTile()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::categoryTitleBar()));
        suppliestest::seedSupplies();
        std::string xml = "<texts><crafting>";
        // The texts are made from the page's own category table, so a category added there gets
        // its title here too. The subcategory "energy" yields the text "energy title", which
        // column() later reports as "title energy title".
        for (const auto& c : CraftGeneralRecipesView::CATEGORIES) {
            xml += std::string("<") + c.titleKey + ">" + c.subcategory + " title</" + c.titleKey + ">";
        }
        r51core::managers::I18nManager::instance().parse(xml + "</crafting></texts>");
    }
    void TearDown() override {
        // Pages go before the base fixture is torn down, while the managers and the stage they use
        // still stand. A test may have disposed its page already, so dispose() has to bear a
        // second call.
        for (auto& page : pages_) {
            page->dispose();
        }
        // The text manager is a singleton, so titles left in it would reach the next test.
        r51core::managers::I18nManager::instance().reset();
        PopupQueueArtFixture::TearDown();
    }

    // A page of `width` by 600 on the stage: its categories are scheduled now.
    std::shared_ptr<CraftGeneralRecipesView> open(double width = 900) {
        auto page = WaitingForAssetsSprite::create<CraftGeneralRecipesView>();
        // Size and bounds are set before the page joins the stage, because joining is what starts
        // its categories and the column is laid out from the width.
        page->setSize(width, 600);
        page->setViewBounds(platform::Rectangle(0, 0, width, 600));
        // The fixture keeps its own reference, so TearDown can dispose the page even when the
        // test's pointer has gone out of scope.
        pages_.push_back(page);
        stage->addChild(page);
        return page;
    }
    static std::vector<std::string> types(const CraftGeneralRecipesView& page) {
        std::vector<std::string> out;
        for (const auto& sheet : page.tileSheets()) {
            out.push_back(sheet->type());
        }
        return out;
    }
    // The column's children as lines: "title <label>" or "sheet <type>".
    static std::vector<std::string> column(const CraftGeneralRecipesView& page) {
        std::vector<std::string> out;
        const auto& list = page.scrollContainer();
        // A disposed page has no list, and the result is then empty. Children that are neither a
        // title bar nor a sheet are passed over, so positions in the result count just those two
        // kinds.
        for (int i = 0; list && i < list->numChildren(); ++i) {
            auto child = list->getChildAt(i);
            if (auto title = std::dynamic_pointer_cast<CategoryTitle>(child)) {
                out.push_back("title " + title->label());
            } else if (auto sheet = std::dynamic_pointer_cast<GeneralRecipesTileSheet>(child)) {
                out.push_back("sheet " + sheet->type());
            }
        }
        return out;
    }
    static void nextFrame() {
        r51core::events::TimeElapsedEvent e(0.016, 16, 0);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
    }
    // Every category built and every tile's art in.
    void openAndSettle(std::shared_ptr<CraftGeneralRecipesView>& page, double width = 900) {
        page = open(width);
        // The last category comes at 600 ms. The longest one starts at 200 ms and adds its last
        // page two seconds later, at 2200 ms, so 3000 ms covers both.
        time.advance(3000);
        // The rounds are fixed in number and check nothing, so a caller has to assert for itself
        // what it needs from the settled page. Layout runs after each round because arriving art
        // can change sizes.
        for (int i = 0; i < 100; ++i) {
            pump(50);
            validate();
        }
        validate();
    }

    std::vector<std::shared_ptr<CraftGeneralRecipesView>> pages_;
};

TEST_F(SuppliesPage, SevenCategoriesComeOneEvery100MsInTableOrderWhateverTheirCounts) {
    auto page = open();
    ASSERT_TRUE(page->isAllReady()) << "the page has no art of its own";
    const std::vector<std::string> order = {"energy",   "palette", "bucket", "paper",
                                            "metallic", "glitter", "glow"};
    // Advancing by nothing still fires a timer that is already due, which brings the first
    // category at 0 ms. The loop then steps 99 ms and 1 ms, so the second sheet is seen to be
    // absent at 99 and present at 100, and so on up to the seventh at 600.
    time.advance(0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(page->tileSheets().size(), i + 1) << "at " << 100 * i << " ms";
        if (i + 1 < order.size()) {
            time.advance(99);
            EXPECT_EQ(page->tileSheets().size(), i + 1) << "nothing before the next 100 ms";
            time.advance(1);
        }
    }
    EXPECT_EQ(types(*page), order);
    std::vector<std::string> expected;
    for (const auto& type : order) {
        expected.push_back("title " + type + " title");
        expected.push_back("sheet " + type);
    }
    EXPECT_EQ(column(*page), expected) << "each sheet under its title bar";
    // tileSheet() is the sheet built last, not the first or a chosen one. The width test relies on
    // this to ask whether the last category is empty.
    EXPECT_EQ(page->tileSheet(), page->tileSheets().back());
    EXPECT_EQ(page->getTitle(), "");

    // Off the stage and back: nothing is built or scheduled again.
    const auto first = page->tileSheets().front();
    stage->removeChild(page.get());
    stage->addChild(page);
    time.advance(1000);
    EXPECT_EQ(page->tileSheets().size(), order.size());
    EXPECT_EQ(page->tileSheets().front(), first);
}

// The cases are matched to the page's sheets by position, so their list must follow the category
// order. `type` is there for the reader and is not compared.
struct CategoryCase {
    const char* type;
    std::vector<std::string> keys; // in sheet order
    bool eitherOrder;              // two recipes of one order
};

TEST_F(SuppliesPage, EachSheetListsTheRecipesOfItsSubcategoryByOrderAndNoOtherRecipe) {
    std::vector<std::string> buckets;
    for (int i = 1; i <= 61; ++i) {
        // Numbers below ten get a leading zero to match the seeded keys: 7 gives
        // "supply_bucket_07" and 12 gives "supply_bucket_12".
        buckets.push_back("supply_bucket_" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    }
    const std::vector<CategoryCase> cases = {
        {"energy", {"supply_energy_small", "supply_energy_large"}, false},
        {"palette", {"supply_palette_bright", "supply_palette_plain"}, false},
        {"bucket", buckets, false},
        {"paper", {"supply_paper_sheet", "supply_paper_stack"}, false},
        {"metallic", {"supply_metallic_silver", "supply_metallic_gold"}, true},
        {"glitter", {"supply_glitter_pinch", "craft_long"}, false},
        // An empty category keeps its bar and an empty sheet.
        {"glow", {}, false},
    };
    std::shared_ptr<CraftGeneralRecipesView> page;
    openAndSettle(page);
    // The loop below indexes the sheets by case, so a missing sheet has to stop the test here.
    ASSERT_EQ(page->tileSheets().size(), cases.size());
    int total = 0;
    std::set<std::string> shown;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& sheet = *page->tileSheets()[i];
        auto keys = tileKeys(sheet);
        auto expected = cases[i].keys;
        // Recipes with equal order have no fixed place between them. Sorting both lists by key
        // still checks that the two are there without tying the test to one arrangement.
        if (cases[i].eitherOrder) {
            std::sort(keys.begin(), keys.end());
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(keys, expected) << sheet.type();
        EXPECT_EQ(sheet.renderedTileCount(), static_cast<int>(expected.size())) << sheet.type();
        total += sheet.renderedTileCount();
        shown.insert(keys.begin(), keys.end());
    }
    // The sum is 2 + 2 + 61 + 2 + 2 + 2 + 0. A recipe added to the seed in one of the seven
    // subcategories changes it.
    EXPECT_EQ(total, 71);
    // Each category adds a bar and then a sheet, so the bar of category i is child 2 * i. Glow is
    // category 6, hence child 12, with its empty sheet at 13.
    EXPECT_EQ(column(*page)[12], "title glow title");
    // Gold is no material; cloth's subcategory is none of the seven.
    for (const char* key : {"supply_gold_coins", "craft_quick", "craft_cloth_bulk"}) {
        EXPECT_EQ(shown.count(key), 0u) << key;
    }
}

TEST_F(SuppliesPage, ALongCategoryBuildsOneMorePageEachSecondUntilEveryRecipeHasItsTile) {
    auto page = open();
    // Categories come at 0, 100 and 200 ms, so the buckets have only just been built and their
    // page timer starts from here.
    time.advance(200);
    ASSERT_EQ(page->tileSheets().size(), 3u);
    const auto& buckets = *page->tileSheets()[2];
    ASSERT_EQ(buckets.type(), "bucket");
    EXPECT_EQ(buckets.numItems(), 61);
    // A page holds 30 tiles, so 61 recipes need three: 30, then 60, then 61. numItems() gives the
    // full count from the start, while renderedTileCount() follows the pages.
    EXPECT_EQ(buckets.renderedTileCount(), 30) << "the first page at once";
    time.advance(999);
    EXPECT_EQ(buckets.renderedTileCount(), 30);
    time.advance(1);
    EXPECT_EQ(buckets.renderedTileCount(), 60) << "the next page a second later";
    time.advance(999);
    EXPECT_EQ(buckets.renderedTileCount(), 60);
    time.advance(1);
    EXPECT_EQ(buckets.renderedTileCount(), 61) << "and the last after two seconds";
    EXPECT_EQ(tileKeys(buckets).back(), "supply_bucket_61");
    time.advance(5000);
    EXPECT_EQ(buckets.renderedTileCount(), 61);
    // Further pages belong to the same render and leave this count at 1. The refresh tests depend
    // on that when they read a 2 as a rebuild.
    EXPECT_EQ(buckets.renderCount(), 1);
}

TEST_F(SuppliesPage, NewPageDataRebuildsOnlyTheSheetsWhoseCountChangedOneEvery33Ms) {
    std::shared_ptr<CraftGeneralRecipesView> page;
    openAndSettle(page);
    const auto& sheets = page->tileSheets();
    ASSERT_EQ(sheets.size(), 7u);
    // Kept to show that a refresh replaces the tiles. A sheet that merely appended the new recipe
    // would also reach three tiles but would keep this one in front.
    const auto energyTile = sheets[0]->getTileAt(0);
    // Energy (refreshed first) and paper (the fourth, 100 ms after the first) gain a recipe.
    auto rows = generatedRecipes();
    rows->push_back(generalRecipe("supply_energy_extra", "supply_energy*1", 9));
    rows->push_back(generalRecipe("supply_paper_extra", "supply_paper*1", 9));
    // New recipes in the manager do not touch the open sheets by themselves. The page compares
    // counts when it gets new page data, and then not before the next frame.
    vess::crafts::managers::CraftManager::instance().onCraftGeneralRecipesData(rows);

    page->setData(pageData());
    EXPECT_EQ(sheets[0]->renderCount(), 1) << "nothing before the next frame";
    nextFrame();
    EXPECT_EQ(sheets[0]->renderCount(), 2) << "the first sheet on the frame";
    EXPECT_EQ(sheets[0]->renderedTileCount(), 3);
    EXPECT_NE(sheets[0]->getTileAt(0), energyTile);
    // The fourth sheet is three steps of about 33 ms behind the first. At 99 ms its turn has not
    // come, and the 2 ms that follow take the clock to 101, just past it.
    time.advance(99);
    EXPECT_EQ(sheets[3]->renderCount(), 1) << "the fourth sheet's turn is 100 ms after the first";
    time.advance(2);
    EXPECT_EQ(sheets[3]->renderCount(), 2);
    EXPECT_EQ(sheets[3]->renderedTileCount(), 3);
    time.advance(1000);
    // These are the sheets other than energy (0) and paper (3). The seventh sheet's turn comes
    // about 200 ms after the first, so the second just waited leaves them ample time to have been
    // rebuilt.
    for (std::size_t i : {1u, 2u, 4u, 5u, 6u}) {
        EXPECT_EQ(sheets[i]->renderCount(), 1) << sheets[i]->type() << " keeps its tiles";
    }
    EXPECT_EQ(sheets[2]->renderedTileCount(), 61);
}

TEST_F(SuppliesPage, PageDataWhileOffTheStageRefreshesNothing) {
    std::shared_ptr<CraftGeneralRecipesView> page;
    openAndSettle(page);
    stage->removeChild(page.get());
    auto rows = generatedRecipes();
    // Energy is the sheet refreshed first, on the very next frame, so a refresh made in spite of
    // the missing stage would show there soonest.
    rows->push_back(generalRecipe("supply_energy_extra", "supply_energy*1", 9));
    vess::crafts::managers::CraftManager::instance().onCraftGeneralRecipesData(rows);
    page->setData(pageData());
    nextFrame();
    time.advance(500);
    EXPECT_EQ(page->tileSheets()[0]->renderCount(), 1);
}

TEST_F(SuppliesPage, ADisposedPageBuildsNothingWhenItsTimersWouldHaveFired) {
    auto page = open();
    // At 150 ms two categories stand and the third is due at 200. With the page data set below,
    // the page is disposed while both a timer and a next-frame refresh are pending.
    time.advance(150);
    ASSERT_EQ(page->tileSheets().size(), 2u);
    page->setData(pageData());
    page->dispose();
    EXPECT_TRUE(page->tileSheets().empty());
    EXPECT_EQ(page->scrollContainer(), nullptr);
    nextFrame();
    time.advance(3000);
    EXPECT_TRUE(page->tileSheets().empty()) << "no category after the page is gone";
    EXPECT_EQ(page->tileSheet(), nullptr);
}

struct WidthCase {
    const char* name;
    double pageWidth;
    bool glowRecipe; // the last category has a recipe
    bool centred;
};

class SuppliesWidth : public SuppliesPage, public ::testing::WithParamInterface<WidthCase> {
protected:
    // A glow material and a recipe of it beside the generated ones.
    static void addGlowRecipe() {
        // The material has to be in the table, and the manager initialized from it again, before
        // the recipe arrives: the recipe makes "supply_glow", and the subcategory "glow" is found
        // on that material. The whole runs before the page opens, so the sheet is built with it.
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        auto glow = std::make_shared<backend::VO::MaterialTypeVO>();
        glow->key = "supply_glow";
        glow->item_type = "craft";
        glow->inventory_subcategory = "glow";
        (*registry.staticData())["MaterialTypeVO"]->push_back(glow);
        vess::managers::MaterialManager::instance().initialize();
        auto rows = generatedRecipes();
        rows->push_back(generalRecipe("supply_glow_stick", "supply_glow*1", 1));
        vess::crafts::managers::CraftManager::instance().onCraftGeneralRecipesData(rows);
    }
};

TEST_P(SuppliesWidth, TheColumnIsSixTilesWideCentredOnlyInAWiderPageEvenWhenTheLastCategoryIsEmpty) {
    const auto& c = GetParam();
    if (c.glowRecipe) {
        addGlowRecipe();
    }
    std::shared_ptr<CraftGeneralRecipesView> page;
    openAndSettle(page, c.pageWidth);
    // A further layout pass, so that the column is measured with the tiles' art in and not from an
    // earlier state.
    page->invalidate();
    validate();
    const auto& list = page->scrollContainer();
    EXPECT_DOUBLE_EQ(list->y(), 0);
    EXPECT_DOUBLE_EQ(list->explicitHeight(), 600);
    // An empty sheet reports a width of zero. In the LastSheetEmpty case the column must therefore
    // take its measure from an earlier sheet, or it would collapse.
    EXPECT_EQ(page->tileSheet()->maxTileWidth() > 0, c.glowRecipe);
    // The last sheet with tiles gives the measure (every sheet's tiles are alike).
    double widest = 0;
    for (const auto& sheet : page->tileSheets()) {
        widest = sheet->maxTileWidth() > 0 ? sheet->maxTileWidth() : widest;
    }
    // A measured tile is wider than the spacing on its two sides.
    ASSERT_GT(widest, 2);
    EXPECT_DOUBLE_EQ(list->explicitWidth(), widest * 6);
    // With tiles 150 wide the column would be 900: a page of 1200 puts it at 150, while a page of
    // 200 is narrower than the column and leaves it at 0, not at a negative x.
    EXPECT_DOUBLE_EQ(list->x(), c.centred ? (c.pageWidth - widest * 6) / 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, SuppliesWidth,
                         ::testing::Values(WidthCase{"Wide", 1200, true, true},
                                           WidthCase{"Narrow", 200, true, false},
                                           WidthCase{"LastSheetEmpty", 1200, false, true}),
                         [](const ::testing::TestParamInfo<WidthCase>& info) {
                             return std::string(info.param.name);
                         });

// The title bar alone on the generated art.
class TitleBar : public popuptest::PopupQueueArtFixture {
protected:
    void SetUp() override {
        PopupQueueArtFixture::SetUp();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::categoryTitleBar(), 200));
    }
    std::shared_ptr<CategoryTitle> shown(std::shared_ptr<CategoryTitle> bar) {
        stage->addChild(bar);
        // The wait ends as soon as the art is in, and the limit makes missing art a failure and
        // not an endless loop.
        for (int i = 0; i < 40 && !bar->isAllReady(); ++i) {
            pump(50);
        }
        validate();
        // An ASSERT macro returns from the function without a value, so it cannot stand in a
        // function that returns the bar.
        EXPECT_TRUE(bar->isAllReady()) << "the art never came";
        return bar;
    }
};

// An empty `atCreation` is passed on as an absent label, whereas an empty `beforeArt` means
// setLabel is not called at all.
struct LabelCase {
    const char* name;
    std::optional<std::string> atCreation;
    std::optional<std::string> beforeArt; // set after creation, before the art arrives
    std::string shows;
};

class TitleLabels : public TitleBar, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(TitleLabels, ShowTheLastLabelOnceTheArtIsIn) {
    const auto& c = GetParam();
    auto bar = WaitingForAssetsSprite::create<CategoryTitle>(c.atCreation);
    if (c.beforeArt) {
        bar->setLabel(c.beforeArt);
    }
    // The label is readable at once, before there is a text field to show it. The field is looked
    // at after the art has come.
    EXPECT_EQ(bar->label(), c.shows);
    shown(bar);
    ASSERT_TRUE(bar->labelField());
    EXPECT_EQ(bar->labelField()->text(), c.shows);
}

INSTANTIATE_TEST_SUITE_P(Labels, TitleLabels,
                         ::testing::Values(LabelCase{"Given", "Energy", std::nullopt, "Energy"},
                                           LabelCase{"Absent", std::nullopt, std::nullopt, ""},
                                           LabelCase{"SetEarly", "Energy", "Glow", "Glow"}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TitleBar, BothBarsTakeTheRoomLeftOfTheTextSoALongerLabelLeavesShorterBars) {
    auto bar = shown(WaitingForAssetsSprite::create<CategoryTitle>(std::string("Glow")));
    ASSERT_TRUE(bar->leftBar() && bar->rightBar() && bar->labelField());
    auto check = [&](const std::string& label) {
        bar->setLabel(label);
        validate();
        const auto& text = *bar->labelField();
        EXPECT_DOUBLE_EQ(bar->leftBar()->width(), text.x()) << label;
        EXPECT_DOUBLE_EQ(bar->rightBar()->width(), text.x()) << label;
        // For a text at 100 that is 50 wide, both bars are 100 wide and the right bar's x is 250,
        // one full bar past the text's end at 150.
        EXPECT_DOUBLE_EQ(bar->rightBar()->x(), text.x() + text.width() + bar->rightBar()->width()) << label;
        return bar->leftBar()->width();
    };
    const double shortBars = check("Glow");
    const double longBars = check("A much longer category title");
    EXPECT_LT(longBars, shortBars);
    EXPECT_GT(longBars, 0);
    // Set once the art is in, the label shows at once; an absent one is the empty text.
    bar->setLabel(std::nullopt);
    EXPECT_EQ(bar->label(), "");
    EXPECT_EQ(bar->labelField()->text(), "");
}

} // namespace
} // namespace crafttilestest
