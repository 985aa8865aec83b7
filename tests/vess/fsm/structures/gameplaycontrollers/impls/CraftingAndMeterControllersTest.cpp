// The hub's crafting building and social meter, and the buildings of a friend's hub: states from
// the crafting slots and the meter, the meter's payout with its tracking, the helper resets and
// the help given on a friend's island.
#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VessDataManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/fsm/structures/gameplaycontrollers/HubFixture.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/ResearchGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/SocialMeterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/ResearchGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/SocialMeterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/TradingPostGameplayController.h"

namespace hubtest {
namespace {

namespace gc = vess::fsm::gameplaycontrollers;

// Replies are built as plain values and handed to a captured call, so each test decides when, and
// whether, the server answers.
class CraftingAndMeter : public HubFixture {
protected:
    static Value statusPayload(bool status) {
        Value p = Value::object();
        p.set("status", Value(status));
        return p;
    }
    // lastPercentage is the ink the meter restarts from after a payout; the tests read it back as
    // initialInk.
    static Value rewardPayload(std::vector<Value> rewards, double lastPercentage = 3) {
        Value p = statusPayload(true);
        p.set("lastPercentage", Value(lastPercentage));
        p.set("rewardList", Value::array(std::move(rewards)));
        return p;
    }
    // The player's one slot turns to that state, and the slot manager tells it; a running craft has
    // ten minutes of its recipe left.
    void craftSlotUpdate(int status) {
        auto& recipes = vess::crafts::managers::CraftManager::instance();
        // The recipe is set up on the first call in which it is not found; later calls reuse it.
        // Rules are put in place before initialize(), and only if no rules are ready yet, so a
        // test's own rules are not replaced.
        if (!recipes.getCraftRecipeVOByTypeAndKey("general", "r_long")) {
            if (!vess::managers::RuleManager::instance().isReady()) {
                putRules({{"upgrade_reward", "silver*10"}});
            }
            recipes.initialize();
            auto recipe = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
            recipe->key = "r_long";
            recipe->crafting_time = "600";
            putTable("CraftingRecipeGeneralVO", std::vector<std::shared_ptr<backend::VO::CraftingRecipeGeneralVO>>{recipe});
        }
        // The clock is set to the same 2000 as the craft's start below, so none of the recipe's
        // 600 seconds has passed.
        backend::VessDataManager::instance().setServerTime(2000);
        // A new slot object is made on each call but always with id 5, so repeated updates concern
        // one and the same slot.
        auto slot = std::make_shared<backend::VO::CraftingSlotVO>();
        slot->slot_id = 5;
        slot->crafting_recipe_type_key = "r_long";
        slot->crafting_type_enum_key = "general";
        slot->crafting_start_time = 2000;
        slot->crafting_state = static_cast<std::uint32_t>(status);
        vess::crafts::managers::CraftSlotManager::instance().setCraftSlotVOByKey(slot, true);
    }
    // The "ink_meter" transactions tracked: "currency amount subtype balance".
    [[nodiscard]] Keys payments() const {
        Keys out;
        // Only lines of type "ink_meter" are kept, in the order they were tracked, so other
        // tracking cannot disturb the comparison.
        for (const auto& line : tracker->lines()) {
            if (line.get("type") == "ink_meter") {
                out.push_back(line.get("currency") + " " + line.get("amount") + " " + line.get("subtype") +
                              " " + line.get("balance"));
            }
        }
        return out;
    }
    // The event names no reward, so a landing cannot say which of several flights has ended.
    void landDoober() {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            platform::Event("QUEST_DOOBER_FINISHED"));
    }
    [[nodiscard]] int meterPages() const {
        return static_cast<int>(std::count(hub->log.begin(), hub->log.end(), "meter page"));
    }
};

TEST_F(CraftingAndMeter, TheCraftingBuildingFollowsTheSlotsAndReloadsThePlainArtOnceACraftHasRun) {
    auto b = building("davave_village", "crafter", 1, 14);
    // Making the building is enough to register its id, 14, as the craft house; no tap or slot
    // update comes before this check.
    EXPECT_EQ(vess::crafts::managers::CraftManager::instance().craftHouse(), std::optional<std::uint32_t>(14))
        << "the workshop building";
    EXPECT_EQ("idle_forever", b->controller->currentStateName());
    EXPECT_TRUE(b->log.empty()) << "no craft has run: the art stays";
    // Status 0 appears before and after a craft because the expected art differs: the first time
    // nothing is reloaded, but once status 1 has loaded the "_1" art, each later update without a
    // running craft loads the plain art again, even with no change of state.
    struct Step {
        int status;
        const char* state;
        Keys art;
    } steps[] = {
        {0, "idle_forever", {}},
        {1, "work", {"refresh '_1'"}},
        {2, "work_complete", {"refresh ''"}},
        {0, "idle_forever", {"refresh ''"}}, // every later update reloads the plain art
        {0, "idle_forever", {"refresh ''"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.state);
        // Cleared on each step so that only the art requested by this one update is compared.
        b->log.clear();
        craftSlotUpdate(s.status);
        EXPECT_EQ(s.state, b->controller->currentStateName());
        EXPECT_EQ(s.art, b->log);
    }
    EXPECT_TRUE(b->record->structure_toggle) << "the \"_1\" look is kept on the record";

    // The tap: the slots popup while working, else the workshop's default page.
    workshop.opened.clear();
    b->controller->performActionOnClick();
    // The text after the page name is empty, so no particular item is asked for.
    EXPECT_EQ((Keys{"craft_kingdom_page_view "}), workshop.lines());
    EXPECT_EQ(workshop.slotsPopups, 0);
    craftSlotUpdate(1);
    b->controller->performActionOnClick();
    EXPECT_EQ((Keys{"craft_kingdom_page_view "}), workshop.lines()) << "no other page";
    EXPECT_EQ(workshop.slotsPopups, 1);
    // The tutorial is launched by both taps, whichever of the page or the popup opens.
    EXPECT_EQ((Keys{"davave_island_crafting", "davave_island_crafting"}), tutorial->launched);
}

TEST_F(CraftingAndMeter, HelperResetsAreSentOnlyForHelpersAndClearThemOnlyWhenTheServerSaysSo) {
    putWorld();
    startWith({});
    using Manager = vess::managers::DavaveIslandManager;
    // Pointers to the manager's members let the same steps run for craft and meter helpers, which
    // differ only in building type, command and list.
    struct Case {
        const char* type;
        const char* command;
        const std::vector<std::string>& (Manager::*helpers)() const;
        void (Manager::*setHelpers)(std::vector<std::string>);
    } cases[] = {
        {"crafter", "socialHelp.resetCraftHelpers", &Manager::craftHelpers, &Manager::setCraftHelpers},
        {"social", "socialHelp.resetMeterHelpers", &Manager::socialHelpers, &Manager::setSocialHelpers},
    };
    auto& manager = hub->manager;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto b = building("davave_x", c.type, 1);
        // The cast is to a reference, so a building type that yields an unrelated controller
        // throws here instead of going on with a null pointer.
        auto& controller = dynamic_cast<gc::DavaveIslandGameplayController&>(*b->controller);
        (manager.*c.setHelpers)({});
        // Earlier calls are dropped before a new attempt, so that front() below refers to the
        // attempt being tested.
        forgetCalls();
        controller.helperReset();
        flush();
        EXPECT_TRUE(sentOf(c.command).empty()) << "nobody helped: nothing to reset";

        (manager.*c.setHelpers)({"31"});
        controller.helperReset();
        flush();
        ASSERT_EQ(1U, sentOf(c.command).size());
        EXPECT_EQ(0U, sentOf(c.command).front().args.size());
        // A reply that arrives but carries status false is treated like a failure: helper "31"
        // stays in the list, so the next reset still has something to send.
        answer(sentOf(c.command).front(), statusPayload(false));
        EXPECT_EQ((std::vector<std::string>{"31"}), (manager.*c.helpers)());
        forgetCalls();
        controller.helperReset();
        flush();
        answerFailure(sentOf(c.command).front());
        EXPECT_EQ((std::vector<std::string>{"31"}), (manager.*c.helpers)())
            << "a failed reset keeps the list";
        forgetCalls();
        controller.helperReset();
        flush();
        answer(sentOf(c.command).front(), statusPayload(true));
        EXPECT_TRUE((manager.*c.helpers)().empty());
    }
}

// The state follows the ink in both directions. Ink 2 against a level at 2 counts as complete, so
// the boundary is included, and falling to 1 takes the building back to idle.
TEST_F(CraftingAndMeter, TheMeterIsCompleteWhileItsSocialSceneCanPlay) {
    // One level at 2 ink: the meter's scene plays once the ink held reaches it.
    setMeter({{2, "silver*1"}});
    auto b = building("davave_social", "social", 1);
    EXPECT_EQ("idle_forever", b->controller->currentStateName());
    holdInk(2);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event("social_ink_update_event"));
    EXPECT_EQ("work_complete", b->controller->currentStateName());
    holdInk(1);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event("social_ink_update_event"));
    EXPECT_EQ("idle_forever", b->controller->currentStateName());
}

// The tap only sends the call; rewards, tracking and the page all depend on the reply.
TEST_F(CraftingAndMeter, TwoRewardsFlyFromTheMeterAreTrackedAtTheHighestMatchingLevelAndOpenThePage) {
    putWorld();
    startWith({}, Value::array(), held("ink_social", 3));
    // Two levels pay amber first: the payout reports the higher one. The ink held, 3, is past
    // levels 1 and 2: a reward is due.
    setMeter({{1, "silver*1"}, {4, "amber*1"}, {2, "amber*1"}});
    auto b = building("davave_social", "social", 1);
    forgetCalls();
    b->controller->performActionOnClick();
    flush();
    ASSERT_EQ(1U, sentOf("socialHelp.rewardMeter").size());
    EXPECT_EQ(0U, sentOf("socialHelp.rewardMeter").front().args.size());
    // Tracking from before the reply is dropped, leaving just the payout's own lines.
    tracker->forget();
    answer(sentOf("socialHelp.rewardMeter").front(), rewardPayload({Value("silver*50"), Value("amber*2")}));
    EXPECT_EQ(3, hub->meter().initialInk()) << "the meter starts from what was paid";
    EXPECT_EQ(2U, kingdomQuests->doobers.size());
    // rfind with position 0 tests a prefix: only the reward and the word "from" are fixed, not
    // where the flight starts.
    EXPECT_EQ(0, kingdomQuests->doobers.front().rfind("silver*50 from", 0));
    EXPECT_EQ(0, kingdomQuests->doobers.back().rfind("amber*2 from", 0));
    // The balance equals the amount in both lines, 50 and 2, as the player is given only ink at
    // the start. It therefore already includes the payment.
    EXPECT_EQ((Keys{"silver 50 meter_level_4 50", "amber 2 meter_level_4 2"}), payments());
    EXPECT_EQ(0, meterPages()) << "the page waits for a flight to end";
    // The first landing opens the page and the second must not open it again, so the wait has to
    // end after one event.
    landDoober();
    EXPECT_EQ(1, meterPages());
    landDoober();
    EXPECT_EQ(1, meterPages()) << "once";
}

TEST_F(CraftingAndMeter, ARefusedRewardIsSkippedAndTheRestFly) {
    putWorld();
    startWith({}, Value::array(), held("ink_social", 3));
    setMeter({{2, "amber*1"}});
    auto b = building("davave_social", "social", 1);
    b->controller->performActionOnClick();
    flush();
    tracker->forget();
    // Four of the five entries are refused: two lack an item, one is a number and one has an
    // amount that is not a number. The last entry, "silver*x", must not decide the level, or the
    // amber level 2 would not be found.
    answer(sentOf("socialHelp.rewardMeter").front(),
           rewardPayload({Value("amber*2"), Value(""), Value("*4"), Value(7.0), Value("silver*x")}));
    EXPECT_EQ(1U, kingdomQuests->doobers.size());
    EXPECT_EQ((Keys{"amber 2 meter_level_2 2"}), payments())
        << "the level is read from the last reward that flies";
    EXPECT_TRUE(sawTrace("the meter reward \"\" is not in the item notation; skipped"));
    EXPECT_TRUE(sawTrace("the meter reward \"*4\" is not in the item notation; skipped"));
    EXPECT_TRUE(sawTrace("a reward of the meter is not a text; skipped"));
    // Only one reward flew, so a single landing is enough to open the page; skipped rewards are
    // not waited for.
    landDoober();
    EXPECT_EQ(1, meterPages());
}

// Whatever goes wrong with a payout, the tap must still end in an open page, and without a flight
// there is no landing to wait for.
TEST_F(CraftingAndMeter, WithoutAPayoutTheMeterOpensItsPage) {
    putWorld();
    startWith({}, Value::array(), held("ink_social", 1));
    auto b = building("davave_social", "social", 1);
    // Nothing due: the page at once, no call.
    forgetCalls();
    b->controller->performActionOnClick();
    flush();
    EXPECT_TRUE(sentOf("socialHelp.rewardMeter").empty());
    EXPECT_EQ(1, meterPages());
    // A level below the ink held: a reward is due at every tap (the meter emptied each time).
    setMeter({{0, "silver*1"}});
    struct Case {
        const char* what;
        bool fail;
        Value payload;
    } cases[] = {
        {"a failure", true, Value::object()},
        {"another status", false, statusPayload(false)},
        {"an empty list", false, rewardPayload({})},
        {"only refused rewards", false, rewardPayload({Value("")})},
    };
    // Starts at 1 for the page opened above; every case adds exactly one, so the count is 5 after
    // the four cases.
    int pages = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetCalls();
        b->controller->performActionOnClick();
        flush();
        ASSERT_EQ(1U, sentOf("socialHelp.rewardMeter").size());
        if (c.fail) {
            answerFailure(sentOf("socialHelp.rewardMeter").front());
        } else {
            answer(sentOf("socialHelp.rewardMeter").front(), c.payload);
        }
        EXPECT_EQ(++pages, meterPages());
        EXPECT_TRUE(kingdomQuests->doobers.empty());
    }
    // A reply to a disposed meter opens nothing.
    forgetCalls();
    b->controller->performActionOnClick();
    flush();
    // Disposed while the call is still unanswered. The reply carries a valid reward, so only the
    // disposal can explain why nothing flies and no page opens.
    b->controller->dispose();
    answer(sentOf("socialHelp.rewardMeter").front(), rewardPayload({Value("amber*1")}));
    EXPECT_EQ(pages, meterPages());
    EXPECT_TRUE(kingdomQuests->doobers.empty());
}

TEST_F(CraftingAndMeter, AFriendsCraftIsHelpedOnceThenTheOverlayGoes) {
    putWorld();
    startWith({});
    // The visit's flags are set before the building is made, since the overlay is already expected
    // to be registered right after construction.
    visit->assistCraft = true;
    visit->longest = std::make_shared<backend::VO::CraftingSlotVO>();
    auto b = building("davave_village", "crafter", 1, 40, true);
    auto& controller = as<gc::friends::ResearchGameplayController>(b);
    EXPECT_EQ(controller.crafterOverlay(), b->controller->overlay()) << "registered: the craft can be helped";
    EXPECT_TRUE(controller.crafterOverlay()->visitMode());
    EXPECT_EQ("idle_forever", b->controller->currentStateName()) << "level 1: the refresh asks for idle";
    listen({"craft_friend_speed_up_event"});
    std::optional<Value> applied;
    auto handle = r51core::managers::GlobalEventManager::instance().addEventListener(
        "craft_friend_speed_up_event", [&](platform::Event& e) {
            // The event must be of this exact kind, because a cast to a reference throws
            // otherwise. The data is copied out, as the event itself need not outlive the
            // dispatch.
            auto& update = dynamic_cast<vess::events::CraftTimerUpdateEvent&>(e);
            EXPECT_EQ(0, update.slotId);
            applied = update.data;
        });

    forgetCalls();
    b->controller->performActionOnClick();
    flush();
    ASSERT_EQ(1U, sentOf("socialHelp.helpCraft").size());
    // Taken as a copy, so the arguments stay valid whatever sentOf returns and whatever is sent
    // later.
    const auto args = sentOf("socialHelp.helpCraft").front().args;
    ASSERT_EQ(1U, args.size());
    ASSERT_EQ(1U, args.at(0).size()) << "a list of one friend";
    EXPECT_EQ("4242", args.at(0).at(0).asString());
    // The flag falls before the reply is given, so a second tap during the wait could not send the
    // help twice.
    EXPECT_FALSE(visit->assistCraft) << "cleared at once";
    Value payload = Value::object();
    Value slot = Value::object();
    // The reply holds two separate things: the friend's slot, which becomes the visit's longest
    // craft (id 3 here), and the player's own craft list, which travels on with the speed-up
    // event.
    slot.set("slot_id", Value(3.0));
    payload.set("friendCraftingSlotVO", slot);
    payload.set("userCraftList", Value::array({Value::object()}));
    answer(sentOf("socialHelp.helpCraft").front(), payload);
    ASSERT_TRUE(visit->longest);
    EXPECT_EQ(3U, visit->longest->slot_id);
    ASSERT_TRUE(applied);
    EXPECT_EQ(1U, applied->size());

    forgetCalls();
    b->controller->performActionOnClick();
    flush();
    EXPECT_TRUE(sentOf("socialHelp.helpCraft").empty()) << "one help a visit";
    // State changes are removed from the log so that only direct calls on the overlay remain. The
    // first tap gives one "touch"; the second gives "touch" and then "removeOverlay".
    std::erase_if(overlays->log,
                  [](const std::string& line) { return line.find(" state ") != std::string::npos; });
    EXPECT_EQ((Keys{"touch", "touch", "removeOverlay"}), overlays->of("Stage3DCrafterOverlay"))
        << "the second tap only switches the overlay off";
    handle.remove();

    // Without a craft to help nothing is registered.
    visit->longest.reset();
    visit->assistCraft = true;
    auto idle = building("davave_village", "crafter", 1, 41, true);
    EXPECT_TRUE(idle->controller->overlayArray().empty());
}

TEST_F(CraftingAndMeter, AFriendsMeterIsFilledOnceAndItsInkReachesTheMessageCentre) {
    putWorld();
    startWith({});
    visit->assistMeter = true;
    auto b = building("davave_social", "social", 1, 50, true);
    ASSERT_TRUE(b->controller->overlay());
    // What the overlay logged while being made is dropped, leaving only the effects of the tap.
    overlays->log.clear();
    forgetCalls();
    b->controller->performActionOnClick();
    flush();
    EXPECT_FALSE(visit->assistMeter);
    // The redeem animation plays and the overlay stops taking events before any reply arrives, so
    // the friend's view does not wait for the server.
    EXPECT_EQ((Keys{"touch", "showRedeemAnimation", "disableEvent"}),
              overlays->of("Stage3DSocialMeterOverlay"));
    ASSERT_EQ(1U, sentOf("socialHelp.helpMeter").size());
    EXPECT_EQ("4242", sentOf("socialHelp.helpMeter").front().args.at(0).at(0).asString());
    // The ink comes back as an ordinary inventory entry, and applying the list is what leads to
    // the notification checked below.
    Value item = Value::object();
    item.set("item_type", Value("material"));
    item.set("item_type_key", Value("ink_social"));
    item.set("amount", Value(1.0));
    Value payload = Value::object();
    payload.set("userInventoryVOList", Value::array({item}));
    answer(sentOf("socialHelp.helpMeter").front(), payload);
    EXPECT_EQ("notify inkling_scene_ready", hub->log.back()) << "the ink tells the message centre";

    // A failed help changes nothing further; the flag stays cleared.
    visit->assistMeter = true;
    auto other = building("davave_social", "social", 1, 51, true);
    forgetCalls();
    other->controller->performActionOnClick();
    flush();
    answerFailure(sentOf("socialHelp.helpMeter").front());
    EXPECT_FALSE(visit->assistMeter);
    // The count is still the one from the successful help above, so the failure sent no second
    // notification.
    EXPECT_EQ(1, std::count(hub->log.begin(), hub->log.end(), "notify inkling_scene_ready"));
}

TEST_F(CraftingAndMeter, AFriendsHouseAndOrdinaryBuildingsShowNothingAndDoNothing) {
    putWorld();
    startWith({});
    auto house = building("davave_house", "trading_post", 1, 60, true);
    auto& controller = as<gc::friends::TradingPostGameplayController>(house);
    // The overlay object exists but is missing from overlayArray, so code that walks the array
    // will not reach it.
    ASSERT_TRUE(controller.houseOverlay()) << "made";
    EXPECT_TRUE(house->controller->overlayArray().empty()) << "never registered";
    auto theatre = building("davave_theater", "theatre", 1, 61, true);
    // At level 0 a friend's meter is locked like any other building. It is checked for its state
    // only and is not among the buildings tapped below.
    auto meter = building("davave_social", "social", 0, 62, true);
    EXPECT_EQ("locked", meter->controller->currentStateName());
    forgetCalls();
    for (const auto& b : {house, theatre}) {
        b->controller->performActionOnClick();
    }
    flush();
    // Calls, hub log and popups are checked together, so a tap that reacts in any of these ways
    // fails the test.
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(hub->log.empty());
    EXPECT_TRUE(popups->shown.empty());
}

} // namespace
} // namespace hubtest
