// The tutorial manager: the progress fields and the questions features ask, the launches by key and
// the new-user flow, the saves with their retries, chaining and the end, and the two triggers.
#include "vess/tutorial/TutorialManager.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TutorialManagerFixture.h"
#include "platform/core/Error.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/datatypes/VessPopupCategoryEnum.h"
#include "vess/events/CraftButtonClickEvent.h"
#include "vess/quests/managers/QuestFlowProbe.h"
#include "vess/ui/popups/UnlockPopupQueue.h"

namespace {

using tutorialtest::TutorialManagerFixture;
using vess::events::TutorialEvent;
using vess::tutorial::TutorialManager;

// Tutorials that wait in their first step, so a test sees them playing.
const std::string WAITING = R"(
    <t key="nuf_part_1" tutorialType="1" saveState="1"><s><type>hold</type></s></t>
    <t key="nuf_part_2" tutorialType="1" saveState="1"><s><type>hold</type></s></t>
    <t key="upgrade_btn_highlight" saveState="1"><s><type>hold</type></s></t>
    <t key="ostrel_cart_craft" saveState="1"><s><type>hold</type></s></t>
    <t key="highlight_qel_key" saveState="1"><s><type>hold</type></s></t>
    <t key="activate_hint_arrow"><s><type>hold</type><Dialogue>HINT_INTRO</Dialogue></s></t>)";

TEST(TutorialManagerStatus, TheLaunchTextsBecomeSigned32BitFields) {
    struct Case {
        const char* text;
        std::int32_t field;
    };
    // Text is read as a number, cut to a whole one and wrapped to 32 bits: 2147483648 is 2^31 and
    // becomes INT32_MIN, 4294967295 becomes -1, 3.9 becomes 3. Empty or unreadable text gives 0,
    // which means nothing played.
    const Case cases[] = {
        {"", 0},
        {"1", 1},
        {"6", 6},
        {"2147483648", INT32_MIN},
        {"-2147483648", INT32_MIN},
        {"4294967295", -1},
        {"abc", 0},
        {"3.9", 3},
    };
    auto& manager = TutorialManager::instance();
    for (const auto& c : cases) {
        manager.setTutorialStatus(c.text, c.text);
        EXPECT_EQ(manager.interactiveField(), c.field) << c.text;
        EXPECT_EQ(manager.newUserField(), c.field) << c.text;
    }
    // Different texts this time, since the rows above would not notice the two arguments being
    // swapped.
    manager.setTutorialStatus("", "1");
    EXPECT_EQ(manager.interactiveField(), 0);
    EXPECT_EQ(manager.newUserField(), 1);
    // The load profile may carry numbers, or nothing at all.
    manager.setTutorialStatusFromProfile(platform::amf::Value(0.0), platform::amf::Value(4294967296.0 + 7));
    EXPECT_EQ(manager.interactiveField(), 0);
    // 2^32 + 7 wraps to 7, so numbers follow the same 32-bit rule as texts.
    EXPECT_EQ(manager.newUserField(), 7);
    // Undefined and null both clear a field, here the 7 left by the call before.
    manager.setTutorialStatusFromProfile(platform::amf::Value(), platform::amf::Value(nullptr));
    EXPECT_EQ(manager.interactiveField(), 0);
    EXPECT_EQ(manager.newUserField(), 0);
}

TEST(TutorialManagerStatus, PlayedAnswersFromTheInteractiveFieldByEachKeysMask) {
    auto& manager = TutorialManager::instance();
    struct Case {
        const char* interactive;
        const char* key;
        bool played;
    };
    // Each key with a mask is tested against its own bit: 64 is the upgrade button's, and 63 holds
    // all the bits below it but not that one. Bit 31 belongs to fb_connect, so its row also checks
    // that the sign bit of the field works as a plain flag.
    const Case cases[] = {
        {"64", "upgrade_btn_highlight", true},
        {"63", "upgrade_btn_highlight", false},
        {"2147483648", "fb_connect", true},
        {"2147483647", "fb_connect", false},
        {"4294967295", "rate_this_app", true},
        // No mask: played only once saved in this run, whatever the field holds.
        {"4294967295", "highlight_qel_key", false},
        {"4294967295", "no_such_tutorial", false},
        // The new-user flow's bits are asked of the interactive field too, which no tutorial of its
        // own sets.
        {"6", "nuf_part_1", true},
        {"0", "nuf_part_2", false},
    };
    for (const auto& c : cases) {
        // Replaces both fields, so the rows don't add up. The answers rest on the field alone only
        // as long as none of these keys has been saved in this run.
        manager.setTutorialStatus(c.interactive, "");
        EXPECT_EQ(manager.isTutorialPlayed(c.key), c.played) << c.key << " with " << c.interactive;
    }
    // This key throws where an unknown one merely answers false, so a caller still using it is
    // stopped instead of being told that the part is owed.
    try {
        (void)manager.isTutorialPlayed("new_user_part1");
        ADD_FAILURE() << "the old key is refused";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), "use isFirstTutorialPlayed for this check");
    }
}

class TutorialManagerTest : public TutorialManagerFixture {};

TEST_F(TutorialManagerTest, TheNewUserFlowStartsThePartThatIsDue) {
    struct Case {
        const char* newUser;
        const char* launched; // "" for none
        bool firstPlayed;
    };
    // Part one's bit is 2 and part two's is 4. The value 5 is 4 | 1, so part one is still due
    // although part two is saved; 6 and 7 hold both bits, and nothing is launched. The lowest bit
    // makes no difference between those two.
    const Case cases[] = {
        {"1", "nuf_part_1", false},
        {"3", "nuf_part_2", false},
        {"5", "nuf_part_1", false},
        {"6", "", true},
        {"7", "", true},
    };
    for (const auto& c : cases) {
        startUp(WAITING, "", c.newUser);
        manager().launchNUF();
        // An empty launched text stands for no launch, and the key must then be empty as well.
        EXPECT_EQ(manager().isTutorialPlaying(), *c.launched != '\0') << c.newUser;
        EXPECT_EQ(manager().getKey(), c.launched) << c.newUser;
        EXPECT_EQ(manager().isFirstTutorialPlayed(), c.firstPlayed) << c.newUser;
        EXPECT_EQ(manager().isTutorialScenePlayed(), std::string(c.launched) != "nuf_part_1")
            << "the tutorial scene is owed once the flow's first part starts";
        manager().reset();
        // The row that starts part one leaves this flag false, and the row after it expects true,
        // so it is set back by hand.
        manager().isTutorialScenePlayed(true);
    }
}

TEST_F(TutorialManagerTest, LaunchesAreDroppedForUnknownPlayedOrWhileAnotherPlays) {
    // Before the definitions there is no table: the launch is dropped as for an unknown key.
    serveDefinitions("<tutorials>" + WAITING + "</tutorials>");
    // The fixture's startUp would also pump the load to its end; calling initialize alone leaves a
    // moment in which the definitions are still on their way.
    manager().initialize();
    EXPECT_FALSE(manager().tryLaunchingTutorial("upgrade_btn_highlight"));
    pump(200);
    EXPECT_TRUE(manager().isReady());
    // Nothing follows the colon because the readiness event carries no tutorial key.
    EXPECT_EQ(heard, (std::vector<std::string>{"tutorial_manager_ready:"}));

    EXPECT_FALSE(manager().tryLaunchingTutorial("missing"));
    EXPECT_TRUE(traced("tutorial doesn't exist---missing"));

    // 64 is this tutorial's own bit, so the key that was refused for lack of a table is now
    // refused as played.
    manager().setTutorialStatus("64", "");
    EXPECT_FALSE(manager().tryLaunchingTutorial("upgrade_btn_highlight"));
    EXPECT_TRUE(traced("tried to start a tutorial which is already played"));

    // This key has no mask, so the 64 in the field does not stop it.
    EXPECT_TRUE(manager().tryLaunchingTutorial("highlight_qel_key"));
    // The earlier launch of the missing key left a trace; clearing it lets the empty list show
    // that the playing check comes before the lookup.
    traces.clear();
    EXPECT_FALSE(manager().tryLaunchingTutorial("missing"));
    EXPECT_TRUE(traces.empty()) << "a launch while one plays says nothing";
    EXPECT_EQ(manager().getKey(), "highlight_qel_key");
    EXPECT_EQ(manager().getCurrentTutorialVO()->key, "highlight_qel_key");
}

TEST_F(TutorialManagerTest, DefinitionsThatDoNotLoadOrParseAnnounceNoReadiness) {
    // Nothing served: the file does not load.
    manager().initialize();
    pump(200);
    EXPECT_FALSE(manager().isReady());
    // The failure is kept as text and no exception leaves initialize or the pump, so a caller has
    // to ask for it.
    EXPECT_EQ(manager().definitionsError(), "unable to load tutorial.xml");
    EXPECT_FALSE(manager().tryLaunchingTutorial("upgrade_btn_highlight"));

    // A bad tag: the tutorials before it can still be launched, yet no readiness is announced.
    manager().reset();
    // Tag names are case-sensitive: the capital T in the second tutorial stops the parse there.
    // The first one is already in the table by then and stays launchable.
    startUp(R"(<t key="rate_this_app"><s><type>hold</type></s></t>
               <t key="upgrade_btn_highlight"><s><Type>hold</Type></s></t>)");
    EXPECT_FALSE(manager().isReady());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(manager().definitionsError(), "Error->Type is not a valid action data type");
    EXPECT_FALSE(manager().tryLaunchingTutorial("upgrade_btn_highlight"));
    EXPECT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
}

TEST_F(TutorialManagerTest, ASaveSendsTypeAndMaskAndAppliesTheBitOnlyOnceConfirmed) {
    struct Case {
        const char* key;
        std::int32_t type;
        std::int32_t mask;
        std::int32_t newUser; // the fields after the confirmation
        std::int32_t interactive;
    };
    // Type 1 saves into the new-user field, types 0 and 2 into the interactive one. Each row
    // starts from a new-user field of 2, so part two's 4 makes it 6. A missing type is sent as 0,
    // and a key without a mask sends 0 and changes neither field.
    const Case cases[] = {
        {"nuf_part_2", 1, 4, 4 | 2, 0},
        {"upgrade_btn_highlight", 0, 64, 2, 64},
        {"social_meter_tutorial1", 2, 128, 2, 128},
        {"black_ink_tutorial_key", 0, 32, 2, 32}, // no type in the file
        {"fb_connect", 0, INT32_MIN, 2, INT32_MIN},
        {"highlight_qel_key", 0, 0, 2, 0},
    };
    // None of these has steps: marking as played needs the key and type from the table and runs
    // nothing.
    startUp(R"(<t key="nuf_part_2" tutorialType="1"/><t key="upgrade_btn_highlight" tutorialType="0"/>
               <t key="social_meter_tutorial1" tutorialType="2"/><t key="black_ink_tutorial_key"/>
               <t key="fb_connect" tutorialType="0"/><t key="highlight_qel_key" tutorialType="0"/>)");
    for (const auto& c : cases) {
        // With 2 in the field only part two is outstanding, so its row alone can turn the
        // first-tutorial answer to true.
        manager().setTutorialStatus("", "2");
        // Cleared for each row so that index 0 is always this row's save.
        saves.clear();
        heard.clear();
        manager().forceMarkTutorialPlayed(c.key);
        ASSERT_EQ(saves.size(), 1U) << c.key;
        EXPECT_EQ(saves[0].command, "user.markTutorial");
        EXPECT_EQ(saves[0].type(), c.type) << c.key;
        EXPECT_EQ(saves[0].mask(), c.mask) << c.key;
        // Played at once for this run; the fields wait for the server.
        EXPECT_TRUE(manager().isTutorialPlayed(c.key)) << c.key;
        EXPECT_EQ(manager().newUserField(), 2);
        EXPECT_EQ(manager().interactiveField(), 0);
        EXPECT_FALSE(manager().isFirstTutorialPlayed());
        EXPECT_EQ(manager().pendingSaves(), 1);

        confirm(0);
        EXPECT_EQ(manager().newUserField(), c.newUser) << c.key;
        EXPECT_EQ(manager().interactiveField(), c.interactive) << c.key;
        EXPECT_EQ(manager().isFirstTutorialPlayed(), std::string(c.key) == "nuf_part_2") << c.key;
        // The end is announced on the server's confirmation, not when the save goes out; until
        // then this list was empty.
        EXPECT_EQ(heard, (std::vector<std::string>{std::string("end_tutorial:") + c.key}));
        EXPECT_EQ(manager().pendingSaves(), 0);
    }
    // After the next start-up the fields decide again: the unmasked key is owed once more.
    manager().reset();
    startUp("");
    EXPECT_FALSE(manager().isTutorialPlayed("highlight_qel_key"));
    saves.clear();
    manager().forceMarkTutorialPlayed("not_in_the_table");
    // A key outside the table is dropped before a call is made, so no save with a mask of 0 goes
    // out for it.
    EXPECT_TRUE(saves.empty());
}

TEST_F(TutorialManagerTest, ASaveAnsweredAfterASoftRestartIsNoLongerPending) {
    startUp(R"(<t key="upgrade_btn_highlight"/>)");
    int failures = 0;
    auto hook = manager().addSaveFailedHook([&failures] { ++failures; });
    manager().forceMarkTutorialPlayed("upgrade_btn_highlight");
    manager().reset();
    EXPECT_EQ(manager().pendingSaves(), 0) << "the data manager's reset dropped the call";
    // The old call's failure callback still fires, and refuse also advances the loop, so a
    // scheduled retry would show up as a second save.
    refuse(0);
    EXPECT_EQ(saves.size(), 1U) << "no retry into the new start-up";
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(manager().pendingSaves(), 0);
}

TEST_F(TutorialManagerTest, ARefusedSaveIsRetriedTwiceThenTheHookHearsItOnce) {
    startUp(R"(<t key="upgrade_btn_highlight"/><t key="rate_this_app"/>)");
    int failures = 0;
    auto hook = manager().addSaveFailedHook([&failures] { ++failures; });

    // The list of saves is not cleared in this test, so the indexes run on: 0 to 2 for this save,
    // 3 and 4 for the next, 5 to 7 for the last.
    manager().forceMarkTutorialPlayed("upgrade_btn_highlight");
    refuse(0);
    refuse(1);
    ASSERT_EQ(saves.size(), 3U) << "the first call and two retries";
    for (const auto& save : saves) {
        EXPECT_EQ(save.mask(), 64);
    }
    EXPECT_EQ(failures, 0);
    // Pending counts saves, not calls: three calls have gone out for this one, and it stays open
    // until it is confirmed or given up.
    EXPECT_EQ(manager().pendingSaves(), 1);
    refuse(2);
    EXPECT_EQ(saves.size(), 3U) << "no fourth call";
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(manager().pendingSaves(), 0);
    // Giving up leaves the field without the bit, so the tutorial is owed again at the next
    // start-up, although this run treats it as played.
    EXPECT_EQ(manager().interactiveField(), 0);
    EXPECT_TRUE(std::find(heard.begin(), heard.end(), "end_tutorial:upgrade_btn_highlight") == heard.end());
    EXPECT_TRUE(manager().isTutorialPlayed("upgrade_btn_highlight")) << "still played for this run";

    // A retry that gets through is a plain success.
    manager().forceMarkTutorialPlayed("rate_this_app");
    refuse(3);
    confirm(4);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(heard.back(), "end_tutorial:rate_this_app");
    // 1073741824 is 2^30, the bit of rate_this_app alone; the refused save before it has added
    // nothing.
    EXPECT_EQ(manager().interactiveField(), 1073741824);

    // A removed hook hears nothing more.
    hook.remove();
    // A key already played in this run can be marked again and still sends its call, with three
    // attempts of its own.
    manager().forceMarkTutorialPlayed("upgrade_btn_highlight");
    refuse(5);
    refuse(6);
    refuse(7);
    EXPECT_EQ(failures, 1);
}

TEST_F(TutorialManagerTest, TheEndSavesChainsAndReleasesTheQuestFlowOnlyWhenTutorialModeEnds) {
    questtest::QuestFlowProbe flow;
    unlocktest::PopupQueueOnLayer queue;
    auto& popups = r51core::popups::PopupManager::instance();
    const auto* tutorialCategory = &vess::datatypes::VessPopupCategoryEnum::TUTORIAL_TYPE_CATEGORY;
    // The first tutorial saves and chains to the second. The second has no saveState and names a
    // next key that is missing from the table, so one run covers both ways an end can go.
    startUp(
        R"(<t key="rate_this_app" saveState="1" nextTutorial="upgrade_btn_highlight"><s><type>hold</type></s></t>
               <t key="upgrade_btn_highlight" nextTutorial="not_there"><s><type>hold</type></s></t>)");
    heard.clear();
    ASSERT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
    EXPECT_TRUE(popups.isCategorySuppressed(tutorialCategory));
    // The end runs on through the save and the chained launch before it returns, so from here
    // current gives the second tutorial's action.
    current()->finish();
    // Saved as played, and the next one runs in the same call.
    ASSERT_EQ(saves.size(), 1U);
    EXPECT_EQ(saves[0].mask(), 1073741824);
    EXPECT_TRUE(manager().isTutorialPlaying());
    EXPECT_EQ(manager().getCurrentTutorialVO()->key, "upgrade_btn_highlight");
    // After a chained launch the key and the running tutorial differ; code that needs the running
    // one must ask for the current tutorial.
    EXPECT_EQ(manager().getKey(), "rate_this_app") << "the key is the launch's";
    EXPECT_EQ(flow.releases(), 0);
    EXPECT_TRUE(popups.isCategorySuppressed(tutorialCategory)) << "the chained one still holds them back";
    // No end is heard yet for the first tutorial, since its save has not been answered: chaining
    // does not wait for the server.
    EXPECT_EQ(heard, (std::vector<std::string>{"tutorial_start:rate_this_app",
                                               "tutorial_start:upgrade_btn_highlight"}));

    // Its next key is not in the table: tutorial mode ends as if none were named. No save: its
    // saveState is not 1.
    current()->finish();
    EXPECT_FALSE(manager().isTutorialPlaying());
    EXPECT_EQ(manager().getCurrentTutorialVO(), nullptr);
    EXPECT_EQ(saves.size(), 1U);
    // Released once for the whole chain, not once per tutorial.
    EXPECT_EQ(flow.releases(), 1);
    EXPECT_FALSE(popups.isCategorySuppressed(tutorialCategory));
    EXPECT_EQ(manager().numberOfStepsCompleted(), 0);
    EXPECT_EQ(manager().countOfSteps(), 0);
}

TEST_F(TutorialManagerTest, TheHintTriggerShowsTheHintOnceEvenDuringAnotherTutorial) {
    std::vector<std::string> shown;
    // The hint's step goes to this maker and not through the step table, although its type is
    // hold.
    manager().setHintPopupMaker(
        [&shown](const vess::tutorial::datatypes::StepsVO& step) { shown.push_back(step.data("Dialogue")); });
    startUp(WAITING);
    ASSERT_TRUE(manager().tryLaunchingTutorial("upgrade_btn_highlight"));
    manager().dispatchEvent(TutorialEvent(std::string(TutorialEvent::HINT_SHOWN)));
    // The second event finds the trigger spent, so there is neither a second popup nor a second
    // save.
    manager().dispatchEvent(TutorialEvent(std::string(TutorialEvent::HINT_SHOWN)));
    EXPECT_EQ(shown, (std::vector<std::string>{"HINT_INTRO"}));
    ASSERT_EQ(saves.size(), 1U);
    // 268435456 is 2^28, the hint's bit. It is saved although its definition carries no saveState,
    // and without waiting for a step to end.
    EXPECT_EQ(saves[0].mask(), 268435456);
    EXPECT_EQ(manager().getCurrentTutorialVO()->key, "upgrade_btn_highlight") << "the running one goes on";
    EXPECT_TRUE(manager().isTutorialPlayed("activate_hint_arrow"));
}

TEST_F(TutorialManagerTest, WithoutAHintPopupTheHintTutorialIsLoggedAndStillSaved) {
    startUp(WAITING);
    manager().dispatchEvent(TutorialEvent(std::string(TutorialEvent::HINT_SHOWN)));
    EXPECT_FALSE(manager().isTutorialPlaying());
    // Having no popup to show does not keep the hint owed: the save goes out just as it does with
    // one.
    ASSERT_EQ(saves.size(), 1U);
    EXPECT_EQ(saves[0].mask(), 268435456);
    EXPECT_TRUE(traced("activate_hint_arrow"));
}

TEST_F(TutorialManagerTest, AHintTutorialAlreadyPlayedArmsNoTrigger) {
    // The field already holds the hint's bit, 2^28, so the event finds nothing armed.
    startUp(WAITING, "268435456");
    manager().dispatchEvent(TutorialEvent(std::string(TutorialEvent::HINT_SHOWN)));
    EXPECT_TRUE(saves.empty());
}

TEST_F(TutorialManagerTest, TheCraftingTriggerLaunchesOnTheCartRecipeOnly) {
    auto& global = r51core::managers::GlobalEventManager::instance();
    // A soft restart and a new start-up arm the same registration, not a second one.
    startUp(WAITING);
    manager().reset();
    startUp(WAITING);
    heard.clear();
    // Another recipe neither launches nor uses up the trigger, as the launch on the next click
    // shows.
    global.dispatchEvent(vess::events::CraftButtonClickEvent("qel_1_quenna_basket_recipe"));
    EXPECT_FALSE(manager().isTutorialPlaying());
    global.dispatchEvent(vess::events::CraftButtonClickEvent("qel_3_ostrel_cart_recipe"));
    EXPECT_EQ(heard, (std::vector<std::string>{"tutorial_start:ostrel_cart_craft"}));
    EXPECT_FALSE(traced("tried to start a tutorial which is already played"));
    current()->finish();
    global.dispatchEvent(vess::events::CraftButtonClickEvent("qel_3_ostrel_cart_recipe"));
    // Only the start was recorded: the save from finish is still unanswered, so no end event has
    // been added.
    EXPECT_EQ(heard.size(), 1U) << "disarmed after the launch";
    EXPECT_EQ(saves.size(), 1U);
}

TEST_F(TutorialManagerTest, ACraftDuringAnotherTutorialDisarmsTheCraftingTrigger) {
    auto& global = r51core::managers::GlobalEventManager::instance();
    startUp(WAITING);
    ASSERT_TRUE(manager().tryLaunchingTutorial("upgrade_btn_highlight"));
    // The launch is dropped because another tutorial is playing, but the click uses up the trigger
    // all the same.
    global.dispatchEvent(vess::events::CraftButtonClickEvent("qel_3_ostrel_cart_recipe"));
    current()->finish();
    // Drops the start of the first tutorial, so that whatever is heard afterwards can only come
    // from the second click.
    heard.clear();
    global.dispatchEvent(vess::events::CraftButtonClickEvent("qel_3_ostrel_cart_recipe"));
    EXPECT_TRUE(heard.empty()) << "lost for the rest of the run";
    EXPECT_FALSE(manager().isTutorialPlaying());
}

TEST_F(TutorialManagerTest, ACartTutorialAlreadyPlayedArmsNoCraftingTrigger) {
    auto& global = r51core::managers::GlobalEventManager::instance();
    // 67108864 is 2^26, the cart tutorial's bit.
    startUp(WAITING, "67108864");
    global.dispatchEvent(vess::events::CraftButtonClickEvent("qel_3_ostrel_cart_recipe"));
    EXPECT_FALSE(manager().isTutorialPlaying());
    // A launch of a played tutorial would leave this trace, so its absence shows that the trigger
    // was not armed at all, and not merely that the launch was refused.
    EXPECT_FALSE(traced("tried to start a tutorial which is already played"));
}

} // namespace
