// The craft buttons on their controller over the real slot service: finish now against the player's
// gems (the price read at the press), collect on a complete slot and the other action on any other,
// the buy-slot price from the rule and the purchase against the gems, and the labels by state.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "vess/tutorial/TutorialTestRun.h"
#include "backend/seams/SeamRegistry.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/components/BuyCraftSlotButton.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/components/CraftUpgradeController.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/ui/popups/PopupsUp.h"
#include "vess/ui/popups/UnlockPopupQueue.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::components::BuyCraftSlotButton;
using vess::crafts::ui::components::CraftCollectButton;
using vess::crafts::ui::components::CraftTileController;
using vess::crafts::ui::components::CraftUpgradeController;
using vess::crafts::ui::components::SpeedUpButton;

// A button clip with its label and, when named, its price field.
std::shared_ptr<platform::Sprite> buttonArt(const char* costField = nullptr) {
    // The text fields are found by name, so a price button needs the name of its own field here:
    // the tests pass "value_tf" for finish now and "cost_tf" for buying a slot.
    auto art = std::make_shared<platform::Sprite>();
    for (const char* name : {"label_tf", costField}) {
        if (name == nullptr) {
            // The default argument puts a null in the list; skipping it leaves a clip with the
            // label alone, as the collect button's tests use.
            continue;
        }
        auto tf = std::make_shared<platform::TextField>();
        tf->setName(name);
        tf->setWidth(80);
        tf->setHeight(20);
        art->addChild(tf);
    }
    return art;
}

// Goes to the art clip given to the button, not to the button itself. The tests read the recorded
// calls straight after it, with no pumping in between.
void click(const std::shared_ptr<platform::DisplayObject>& button) {
    button->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
}

class CraftButtons : public CraftTilesFixture {
protected:
    // The index is the display position, not the server's id: with slot 11 owned first, index 0
    // leads to requests that carry 11. An index past the owned slots is allowed, and the purchase
    // test relies on it.
    std::shared_ptr<CraftTileController> pointAt(int index) {
        auto controller = std::make_shared<CraftTileController>();
        controller->setFromGameSlotId(index);
        return controller;
    }
};

// Both sides of the price check. The long recipe takes 600 s and 100 have passed, so 500 s remain;
// at one gem for each started five minutes that costs 2. Holding 2 must send, holding 1 must not.
TEST_F(CraftButtons, FinishNowSendsWhenThePriceEqualsTheGemsAndAsksForGemsWhenOneShort) {
    for (const int held : {2, 1}) {
        SCOPED_TRACE(held);
        // Declared inside the loop so that each pass has a popup queue of its own and the popup of
        // one case is not counted in the next.
        unlocktest::PopupQueueOnLayer queue;
        popuptest::popupArtNeverComes();
        own({slot(11, LONG, 1, 100)});
        gems(held);
        auto art = buttonArt("value_tf");
        auto button = WaitingForAssetsSprite::create<SpeedUpButton>(art, pointAt(0));
        int clicked = 0;
        button->onClickedCB = [&] { ++clicked; };
        EXPECT_EQ(button->costText(), "2");
        click(art);
        const auto calls = callsOf("crafting.speedupAndCollect");
        if (held == 2) {
            // An assertion rather than an expectation, because the lines below index into the list
            // and would read past its end if nothing had been sent.
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].args.at(1).asNumber(), 11) << "the server's slot id";
            EXPECT_EQ(calls[0].args.at(2).asNumber(), 2) << "the price";
            EXPECT_FALSE(button->enabled()) << "disabled until the reply";
            EXPECT_TRUE(popuptest::popupsUp().empty());
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ(popuptest::popupsUp(), std::vector<std::string>{"buy more gold"});
            // Nothing was sent, so no reply will come to enable the button; it has to stay usable
            // for another try.
            EXPECT_TRUE(button->enabled());
        }
        EXPECT_EQ(clicked, 1) << "the owner hears every click";
        // Has to come last in the pass: the second pass expects an empty list of calls, though the
        // first one has sent a request of the same name.
        nextCase();
    }
}

// The tutorial's free speed-up: only while a tutorial plays and the player holds the quest that the
// rule names; then a player without gems finishes now and the request says it is free.
TEST_F(CraftButtons, TheTutorialsFreeSpeedUpFinishesNowWithNoGems) {

    struct Case {
        const char* name;
        bool playing;
        bool sends;
    };
    // Both cases hold the quest and have no gems. Only the running tutorial differs, so it alone
    // decides between the free request and the popup.
    for (const auto& c : {Case{"during a tutorial", true, true}, Case{"with no tutorial", false, false}}) {
        SCOPED_TRACE(c.name);
        unlocktest::PopupQueueOnLayer queue;
        popuptest::popupArtNeverComes();
        rules({{{"crafting", "slot_variable_cost"}, "12;24;36;48"},
               {{"speedup", "zero_cost_barrier"}, "1"},
               {{"speedup", "speedup_conversion_rate"}, "5"},
               {{"quest", "free_speedup_quest"}, "q_first_craft"}});
        // The player holds the task under the macro quest q_first_craft, the same key the
        // free_speedup_quest rule gives above. The two must stay equal, or the first case no
        // longer meets the condition for a free speed-up.
        questtest::seedQuests({questtest::task("t_first_craft", "craft_item", "craft_long")},
                              {questtest::macro("q_first_craft", "davave", "t_first_craft")},
                              {questtest::userQuest("t_first_craft", "q_first_craft")});
        tutorialtest::setReturningPlayersTutorialProgress();
        // Optional so that the run exists only in the tutorial case, yet outlives the if block and
        // is still there at the click. It goes at the end of the pass, before the case without a
        // tutorial.
        std::optional<tutorialtest::TutorialTestRun> playing;
        if (c.playing) {
            playing.emplace("free_speedup_tutorial");
        }
        own({slot(11, LONG, 1, 100)});
        gems(0);
        auto art = buttonArt("value_tf");
        auto button = WaitingForAssetsSprite::create<SpeedUpButton>(art, pointAt(0));
        click(art);
        const auto calls = callsOf("crafting.speedupAndCollect");
        if (c.sends) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].args.at(1).asNumber(), 11);
            // The flag is the fourth argument, so the length is checked before it is read. The
            // type is tested before the value below: a number 1 in that place would not pass for
            // true.
            ASSERT_GE(calls[0].args.size(), 4u);
            EXPECT_TRUE(calls[0].args.at(3).isBoolean() && calls[0].args.at(3).asBool()) << "the free flag";
            EXPECT_TRUE(popuptest::popupsUp().empty());
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ(popuptest::popupsUp(), std::vector<std::string>{"buy more gold"});
        }
        nextCase();
    }
}

// The label is drawn with 600 s left, which costs 2, and is not refreshed before the press. Ten
// gems cover either price, so the gem check cannot hide which one was sent.
TEST_F(CraftButtons, FinishNowSendsThePriceOfThePressNotTheOneShown) {
    own({slot(11, LONG, 1, 0)});
    gems(10);
    auto art = buttonArt("value_tf");
    auto button = WaitingForAssetsSprite::create<SpeedUpButton>(art, pointAt(0));
    EXPECT_EQ(button->costText(), "2");
    // The clock counts in milliseconds: 400 s pass, 200 s remain, and that is one started five
    // minutes.
    time.advance(400 * 1000);
    click(art);
    const auto calls = callsOf("crafting.speedupAndCollect");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(2).asNumber(), 1) << "200 s left";
}

TEST_F(CraftButtons, FinishNowReEnablesItselfOnEitherReplyAndTellsTheOwner) {
    for (const bool succeed : {true, false}) {
        SCOPED_TRACE(succeed);
        own({slot(11, LONG, 1, 100)});
        gems(10);
        auto art = buttonArt("value_tf");
        auto button = WaitingForAssetsSprite::create<SpeedUpButton>(art, pointAt(0));
        std::string heard;
        button->onSuccessCB = [&](const auto&) { heard = "success"; };
        button->onFailCB = [&](const auto&) { heard = "failure"; };
        // Hidden by hand first; otherwise the visibility check at the end would pass even if
        // enabling did not show the button. The button is hidden but the art is checked, so the
        // two must stay linked.
        button->setVisible(false);
        click(art);
        const auto calls = callsOf("crafting.speedupAndCollect");
        ASSERT_EQ(calls.size(), 1u);
        if (succeed) {
            answer(calls[0], slotReply(slot(11)));
        } else {
            answerFailure(calls[0], 212);
        }
        EXPECT_EQ(heard, succeed ? "success" : "failure");
        EXPECT_TRUE(button->enabled());
        EXPECT_TRUE(art->visible()) << "enabling shows the button again";
        nextCase();
    }
}

// Index 0 is idle and index 1 is complete, with 700 s gone of 600. The gems would cover a
// speed-up, so it is the state of the slot that stops the request, while the owner still hears the
// click.
TEST_F(CraftButtons, FinishNowOnAnIdleOrCompleteSlotSendsNothing) {
    own({slot(11), slot(12, LONG, 2, 700)});
    gems(10);
    for (const int index : {0, 1}) {
        auto art = buttonArt("value_tf");
        auto button = WaitingForAssetsSprite::create<SpeedUpButton>(art, pointAt(index));
        int clicked = 0;
        button->onClickedCB = [&] { ++clicked; };
        click(art);
        EXPECT_EQ(clicked, 1);
    }
    // Checked once after the loop, so it covers the clicks on both slots.
    EXPECT_TRUE(callsOf("crafting.speedupAndCollect").empty());
}

// The click disables the button before handing over, and no request goes out whose reply could
// enable it. Whoever supplies the other action has to deal with the disabled button.
TEST_F(CraftButtons, CollectWhileCraftingRunsTheOtherActionAndStaysDisabled) {
    own({slot(11, LONG, 1, 100)});
    auto art = buttonArt();
    auto button = WaitingForAssetsSprite::create<CraftCollectButton>(art, pointAt(0));
    int other = 0;
    button->onOtherActionCB = [&] { ++other; };
    click(art);
    EXPECT_EQ(other, 1);
    EXPECT_FALSE(button->enabled());
    EXPECT_TRUE(callsOf("crafting.collectCraft").empty());
}

// State 2 marks the slot complete, which is what turns the click into a collect. The button is
// disabled from the click until the failure arrives, so a second click cannot send the same
// collect meanwhile.
TEST_F(CraftButtons, ACollectSendsTheSlotAndAFailureLeavesTheButtonEnabledAndShown) {
    own({slot(11, LONG, 2, 700)});
    auto art = buttonArt();
    auto button = WaitingForAssetsSprite::create<CraftCollectButton>(art, pointAt(0));
    int failed = 0;
    button->onFailedCB = [&](const auto&) { ++failed; };
    click(art);
    auto calls = callsOf("crafting.collectCraft");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(1).asNumber(), 11);
    EXPECT_FALSE(button->enabled());
    answerFailure(calls[0], 212);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(button->enabled());
    EXPECT_TRUE(art->visible());
}

TEST_F(CraftButtons, LabelsFollowTheStateAndTheUpgradeTiles) {
    own({slot(11), slot(12, LONG, 1, 100), slot(13, LONG, 2, 700)});
    const auto& texts = r51core::managers::I18nManager::instance();
    // The expected labels come from the same text tables as the buttons' own, so the test pins
    // which key is used and not the wording. The upgrade label of the collect button is the
    // exception: it comes from the generic texts.
    auto crafting = [&](const char* key) { return texts.getTextByKeyAndGroup(key, "crafting"); };
    struct Case {
        int index;
        bool upgrade;
        std::string finishNow;
        std::string collect;
    };
    // Index 0 is idle and appears twice, as a recipe and as an upgrade; index 1 is running and
    // index 2 complete. A complete slot has nothing left to finish, so its finish-now label is
    // empty.
    for (const Case& c : {Case{0, false, crafting("CRAFT_NOW_BTN"), crafting("CRAFT")},
                          Case{0, true, crafting("UPDGRADE_NOW_BTN"), texts.getGenericText("UPGRADE")},
                          Case{1, false, crafting("FINISH_NOW_BTN"), crafting("COLLECT")},
                          Case{2, false, "", crafting("COLLECT")}}) {
        SCOPED_TRACE(c.index);
        std::shared_ptr<CraftTileController> controller =
            c.upgrade ? std::make_shared<CraftUpgradeController>() : std::make_shared<CraftTileController>();
        controller->setFromGameSlotId(c.index);
        auto finish = WaitingForAssetsSprite::create<SpeedUpButton>(buttonArt("value_tf"), controller);
        // The flag is set after the button was created, so the label needs a refresh to follow it.
        // The collect button below gets no flag and tells an upgrade from its controller.
        finish->isForUpgrade = c.upgrade;
        finish->refresh();
        auto collect = WaitingForAssetsSprite::create<CraftCollectButton>(buttonArt(), controller);
        EXPECT_EQ(finish->label(), c.finishNow);
        EXPECT_EQ(collect->label(), c.collect);
    }
}

// The index counts from zero into the list split at the semicolons: 2 gives the third entry, 36,
// and 4 lies past the end of four entries and gives 0.
TEST_F(CraftButtons, TheSlotPriceIsTheRulesEntryAtTheIndexAndNothingWhenMissing) {
    for (const auto& [index, price] :
         std::initializer_list<std::pair<int, int>>{{2, 36}, {0, 12}, {3, 48}, {4, 0}}) {
        EXPECT_EQ(BuyCraftSlotButton::slotPrice(index), price) << index;
    }
    rules({{{"crafting", "slot_variable_cost"}, "12;24;36.9"}});
    EXPECT_EQ(BuyCraftSlotButton::slotPrice(2), 36) << "the fraction cut";
    EXPECT_EQ(BuyCraftSlotButton::slotPrice(3), 0) << "three entries";
    rules({{{"crafting", "slot_variable_cost"}, "12;x;36"}});
    EXPECT_EQ(BuyCraftSlotButton::slotPrice(1), 0) << "unreadable";
}

TEST_F(CraftButtons, BuyingWithExactlyThePriceSendsAndOneGemShortAsksForGems) {
    for (const int held : {36, 35}) {
        SCOPED_TRACE(held);
        // Two owned slots fill indexes 0 and 1, so the button at index 2 offers the next slot,
        // priced 36.
        own({slot(11), slot(12)});
        gems(held);
        auto art = buttonArt("cost_tf");
        auto button = WaitingForAssetsSprite::create<BuyCraftSlotButton>(art, pointAt(2));
        int failed = 0;
        button->onSlotFailedCB = [&](const auto& reply) {
            ++failed;
            EXPECT_EQ(reply, nullptr) << "no reply when nothing was sent";
        };
        EXPECT_EQ(button->price(), 36);
        click(art);
        const auto calls = callsOf("crafting.purchaseSlot");
        EXPECT_EQ(calls.size(), held == 36 ? 1u : 0u);
        // Disabled in both cases: with 36 gems the request is still unanswered, with 35 the popup
        // is still open. This differs from finish now, which stays enabled when gems are short.
        EXPECT_FALSE(button->enabled());
        if (held == 35) {
            ASSERT_EQ(popupQueue->shown, std::vector<std::string>{"buy more gold"});
            ASSERT_TRUE(popupQueue->lastClose);
            // Runs the recorded close callback by hand, as closing the popup would. The failure
            // count is read only after it, so the test does not fix whether the owner is told at
            // the opening or at the close.
            popupQueue->lastClose();
            EXPECT_TRUE(button->enabled()) << "enabled again when the popup closes";
            EXPECT_EQ(failed, 1);
        }
        nextCase();
    }
}

} // namespace
} // namespace crafttilestest
