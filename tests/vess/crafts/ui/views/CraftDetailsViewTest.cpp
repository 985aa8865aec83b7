// A recipe's details page over the real recipe, slot, material and inventory services, on the real
// gateway over the fake transport (every call held until the test answers it). The page needs no
// art for what is checked here: the craft-now price its ingredient tiles add up and what the output
// tile's press sends through the slot manager, and the back entry a page opened first gets.
#include "vess/crafts/ui/views/CraftDetailsView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/crafts/ui/views/CraftStandInPage.h"
#include "vess/crafts/ui/views/CraftedEverythingDetailsView.h"
#include "vess/events/CraftingEvent.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/ui/popups/history/HistoryItem.h"
#include "vess/ui/popups/history/PopupHistoryManager.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::CraftPageRecord;
using vess::crafts::ui::CraftViewTypeEnum;
using vess::crafts::ui::views::CraftDetailsView;

constexpr const char* CRAFTED = "craft_long_item"; // made by LONG
constexpr const char* DROP = "drop_plain";
constexpr const char* PAGE_RECIPE = "charm_recipe";

class DetailsPageCalls : public CraftTilesFixture {
protected:
    void SetUp() override {
        CraftTilesFixture::SetUp();
        vess::UserState::instance().curCityID = 7;
        // The pages ask for their art, which never comes here.
        r51core::assets::AssetsCatalog::instance().initialize();
        r51core::assets::AssetsLoaderManager::instance().initialize(
            [](const r51core::assets::IAssetDescriptor&) { return std::string("http://127.0.0.1:1/none"); });
        std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>> materials;
        std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>> items;
        for (const auto& [key, type] : {std::pair{CRAFTED, "craft"}, std::pair{DROP, "drop"},
                                        std::pair{"craft_mid_item", "craft"}, std::pair{"charm", "craft"}}) {
            auto m = std::make_shared<backend::VO::MaterialTypeVO>();
            m->key = key;
            m->item_type = type;
            m->real_cash_cost = "3";
            m->max_limit = "99";
            materials.push_back(m);
            auto item = std::make_shared<backend::VO::TransactionItemTypeVO>();
            item->key = key;
            item->item_type = "material";
            items.push_back(item);
        }
        putTable("MaterialTypeVO", materials);
        putTable("TransactionItemTypeVO", items);
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
        // LONG makes the crafted ingredient; the page's recipe takes two of it and one drop.
        using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
        auto general = std::make_shared<Rows>();
        for (const auto& [key, seconds, in, out] :
             std::vector<std::tuple<const char*, const char*, const char*, std::string>>{
                 {LONG, "600", "", std::string(CRAFTED) + "*1"},
                 {MEDIUM, "30", "", "craft_mid_item*1"},
                 {PAGE_RECIPE, "600", "craft_long_item*2,drop_plain*1", "charm*1"}}) {
            auto r = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
            r->key = key;
            r->crafting_time = seconds;
            r->ingredients_list = in;
            r->crafting_output = out;
            r->kingdom = "qel";
            general->push_back(r);
        }
        vess::crafts::managers::CraftManager::instance().onCraftGeneralRecipesData(general);
    }
    std::shared_ptr<CraftDetailsView> open() {
        auto page = WaitingForAssetsSprite::create<CraftDetailsView>();
        auto record = std::make_shared<vess::ui::popups::PopupViewData>(
            CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW, GENERAL, CraftPageRecord::of(recipe(PAGE_RECIPE)));
        page->setData(vess::ui::popups::history::PageData(
            std::static_pointer_cast<vess::ui::popups::history::PageRecord>(record)));
        return page;
    }
};

// The page's craft-now price is what its tiles say the missing units cost, the last unit of a
// crafting ingredient at its slot's finish-now price; the press sends that price through the slot
// manager, which refuses at once while another crafting call is unanswered and asks for gems when
// the player has too few.
TEST_F(DetailsPageCalls, CraftNowSendsTheTilesSumAndNothingWhileTheSlotsAreBusyOrGemsShort) {
    // 480 s left of LONG: 2 gems at five minutes a gem.
    own({slot(11), slot(12, LONG, 1, 120), slot(13, MEDIUM, 2, 40)});
    auto page = open();
    ASSERT_EQ(page->tiles().size(), 2U);
    EXPECT_EQ(page->tiles()[0]->goldRequired(), 3 + 2) << "one unit at its price, the last one finished now";
    EXPECT_EQ(page->tiles()[1]->goldRequired(), 3);
    EXPECT_EQ(page->goldRequired(), 8);
    const auto output = page->craftOutputTile();
    ASSERT_TRUE(output);

    auto& slotService = vess::crafts::managers::CraftSlotManager::instance();
    slotService.collectCraftingReward(slotService.getGameSlotIdFromBase(recipe(MEDIUM)));
    ASSERT_EQ(callsOf("crafting.collectCraft").size(), 1U);
    gems(20);
    EXPECT_TRUE(output->performAction());
    EXPECT_TRUE(callsOf("crafting.startCraftWithGold").empty()) << "a collect is unanswered";
    EXPECT_FALSE(output->isWaitingForServer()) << "the busy answer leaves the tile usable";
    answer(callsOf("crafting.collectCraft")[0], slotReply(slot(13)));
    // The reply's own server time moved the clock; back to NOW, and the tiles read the slots again.
    backend::VessDataManager::instance().setServerTime(NOW);
    vess::events::CraftingEvent update(vess::events::CraftingEvent::SLOT_UPDATE);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(update);

    ASSERT_EQ(slotService.waitingForServerResponse(), 0) << "the collect was answered";
    ASSERT_EQ(page->goldRequired(), 8);
    gems(7);
    EXPECT_TRUE(output->performAction());
    EXPECT_TRUE(callsOf("crafting.startCraftWithGold").empty());
    EXPECT_EQ(popupQueue->shown, std::vector<std::string>{"buy more gold"});

    gems(20);
    EXPECT_TRUE(output->performAction());
    const auto starts = callsOf("crafting.startCraftWithGold");
    ASSERT_EQ(starts.size(), 1U);
    const auto& args = starts[0].args;
    ASSERT_GE(args.size(), 5U);
    EXPECT_EQ(args[0].asNumber(), 7) << "the city";
    EXPECT_EQ(args[1].asString(), PAGE_RECIPE);
    EXPECT_EQ(args[2].asString(), GENERAL);
    EXPECT_EQ(args[4].asNumber(), 8) << "the page's sum";
    EXPECT_EQ(args.size(), 6U) << "with the crafting ingredient's slot as an intermediate craft";
    EXPECT_TRUE(callsOf("crafting.startCraft").empty());

    // One unit more held: the crafting slot's price alone is left for it.
    Value item = Value::object();
    item.set("item_type", "material");
    item.set("item_type_key", CRAFTED);
    item.set("amount", 1);
    vess::managers::UserInventoryManager::instance().addInventory(Value::array({item}));
    EXPECT_EQ(page->goldRequired(), 2 + 3) << "an inventory change recounts the page";
    page->dispose();
}

// A page opened first gets one back entry, put in front: the recipe's kingdom page while that
// kingdom is known and unlocked, else the workshop's kingdom page; a page reached from another
// workshop page gets none.
TEST_F(DetailsPageCalls, APageOpenedFirstGetsOneBackEntryByItsKingdom) {
    auto& views = vess::crafts::ui::CraftViewManager::instance();
    using vess::ui::popups::history::SubviewClass;
    // Two distinct classes stand for the two pages, so that the entry tells which one it names.
    views.registerPage(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW,
                       SubviewClass::of<vess::crafts::ui::views::CraftedEverythingDetailsView>());
    views.registerPage(CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW,
                       SubviewClass::of<vess::crafts::ui::views::CraftStandInPage>());
    std::vector<std::shared_ptr<backend::VO::IslandTypeVO>> islands;
    for (const char* key : {"qel", "coldmere"}) {
        auto island = std::make_shared<backend::VO::IslandTypeVO>();
        island->key = key;
        island->tier = 1;
        islands.push_back(island);
    }
    putTable("IslandTypeVO", islands);
    Value unlocks = Value::array();
    for (const char* key : {"qel", "nowhere"}) {
        Value v = Value::object();
        v.set("item_type_enum_id", 1.0);
        v.set("item_type_key", key);
        unlocks.push(v);
    }
    vess::managers::UserUnlocksManager::instance().addUnlocks(unlocks);

    struct Case {
        const char* what;
        const char* kingdom;
        // The holder's history when the page is attached: the holder enters a page before it
        // attaches it, so a first page finds itself alone there.
        std::size_t entriesBefore;
        std::optional<std::string> frontView;
        std::string frontKingdom;
    };
    const std::vector<Case> cases = {
        {"an unlocked kingdom", "qel", 1, CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW, "qel"},
        {"a locked kingdom", "coldmere", 1, CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW, ""},
        {"an unlocked key no kingdom has", "nowhere", 1, CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW, ""},
        {"reached from another page", "qel", 2, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recipe(PAGE_RECIPE)->kingdom = std::string(c.kingdom);
        auto page = open();
        auto holder = WaitingForAssetsSprite::create<vess::ui::popups::PopupPageHolderView>();
        auto history = holder->historyManager();
        ASSERT_TRUE(history);
        for (std::size_t i = 0; i < c.entriesBefore; ++i) {
            (void)history->addExplicit(nullptr, {}, SubviewClass::of<CraftDetailsView>());
        }
        page->setParentHolder(holder);
        const std::size_t added = c.frontView ? 1 : 0;
        ASSERT_EQ(history->history().size(), c.entriesBefore + added);
        if (c.frontView) {
            const auto& front = history->history().front();
            EXPECT_EQ(front->viewClass, views.getSubViewClass(*c.frontView));
            auto data = front->data.as<vess::ui::popups::PopupViewData>();
            EXPECT_EQ(data ? data->viewType + " " + data->type : std::string(),
                      c.frontKingdom.empty() ? "" : *c.frontView + " " + c.frontKingdom);
        }
        page->setParentHolder(holder);
        EXPECT_EQ(history->history().size(), c.entriesBefore + added)
            << "attached again, the page finds the history it made";
        page->dispose();
        holder->dispose();
    }
}

} // namespace
} // namespace crafttilestest
