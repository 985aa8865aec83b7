// The building unlock popup holding the workshop's unlock tile, and the character lock popup, drawn
// from the art and texts the content generator writes, downloaded from the local game server's CDN,
// and compared with stored pictures with a tolerance (VESS_UPDATE_GOLDEN=1 writes them again after a
// deliberate change; look at them before committing).
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "support/GoldenPicture.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/popups/CraftingCharacterLockPopup.h"
#include "vess/crafts/ui/tiles/CraftUnlockTile.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"
#include "vess/ui/popups/components/BuildingPreview.h"
#include "vess/ui/popups/views/BuildingUnlockView.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::tiles::CraftUnlockTile;
using vess::ui::popups::BuildingUnlockView;
using Rows = vess::managers::VessXmlStaticDataManager::RecordList;

// Replaces the whole static table of that type with the given rows; rows already there are
// dropped, not merged. Passing one row, as this file does, leaves a table of exactly one record.
void table(const std::string& type, Rows rows) {
    auto& registry = vess::managers::VessXmlStaticDataManager::instance();
    (*registry.staticData())[type] = std::make_shared<Rows>(std::move(rows));
    // Called after the new list is stored, so a listener that reads the table back finds the new
    // rows.
    registry.callListeners(type);
}

// The library of the generated world's second kingdom, whose unlock needs a charm a recipe crafts.
class LibraryUnlockView : public BuildingUnlockView {
public:
    using BuildingUnlockView::BuildingUnlockView;
    // Set before the view is made: it asks for its tile while it is being made.
    static inline std::shared_ptr<backend::VO::CraftingRecipeBaseVO> charmRecipe;

    // Supplies the test's own recipe in place of whatever the view would choose. It runs during
    // construction, when no instance can be configured yet, which is why the recipe is static.
    [[nodiscard]] std::shared_ptr<vess::ui::UITile> getCraftUnlockTile() override {
        return makeCraftUnlockTile(charmRecipe);
    }
    // Held at unmet whatever the player owns. For a recipe no slot holds, that is the state in
    // which the tile reads "Craft" and not "Unlock".
    [[nodiscard]] bool checkRequirementsMet() const override { return false; }
};

class UnlockTileScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function, so it has to
        // be checked here before the fixture's members are used.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        r51core::managers::I18nManager::instance().parse(
            readFile(cdn_->content() / "catalog/xml/en_us/text_manager_server.xml"));
        // The provider is global. The previous one is handed back by this call and kept so that
        // the tear-down can restore it.
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        seedCrafting();
        // The material and the transaction item share the key craft_charm, which is also what the
        // first test's recipe outputs ("craft_charm*1"). The three must keep matching.
        auto m = std::make_shared<backend::VO::MaterialTypeVO>();
        m->key = "craft_charm";
        m->image_path = "craft_charm";
        m->item_type = "craft";
        m->real_cash_cost = "5";
        auto i = std::make_shared<backend::VO::TransactionItemTypeVO>();
        i->key = "craft_charm";
        i->item_type = "material";
        // Both tables are in place before the managers initialize below.
        table("MaterialTypeVO", Rows{m});
        table("TransactionItemTypeVO", Rows{i});
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
        // The maker is static and outlives this fixture, so the tear-down clears it.
        vess::ui::popups::UnlockViewBase::setUnlockTileMaker(&CraftUnlockTile::make);
    }
    void TearDown() override {
        vess::ui::popups::UnlockViewBase::setUnlockTileMaker(nullptr);
        // The provider set above reads from the text manager, so it is taken out before that
        // manager is reset.
        backend::VO::TextLookup::setProvider(previousTexts_);
        r51core::managers::I18nManager::instance().reset();
        PopupScreenshotFixture::TearDown();
    }
    // A building at level 0 whose upgrade is level 1. The type's base_structure and the base's key
    // must name the same structure.
    static BuildingUnlockView::Building library() {
        BuildingUnlockView::Building b;
        b.id = 1;
        b.type = std::make_shared<backend::VO::StructureTypeVO>();
        b.type->key = "qel_cottage_0";
        b.type->base_structure = "qel_cottage";
        b.type->upgrade_to = "qel_cottage_1";
        b.base = std::make_shared<backend::VO::StructureBaseTypeVO>();
        b.base->key = "qel_cottage";
        b.base->island_key = "qel";
        return b;
    }
    // Runs ten more frames, draws the given root alone on the background, and compares the frame
    // read back. The last tolerance argument is one hundredth of the picture's pixels: a 960 x 640
    // frame would give 614400 / 100 = 6144.
    void compare(platform::Sprite& root, const char* picture, std::uint32_t background) {
        for (int i = 0; i < 10; ++i) {
            frame();
        }
        platform::render::DisplayRenderer display(*renderer_);
        display.renderFrame(root, background);
        auto shot = renderer_->readFrame();
        const auto golden = std::filesystem::path(VESS_TESTS_DIR) / "vess/crafts/ui/tiles/golden" / picture;
        EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 8, shot.width * shot.height / 100));
    }

    backend::VO::TextLookup::Provider previousTexts_;
};

TEST_F(UnlockTileScreenshotTest, TheBuildingUnlockPopupHoldsTheWorkshopTileWithItsRecipe) {
    auto recipe = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
    recipe->key = "craft_unlock_charm";
    recipe->ingredients_list = "craft_cloth*2";
    recipe->crafting_output = "craft_charm*1";
    recipe->crafting_time = "600";
    // The service and the view get the same recipe object, so the check on the tile's recipe below
    // compares pointers, not keys.
    vess::crafts::managers::CraftManager::instance().onCraftGeneralRecipesData(
        std::make_shared<Rows>(Rows{recipe}));
    LibraryUnlockView::charmRecipe = recipe;
    auto view = WaitingForAssetsSprite::create<LibraryUnlockView>(library(), [] {});
    std::shared_ptr<CraftUnlockTile> tile;
    // The tile is fetched again on each pass and the cast gives null until there is one; the &&
    // chain keeps the later calls off null pointers.
    ASSERT_TRUE(runUntil([&] {
        tile = std::dynamic_pointer_cast<CraftUnlockTile>(view->craftTile());
        return view->isAllReady() && view->preview() && view->preview()->imageLoaded() && tile &&
               tile->uiCreated();
    })) << "the art or the building's picture never came";
    ASSERT_TRUE(popups->refreshes.empty()) << "the art is complete";
    EXPECT_EQ(tile->craftingRecipeBaseVO(), recipe);
    ASSERT_TRUE(tile->collectCraftButton() && tile->collectCraftButton()->tf());
    EXPECT_EQ("Craft", tile->collectCraftButton()->tf()->text());
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        view->popupSprite()->getChildByName("craftTileHolder"));
    ASSERT_TRUE(holder);
    EXPECT_EQ(tile->parent(), holder.get()) << "in the art's place for it";

    auto root = std::make_shared<platform::Sprite>();
    root->setScaleX(0.5);
    root->setScaleY(0.5);
    root->addChild(view);
    compare(*root, "building_unlock_tile.png", 0xFFFFFF);
    // The view goes first, then the static recipe, which would otherwise stay alive and reach the
    // next view made.
    view->dispose();
    LibraryUnlockView::charmRecipe = nullptr;
}

TEST_F(UnlockTileScreenshotTest, TheKingdomLockedCharacterPopupReadsItsTexts) {
    auto stage = std::make_shared<platform::Stage>(960, 640);
    auto container = std::make_shared<platform::Sprite>();
    r51core::ui::LayerManager layers{container};
    auto layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    // Only a raw pointer is registered, while the stage belongs to this test; hence the reset to
    // null at the end.
    r51core::device::StageReference::setStage(stage.get());
    stage->setFrameRate(60);
    stage->setColor(0xFFFFFF);
    stage->addChild(container);
    layers.addLayer(layer);
    auto& queue = r51core::popups::PopupManager::instance();
    queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
    // True selects the kingdom-locked variant, which names no next character. Its wording is
    // checked only through the picture.
    auto popup = r51core::ui::UIComponent::create<vess::crafts::ui::popups::CraftingCharacterLockPopup>(
        std::string("qel"), true);
    queue.displayIndependantPopup(popup);
    // The small template's art and its texts, laid out.
    for (int i = 0; i < 150; ++i) {
        // A fixed number of frames, not a wait on a condition; the assertion after it catches a
        // popup that never displayed.
        frame();
    }
    ASSERT_TRUE(popup->display()) << "the popup never showed";
    EXPECT_TRUE(popups->refreshes.empty()) << "no asset failed";

    // The stage's 960 x 640 at half size.
    container->setScaleX(0.5);
    // Scaled only after the popup was laid out at full size, so the drawn area becomes 480 x 320
    // without changing the layout.
    container->setScaleY(0.5);
    auto& root = *container;
    compare(root, "character_lock.png", 0xFFFFFF);
    // The popup manager is a singleton that was given this test's layer, so it is emptied and
    // reset before the layer and stage go.
    queue.killAll();
    queue.reset();
    r51core::device::StageReference::setStage(nullptr);
}

} // namespace
} // namespace crafttilestest
