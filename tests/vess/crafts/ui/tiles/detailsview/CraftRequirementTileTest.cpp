// The ingredient tile, its craft-more unit tile and the info bubble over the real slot, recipe,
// material and inventory services, on the real gateway over the fake transport. The tile gets a
// small hand-made art with the authored names, so each case reads the controls the player sees:
// the visibility table by material kind, stock and slots; the gems the missing units cost; buying
// a unit with its tracking; finish now and collect against the gems; asking friends; the units of
// the craft-more popup following their own slots; the info bubble's table and its tap catcher.
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/components/ProgressBar.h"
#include "vess/crafts/ui/popups/CraftInfoDialog.h"
#include "vess/crafts/ui/tiles/detailsview/CraftBuyButton.h"
#include "vess/crafts/ui/tiles/detailsview/CraftMultipleTile.h"
#include "vess/crafts/ui/tiles/detailsview/CraftSpeedUpButton.h"
#include "vess/crafts/ui/tiles/detailsview/CraftTileButton.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/managers/ScopedMessageCenter.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/popups/PopupsUp.h"
#include "vess/ui/popups/UnlockPopupQueue.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/sceneSelector/IslandScenesIconColumn.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorPopup.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::popups::CraftInfoDialog;
using vess::crafts::ui::tiles::detailsview::CraftMultipleTile;
using vess::crafts::ui::tiles::detailsview::CraftRequirementTile;
using vess::util::common::ItemAmount;

// The materials: LONG and MEDIUM make the two crafted ones; every price is 3 gems.
constexpr const char* CRAFTED_LONG = "craft_long_item";
// This must stay equal to MEDIUM followed by "_item", because reseedRecipes builds the recipe's
// output key by that concatenation. If the two drift apart, MEDIUM stops making this material and
// the slot cases no longer match their tile.
constexpr const char* CRAFTED_MID = "craft_mid_item";
constexpr const char* DROP = "drop_plain";
constexpr const char* VIRAL_DROP = "drop_viral";
constexpr const char* BASIC = "basic_plain";
constexpr const char* VIRAL_BASIC = "basic_viral";

// The two general recipes again, making the tests' crafted materials (LONG makes CRAFTED_LONG, MEDIUM
// CRAFTED_MID), now that the materials are known.
inline void reseedRecipes() {
    using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
    // Only the general table gets rows; the other three recipe kinds are handed empty tables at
    // the end.
    auto general = std::make_shared<Rows>();
    // The durations are seconds written as strings, and later numbers rest on them: a LONG slot
    // started 120 s ago has 600 - 120 = 480 s left, and a MEDIUM one started 40 s ago is past its
    // 30 s.
    for (const auto& [key, seconds] : {std::pair{LONG, "600"}, std::pair{MEDIUM, "30"}}) {
        auto r = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
        r->key = key;
        r->crafting_time = seconds;
        // The format is item key, an asterisk, then the amount, so each craft of LONG yields one
        // CRAFTED_LONG.
        r->crafting_output = std::string(key) + "_item*1";
        general->push_back(r);
    }
    auto& recipes = vess::crafts::managers::CraftManager::instance();
    recipes.onCraftGeneralRecipesData(general);
    recipes.onCraftCharacterRecipesData(std::make_shared<Rows>());
    recipes.onCraftLocationRecipesData(std::make_shared<Rows>());
    recipes.onCraftIslandRecipesData(std::make_shared<Rows>());
}

// The name is what ties the field to the tile's code, so it has to match the authored name
// exactly, including the odd capitals of title_Tf and desc_Tf below.
std::shared_ptr<platform::TextField> field(const char* name, double w = 80, double h = 20) {
    auto tf = std::make_shared<platform::TextField>();
    tf->setName(name);
    tf->setWidth(w);
    tf->setHeight(h);
    return tf;
}

std::shared_ptr<platform::Sprite> box(const char* name, double w = 20, double h = 20) {
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    // Drawing a filled rectangle gives the sprite real content of w by h, where a bare container
    // would have no extent.
    s->graphics()->beginFill(0x808080, 1);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    return s;
}

// The price field is optional and its name differs by button: the buy button calls it cost_tf and
// the finish-now button value_tf. Passing nullptr leaves a button with its label alone.
std::shared_ptr<platform::Sprite> button(const char* name, const char* costField = nullptr) {
    auto s = box(name, 120, 28);
    s->addChild(field("label_tf"));
    if (costField) {
        s->addChild(field(costField, 30));
    }
    return s;
}

// The ingredient tile's authored names, nothing more.
std::shared_ptr<platform::Sprite> tileArt() {
    // A fresh tree is built on every call, so two tiles in one test do not share display objects.
    auto art = box("CraftRecipeTile", 160, 250);
    art->addChild(box("imageHolder_mc", 90, 90));
    for (const char* name : {"craft_btn", "ask_btn", "play_btn", "info_btn", "collect_btn", "moreButton"}) {
        art->addChild(button(name));
    }
    art->addChild(button("buy_btn", "cost_tf"));
    art->addChild(button("collect_now_btn", "value_tf"));
    // The fill and the time text are children of the bar, not of the tile, so they have to be
    // added to this sprite.
    auto bar = box("progress_mc", 110, 18);
    bar->addChild(box("bar_mc", 110, 18));
    bar->addChild(field("time_tf"));
    art->addChild(bar);
    art->addChild(box("clock_mc"));
    art->addChild(field("title_tf", 140, 34));
    art->addChild(field("count_tf"));
    art->addChild(box("checkmark_mc"));
    return art;
}

std::shared_ptr<platform::Sprite> panelArt() {
    auto art = box("infoDialog", 240, 120);
    for (const char* name : {"characters_icon", "mastery_icon", "quest_icon", "upgrade_icon"}) {
        art->addChild(box(name));
    }
    art->addChild(field("title_Tf", 188, 36));
    art->addChild(field("desc_Tf", 220, 62));
    return art;
}

// A tile given its art without the pipeline.
template <class Base> class ArtTile : public Base {
public:
    using Base::Base;

protected:
    // Requesting no assets leaves the tile nothing to wait for. The tests depend on this: they
    // read the controls straight after setRequirement, without running a loader.
    void addAssetsRequired() override {}
    // Chooses hand-made art by descriptor. Any descriptor other than the two tested for falls
    // through to the badge, so a tile that starts asking for a new piece of art will silently
    // receive a badge until a branch is added here.
    std::shared_ptr<platform::Sprite> getSpriteAsset(const r51core::assets::AssetDescriptorPtr& ad,
                                                     r51core::assets::IAssetsContentRequester*,
                                                     bool) override {
        if (ad == vess::datatypes::VessAssetDescriptorEnum::infoDialog()) {
            return panelArt();
        }
        if (ad == vess::datatypes::VessAssetDescriptorEnum::craftRecipeTile()) {
            return tileArt();
        }
        // The unit tile's badge and divider.
        auto badge = box("badge", 32, 32);
        badge->addChild(field("label_tf"));
        return badge;
    }
};

// Stands in for the friend picker. It notes what was asked and lets a test look at the state of
// the world at that very moment, through onRequest, instead of after the click has returned.
class RecordingMessageCenter : public vess::managers::IMessageCenter {
public:
    // Each entry is the material key, a space and the request type as a number, for example
    // "drop_viral 12".
    std::vector<std::string> requests;
    // Runs as the friend picker is asked for.
    std::function<void()> onRequest;
    [[nodiscard]] std::int32_t getNumRequest() const override { return 0; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return 0; }
    void showPopup(const std::string&) override {}
    void showRequestFromFriendPopup(const std::string& materialKey, std::int32_t requestType) override {
        // The request is recorded before the hook runs, so a hook can already read it from the
        // list.
        requests.push_back(materialKey + " " + std::to_string(requestType));
        if (onRequest) {
            onRequest();
        }
    }
};

// Sends the click straight to the button's sprite, with no hit test and no look at visibility. A
// hidden button therefore receives it too, which lets a test check that the tile's own handler
// declines to act.
void click(const std::shared_ptr<vess::crafts::ui::tiles::detailsview::CraftTileButton>& button) {
    button->sprite()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
}

class RequirementTiles : public CraftTilesFixture {
protected:
    void SetUp() override {
        // The base fixture has to come first, since the tables, managers and recipes below are put
        // on top of what it sets up.
        CraftTilesFixture::SetUp();
        std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>> materials;
        std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>> items;
        // Registers a key twice, as a material with its kind and price and as a transaction item
        // of type "material". Both records carry the same key, so a material added to one table
        // alone would be only half known.
        auto add = [&](const char* key, const char* type, int viral) {
            auto m = std::make_shared<backend::VO::MaterialTypeVO>();
            m->key = key;
            m->image_path = key;
            m->item_type = type;
            m->is_viral = viral;
            // The price is text in the record. Every gold figure in these tests counts 3 gems for
            // a plain missing unit.
            m->real_cash_cost = "3";
            materials.push_back(m);
            auto item = std::make_shared<backend::VO::TransactionItemTypeVO>();
            item->key = key;
            item->item_type = "material";
            items.push_back(item);
        };
        add(CRAFTED_LONG, "craft", 0);
        add(CRAFTED_MID, "craft", 0);
        add(DROP, "drop", 0);
        add(VIRAL_DROP, "drop", 1);
        add(BASIC, "basic", 0);
        add(VIRAL_BASIC, "basic", 1);
        // Silver goes into the transaction table only. Having no material record is what makes a
        // tile's material() null for it and its gold zero.
        auto silver = std::make_shared<backend::VO::TransactionItemTypeVO>();
        silver->key = "silver";
        silver->item_type = "server_stat";
        items.push_back(silver);
        putTable("MaterialTypeVO", materials);
        putTable("TransactionItemTypeVO", items);
        // The managers are initialized after both tables are in place, and the recipes follow last
        // because their outputs name these materials.
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
        reseedRecipes();
    }
    // Gives the player an amount of a material through the inventory service, in the record shape
    // used for the purchase reply further down. The service takes a list, hence the array around a
    // single record.
    static void hold(const std::string& key, int amount) {
        Value item = Value::object();
        item.set("item_type", "material");
        item.set("item_type_key", key);
        item.set("amount", amount);
        vess::managers::UserInventoryManager::instance().addInventory(Value::array({item}));
    }
    // Builds a tile for a requirement of the given amount. T may be the ingredient tile or the
    // craft-more unit tile; for the latter the amount is also the unit's number. The recount
    // callback may run before this function returns, so it must not count on the caller already
    // holding the tile.
    template <class T = CraftRequirementTile>
    std::shared_ptr<T> tileFor(const std::string& key, int needed, std::function<void()> recount = {}) {
        auto tile = WaitingForAssetsSprite::create<ArtTile<T>>();
        tile->setRequirement(std::make_shared<ItemAmount>(key, needed, needed, needed), std::move(recount));
        // Fails here, with a clear cause, if the tile still waits for art; otherwise the later
        // reads of its buttons would be the first to suffer.
        EXPECT_TRUE(tile->uiCreated());
        return tile;
    }
    // The controls shown, in a fixed order.
    static std::string shownControls(const CraftRequirementTile& tile) {
        // Builds one space-separated string, so a single comparison covers the shown and the
        // hidden controls alike. The order of the calls below is the order expected strings must
        // follow: "ask info buy count" matches, "buy ask info count" does not.
        std::string out;
        auto put = [&out](bool shown, const char* name) {
            if (shown) {
                out += out.empty() ? name : std::string(" ") + name;
            }
        };
        put(tile.playButton()->visible(), "play");
        put(tile.askButton()->visible(), "ask");
        put(tile.craftBtn()->visible(), "craft");
        put(tile.infoButton()->visible(), "info");
        put(tile.collectButton()->visible(), "collect");
        put(tile.finishNowButton()->visible(), "finish");
        put(tile.moreButton()->visible(), "more");
        put(tile.buyButton()->visible(), "buy");
        put(tile.checkMark()->visible(), "check");
        put(tile.requiredText()->visible(), "count");
        put(tile.progressBar()->shown(), "bar");
        put(tile.clock()->visible(), "clock");
        return out;
    }

    // Declared before the installer because members are constructed in order and destroyed in
    // reverse: the center exists when it is installed and outlives the installation.
    std::shared_ptr<RecordingMessageCenter> messages = std::make_shared<RecordingMessageCenter>();
    messagecentertest::ScopedMessageCenter installed{*messages};
};

// One row of the visibility table: what is held and needed, an optional slot, and the controls
// expected for it.
struct VisibilityCase {
    const char* name;
    const char* material;
    int held;
    int needed;
    // A slot crafting `slotRecipe` in `slotState`, started `startedAgo` seconds before NOW.
    const char* slotRecipe;
    // In these rows 1 is a slot that is crafting and 2 one that is complete; it is ignored when
    // slotRecipe is null.
    std::uint32_t slotState;
    double startedAgo;
    bool pageRecipeInSlot; // the slot holds the page's own recipe
    // Written in the order shownControls uses; an empty string means that none of the listed
    // controls is visible.
    const char* shown;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure, instead of the raw bytes of the struct.
void PrintTo(const VisibilityCase& c, std::ostream* os) {
    *os << c.name;
}

class RequirementTileVisibility : public RequirementTiles,
                                  public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(RequirementTileVisibility, ShowsTheControlsOfItsCase) {
    const auto& c = GetParam();
    // With zero held no record is added at all, so these rows also cover a material absent from
    // the inventory.
    if (c.held > 0) {
        hold(c.material, c.held);
    }
    if (c.slotRecipe) {
        own({slot(11, c.slotRecipe, c.slotState, c.startedAgo)});
    }
    // Built by hand rather than with tileFor, since the page's recipe has to be set before
    // setRequirement lays the tile out.
    auto tile = WaitingForAssetsSprite::create<ArtTile<CraftRequirementTile>>();
    if (c.pageRecipeInSlot) {
        tile->setOutputRecipeData(recipe(c.slotRecipe));
    }
    tile->setRequirement(std::make_shared<ItemAmount>(c.material, c.needed, c.needed, c.needed));
    EXPECT_EQ(shownControls(*tile), c.shown);
    // The held amount is not capped at the need: seven of five reads "7/5". The text is compared
    // even in the row where the field itself is hidden, so it has to be written there as well.
    EXPECT_EQ(tile->requiredText()->text(), std::to_string(c.held) + "/" + std::to_string(c.needed));
    EXPECT_FALSE(tile->moreButton()->visible()) << "the craft-more button never shows";
    tile->dispose();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RequirementTileVisibility,
    ::testing::Values(
        VisibilityCase{"seven_of_five", DROP, 7, 5, nullptr, 0, 0, false, "check count"},
        VisibilityCase{"basic_short", BASIC, 1, 3, nullptr, 0, 0, false, "info buy count"},
        VisibilityCase{"viral_basic_short", VIRAL_BASIC, 0, 2, nullptr, 0, 0, false, "ask info buy count"},
        VisibilityCase{"viral_drop", VIRAL_DROP, 1, 2, nullptr, 0, 0, false, "ask buy count"},
        VisibilityCase{"plain_drop", DROP, 0, 1, nullptr, 0, 0, false, "play buy count"},
        VisibilityCase{"craft_idle", CRAFTED_LONG, 0, 1, nullptr, 0, 0, false, "craft buy count"},
        VisibilityCase{"crafting_30_s_left", CRAFTED_MID, 0, 1, MEDIUM, 1, 0, false,
                       "finish count bar clock"},
        VisibilityCase{"craft_complete", CRAFTED_MID, 0, 1, MEDIUM, 2, 40, false, "collect count"},
        VisibilityCase{"page_recipe_crafting", DROP, 0, 1, LONG, 1, 10, true, ""}),
    [](const ::testing::TestParamInfo<VisibilityCase>& info) { return std::string(info.param.name); });

// A building's upgrade can cost silver, which is no material: its tile offers nothing to do, and
// none of the art's buttons may stay drawn over it (they would stack, as drawn, one over another).
TEST_F(RequirementTiles, AnItemThatIsNoMaterialShowsNoButton) {
    // A hundred are needed and none held, so the tile is short; the empty result comes from the
    // item's kind, not from a met requirement.
    auto tile = tileFor("silver", 100);
    EXPECT_EQ(shownControls(*tile), "");
    // A second pass must not bring a button back, so the result is compared again after a refresh.
    tile->refresh();
    EXPECT_EQ(shownControls(*tile), "");
    tile->dispose();
}

TEST_F(RequirementTiles, GoldRequiredPricesEveryMissingUnitAndTheLastAtItsSlotsFinishNowPrice) {
    // Two minutes of crafting a gem: 480 s left of LONG cost 4.
    rules({{{"crafting", "slot_variable_cost"}, "12;24;36;48"},
           {{"speedup", "zero_cost_barrier"}, "1"},
           {{"speedup", "speedup_conversion_rate"}, "2"}});
    // Five are needed in each case. With two held three are missing: two are priced at 3 each, and
    // the third costs 3 without a slot, 4 while crafting and 0 once complete.
    struct Case {
        const char* name;
        int held;
        std::uint32_t slotState; // 0: no slot
        std::int32_t gold;
    } const cases[] = {
        {"nothing crafting: 2 x 3 + 3", 2, 0, 9},
        {"enough held", 5, 0, 0},
        {"the last unit crafting: 2 x 3 + 4", 2, 1, 10},
        {"the last unit complete: 2 x 3 + 0", 2, 2, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the units held in the previous round have to be dropped
        // first. Nothing here takes a slot away again, which is why the cases without a slot stand
        // before those with one.
        vess::managers::UserInventoryManager::instance().reset();
        hold(CRAFTED_LONG, c.held);
        if (c.slotState != 0) {
            // The start is the same for both slot cases. At 120 s into 600 s the complete slot
            // still has time on paper, so its zero price comes from the state and not from the
            // clock.
            own({slot(11, LONG, c.slotState, 120)});
        }
        int recounts = 0;
        auto tile = tileFor(CRAFTED_LONG, 5, [&recounts] { ++recounts; });
        EXPECT_EQ(tile->goldRequired(), c.gold);
        // A lower bound, because how often a tile refreshes while it is set up is not part of the
        // contract.
        EXPECT_GE(recounts, 1) << "every refresh asks the page to recount";
        tile->dispose();
    }
    // Silver is no material: no price of its own, so nothing to add.
    auto silver = tileFor("silver", 5);
    // With no material record there is nothing to multiply the five missing units by.
    EXPECT_EQ(silver->material(), nullptr);
    EXPECT_EQ(silver->goldRequired(), 0);
}

TEST_F(RequirementTiles, BuyingAUnitSendsOneAddItemAndTracksThePriceThenEachChangedRecord) {
    // Ten gems cover the price of 3, so the purchase goes to the server instead of the gem popup.
    gems(10);
    auto tile = tileFor(DROP, 2);
    // This key comes back as the subtype of the two item lines below, telling which recipe the
    // unit was bought for.
    tile->setCraftRecipeKey("recipe_x");
    // Drops the lines tracked while the fixture and the tile were set up, so those read later
    // belong to this purchase.
    tracker->forget();
    click(tile->buyButton());
    const auto calls = callsOf("inventory.addItem");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0).asString(), "material");
    EXPECT_EQ(calls[0].args.at(1).asString(), DROP);
    EXPECT_EQ(calls[0].args.at(2).asNumber(), 1);
    EXPECT_FALSE(tile->buyButton()->enabled()) << "no second purchase while one is answered";

    // A line per changed record by its material's kind: a drop's, a basic material's, none for a
    // crafted one.
    Value records = Value::array();
    for (const auto& [key, amount] : {std::pair{DROP, 1}, std::pair{BASIC, 4}, std::pair{CRAFTED_MID, 2}}) {
        Value record = Value::object();
        record.set("item_type", "material");
        record.set("item_type_key", key);
        record.set("amount", amount);
        records.push(record);
    }
    // As the server answers a purchase: the changed records in the call's reply and at the batch's
    // top level.
    Value payload = Value::object();
    payload.set("modifiedInventoryVOList", records);
    // The same records are passed twice on purpose. Tracking from both places would double the
    // item lines, and the exact comparison below would fail.
    answer(calls[0], payload, payload);
    EXPECT_TRUE(tile->buyButton()->enabled());
    std::vector<std::string> money;
    for (const auto& line : tracker->lines()) {
        // Other kinds of tracking lines are skipped; each money line is flattened to type,
        // currency, amount, subtype and balance.
        if (line.get("tag") == "money") {
            money.push_back(line.get("type") + " " + line.get("currency") + " " + line.get("amount") + " " +
                            line.get("subtype") + " " + line.get("balance"));
        }
    }
    // The gem line ends in a space because it carries no balance. The drop is tracked under
    // crafting_material and the basic material under crafting, while the two CRAFTED_MID units
    // leave no line. The order counts: the price comes before the items.
    EXPECT_EQ(money, (std::vector<std::string>{"crafting_material real_cash -3 drop_plain ",
                                               "crafting_material drop_plain 1 recipe_x 1",
                                               "crafting basic_plain 4 recipe_x 4"}))
        << "one line per record of the call's reply, none for the batch's copy";
}

TEST_F(RequirementTiles, BuyingWithTooFewGemsAsksForGemsSendsNothingAndFreesTheButtonsOnClose) {
    // One gem short of the price of 3.
    gems(2);
    auto tile = tileFor(DROP, 2);
    click(tile->buyButton());
    EXPECT_TRUE(callsOf("inventory.addItem").empty());
    EXPECT_EQ(popupQueue->shown, std::vector<std::string>{"buy more gold"});
    // The buttons stay locked while the popup is up, so a second click cannot start another
    // purchase behind it.
    EXPECT_FALSE(tile->buyButton()->enabled());
    // Checked fatally, since the next line calls it.
    ASSERT_TRUE(popupQueue->lastClose);
    popupQueue->lastClose();
    EXPECT_TRUE(tile->buyButton()->enabled());
    EXPECT_EQ(shownControls(*tile), "play buy count") << "enabling decides the visibility again";
}

TEST_F(RequirementTiles, FinishNowAsksForGemsWhenShortAndOtherwiseSendsThePriceOfItsSlot) {
    // Here popups go through the real queue on a layer, unlike the previous test, so the gem popup
    // is found among those up and closed there.
    unlocktest::PopupQueueOnLayer queue;
    popuptest::popupArtNeverComes();
    // 480 s left of LONG: 2 gems at five minutes a gem.
    own({slot(11, LONG, 1, 120)});
    // The price is 480 / 300 = 1.6, charged as 2 gems, so one gem is too few.
    gems(1);
    auto tile = tileFor(CRAFTED_LONG, 1);
    ASSERT_EQ(shownControls(*tile), "finish count bar clock");
    click(tile->finishNowButton());
    EXPECT_TRUE(callsOf("crafting.speedupAndCollect").empty());
    EXPECT_EQ(popuptest::popupsUp(), std::vector<std::string>{"buy more gold"});
    EXPECT_FALSE(tile->finishNowButton()->enabled());
    popuptest::closePopupsUp();
    EXPECT_TRUE(tile->finishNowButton()->enabled()) << "enabled again when the popup closes";

    // The same tile is used again with enough gems, which also shows that the closed popup left
    // its handler working.
    gems(5);
    click(tile->finishNowButton());
    const auto calls = callsOf("crafting.speedupAndCollect");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(1).asNumber(), 11) << "the server's slot id";
    EXPECT_EQ(calls[0].args.at(2).asNumber(), 2) << "the price";
    EXPECT_FALSE(tile->finishNowButton()->enabled());
    // A refusal leaves the slot crafting, so the controls expected afterwards are those from
    // before the click.
    answerFailure(calls[0]);
    EXPECT_TRUE(tile->finishNowButton()->enabled()) << "a refused finish leaves the tile usable";
    EXPECT_EQ(shownControls(*tile), "finish count bar clock");
}

TEST_F(RequirementTiles, CollectGoesOutOnlyForACompleteSlot) {
    // Started 40 s ago, past MEDIUM's 30 s, and in the complete state.
    own({slot(11, MEDIUM, 2, 40)});
    auto tile = tileFor(CRAFTED_MID, 1);
    click(tile->collectButton());
    const auto calls = callsOf("crafting.collectCraft");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(1).asNumber(), 11);
    EXPECT_FALSE(tile->collectButton()->enabled());
    // The reply carries slot 11 without a recipe. No unit is added to the inventory here, so the
    // tile is still short and goes back to offering craft and buy.
    answer(calls[0], slotReply(slot(11)));
    EXPECT_TRUE(tile->collectButton()->enabled());
    EXPECT_EQ(shownControls(*tile), "craft buy count") << "the slot is idle again";
}

TEST_F(RequirementTiles, TheTimeBarCountsDownAndATickRepricesBeforeTheNewPriceShows) {
    rules({{{"crafting", "slot_variable_cost"}, "12;24;36;48"},
           {{"speedup", "zero_cost_barrier"}, "0"},
           {{"speedup", "speedup_conversion_rate"}, "2"}});
    // Started just now, so the full 600 s are left on the first tick.
    own({slot(11, LONG, 1, 0)});
    std::vector<std::int32_t> pricesSeen;
    // Declared apart from its assignment because the callback captures it by reference and already
    // runs inside tileFor, while it is still null. The test in the callback guards that first run.
    std::shared_ptr<CraftRequirementTile> tile;
    tile = tileFor(CRAFTED_LONG, 1, [&] {
        if (tile && tile->finishNowButton()) {
            pricesSeen.push_back(tile->finishNowButton()->shownCost());
        }
    });
    ASSERT_TRUE(tile->listensForTicks());
    // Sends the timer event for slot 11 through the global event manager, as a tick would arrive,
    // so the tile has to be listening to react.
    auto tick = [] {
        vess::events::CraftTimerUpdateEvent event(
            vess::events::CraftTimerUpdateEvent::CRAFT_TIME_UPDATE_EVENT, 11, Value());
        r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
    };
    tick();
    EXPECT_EQ(tile->finishNowButton()->shownCost(), 5) << "600 s at two minutes a gem";
    // Clears what setup and the first tick recorded, so that the first entry afterwards belongs to
    // the second tick.
    pricesSeen.clear();
    // The clock takes milliseconds. After 130 s there are 470 s left, and 470 / 120 = 3.9 is shown
    // as 4.
    time.advance(130 * 1000);
    tick();
    EXPECT_EQ(tile->finishNowButton()->shownCost(), 4);
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(pricesSeen.empty());
    // The order is what matters: were the price written before the recount, the first value seen
    // would be 4.
    EXPECT_EQ(pricesSeen.front(), 5) << "the page recounts before the new price is written";
    EXPECT_TRUE(tile->progressBar()->shown());
}

// A popup of the queue standing for the workshop and whatever else is up or waiting.
class PlainPopup : public vess::ui::popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "crafttilestest::PlainPopup";
    // Has an empty sprite as its content and no name, which is enough to take up a place in the
    // queue.
    explicit PlainPopup(ConstructionKey key)
        : VessPopup(key, std::nullopt, std::make_shared<platform::Sprite>()) {}
};

// Popups up and not being closed, and popups waiting.
void registerPlainPopup() {
    // Registers the class under its qualified name; the tests that display a PlainPopup call this
    // first.
    platform::ClassRegistry::instance().registerClass<PlainPopup>(PlainPopup::QUALIFIED_NAME, {});
}

// Adds the waiting popups to those on stage. A popup marked for kill may still be on stage while
// it closes, so it is left out; three displayed popups give 3 however they are split between stage
// and queue.
int livePopups() {
    const auto& queue = r51core::popups::PopupManager::instance();
    int live = queue.numQueued();
    for (const auto& popup : queue.stagedPopUps()) {
        live += popup->markedForKill() ? 0 : 1;
    }
    return live;
}

TEST_F(RequirementTiles, AskingClosesEveryPopupThenAsksTheFriendPickerForTheMaterial) {
    unlocktest::PopupQueueOnLayer queue;
    registerPlainPopup();
    auto& popups = r51core::popups::PopupManager::instance();
    for (int i = 0; i < 3; ++i) {
        (void)popups.displayPopup(r51core::ui::UIComponent::create<PlainPopup>());
    }
    ASSERT_EQ(livePopups(), 3);
    // Starts at -1 so that a picker that was never asked cannot pass for one asked with 0 popups
    // left.
    int liveWhenAsked = -1;
    messages->onRequest = [&liveWhenAsked] { liveWhenAsked = livePopups(); };
    auto tile = tileFor(VIRAL_DROP, 2);
    click(tile->askButton());
    EXPECT_EQ(messages->requests, std::vector<std::string>{"drop_viral 12"});
    EXPECT_EQ(liveWhenAsked, 0) << "the workshop and the waiting popups are gone first";
    // The hook holds a reference to a local of this test, while the message center belongs to the
    // fixture and lives longer, so it is removed before the local goes away.
    messages->onRequest = nullptr;
    tile->dispose();
}

// Play opens the scene selector over the workshop on the page's kingdom when the page names one,
// else on the kingdom the quests choose for the material (here the island the player is on).
TEST_F(RequirementTiles, PlayOpensTheSceneSelectorOnThePagesKingdomElseOnTheQuestsChoice) {
    unlocktest::PopupQueueOnLayer queue;
    registerPlainPopup();
    auto& popups = r51core::popups::PopupManager::instance();
    // The selector asks for its art, which never comes here.
    r51core::assets::AssetsCatalog::instance().initialize();
    r51core::assets::AssetsLoaderManager::instance().initialize(
        [](const r51core::assets::IAssetDescriptor&) { return std::string("http://127.0.0.1:1/none"); });
    (void)vess::managers::islands::UserIslandManager::instance().switchToIslandView(std::string("coldmere"));
    // Checks the premise of the second case: with no kingdom on the page, the quests must answer
    // with the current island.
    ASSERT_EQ(vess::quests::managers::QuestManager::instance().getUnlockedIslandKeyWithReward(DROP),
              std::optional<std::string>("coldmere"));
    struct Case {
        const char* islandKey;
        const char* opensOn;
    };
    // "qel" differs from the current island, so opening on it shows that the page's key takes
    // precedence over the quests' choice.
    for (const auto& c : {Case{"qel", "qel"}, Case{"", "coldmere"}}) {
        SCOPED_TRACE(c.islandKey);
        // Clears the selector and the plain popup of the previous round; otherwise the lookup
        // below could find the old selector.
        popups.killAll();
        (void)popups.displayPopup(r51core::ui::UIComponent::create<PlainPopup>());
        auto tile = WaitingForAssetsSprite::create<ArtTile<CraftRequirementTile>>();
        // Set before the requirement, as the page does its other settings, which is why tileFor is
        // not used here.
        tile->setIslandKey(c.islandKey);
        tile->setRequirement(std::make_shared<ItemAmount>(DROP, 1, 1, 1));
        ASSERT_TRUE(tile->playButton()->visible());
        click(tile->playButton());
        using vess::ui::popups::sceneSelector::SceneSelectorPopup;
        // Looks among staged popups only, so a selector still waiting in the queue comes back null
        // and fails the check that follows.
        auto selector =
            std::dynamic_pointer_cast<SceneSelectorPopup>(popups.getStagedPopupOfType<SceneSelectorPopup>());
        ASSERT_TRUE(selector) << "shown over the workshop, not queued behind it";
        EXPECT_EQ(selector->sceneSelectorView()->islandIconColumn()->initialIslandKey,
                  std::optional<std::string>(c.opensOn));
        EXPECT_EQ(selector->sceneSelectorView()->materialKey, std::optional<std::string>(DROP));
        tile->dispose();
    }
    popups.killAll();
}

TEST_F(RequirementTiles, TheCraftButtonOnlyActsForAShortCraftedIngredient) {
    hold(CRAFTED_LONG, 1);
    auto tile = tileFor(CRAFTED_LONG, 1);
    int opened = 0;
    auto heard =
        tile->addEventListener(CraftRequirementTile::OPEN_CRAFT_SCREEN, [&](platform::Event&) { ++opened; });
    // The requirement is met, yet the click still reaches the handler, which has to check the
    // shortage itself.
    click(tile->craftBtn());
    EXPECT_EQ(opened, 0) << "enough held: nothing to craft";

    // One short: the workshop is asked for the ingredient's recipe, and the tile says it left.
    auto shortTile = tileFor(CRAFTED_MID, 2);
    auto left = shortTile->addEventListener(CraftRequirementTile::OPEN_CRAFT_SCREEN,
                                            [&](platform::Event&) { ++opened; });
    // Makes sure the button is really offered here, in contrast to the first tile.
    ASSERT_TRUE(shortTile->craftBtn()->visible());
    click(shortTile->craftBtn());
    // Both listeners share one counter, so 1 means the first tile stayed silent and the second
    // announced itself once.
    EXPECT_EQ(opened, 1);
}

// --- the craft-more popup's unit tiles ----------------------------------------------------------

TEST_F(RequirementTiles, UnitTilesFollowTheirOwnSlotsPastTheUnitsHeld) {
    // Three needed, one held, one slot crafting: the held unit, the crafting unit, one to craft.
    hold(CRAFTED_MID, 1);
    // Ten of MEDIUM's 30 s have passed, so the slot is still crafting.
    own({slot(11, MEDIUM, 1, 10)});
    std::vector<std::shared_ptr<CraftMultipleTile>> units;
    for (int unit = 1; unit <= 3; ++unit) {
        // The unit's number goes in as the amount needed: unit 2 counts as held once two are in
        // the inventory. Here one is held, so unit 1 is done and units 2 and 3 look for slots.
        units.push_back(tileFor<CraftMultipleTile>(CRAFTED_MID, unit));
    }
    EXPECT_EQ(units[0]->unitNumber(), 1);
    EXPECT_EQ(shownControls(*units[0]), "check");
    // Unit tiles show no count, unlike the ingredient tile, whose list for the same state is
    // "finish count bar clock".
    EXPECT_EQ(shownControls(*units[1]), "finish bar clock");
    ASSERT_TRUE(units[1]->craftSlotVO());
    EXPECT_EQ(units[1]->craftSlotVO()->slot_id, 11);
    EXPECT_EQ(shownControls(*units[2]), "craft buy");
    // One slot serves one unit. Unit 2 took it, so unit 3 has none and falls back to craft and
    // buy.
    EXPECT_EQ(units[2]->craftSlotVO(), nullptr);
    EXPECT_EQ(units[2]->goldRequired(), 6) << "it needs three and one is held: two at the price";
}

TEST_F(RequirementTiles, WithNoneHeldTheFirstUnitFollowsTheSlotThatEndsFirst) {
    // Slot 11 has 30 - 5 = 25 s left and slot 12 has 30 - 20 = 10 s, so the order of finishing is
    // the reverse of the order of the ids.
    own({slot(11, MEDIUM, 1, 5), slot(12, MEDIUM, 1, 20)});
    std::vector<int> followed;
    for (int unit = 1; unit <= 3; ++unit) {
        auto tile = tileFor<CraftMultipleTile>(CRAFTED_MID, unit);
        // Zero stands for a unit that follows no slot, which is the third one here.
        followed.push_back(tile->craftSlotVO() ? tile->craftSlotVO()->slot_id : 0);
    }
    EXPECT_EQ(followed, (std::vector<int>{12, 11, 0}));
}

// --- the info bubble ----------------------------------------------------------------------------

class InfoBubble : public RequirementTiles {
protected:
    void SetUp() override {
        RequirementTiles::SetUp();
        // The bubble lives on the popup tooltip layer, so the layers have to exist before any
        // dialog is shown.
        vess::ui::LayerEnum::initialize(nullptr);
    }
    // Counts what lies on the bubble's layer: 2 while a bubble is up, for panel and catcher, and 0
    // once both are gone.
    static std::size_t onLayer() { return vess::ui::LayerEnum::popupTooltipLayer()->components().size(); }
};

TEST_F(InfoBubble, EachFormShowsItsIconAndTextsAndAnUnknownKeyChangesNothing) {
    auto panel = panelArt();
    CraftInfoDialog dialog(panel, box("info_btn"));
    auto& texts = r51core::managers::I18nManager::instance();
    // Walks the dialog's own table, so a row added there is covered without touching this test.
    // One dialog is reused for the rows, which also checks that the previous icon is replaced.
    for (const auto& row : CraftInfoDialog::CONTENTS) {
        SCOPED_TRACE(row.materialKey);
        dialog.createDialog(row.materialKey);
        EXPECT_EQ(dialog.shownIcon(), row.icon);
        EXPECT_EQ(dialog.titleTf()->text(), texts.getTextByKeyAndGroup(row.titleKey, "crafting"));
        EXPECT_EQ(dialog.descriptionTf()->text(), texts.getTextByKeyAndGroup(row.descriptionKey, "crafting"));
    }
    // Copied by value before the next call, so the comparison is against the text as it was.
    const std::string lastTitle = dialog.titleTf()->text();
    dialog.createDialog("no_such_form");
    // An unknown key hides the icon but leaves the title of the last known form in place.
    EXPECT_EQ(dialog.shownIcon(), "");
    EXPECT_EQ(dialog.titleTf()->text(), lastTitle);
    EXPECT_EQ(onLayer(), 2u) << "one panel over one catcher, however often it was shown";
}

TEST_F(InfoBubble, ATapOnTheCatcherClosesItAndDisposingTakesACatcherAwayThatIsStillUp) {
    CraftInfoDialog dialog(panelArt(), box("info_btn"));
    dialog.createDialog("form_paper");
    ASSERT_TRUE(dialog.isShown());
    ASSERT_TRUE(dialog.blankSprite());
    // The tap goes to the catcher, not to the panel, as a tap beside the bubble would.
    dialog.blankSprite()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_FALSE(dialog.isShown());
    EXPECT_EQ(onLayer(), 0u);

    // Shown a second time after being closed, so the dialog has to put its panel and catcher back
    // on the layer; it is then disposed while still up.
    dialog.createDialog("form_paper");
    dialog.dispose();
    EXPECT_EQ(onLayer(), 0u) << "no catcher is left to eat the next tap";
}

TEST_F(InfoBubble, TheTilesInfoButtonOpensTheBubbleOfItsMaterial) {
    // A plain basic material with none held is a case in which the tile offers its info button.
    auto tile = tileFor(BASIC, 2);
    ASSERT_TRUE(tile->infoButton()->visible());
    click(tile->infoButton());
    ASSERT_TRUE(tile->dialog());
    EXPECT_TRUE(tile->dialog()->isShown());
    EXPECT_EQ(tile->dialog()->materialKey(), BASIC);
    tile->dispose();
    // Disposing the tile has to take its open bubble along, since panel and catcher sit on a
    // shared layer and not inside the tile.
    EXPECT_EQ(onLayer(), 0u);
}

} // namespace
} // namespace crafttilestest
