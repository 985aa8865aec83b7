/*
 * Drives the untimed and the timed special-object triggers with sprites picked by name and checks
 * what comes out. A list of names still to find is shared between test and trigger, so the tests
 * can read its entries after a find. The other results are read from the fixture: the calls logged
 * by the fake HUD, the sounds logged by the fake audio, and the count of completion events.
 * Time-outs are raised by hand through the HUD's dispatcher, so no test waits for a clock.
 */
#include "vess/managers/hog/triggers/SpecialObjectTrigger.h"

#include <algorithm>

#include "TriggerFixture.h"
#include "vess/managers/hog/triggers/TimedSpecialObjectTrigger.h"

namespace vess::testing {
namespace {

using managers::hog::triggers::SpecialObjectList;
using managers::hog::triggers::SpecialObjectTrigger;
using managers::hog::triggers::TimedSpecialObjectTrigger;
using Strings = std::vector<std::string>;

// An entry starts at 1, still to be found, and the trigger sets it to 0 on the find.
std::shared_ptr<SpecialObjectList> specials(Strings names) {
    auto list = std::make_shared<SpecialObjectList>();
    for (const auto& n : names) {
        (*list)[n] = 1;
    }
    return list;
}

class KeywordTrigger : public TriggerFixture {};

TEST_F(KeywordTrigger, CompletesOnTheLastSpecialFindInAnyOrder) {
    const Strings orders[] = {{"lamp", "cup", "key"}, {"key", "lamp", "cup"}, {"cup", "key", "lamp"}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order[0] + " " + order[1] + " " + order[2]);
        // The fixture lives for the whole test, not for one order, so its log and count are
        // cleared before the next trigger is built.
        hud->calls.clear();
        completions = 0;
        auto list = specials({"cup", "key", "lamp"});
        SpecialObjectTrigger trigger(hud.get(), 3, list);
        // The constructor alone announces the names to the HUD, with -1 as the interval of an
        // untimed object.
        EXPECT_EQ((Strings{"untimed cup -1", "untimed key -1", "untimed lamp -1"}), hud->calls);
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Finds that are not special, or found already, change nothing.
            trigger.onObjectSelected(*object("rock"));
            if (i > 0) {
                trigger.onObjectSelected(*object(order[i - 1]));
            }
            EXPECT_EQ(0, completions);
            trigger.onObjectSelected(*object(order[i]));
            EXPECT_EQ(0, (*list)[order[i]]);
        }
        EXPECT_EQ(1, completions);
        EXPECT_EQ("found " + order[2] + " scene_finished", hud->calls.back());
        // Three announcements and three found marks make six, so the rocks and the repeated finds
        // reached the HUD with nothing.
        EXPECT_EQ(6u, hud->calls.size());
    }
}

TEST_F(KeywordTrigger, WithoutSpecialObjectsItNeverCompletes) {
    SpecialObjectTrigger trigger(hud.get(), 0, specials({}));
    trigger.onObjectSelected(*object("cup"));
    SpecialObjectTrigger none(hud.get(), 2, nullptr);
    none.onObjectSelected(*object("cup"));
    EXPECT_EQ(0, completions);
    EXPECT_TRUE(hud->calls.empty());
}

class TimedTrigger : public TriggerFixture {};

TEST_F(TimedTrigger, GivesTheLimitsInListOrderAndSucceedsWithItsSound) {
    // The order the controller entered them in, not the names' order.
    auto list = specials({"lamp", "cup", "key"});
    // Limits pair with names by position: 45 goes to lamp, 67 to cup, and key is left without one.
    TimedSpecialObjectTrigger trigger(hud.get(), {45, 67}, list, audio);
    EXPECT_EQ((Strings{TimedSpecialObjectTrigger::FAIL_SOUND, TimedSpecialObjectTrigger::SUCCESS_SOUND}),
              audio.created);
    // More names than limits: the extra one is special without a tile countdown.
    EXPECT_EQ((Strings{"timed lamp 45", "timed cup 67"}), hud->calls);
    trigger.onObjectSelected(*object("lamp"));
    trigger.onObjectSelected(*object("cup"));
    EXPECT_EQ(0, completions);
    // Until the third entry is found, like the keyword trigger.
    trigger.onObjectSelected(*object("key"));
    EXPECT_EQ(1, completions);
    EXPECT_EQ((Strings{TimedSpecialObjectTrigger::SUCCESS_SOUND}), audio.played);
}

TEST_F(TimedTrigger, OneTimeOutFailsItForGood) {
    auto list = specials({"cup", "key"});
    TimedSpecialObjectTrigger trigger(hud.get(), {30, 30}, list, audio);
    trigger.onObjectSelected(*object("cup"));
    // Cup is already found here, so a time-out fails the trigger even when only part of the list
    // is open.
    hud->expire();
    EXPECT_TRUE(trigger.failed());
    EXPECT_EQ((Strings{TimedSpecialObjectTrigger::FAIL_SOUND}), audio.played);
    EXPECT_EQ("cross", hud->calls.back());
    // A second time-out is not heard; the other special find marks nothing and completes nothing.
    hud->expire();
    trigger.onObjectSelected(*object("key"));
    EXPECT_EQ(0, completions);
    EXPECT_EQ(1u, audio.played.size());
    EXPECT_EQ(1, std::count(hud->calls.begin(), hud->calls.end(), "cross"));
    EXPECT_EQ(0, std::count(hud->calls.begin(), hud->calls.end(), "found key scene_finished"));
}

TEST_F(TimedTrigger, DisposeStopsListeningForTimeOuts) {
    TimedSpecialObjectTrigger trigger(hud.get(), {30}, specials({"cup"}), audio);
    // The trigger still exists after this call, so only the removed listener can keep the time-out
    // from reaching it.
    trigger.dispose();
    hud->expire();
    EXPECT_FALSE(trigger.failed());
    EXPECT_TRUE(audio.played.empty());
    EXPECT_FALSE(hud->bus.hasEventListener(
        vess::managers::hog::triggers::ISpecialObjectHud::SPECIAL_OBJECT_TIME_EXPIRED));
}

// Nothing is left to find from the start, yet a find must not count as the last one.
TEST_F(TimedTrigger, AnEmptyListCannotComplete) {
    TimedSpecialObjectTrigger trigger(hud.get(), {}, specials({}), audio);
    trigger.onObjectSelected(*object("cup"));
    EXPECT_EQ(0, completions);
}

} // namespace
} // namespace vess::testing
