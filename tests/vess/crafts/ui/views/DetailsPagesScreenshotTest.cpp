// A recipe's details page drawn from the art the content generator writes, downloaded from the local
// game server's CDN: three ingredients (one short, two held) joined by plus signs, the equals sign
// and the output tile on the paper, the description above and the rewards strip below; compared
// with a stored picture with a tolerance; then the ripple's place over the output tile (VESS_UPDATE_GOLDEN=1
// writes it again after a deliberate change; look at it before committing).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"
#include "vess/crafts/ui/tiles/CraftOutputTileDrawer.h"
#include "vess/crafts/ui/tiles/UpgradeOutputTile.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/crafts/ui/views/CraftDetailsView.h"
#include "vess/crafts/ui/views/UpgradeDetailsView.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/structures/FakeWorldEngine.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::views::CraftDetailsView;
using vess::crafts::ui::views::UpgradeDetailsView;
using Rows = vess::managers::VessXmlStaticDataManager::RecordList;

// Puts the rows into the shared static data registry under their record type, in place of whatever
// table stood there, then calls that type's listeners. The registry is a singleton, so a caller
// stores its tables first and initializes the managers that work on them afterwards.
void table(const std::string& type, Rows rows) {
    auto& registry = vess::managers::VessXmlStaticDataManager::instance();
    (*registry.staticData())[type] = std::make_shared<Rows>(std::move(rows));
    // The listeners are called after the table is stored, so one that looks the type up at this
    // point meets the new rows.
    registry.callListeners(type);
}

// Adds the game's texts, a small set of materials and the player's holdings to the popup
// screenshot fixture. Nearly everything it seeds lives in singletons that outlast a test, which is
// why TearDown undoes the text and building parts by hand.
class DetailsPagesScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        // A skip or a fatal failure in GoogleTest ends just the function it happens in, so control
        // comes back here after a base set-up that stopped halfway. Without this check the seeding
        // would go on and read from cdn_ regardless.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        r51core::managers::I18nManager::instance().parse(
            readFile(cdn_->content() / "catalog/xml/en_us/text_manager_server.xml"));
        // Records name themselves through the text store, as the game root wires it.
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                // The lambda captures nothing and asks for the text store at call time, so it does
                // not depend on this fixture's lifetime.
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        seedCrafting();
        // The generated materials of the run's recipe, and what a new player holds of them.
        Rows materials, items;
        // A row is key, item type and price. The first three are the ingredients used by the
        // recipe and the upgrade below; the charm is the recipe's output.
        for (const auto& [key, type, price] :
             std::vector<std::tuple<std::string, std::string, std::string>>{{"craft_cloth", "craft", "3"},
                                                                            {"craft_thread", "base", "1"},
                                                                            {"craft_wax", "base", "2"},
                                                                            {"craft_charm", "craft", "5"}}) {
            auto m = std::make_shared<backend::VO::MaterialTypeVO>();
            m->key = key;
            // The key serves as the picture's path too, so renaming a material here also changes
            // which picture is asked for.
            m->image_path = key;
            m->item_type = type;
            m->real_cash_cost = price;
            m->max_limit = "99";
            materials.push_back(m);
            // A material needs a second record under the same key in the transaction items, typed
            // "material". The held entries further down name the same pair of type and key.
            auto i = std::make_shared<backend::VO::TransactionItemTypeVO>();
            i->key = key;
            i->item_type = "material";
            items.push_back(i);
        }
        table("MaterialTypeVO", materials);
        table("TransactionItemTypeVO", items);
        // Both tables have to be in the registry before these calls. The inventory follows, and
        // the holdings are added once it has been initialized.
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
        auto& inventory = vess::managers::UserInventoryManager::instance();
        inventory.initialize();
        auto held = Value::array();
        // Against a recipe of two cloth, one thread and one wax, these amounts leave the cloth one
        // short (1 of 2), the thread just met (1 of 1) and the wax more than met (3 of 1). The
        // pictures therefore show both kinds of ingredient tile, and changing an amount changes
        // the stored pictures. The charm is left out, so this set-up gives the player none.
        for (const auto& [key, amount] : std::vector<std::pair<std::string, double>>{
                 {"craft_cloth", 1}, {"craft_thread", 1}, {"craft_wax", 3}}) {
            Value v = Value::object();
            v.set("item_type", Value("material"));
            v.set("item_type_key", Value(key));
            v.set("amount", Value(amount));
            held.push(v);
        }
        inventory.addInventory(held);
    }
    void TearDown() override {
        // The earlier provider goes back before the text store is emptied, so the lookup no longer
        // leads to the store when it is reset.
        backend::VO::TextLookup::setProvider(previousTexts_);
        auto& buildings = vess::managers::structures::PlayerStructureManager::instance();
        // The buildings go first and the factory after them. The factory is this fixture's own
        // world_, which is destroyed with the test while the manager lives on, so its address must
        // not stay behind there.
        buildings.reset();
        buildings.setEntityFactory(nullptr);
        r51core::managers::I18nManager::instance().reset();
        PopupScreenshotFixture::TearDown();
    }
    // Every ingredient tile shows its picture.
    static bool picturesIn(const vess::crafts::ui::views::DetailsViewBase& page) {
        for (const auto& tile : page.tiles()) {
            // The thumb itself can be absent as well as its bitmap, so both are checked before the
            // tile counts as drawn.
            if (!tile->thumb() || !tile->thumb()->bitmapData()) {
                return false;
            }
        }
        // A page without tiles also ends here with true, so the callers check the number of tiles
        // before they ask this.
        return true;
    }
    // Renders `root` at half size and compares it with the stored picture.
    void compare(platform::Sprite& root, const char* picture) {
        // Ten more frames pass after the caller's condition came true, so that layout or drawing
        // put off to a later frame is done before the picture is taken.
        for (int i = 0; i < 10; ++i) {
            frame();
        }
        platform::render::DisplayRenderer display(*renderer_);
        display.renderFrame(root, 0x406080);
        auto shot = renderer_->readFrame();
        const auto golden = std::filesystem::path(VESS_TESTS_DIR) / "vess/crafts/ui/views/golden" / picture;
        // The last argument is a hundredth of the frame's pixel count, so the allowance grows with
        // the frame: 960 by 640 would give 6144.
        EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 8, shot.width * shot.height / 100));
    }
    // Wraps the page in a new parent that scales it to half and moves it 40 down. The offset is
    // the parent's own position and is not halved: a 900 by 480 page covers 450 by 240, starting
    // at y 40. The caller keeps the returned root until the picture has been taken.
    static std::shared_ptr<platform::Sprite> halfSize(const std::shared_ptr<platform::DisplayObject>& page) {
        auto root = std::make_shared<platform::Sprite>();
        root->setScaleX(0.5);
        root->setScaleY(0.5);
        root->setY(40);
        root->addChild(page);
        return root;
    }
    // Handed to the building manager by address in the upgrade test, so it has to live until
    // TearDown has taken it out again.
    islandtest::FakeWorld world_;
    // The provider that was in place before SetUp, as setProvider returned it.
    backend::VO::TextLookup::Provider previousTexts_;
};

TEST_F(DetailsPagesScreenshotTest, AThreeIngredientPageShowsItsRowOnThePaper) {
    auto recipe = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
    recipe->key = "craft_details_charm";
    recipe->ingredients_list = "craft_cloth*2,craft_thread*1,craft_wax*1";
    recipe->crafting_output = "craft_charm*1,xp*25";
    recipe->crafting_time = "600";
    // A general recipe: its rewards leave out the first output, the charm the tile shows.
    vess::crafts::managers::CraftManager::instance().onCraftGeneralRecipesData(
        std::make_shared<Rows>(Rows{recipe}));
    auto page = WaitingForAssetsSprite::create<CraftDetailsView>();
    auto request = std::make_shared<vess::ui::popups::PopupViewData>(
        "details_page_view", GENERAL, vess::crafts::ui::CraftPageRecord::of(recipe));
    page->setData(vess::ui::popups::history::PageData(
        std::static_pointer_cast<vess::ui::popups::history::PageRecord>(request)));
    page->setViewBounds(platform::Rectangle(0, 0, 900, 480));
    auto root = halfSize(page);
    // Run again and again by runUntil, so it has to cope with a page that is still half built: the
    // output tile may be null, and the row may be empty. The count of three is tested ahead of
    // picturesIn, which would pass an empty row.
    auto drawn = [&] {
        const auto output = page->craftOutputTile();
        return page->isAllReady() && page->tiles().size() == 3 && picturesIn(*page) && output &&
               output->uiCreated() && output->getBitmapData() != nullptr;
    };
    ASSERT_TRUE(runUntil(drawn)) << "the art never came";
    compare(*root, "details_three.png");

    // The fill: each landing plays the ripple centred on the output tile's picture, at 182.55 x 156.2
    // points times the UI scale.
    page->startAnimation();
    // At most 300 steps of 10 ms, so 3 s of animation time. The landings are due at about 1.2 s,
    // 1.8 s and 2.4 s, so the loop normally stops early, at the third ripple.
    for (int i = 0; i < 300 && page->ripplesPlayed() < 3; ++i) {
        vess::ui::ToolkitJuggler::instance().advanceTime(0.01);
    }
    EXPECT_EQ(page->ripplesPlayed(), 3);
    const double scale = r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
    // The bounds are taken in the page's own coordinates, so the half scale and the offset of the
    // root do not enter the comparison with the ripple's position.
    const auto box = page->craftOutputTile()->getBitmap()->getBounds(page.get());
    ASSERT_TRUE(page->rippleEffect());
    // Half of the space left over goes on either side. With a box at x 100, 300 wide, and a scale
    // of 1, the ripple belongs at 100 + (300 - 182.55) / 2 = 158.725. A ripple larger than the box
    // gets a negative share and hangs over evenly.
    EXPECT_NEAR(page->rippleEffect()->x(), box.x + (box.width - 182.55 * scale) / 2, 0.01);
    EXPECT_NEAR(page->rippleEffect()->y(), box.y + (box.height - 156.2 * scale) / 2, 0.01);
    EXPECT_NEAR(page->rippleEffect()->scaleX(), scale, 1e-9);
    page->dispose();
}

// The buildings' and slot tiles' picture of a recipe: its output tile drawn off screen without
// buttons, handed over once, as large as the tile.
TEST_F(DetailsPagesScreenshotTest, TheOutputTileIsDrawnAsAPictureOnceItsPictureHasLoaded) {
    auto& drawer = vess::crafts::ui::tiles::CraftOutputTileDrawer::instance();
    // The renderer draws display objects into pictures, as the game's does.
    platform::render::DisplayRenderer display(*renderer_);
    auto recipe = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
    recipe->key = "craft_details_charm";
    recipe->ingredients_list = "craft_cloth*2";
    recipe->crafting_output = "craft_charm*1";
    int calls = 0;
    std::shared_ptr<platform::BitmapData> picture;
    // The callback writes to calls and picture by reference, so both are declared ahead of the
    // request and stay in scope while the test waits for the answer.
    drawer.drawCraftOutputTile(recipe, [&](std::shared_ptr<platform::BitmapData> image) {
        ++calls;
        picture = std::move(image);
    });
    // The drawer holds the tile from the request until its picture is handed over, so the count is
    // one here and must be back to zero afterwards.
    EXPECT_EQ(drawer.pendingTiles().size(), 1U);
    ASSERT_TRUE(runUntil([&] { return calls > 0; })) << "the tile's picture never loaded";
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->width(), 100);
    EXPECT_GT(picture->height(), 100);
    EXPECT_EQ(drawer.pendingTiles().size(), 0U);
    // Further frames give a second hand-over the chance to happen; it would raise the count to 2.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(calls, 1);
}

// A building at level 2 of 4 whose next level takes cloth and wax: "Upgrade Level 2 To Level 3" (the
// page's empty title takes no blank of its own),
// the energy banner over the paper, the two ingredient tiles and the output tile with "2/4".
TEST_F(DetailsPagesScreenshotTest, TheUpgradePageShowsTheLevelChangeTheBannerAndTheIngredients) {
    rules({{{"crafting", "slot_variable_cost"}, "12;24;36;48"},
           {{"speedup", "zero_cost_barrier"}, "1"},
           {{"speedup", "speedup_conversion_rate"}, "5"},
           {{"game", "upgrade_energy_reduction"}, "2"}});
    const std::string base = "qel_bakery";
    auto baseType = std::make_shared<backend::VO::StructureBaseTypeVO>();
    baseType->key = base;
    baseType->type = "normal";
    baseType->island_key = "qel";
    Rows levels;
    // Builds five rows, qel_bakery_0 to qel_bakery_4, chained through upgrade_to. Row 2 points to
    // qel_bakery_3, and row 4 ends the chain with an empty key.
    for (std::uint32_t level = 0; level <= 4; ++level) {
        auto t = std::make_shared<backend::VO::StructureTypeVO>();
        t->key = base + "_" + std::to_string(level);
        t->base_structure = base;
        t->level = level;
        t->image_url = base + "_" + std::to_string(level);
        t->upgrade_to = level < 4 ? base + "_" + std::to_string(level + 1) : "";
        // Level 2 alone carries requirements. The two tiles expected below therefore show that the
        // page reads them from the level the building has now, not from the one it is going to.
        t->upgrade_requirements = level == 2 ? "craft_cloth*2,craft_wax*1" : "";
        t->upgrade_rewards = "xp*30";
        levels.push_back(t);
    }
    table("StructureBaseTypeVO", {baseType});
    table("StructureTypeVO", levels);
    vess::managers::structures::StructureStaticDataManager::instance().initialize();
    auto& buildings = vess::managers::structures::PlayerStructureManager::instance();
    // The factory is in place before the first building is added to the manager.
    buildings.setEntityFactory(&world_);
    auto record = std::make_shared<backend::VO::StructureVO>();
    record->structure_id = 1;
    record->structure_type_key = base + "_2";
    buildings.addNewStructures({record});

    auto page = WaitingForAssetsSprite::create<UpgradeDetailsView>();
    // The request carries the base type and says nothing of a level, so the level 2 that the page
    // shows has to come from the building added above.
    auto request = std::make_shared<vess::ui::popups::PopupViewData>(
        "upgrade_details_view", base, vess::crafts::ui::CraftPageRecord::of(baseType));
    page->setData(vess::ui::popups::history::PageData(
        std::static_pointer_cast<vess::ui::popups::history::PageRecord>(request)));
    page->setViewBounds(platform::Rectangle(0, 0, 900, 480));
    auto root = halfSize(page);
    auto drawn = [&] {
        const auto output = page->craftOutputTile();
        // The banner is part of the condition because the stored picture contains it. The two
        // tiles are counted before their pictures are looked at.
        return page->isAllReady() && page->energyDiscountBanner() && page->tiles().size() == 2 &&
               picturesIn(*page) && output && output->uiCreated() && output->getBitmapData() != nullptr;
    };
    ASSERT_TRUE(runUntil(drawn)) << "the art never came";
    // The level display belongs to UpgradeOutputTile, so the page's general output tile has to be
    // cast to reach it.
    const auto& level =
        std::dynamic_pointer_cast<vess::crafts::ui::tiles::UpgradeOutputTile>(page->craftOutputTile())
            ->levelDisplay()
            .textField;
    ASSERT_TRUE(level);
    EXPECT_EQ(level->text(), "2/4");
    ASSERT_TRUE(page->descriptionField());
    const std::string description = page->descriptionField()->text();
    // Searching backwards from position 0 can match nowhere but at the start, which makes this a
    // test of the prefix.
    EXPECT_EQ(description.rfind("Upgrade Level 2 ", 0), 0U) << description;
    EXPECT_EQ(description.find("  "), std::string::npos) << "no doubled blank: " << description;
    // "Level 3" is seven characters long. In "Upgrade Level 2 To Level 3", which has 26, the cut
    // starts at 19.
    EXPECT_EQ(description.substr(description.size() - 7), "Level 3") << description;
    compare(*root, "details_upgrade.png");
    page->dispose();
}

} // namespace
} // namespace crafttilestest
