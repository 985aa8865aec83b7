// The kingdom unlock popups on the art the content generator writes, with the real crafting slots
// and recipes on a scripted gateway, and the popup queue and the workshop as doubles: the button
// table by the item, the slots and
// the "tapped" task for both tiers, the unlock asked for once, the live speed-up cost, collect and
// speed-up with their failures, the reply on the world map and from an island view; and the craft
// tile's slot scan and timer texts, and the kingdom preview's failed picture.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PopupArtFixture.h"
#include "PopupsUp.h"
#include "assets/utils/TimeWindowUtils.h"
#include "backend/VO/CraftingRecipeIslandVO.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/VessDataManager.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/MouseEvent.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/events/Event.h"
#include "platform/text/TextField.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/managers/ProcessManager.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "support/net/FakeRemotingTransport.h"
#include "support/net/GatewayCalls.h"
#include "vess/UserState.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/WorkshopRequests.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/events/KingdomEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/PopupQueue.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/popups/T1UnlockPopup.h"
#include "vess/ui/popups/T2UnlockPopup.h"
#include "vess/ui/popups/components/KingdomPreview.h"
#include "vess/ui/popups/components/UnlockCraftTile.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/T1UnlockView.h"
#include "vess/ui/popups/views/T2UnlockView.h"

namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::popups::KingdomPreview;
using vess::ui::popups::T1UnlockPopup;
using vess::ui::popups::T1UnlockView;
using vess::ui::popups::T2UnlockPopup;
using vess::ui::popups::T2UnlockView;
using vess::ui::popups::TierUnlockPopupBase;
using vess::ui::popups::TierUnlockViewBase;
using vess::ui::popups::UnlockCraftTile;
using State = TierUnlockViewBase::State;
using Value = platform::amf::Value;
using SlotPtr = std::shared_ptr<backend::VO::CraftingSlotVO>;

// Slots that carry this key count as crafting amber, because the recipe that putCrafting stores
// under it has the output "amber*1".
constexpr const char* RECIPE = "recipe_unlock_amber";
// The recipe's crafting time, and the server time its slots started at.
constexpr int CRAFT_SECONDS = 36000;
// Slots made by the helper below end at 1000 + 36000 = 37000 on the server's clock.
constexpr std::uint32_t STARTED = 1000;

// Builds a slot in the given state: the cases below use 0 for idle, 1 for crafting and 2 for done.
// The start time is the same for each slot, so one setting of the server's clock gives them all
// the same time left.
SlotPtr slot(std::int32_t id, const std::string& recipe, const std::string& type, std::uint32_t state) {
    auto s = std::make_shared<backend::VO::CraftingSlotVO>();
    s->slot_id = id;
    s->crafting_recipe_type_key = recipe;
    s->crafting_type_enum_key = type;
    s->crafting_state = state;
    s->crafting_start_time = STARTED;
    return s;
}

// `material` empty: no requirement.
std::shared_ptr<backend::VO::IslandTypeVO> kingdom(const std::string& key, int tier,
                                                   const std::string& material) {
    // One key serves as the record's key and its asset key, and the tier doubles as the sort
    // order, so two kingdoms of one tier sort equal.
    auto i = std::make_shared<backend::VO::IslandTypeVO>();
    i->key = key;
    i->asset_key = key;
    i->tier = tier;
    i->sort = tier;
    if (!material.empty()) {
        auto m = std::make_shared<backend::VO::MaterialTypeVO>();
        m->key = material;
        m->image_path = material;
        // A decimal string. The unlock-now button shows it as the whole number 3, which is the
        // price the tests compare with the gold held.
        m->real_cash_cost = "2.5";
        i->requirement = m;
    }
    return i;
}

// Kingdoms "duskfen" (tier 1) and "sunreach" (tier 2), both unlocked with one amber of gold price 3,
// "bare" (tier 1) without a requirement, and "mistvale" (tier 1) unlocked with an onyx that no
// recipe makes.
class KingdomUnlockTest : public popuptest::PopupArtFixture {
protected:
    // The gateway, the static data and the doubles are in place before any view opens, because a
    // view works out its buttons from them as it loads. putCrafting prepares the static data, so
    // it runs before the table of kingdoms is put.
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        for (const auto& ad :
             {VessAssetDescriptorEnum::kingdomUnlockPop(), VessAssetDescriptorEnum::kingdomPreviewHolder(),
              VessAssetDescriptorEnum::craftTile()}) {
            ASSERT_TRUE(serveGeneratedLibrary(ad)) << ad->assetID();
        }
        // The views ask for gold themselves and through the player's state: both reach the game's queue.
        vess::managers::PopupQueue::install(&vess::ui::popups::GamePopupQueue::instance());
        startGateway();
        putCrafting();
        workshop.install();
        // Starts without a quest, so that Craft can appear only where a test activates the task.
        tappedTask(false);
        questtest::putTable("IslandTypeVO",
                            std::vector<std::shared_ptr<backend::VO::IslandTypeVO>>{
                                kingdom("duskfen", 1, "amber"), kingdom("sunreach", 2, "amber"),
                                kingdom("bare", 1, ""), kingdom("mistvale", 1, "onyx")});
        vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7);
        vess::managers::UserInventoryManager::instance().initialize();
        // Enough for each gold price in these tests. A test about too little gold sets its own
        // smaller amount.
        vess::UserState::instance().gold(50);
        // Collects the kingdoms' keys in the order of the events, so a test can tell which kingdom
        // was unlocked and also that it happened just once.
        unlocked = r51core::managers::GlobalEventManager::instance().addEventListener(
            vess::events::KingdomEvent::KINGDOM_UNLOCKED, [this](platform::Event& e) {
                unlocks.push_back(static_cast<vess::events::KingdomEvent&>(e).island);
            });
    }
    // The popups go down while the installed queue still exists, and the pointer to it is cleared
    // after that. The view manager is reset because one test makes the world map the current view,
    // and the island-view test relies on there being none.
    void TearDown() override {
        workshop.uninstall();
        queue().killAll();
        vess::managers::PopupQueue::install(nullptr);
        vess::ui::popups::PopupManagerBV::dispose();
        r51core::ui::ViewManager::instance().reset();
        PopupArtFixture::TearDown();
    }
    // A visit task of the kingdom active, or none.
    static void tappedTask(bool active, const std::string& kingdom = "duskfen") {
        // The three rows have to refer to each other: the task "tap", the macro "m" that contains
        // it, and the player's row that names both. Seeding empty lists takes away what an earlier
        // case left behind.
        if (active) {
            questtest::seedQuests({questtest::task("tap", "tapped", kingdom)},
                                  {questtest::macro("m", kingdom, "tap")},
                                  {questtest::userQuest("tap", "m")});
        } else {
            questtest::seedQuests({}, {}, {});
        }
    }
    // Sets the total and does not add to it, in spite of the call's name: hold(0) after hold(1)
    // leaves no amber, which the table of cases relies on. A view that is already open reacts to
    // the change.
    static void hold(int amber) {
        Value item = Value::object();
        item.set("item_type", "material");
        item.set("item_type_key", "amber");
        item.set("amount", amber);
        vess::managers::UserInventoryManager::instance().addInventory(Value::array({item}));
    }
    // The data manager on a scripted gateway that holds every batch until the test answers it.
    void startGateway() {
        using r51core::backend::NetController;
        // The launch variables are set before the data manager is first touched, and the scripted
        // transport before initialize() makes its first request.
        gatewaytest::setGatewayLaunchVars();
        http->serve("http://127.0.0.1:1/files/ping.php", platform::net::FakeHttpResponse::ok("ok"));
        (void)backend::VessDataManager::instance();
        NetController::instance().setRemotingTransport(remote);
        r51core::managers::ProcessManager::instance().init();
        // The metadata describes the two crafting commands whose calls the tests look at and
        // answer.
        remote->replyTo(NetController::META_DATA_COMMAND,
                        platform::net::FakeRemotingReply::result(gatewaytest::metaReply(
                            {{"crafting.collectCraft"}, {"crafting.speedupAndCollect"}})));
        // Held batches let a test look at what was sent and then choose between success and
        // refusal through answer().
        remote->replyTo("service_gateway.callServices", platform::net::FakeRemotingReply::hold());
        backend::VessDataManager::instance().initialize(NetController::instance());
        // Gives the start-up exchange time to finish, so that a test's own calls are the ones it
        // finds pending.
        pump(10);
    }
    // "amber" a material, the recipe that crafts it in ten hours, and the speed-up rules.
    static void putCrafting() {
        // The items are in their table before the transaction manager is initialized, so that
        // "amber" can be resolved when the recipe's output "amber*1" is read.
        questtest::prepareStaticData();
        putSpeedUpRules(0);
        auto amber = std::make_shared<backend::VO::TransactionItemTypeVO>();
        amber->key = "amber";
        amber->item_type = "material";
        questtest::putTable("TransactionItemTypeVO",
                            std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>>{amber});
        vess::managers::ItemTransactionManager::instance().initialize();
        vess::crafts::managers::CraftManager::instance().initialize();
        auto recipe = std::make_shared<backend::VO::CraftingRecipeIslandVO>();
        recipe->key = RECIPE;
        // Seconds, written as a string: the record keeps the time as text. It has to agree with
        // CRAFT_SECONDS, from which timeLeft() works out the clock.
        recipe->crafting_time = std::to_string(CRAFT_SECONDS);
        // Item key, star, amount. This output is what ties the recipe to the material "amber";
        // "onyx" and "quill" have no recipe because nothing here makes them.
        recipe->crafting_output = "amber*1";
        questtest::putTable("CraftingRecipeIslandVO",
                            std::vector<std::shared_ptr<backend::VO::CraftingRecipeIslandVO>>{recipe});
    }
    // A gem a started minute, nothing within `freeMinutes` of the end.
    static void putSpeedUpRules(int freeMinutes) {
        // With a rate of 1 a speed-up costs one gem for each started minute: 600 s cost 10 and 601
        // s cost 11. With freeMinutes at 5, 120 s cost nothing, but 400 s cost the full 7, since
        // the free minutes are a threshold and are not subtracted.
        std::vector<std::shared_ptr<backend::VO::RuleVO>> rules;
        for (const auto& [key, value] : {std::pair{"zero_cost_barrier", std::to_string(freeMinutes)},
                                         std::pair{"speedup_conversion_rate", std::string("1")}}) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            row->group = "speedup";
            row->key = key;
            row->value = value;
            rules.push_back(row);
        }
        questtest::putTable("RuleVO", rules);
        // Initialized again after each put, because two tests change the rules after SetUp, one of
        // them with a view already open.
        vess::managers::RuleManager::instance().initialize();
    }
    // The player's slots, in the slot order.
    static void setSlots(const std::vector<SlotPtr>& slots) {
        // The manager is emptied first, so the slots take the positions 0, 1 and so on in the
        // order of the list, independent of their ids.
        auto& manager = vess::crafts::managers::CraftSlotManager::instance();
        manager.reset();
        for (const auto& s : slots) {
            manager.setCraftSlotVOByKey(s, true);
        }
    }
    // Takes the position in the list, not the slot's id: with the slots 7 and 41, slot 41 is at 1.
    static SlotPtr slotAt(int index) {
        return vess::crafts::managers::CraftSlotManager::instance().getCraftingSlotVOByInGameSlotId(index);
    }
    // The server's clock where a running slot has `seconds` left.
    static void timeLeft(int seconds) {
        // Works backwards from the end at 37000: 601 seconds left put the clock at 36399. This
        // moves the clock only; a slot's state stays as it is, so a test that ends a craft has to
        // change the state too.
        backend::VessDataManager::instance().setServerTime(static_cast<double>(STARTED) + CRAFT_SECONDS -
                                                           seconds);
    }
    // The calls sent and not answered yet: the command and its arguments.
    [[nodiscard]] std::vector<std::pair<std::string, Value>> pendingCalls() const {
        // Takes the calls out of their batches, so a test need not know how they were grouped. In
        // the crafting calls the argument at 1 is the slot's id and, for a speed-up, the one at 2
        // is the price.
        std::vector<std::pair<std::string, Value>> out;
        for (const auto& call : platform::net::pendingGatewayCalls(*remote)) {
            out.emplace_back(call.command, call.args);
        }
        return out;
    }
    // Answers every pending batch: each call with `payload`, or refused when `succeed` is false.
    void answer(bool succeed, const Value& payload = Value::object()) {
        for (const auto& b : remote->requestsFor("service_gateway.callServices")) {
            // The transport lists answered batches as well, and a batch must not be answered
            // twice.
            if (b.answered) {
                continue;
            }
            // One entry for each call of the batch, in the order of the calls.
            Value rets = Value::array();
            for (const auto& c : gatewaytest::batchCommands(b)) {
                rets.push(succeed ? gatewaytest::transportVO(c, payload)
                                  : gatewaytest::transportVO(c, Value::object(), 10, "", "refused"));
            }
            // A refusal sits in the entry of the call, while the batch itself still succeeds. The
            // failure tests therefore cover a call the server turns down, not a lost connection.
            Value body = Value::object();
            body.set("rets", rets);
            body.set("serverTime", Value(2000.0));
            body.set("clientSSTS", Value("77"));
            remote->respond(b.id, platform::net::FakeRemotingReply::result(body));
        }
        // Gives the callbacks time to run, so a test can check the view straight after answer().
        pump(100);
    }
    // A collect's or speed-up's reply: the slot at 41 is idle again.
    static Value emptiedSlot() {
        // Uses the id 41, so it fits tests whose crafting slot has that id. State 0 makes the slot
        // idle, and the view stops counting it as the item's.
        Value s = Value::object();
        s.set("slot_id", 41);
        s.set("crafting_state", 0);
        Value payload = Value::object();
        payload.set("modifiedSlotVO", s);
        return payload;
    }
    // Shows the bare view in a host, without its popup, and counts unlock requests through the
    // callback that the popup would otherwise fill. It waits up to 300 rounds of 10 ms, with a
    // layout pass in each.
    template <class V> std::shared_ptr<V> open(const std::string& key) {
        auto view = r51core::assets::WaitingForAssetsSprite::create<V>(key);
        view->requestUnlockCB = [this] { ++requests; };
        queue().displayPopup(host(view));
        for (int i = 0; i < 300 && !view->isAllReady(); ++i) {
            pump(10, 10);
            validate();
        }
        EXPECT_TRUE(view->isAllReady());
        return view;
    }
    // The need-more-gold popups up.
    static long needMoreGold() {
        // The result is a number and not a flag, so a test also notices when the popup opens
        // twice.
        const auto up = popuptest::popupsUp();
        return std::count(up.begin(), up.end(), "buy more gold");
    }
    // The assertion leaves only this helper, so a missing button fails the test without stopping
    // it. The event goes straight to the sprite, which lets a test click a button that is disabled
    // or hidden.
    static void click(const std::shared_ptr<platform::Sprite>& button) {
        ASSERT_TRUE(button);
        button->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
    // The event names the slot and carries no time. Whoever listens has to work out the time left
    // from the slot and the server's clock, so timeLeft() comes before tick().
    static void tick(std::int32_t slotId) {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(vess::events::CraftTimerUpdateEvent(
            vess::events::CraftTimerUpdateEvent::CRAFT_TIME_UPDATE_EVENT, slotId, platform::amf::Value()));
    }
    // A label's text: the fixed "Start Now", or the text of its key in the "crafting" group.
    static std::string label(const std::string& key) {
        // No test here writes these texts. Expected and shown labels go through the same lookup,
        // so the comparison holds whatever the store gives back.
        return key == T2UnlockView::START_NOW
                   ? key
                   : r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "crafting");
    }
    // The visible buttons, in a fixed order.
    static std::string shown(const TierUnlockViewBase& v) {
        // Names are joined by single spaces in the order of the list, as in "unlockNow craft". A
        // button that does not exist counts as hidden, and no visible button gives an empty
        // string.
        std::string out;
        for (const auto& [name, b] :
             {std::pair{"startNow", v.startNowBtn()}, std::pair{"unlockNow", v.unlockNowBtn()},
              std::pair{"speedCraft", v.speedCraftBtn()}, std::pair{"craft", v.craftBtn()}}) {
            if (b && b->visible()) {
                out += out.empty() ? name : std::string(" ") + name;
            }
        }
        return out;
    }

    std::shared_ptr<platform::net::FakeRemotingTransport> remote =
        std::make_shared<platform::net::FakeRemotingTransport>();
    crafttest::WorkshopRequests workshop;
    // Unlock requests from views opened through open(). A popup handles its own requests, so the
    // popup tests look at `unlocks` instead.
    int requests = 0;
    std::vector<std::string> unlocks;
    platform::ScopedListener unlocked;
};

// The cases pin the order of precedence: an item held comes first, then a kingdom or location slot
// of the recipe that crafts or is done, and failing both the purchase with gold. The task adds
// Craft in that last state alone, and only if a recipe makes the item.
TEST_F(KingdomUnlockTest, TheButtonsFollowTheItemTheSlotAndTheTappedTaskOnBothTiers) {
    struct Case {
        const char* what;
        const char* kingdom;
        int held;
        const char* slotType; // null: no slot
        std::uint32_t slotState;
        bool tapped;
        State state;
        const char* buttons;
        const char* startLabel;     // "" when start-now is hidden
        const char* unlockNowPlace; // "side", "centre" or ""
        const char* price;
    } cases[] = {
        {"the item held wins over a crafting slot", "duskfen", 1, "kingdom_unlock", 1, true, State::Unlock,
         "startNow", "UNLOCK", "", ""},
        {"crafting", "duskfen", 0, "kingdom_unlock", 1, false, State::SpeedUp, "speedCraft", "", "", ""},
        {"a location unlock's slot counts too", "duskfen", 0, "location_unlock", 2, false, State::Collect,
         "startNow", "COLLECT", "", ""},
        {"neither, without the task", "duskfen", 0, nullptr, 0, false, State::UnlockNow, "unlockNow", "",
         "centre", "3"},
        {"neither, with the task", "duskfen", 0, nullptr, 0, true, State::UnlockNow, "unlockNow craft", "",
         "side", "3"},
        {"a character's slot of the recipe is not the item's", "duskfen", 0, "character_unlock", 1, false,
         State::UnlockNow, "unlockNow", "", "centre", "3"},
        {"an idle slot is not the item's", "duskfen", 0, "kingdom_unlock", 0, false, State::UnlockNow,
         "unlockNow", "", "centre", "3"},
        {"tier 2 with the item: Start Now", "sunreach", 1, nullptr, 0, false, State::Unlock, "startNow",
         "Start Now", "", ""},
        {"tier 2 done: the tier-1 collect", "sunreach", 0, "kingdom_unlock", 2, false, State::Collect,
         "startNow", "COLLECT", "", ""},
        {"tier 2 neither: no Start Now", "sunreach", 0, nullptr, 0, false, State::UnlockNow, "unlockNow", "",
         "centre", "3"},
        // A visit task whose kingdom has no key to craft: Craft would open an empty workshop page.
        {"no requirement, with the task: no craft", "bare", 0, nullptr, 0, true, State::UnlockNow,
         "unlockNow", "", "centre", "10"},
        {"a key no recipe makes, with the task: no craft", "mistvale", 0, nullptr, 0, true, State::UnlockNow,
         "unlockNow", "", "centre", "3"},
        {"no requirement: the default price", "bare", 0, nullptr, 0, false, State::UnlockNow, "unlockNow", "",
         "centre", "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the total for this case, so a case with 0 also removes what the one before held.
        hold(c.held);
        // Slot 7 crafts another recipe and comes first, so a view that took the first busy slot,
        // and not the one matching its recipe, would fail the idle and character cases.
        setSlots(c.slotType == nullptr ? std::vector<SlotPtr>{}
                                       : std::vector<SlotPtr>{slot(7, "other_recipe", "kingdom_unlock", 1),
                                                              slot(41, RECIPE, c.slotType, c.slotState)});
        tappedTask(c.tapped, c.kingdom);
        std::shared_ptr<TierUnlockViewBase> view;
        if (std::string(c.kingdom) == "sunreach") {
            view = open<T2UnlockView>(c.kingdom);
        } else {
            view = open<T1UnlockView>(c.kingdom);
        }
        ASSERT_TRUE(view->isAllReady());
        EXPECT_EQ(view->state(), c.state);
        EXPECT_EQ(shown(*view), c.buttons);
        if (*c.startLabel != '\0') {
            EXPECT_EQ(TierUnlockViewBase::labelOf(view->startNowBtn()), label(c.startLabel));
        }
        if (c.state == State::SpeedUp) {
            EXPECT_EQ(TierUnlockViewBase::labelOf(view->speedCraftBtn()), label("SPEEDUP"));
            EXPECT_EQ(view->speedUpCostField()->text(), "") << "no cost before the first tick";
        }
        // Unlock-now stands to the side when Craft is next to it and in the centre when it is
        // alone. A button at the side without Craft would leave a gap.
        if (*c.unlockNowPlace != '\0') {
            EXPECT_EQ(view->unlockNowBtn()->x(), std::string(c.unlockNowPlace) == "side"
                                                     ? view->unlockNowSideX()
                                                     : view->unlockNowCentreX());
            EXPECT_EQ(view->unlockNowCostField()->text(), c.price);
            EXPECT_EQ(TierUnlockViewBase::labelOf(view->unlockNowBtn()), label("UNLOCK_NOW"));
        }
        // The tile shows the craft of the required material, so both a kingdom without a
        // requirement and one whose material has no recipe go without it.
        EXPECT_EQ(view->craftTile() == nullptr,
                  std::string(c.kingdom) == "bare" || std::string(c.kingdom) == "mistvale")
            << "no tile without an item that a recipe makes";
        // Each case opens a view of its own, and the old one must not stay up in front of it.
        queue().killAll();
    }
}

// A second unlock request while the first is unanswered would ask for the same kingdom twice. The
// guard has to hold for both ways of asking, and the hidden close button must come back in case no
// reply arrives.
TEST_F(KingdomUnlockTest, TheUnlockIsAskedForOnceAndTheCloseButtonComesBackTenSecondsLater) {
    hold(1);
    auto view = open<T1UnlockView>("duskfen");
    click(view->startNowBtn());
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(view->startNowBtn()->mouseEnabled()) << "a service-call button";
    // A second ask, by either button, sends nothing.
    click(view->startNowBtn());
    // The gold path is called directly, because its button is not shown while the item is held.
    view->onUnlockBtnForGoldClicked();
    EXPECT_EQ(requests, 1);
    // An inventory change meanwhile leaves the buttons disabled.
    hold(2);
    // The inventory change makes the view work out its buttons again, and doing so must not arm
    // the one that waits for its reply.
    EXPECT_FALSE(view->startNowBtn()->mouseEnabled());
    ASSERT_TRUE(view->closeArt());
    EXPECT_FALSE(view->closeArt()->visible());
    // The two pumps stand on either side of ten seconds: 9900 ms is still too early, and 10100 ms
    // in total is past it.
    pump(9900);
    EXPECT_FALSE(view->closeArt()->visible());
    pump(200);
    EXPECT_TRUE(view->closeArt()->visible());
}

// Ticks for each slot arrive on one global bus, so the view has to pick out its own by the slot's
// id. Slot 7 runs at the same time to show that it does.
TEST_F(KingdomUnlockTest, TheLiveSpeedUpCostFollowsItsOwnSlotsTicksAndAnEndedCraftTurnsToCollect) {
    setSlots({slot(7, "other_recipe", "kingdom_unlock", 1), slot(41, RECIPE, "kingdom_unlock", 1)});
    auto view = open<T1UnlockView>("duskfen");
    ASSERT_EQ(view->state(), State::SpeedUp);
    const auto& cost = view->speedUpCostField();
    ASSERT_TRUE(cost);
    // 601 seconds are ten minutes and one second. The eleventh minute has started, so the cost is
    // 11 while the tile shows 00:10:01.
    timeLeft(601);
    tick(7);
    EXPECT_EQ(cost->text(), "") << "another slot's tick";
    EXPECT_EQ(view->craftTile()->getCraftTimeRemaining(), 0);
    tick(41);
    EXPECT_EQ(cost->text(), "11");
    EXPECT_EQ(view->craftTile()->timeText()->text(), "00:10:01");
    // The slot's craft ends: the next tick evaluates again.
    timeLeft(0);
    // Position 1 is slot 41. The state is changed by hand because moving the clock does not end
    // the craft, and the view notices nothing until the next tick.
    slotAt(1)->crafting_state = backend::VO::CraftingSlotVO::STATE_COMPLETE;
    tick(41);
    EXPECT_EQ(view->state(), State::Collect);
    EXPECT_EQ(shown(*view), "startNow");
}

// 120 s lie within the five free minutes, so the field stays empty and shows no "0". 400 s are six
// minutes and forty seconds, past the threshold, and cost 7.
TEST_F(KingdomUnlockTest, AFreeSpeedUpLeavesTheCostFieldEmpty) {
    setSlots({slot(41, RECIPE, "kingdom_unlock", 1)});
    putSpeedUpRules(5);
    auto view = open<T1UnlockView>("duskfen");
    timeLeft(120);
    tick(41);
    EXPECT_EQ(view->speedUpCostField()->text(), "") << "an empty field counts as 0";
    timeLeft(400);
    tick(41);
    EXPECT_EQ(view->speedUpCostField()->text(), "7");
}

// Start-now serves for both Collect and Unlock, so the click that disables it for the collect must
// not leave it dead for the unlock that follows.
TEST_F(KingdomUnlockTest, ACollectThenTheInventoryUpdateGiveAWorkingUnlock) {
    setSlots({slot(41, RECIPE, "kingdom_unlock", 2)});
    auto view = open<T1UnlockView>("duskfen");
    ASSERT_EQ(view->state(), State::Collect);
    click(view->startNowBtn());
    // Calls are gathered into a batch before they go out, so some time has to pass before one can
    // be seen as pending.
    pump(300);
    const auto calls = pendingCalls();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].first, "crafting.collectCraft");
    EXPECT_EQ(calls[0].second.at(1).asNumber(), 41) << "the slot's id";
    // The reply empties the slot but brings no amber. For a moment the view has neither, and the
    // purchase with gold is the state that follows from that.
    answer(true, emptiedSlot());
    // The reply's inventory comes after its callback: no slot and no item for a moment.
    EXPECT_EQ(view->state(), State::UnlockNow);
    hold(1);
    ASSERT_EQ(view->state(), State::Unlock);
    EXPECT_EQ(TierUnlockViewBase::labelOf(view->startNowBtn()), label("UNLOCK"));
    EXPECT_TRUE(view->startNowBtn()->visible());
    EXPECT_TRUE(view->startNowBtn()->mouseEnabled()) << "armed again";
    click(view->startNowBtn());
    // One request in total, so the earlier click, which collected, did not ask for an unlock as
    // well.
    EXPECT_EQ(requests, 1);
}

// Three ways for a click to come to nothing: a refused collect, a speed-up without the gold and a
// refused speed-up. In each the button has to be usable again, or the player would have to reopen
// the popup to retry.
TEST_F(KingdomUnlockTest, FailedOrUnaffordableSpeedUpsAndCollectsLeaveTheirButtonsUsable) {
    setSlots({slot(41, RECIPE, "kingdom_unlock", 2)});
    auto collect = open<T1UnlockView>("duskfen");
    click(collect->startNowBtn());
    pump(300);
    ASSERT_EQ(pendingCalls().size(), 1U);
    EXPECT_EQ(pendingCalls()[0].first, "crafting.collectCraft");
    answer(false);
    // The refusal leaves the slot done in the slot manager, so the view goes on offering the
    // collect.
    EXPECT_EQ(collect->state(), State::Collect);
    EXPECT_TRUE(collect->startNowBtn()->mouseEnabled()) << "enabled again after the failure";
    queue().killAll();

    // Ten minutes left cost 10 gems; the player holds 5.
    setSlots({slot(41, RECIPE, "kingdom_unlock", 1)});
    vess::UserState::instance().gold(5);
    auto speedUp = open<T1UnlockView>("duskfen");
    timeLeft(600);
    // No tick comes between setting the clock and this click, so the price has to follow from the
    // clock at the click: 600 s are 10 gems, more than the 5 held.
    click(speedUp->speedCraftBtn());
    pump(300);
    EXPECT_EQ(needMoreGold(), 1);
    EXPECT_TRUE(pendingCalls().empty()) << "nothing is sent without the gold";
    EXPECT_TRUE(speedUp->speedCraftBtn()->mouseEnabled());
    // Within the last quarter hour a speed-up costs nothing.
    putSpeedUpRules(15);
    // The same ten minutes are now inside the free quarter hour, so the price falls to 0 and the 5
    // gold no longer stand in the way. The view has been open since before the rules changed.
    timeLeft(600);
    click(speedUp->speedCraftBtn());
    pump(300);
    const auto calls = pendingCalls();
    ASSERT_EQ(calls.size(), 1U) << "a free speed-up needs no gold";
    EXPECT_EQ(calls[0].first, "crafting.speedupAndCollect");
    EXPECT_EQ(calls[0].second.at(1).asNumber(), 41) << "the slot's id";
    EXPECT_EQ(calls[0].second.at(2).asNumber(), 0) << "the price paid";
    answer(false);
    EXPECT_TRUE(speedUp->speedCraftBtn()->mouseEnabled()) << "enabled again after the failure";
}

// From here on the tests use the whole popup and not a bare view, since closing itself is the
// popup's part. The double writes down the workshop page asked for, and no real page opens.
TEST_F(KingdomUnlockTest, CraftOpensTheWorkshopOnTheItemsRecipeAndClosesThePopup) {
    tappedTask(true);
    auto popup = r51core::ui::UIComponent::create<T1UnlockPopup>("duskfen");
    queue().displayPopup(popup);
    ASSERT_TRUE(pumpUntil([&] { return popup->view() && popup->view()->isAllReady(); }, 5000));
    click(popup->view()->craftBtn());
    ASSERT_EQ(workshop.lines(), std::vector<std::string>{"details_page_view kingdom_unlock recipe"});
    EXPECT_EQ(backend::VO::textOf(workshop.opened[0].recipe->key), "recipe_unlock_amber");
    pump(500);
    EXPECT_FALSE(queue().isTypeActive<T1UnlockPopup>(true));
}

// A visit task on a kingdom whose key no recipe makes: Craft stays hidden, and a click that reaches
// it all the same opens no empty workshop page and leaves the popup up.
TEST_F(KingdomUnlockTest, CraftOpensNoWorkshopPageForAKeyThatNoRecipeMakes) {
    tappedTask(true, "mistvale");
    auto popup = r51core::ui::UIComponent::create<T1UnlockPopup>("mistvale");
    queue().displayPopup(popup);
    ASSERT_TRUE(pumpUntil([&] { return popup->view() && popup->view()->isAllReady(); }, 5000));
    // The button exists but is hidden, so the click below can still reach its handler; the handler
    // has to refuse by itself.
    ASSERT_TRUE(popup->view()->craftBtn());
    EXPECT_FALSE(popup->view()->craftBtn()->visible());
    click(popup->view()->craftBtn());
    // As long as the wait in the test where Craft does close the popup, so a closing would have
    // shown by now.
    pump(500);
    EXPECT_EQ(workshop.lines(), std::vector<std::string>{});
    EXPECT_TRUE(queue().isTypeActive<T1UnlockPopup>(true));
}

// No amber is held and no slot is busy, so the popup offers the purchase for 3. With 2 gold
// nothing may be spent or unlocked, and the player is sent on to buy more.
TEST_F(KingdomUnlockTest, TooLittleGoldForUnlockNowOpensNeedMoreGoldAndClosesThePopup) {
    vess::UserState::instance().gold(2);
    auto popup = r51core::ui::UIComponent::create<T1UnlockPopup>("duskfen");
    queue().displayPopup(popup);
    ASSERT_TRUE(pumpUntil([&] { return popup->view() && popup->view()->isAllReady(); }, 5000));
    ASSERT_EQ(popup->view()->state(), State::UnlockNow);
    click(popup->view()->unlockNowBtn());
    EXPECT_EQ(needMoreGold(), 1) << "3 gold asked, 2 held";
    EXPECT_EQ(vess::UserState::instance().gold(), 2);
    pump(500);
    EXPECT_FALSE(queue().isTypeActive<T1UnlockPopup>(true));
    EXPECT_TRUE(unlocks.empty());
}

TEST_F(KingdomUnlockTest, TheBackKeyClosesTheTierOnePopupOnly) {
    // The answer belongs to the popup class and needs no art, so neither popup is displayed or
    // loaded here.
    EXPECT_TRUE(r51core::ui::UIComponent::create<T1UnlockPopup>("duskfen")->closeButtonAndr());
    EXPECT_FALSE(r51core::ui::UIComponent::create<T2UnlockPopup>("sunreach")->closeButtonAndr());
}

// The reply's buildings, as "island.unlock" answers them.
platform::amf::Value unlockReply() {
    // One building is enough for the popup's list to show a size of 1 once it has read the reply.
    Value building = Value::object();
    building.set("structure_id", 901);
    building.set("structure_type_key", "duskfen_mill_0");
    Value payload = Value::object();
    payload.set("structureVOList", Value::array({building}));
    return payload;
}

// With the world map up, the unlock event goes out inside the reply. Closing is put off to the
// next frame, so the popup is not taken down while its own callback still runs.
TEST_F(KingdomUnlockTest, OnTheWorldMapTheReplyUnlocksAtOnceAndTheRefreshClosesThePopupAFrameLater) {
    auto world = std::make_shared<r51core::ui::View>(std::vector<std::shared_ptr<r51core::ui::Screen>>{});
    auto& views = r51core::ui::ViewManager::instance();
    // The island manager may have registered the key already: the first registration wins.
    (void)views.registerView(vess::managers::islands::UserIslandManager::WORLD_VIEW, world);
    (void)views.switchToView(vess::managers::islands::UserIslandManager::WORLD_VIEW, false);
    // The popup chooses its path by the view that is current. If the switch had failed, the rest
    // would follow the island path and fail for a misleading reason.
    ASSERT_EQ(views.currentViewType().value_or(""), "world_view");
    hold(1);
    auto popup = r51core::ui::UIComponent::create<T1UnlockPopup>("duskfen");
    queue().displayPopup(popup);
    ASSERT_TRUE(pumpUntil([&] { return popup->view() && popup->view()->isAllReady(); }, 5000));
    // The workshop, waiting behind the unlock popup.
    auto& crafts = vess::crafts::ui::CraftViewManager::instance();
    crafts.resetAndShowSubView(vess::crafts::ui::CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW);
    ASSERT_TRUE(crafts.isWorkshopUp());
    // The frames of the GPU stage drive the frame-time window.
    auto gpuStage = std::make_shared<platform::gpu::Stage>(960, 640);
    assets::utils::TimeWindowUtils::setStage(gpuStage);
    // The reply is handed to the popup directly, with no call through the gateway, so this test
    // covers only what happens after an unlock has succeeded.
    popup->onUnlockIsland(unlockReply());
    EXPECT_EQ(unlocks, std::vector<std::string>{"duskfen"});
    EXPECT_EQ(popup->structures().size(), 1U);
    EXPECT_FALSE(crafts.isWorkshopUp()) << "the workshop popup that was up";
    EXPECT_EQ(vess::managers::islands::UserIslandManager::instance().recentIslandUnlocked(), "duskfen");
    EXPECT_TRUE(popup->awaitingRefresh());
    EXPECT_TRUE(queue().isTypeActive<T1UnlockPopup>()) << "up until the refresh, never inside the reply";
    // Time alone must not set off the refresh: it waits for a frame of the GPU stage, and none has
    // been sent yet.
    pump(100);
    EXPECT_TRUE(popup->awaitingRefresh()) << "no frame yet";
    gpuStage->dispatchEventWith(platform::gpu::Event::ENTER_FRAME);
    EXPECT_FALSE(popup->awaitingRefresh());
    pump(500);
    EXPECT_FALSE(queue().isTypeActive<T1UnlockPopup>(true));
    // The stage is local to this test, so the window utility must let go of it before the next
    // test runs.
    assets::utils::TimeWindowUtils::setStage(nullptr);
}

// No world view is registered as current here, so the popup closes first and finishes later, in
// two steps: SWITCHED_VIEW sends the unlock event, and TRANSITION_COMPLETE runs the refresh.
TEST_F(KingdomUnlockTest, FromAnIslandViewThePopupClosesAndTheSequenceWaitsForTheSwitchAndTheTransition) {
    hold(1);
    // The test gives up its own reference at the end of the inner block. If the popup can still be
    // locked later, it is held by its waiting sequence and not by the test.
    std::weak_ptr<T1UnlockPopup> weak;
    {
        auto popup = r51core::ui::UIComponent::create<T1UnlockPopup>("duskfen");
        weak = popup;
        queue().displayPopup(popup);
        ASSERT_TRUE(pumpUntil([&] { return popup->view() && popup->view()->isAllReady(); }, 5000));
        popup->onUnlockIsland(unlockReply());
    }
    pump(500);
    EXPECT_FALSE(queue().isTypeActive<T1UnlockPopup>(true)) << "closed with every popup";
    auto popup = weak.lock();
    ASSERT_TRUE(popup) << "the popup object outlives its display";
    EXPECT_EQ(popup->islandTypeVO(), nullptr) << "the closing dropped the record";
    EXPECT_TRUE(unlocks.empty());
    EXPECT_TRUE(popup->awaitingSequence());
    auto& gpuBus = r51core::managers::GlobalGpuEventManager::instance();
    gpuBus.dispatchEvent(platform::Event(vess::events::WorldEvents::SWITCHED_VIEW));
    EXPECT_EQ(unlocks, std::vector<std::string>{"duskfen"});
    // Closing dropped the record, so the sequence finds the kingdom again through the key of the
    // recent unlock, which has to be set before the popup closes.
    ASSERT_TRUE(popup->islandTypeVO()) << "taken again by the recent key";
    EXPECT_TRUE(popup->awaitingRefresh());
    pump(200);
    EXPECT_TRUE(popup->awaitingRefresh()) << "the refresh waits for the transition";
    gpuBus.dispatchEvent(platform::Event(vess::events::WorldEvents::TRANSITION_COMPLETE));
    EXPECT_FALSE(popup->awaitingRefresh());
    // Drops the test's last reference. The pointer then expires only if the finished sequence has
    // let go too, so this would catch a listener that keeps the popup alive.
    popup.reset();
    EXPECT_TRUE(weak.expired()) << "let go after the refresh";
    // A later change of view must find nobody listening, or the same kingdom would be announced a
    // second time.
    gpuBus.dispatchEvent(platform::Event(vess::events::WorldEvents::SWITCHED_VIEW));
    EXPECT_EQ(unlocks.size(), 1U) << "once";
}

// --- the craft tile and the kingdom preview

class UnlockWidgetsTest : public KingdomUnlockTest {
protected:
    // Makes a tile on its own, without an unlock view around it. Slots set before the call are
    // there when the tile loads, which decides whether it starts listening for ticks.
    std::shared_ptr<UnlockCraftTile> tile(const std::string& material = "amber") {
        auto m = std::make_shared<backend::VO::MaterialTypeVO>();
        m->key = material;
        m->image_path = material;
        auto t = r51core::assets::WaitingForAssetsSprite::create<UnlockCraftTile>(m);
        EXPECT_TRUE(pumpUntil([&] { return t->isAllReady(); }, 5000));
        return t;
    }
};

// The status is the matching slot's state, or -1 without a match. The index is the slot's position
// in the list, not its id: slot 41 behind slot 7 gives 1.
TEST_F(UnlockWidgetsTest, TheScanMatchesTheRecipesUnlockSlotsThatCraftOrAreDone) {
    struct Case {
        const char* what;
        std::vector<SlotPtr> slots;
        int status;
        int index;
    } cases[] = {
        {"none", {}, -1, -1},
        {"crafting, behind another recipe's slot",
         {slot(7, "other", "kingdom_unlock", 1), slot(41, RECIPE, "kingdom_unlock", 1)},
         1,
         1},
        {"done, a location unlock", {slot(41, RECIPE, "location_unlock", 2)}, 2, 0},
        {"a character unlock", {slot(41, RECIPE, "character_unlock", 1)}, -1, -1},
        {"idle", {slot(41, RECIPE, "kingdom_unlock", 0)}, -1, -1},
        {"the first match wins",
         {slot(41, RECIPE, "kingdom_unlock", 2), slot(42, RECIPE, "kingdom_unlock", 1)},
         2,
         0},
    };
    // One tile serves all the cases, so the scan has to read the slots each time it is asked and
    // may not keep an earlier result.
    auto t = tile();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setSlots(c.slots);
        EXPECT_EQ(t->getItemCraftingStatus(), c.status);
        EXPECT_EQ(t->getCraftSlotId(), c.index);
    }
    setSlots({slot(41, RECIPE, "kingdom_unlock", 1)});
    // A slot is busy at this moment, but "quill" has no recipe to match it with. The tile still
    // loads, and its bar stays hidden.
    auto none = tile("quill");
    EXPECT_EQ(none->craftRecipe(), nullptr);
    EXPECT_EQ(none->getItemCraftingStatus(), -1) << "no recipe makes it";
    ASSERT_TRUE(none->progressBar());
    EXPECT_FALSE(none->progressBar()->visible());
}

// The tile keeps the time from the last tick of its slot. Before the first one, both the time and
// the cost are 0, even though the craft is already running.
TEST_F(UnlockWidgetsTest, TicksOfItsSlotFillTheBarAndWriteTheTimeLeft) {
    setSlots({slot(7, "other", "kingdom_unlock", 1), slot(41, RECIPE, "kingdom_unlock", 1)});
    auto t = tile();
    ASSERT_TRUE(t->listensForTicks());
    EXPECT_EQ(t->getCraftTimeRemaining(), 0);
    EXPECT_EQ(t->getSpeedUpCostValue(), 0);
    struct Case {
        int left;
        const char* shows;
        int cost; // a gem a started minute
    } cases[] = {{59, "00:00:59", 1}, {61, "00:01:01", 2}, {36000, "10:00:00", 600}};
    // 59 s and 61 s lie on either side of a full minute: one started minute costs 1, two cost 2.
    // The whole craft of 36000 s is 600 minutes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        timeLeft(c.left);
        tick(41);
        EXPECT_EQ(t->timeText()->text(), c.shows);
        EXPECT_EQ(t->getCraftTimeRemaining(), c.left);
        EXPECT_EQ(t->getSpeedUpCostValue(), c.cost);
    }
    timeLeft(27000);
    tick(41);
    EXPECT_DOUBLE_EQ(t->progressFill()->scaleX(), 0.25) << "9000 of the recipe's 36000 s";
    // The clock moves on, but the tick is for slot 7, so the tile keeps the 27000 of its own last
    // tick and does not take over 5.
    timeLeft(5);
    tick(7);
    EXPECT_EQ(t->getCraftTimeRemaining(), 27000) << "another slot's tick changes nothing";
    // Done: full, no time, no more ticks.
    timeLeft(0);
    // The state decides that the craft is over. The tick after it is the last one the tile takes,
    // as it stops listening there.
    slotAt(1)->crafting_state = backend::VO::CraftingSlotVO::STATE_COMPLETE;
    tick(41);
    EXPECT_FALSE(t->listensForTicks());
    EXPECT_FALSE(t->timeText()->visible());
    EXPECT_DOUBLE_EQ(t->progressFill()->scaleX(), 1);
}

TEST_F(UnlockWidgetsTest, APreviewWhosePictureFailsLosesItsSpinnerAndNeverCallsBack) {
    int loaded = 0;
    // No picture is served at the kingdom's path.
    auto preview = r51core::assets::WaitingForAssetsSprite::create<KingdomPreview>(
        vess::managers::islands::UserIslandManager::instance().getIslandInfo("duskfen"),
        [&loaded](KingdomPreview&) { ++loaded; });
    // Ready here means the preview's own art. The picture is loaded separately, so its failure
    // must not keep the preview from being ready.
    ASSERT_TRUE(pumpUntil([&] { return preview->isAllReady(); }, 5000));
    ASSERT_TRUE(preview->holder());
    // The result of the wait is not used; the check on the next line fails if the spinner is still
    // there after three seconds.
    pumpUntil([&] { return !preview->loader(); }, 3000);
    EXPECT_EQ(preview->loader(), nullptr);
    EXPECT_FALSE(preview->loaded());
    EXPECT_EQ(loaded, 0);
}

} // namespace
