// The inventory page drawn from the art, texts and pictures the content generator writes,
// downloaded from the local game server's CDN, and compared with a stored picture with a tolerance
// (VESS_UPDATE_GOLDEN=1 writes it again after a deliberate change; look at it before committing):
// the energy packs' block first, each pack with its count against its limit and its Use button,
// then the other items under their headings.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/VO/InventoryVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/TradingRecipeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "r51core/managers/I18nManager.h"
#include "support/GoldenPicture.h"
#include "vess/crafts/inventory/ui/tiles/InventorySubcategoryTile.h"
#include "vess/crafts/inventory/ui/tiles/InventoryTile.h"
#include "vess/crafts/inventory/ui/views/InventoryPopupView.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/TradingPostManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace {

using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
using platform::amf::Value;

// Puts one record table into the shared static data registry and tells its listeners. The rows are
// stored under the type's name before the listeners are called, so a listener that reads the
// registry finds them. A table put again under the same name replaces the earlier one.
void table(const std::string& type, Rows rows) {
    auto& registry = vess::managers::VessXmlStaticDataManager::instance();
    // The registry is a singleton, so its static data may be there already from an earlier call.
    // Without this step the map dereferenced below could be null.
    if (!registry.staticData()) {
        registry.setLoader(std::make_shared<gamedata2::SilentLoader>());
        registry.initialize([] {});
    }
    (*registry.staticData())[type] = std::make_shared<Rows>(std::move(rows));
    registry.callListeners(type);
}

// One row of the test's world. SetUp builds three records from it that must agree on the key: the
// material type, the transaction item type and the inventory entry. The limit is a number here and
// becomes text in the material record.
struct Held {
    const char* key;
    const char* category;
    const char* subcategory;
    int sort;
    int consumable;
    int limit;
    std::uint32_t amount;
};

class InventoryScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        // The base set-up may skip or fail, and its return doesn't end this method. cdn_ is used
        // right below, so the outcome has to be checked first.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        r51core::managers::I18nManager::instance().parse(
            readFile(cdn_->content() / "catalog/xml/en_us/text_manager_server.xml"));
        // The text provider is global state: setProvider hands back the one it replaces, which is
        // kept so that TearDown can restore it for the tests that follow.
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        // The generated world's packs and a few of its other items.
        const std::vector<Held> held = {
            {"fuel_flask", "other", "energy", 10, 1, 10, 3},
            {"fuel_vial", "other", "energy", 9, 1, 5, 1},
            {"sea_glass", "other", "", 3, 0, 99, 5},
            {"tide_pearl", "other", "", 4, 0, 99, 2},
        };
        Rows materials;
        Rows types;
        Value inventory = Value::array();
        for (const auto& h : held) {
            auto m = std::make_shared<backend::VO::MaterialTypeVO>();
            m->key = h.key;
            m->image_path = h.key;
            m->item_type = "basic";
            m->inventory_category = h.category;
            m->inventory_subcategory = h.subcategory;
            m->inventory_sort = h.sort;
            m->is_consumable = h.consumable;
            m->max_limit = std::to_string(h.limit);
            materials.push_back(m);
            auto t = std::make_shared<backend::VO::TransactionItemTypeVO>();
            t->key = h.key;
            t->item_type = "material";
            types.push_back(t);
            backend::VO::InventoryVO r;
            r.item_type = "material";
            r.item_type_key = h.key;
            r.amount = h.amount;
            inventory.push(r.toValue());
        }
        // Both tables go in before the managers are initialized, and the inventory is added last,
        // so its entries meet material and item types that are already known.
        table("MaterialTypeVO", materials);
        table("TransactionItemTypeVO", types);
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
        // Trades one fuel_vial for five energy. It is the single recipe handed to the trading post
        // here; fuel_flask gets none.
        auto use = std::make_shared<backend::VO::TradingRecipeVO>();
        use->key = "use_fuel_vial";
        use->category = "ENERGY_PACK";
        use->ingredients_list = "fuel_vial*1";
        use->trade_output = "energy*5";
        vess::managers::TradingPostManager::instance().onTradingRecipesData({use});
        vess::managers::UserInventoryManager::instance().addInventory(inventory);
    }
    void TearDown() override {
        vess::managers::UserInventoryManager::instance().reset();
        vess::managers::TradingPostManager::instance().reset();
        // Comes before the text manager's reset, because this test's provider calls that manager.
        backend::VO::TextLookup::setProvider(previousTexts_);
        r51core::managers::I18nManager::instance().reset();
        PopupScreenshotFixture::TearDown();
    }
    // True once each rendered tile has its art, its picture and, where it has a Use button, a
    // ready one. A page without blocks doesn't count as drawn, and a tile that is no InventoryTile
    // makes the answer false.
    static bool tilesDrawn(const vess::crafts::inventory::ui::InventoryPopupView& page) {
        if (page.blocks().empty()) {
            return false;
        }
        for (const auto& block : page.blocks()) {
            for (const auto& tile : block->sheet()->renderedTiles()) {
                auto* item = dynamic_cast<vess::crafts::inventory::ui::InventoryTile*>(tile.get());
                // The pictures come after the tiles' art; a shot taken before them differs.
                if (!item || !item->uiCreated() || !item->iconShown() ||
                    (item->useButton() && !item->useButton()->isAllReady())) {
                    return false;
                }
            }
        }
        return true;
    }

    backend::VO::TextLookup::Provider previousTexts_;
};

TEST_F(InventoryScreenshotTest, TheInventoryListsThePacksFirstWithTheirCountsAndUseButtons) {
    using vess::crafts::inventory::ui::InventoryPopupView;
    auto holder = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::PopupPageHolderView>();
    holder->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<InventoryPopupView>());
    // Asks the holder anew at each call, since the sub view may appear only after some frames. The
    // cast gives null until then, which is why the wait below tests page() before it uses it.
    auto page = [&] { return std::dynamic_pointer_cast<InventoryPopupView>(holder->subView()); };
    ASSERT_TRUE(runUntil([&] { return page() && page()->isAllReady() && tilesDrawn(*page()); }))
        << "the art never came";
    EXPECT_TRUE(popups->refreshes.empty()) << "no asset failed";

    // The holder hangs under a root at half scale, so a stretch of 100 units on the page covers 50
    // in the picture.
    auto root = std::make_shared<platform::Sprite>();
    root->setScaleX(0.5);
    root->setScaleY(0.5);
    root->addChild(holder);
    // Thirty more frames run after the page reports ready, so that changes spread over the first
    // frames are behind it when the picture is taken.
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    platform::render::DisplayRenderer display(*renderer_);
    display.renderFrame(*root, 0xFFFFFF);
    auto shot = renderer_->readFrame();
    const auto golden =
        std::filesystem::path(VESS_TESTS_DIR) / "vess/crafts/inventory/ui/golden/inventory.png";
    // The last argument grows with the shot: it is a hundredth of the pixel count, so 800 by 600
    // gives 4800.
    EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 8, shot.width * shot.height / 100));
    holder->dispose();
}

} // namespace
