// The message centre's model over the scripted gateway: the requests by type as the fetch files
// them (gifts with their gifts in return, detail records joined by sender), the badge count with
// the game's own notice at and below its level rule, the exclude ids against their limits, the
// answers the tiles announce on the bus, and the one ten-minute fetch timer on the virtual clock.
#include "vess/messagecenter/MessageCenterManager.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/UserState.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/ScopedMessageCenter.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/messagecenter/MessageCenterFixture.h"
#include "vess/ui/components/hud/core/MessageNotificationComponent.h"

namespace messagecentertest {
namespace {

using MessageCenterManagerTest = MessageCenterFixture;

// Type 17 is a gift in return and is filed in the list of type 11, behind the gifts. The reply's
// order g1, r1, i1, g2 therefore reads g1, g2, r1 for type 11, while getGiftRequests leaves r1
// out.
TEST_F(MessageCenterManagerTest, TheFetchFilesRequestsByTypeWithGiftsInReturnAfterTheGifts) {
    centre.initialize();
    EXPECT_EQ(idsOf(centre.getRequestsOfType(AppRequestTypeEnum::MATERIAL)), std::vector<std::string>{})
        << "before the first reply every category has an empty list";
    EXPECT_FALSE(centre.isReady());
    // startWith expects exactly two calls, so this first start is undone before any turn has sent
    // its fetches.
    centre.reset();

    startWith(pending({request("g1", 11, "5000", "amber"), request("r1", 17, "5000", "silver*25"),
                       request("i1", 10, "9000"), request("g2", 11, "5001", "coal")},
                      {"5000", "5001"}));
    EXPECT_TRUE(centre.isReady());
    EXPECT_EQ(idsOf(centre.getRequestsOfType(11)), (std::vector<std::string>{"g1", "g2", "r1"}));
    EXPECT_EQ(idsOf(centre.getGiftRequests()), (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(idsOf(centre.getRequestsOfType(10)), (std::vector<std::string>{"i1"}));
    EXPECT_EQ(idsOf(centre.getRequestsOfType(12)), (std::vector<std::string>{"(none)"}))
        << "a type the reply did not hold has no list any more";
    // Type 13 holds the game's own notices, which do not come from the reply, so its list is there
    // even when the reply has no such type.
    EXPECT_EQ(idsOf(centre.getRequestsOfType(13)), std::vector<std::string>{});
    // g1, g2, r1 and i1 count once each; sharing the list of type 11 does not count r1 twice.
    EXPECT_EQ(centre.getNumRequest(), 4);

    const auto gift = centre.findRequest("g1");
    ASSERT_TRUE(gift);
    // The network record lands in sender and the player record in sendUser, both found through the
    // sender "5000".
    EXPECT_EQ(gift->sender.get("snf_type").asString(), "mock");
    EXPECT_EQ(gift->sendUser.get("play_id").asString(), "player5000");
    const auto invite = centre.findRequest("i1");
    ASSERT_TRUE(invite);
    EXPECT_TRUE(invite->sender.isNullish()) << "a sender without detail records";

    // Clearing the recorded calls makes the refresh's fetch the first entry, which the answer
    // below picks by index.
    forgetCalls();
    centre.refreshMessages();
    flush();
    answer(sent().at(0), pending({}));
    EXPECT_EQ(idsOf(centre.getRequestsOfType(11)), std::vector<std::string>{}) << "gifts always give a list";
    EXPECT_EQ(idsOf(centre.getGiftRequests()), (std::vector<std::string>{"(none)"}));
    EXPECT_EQ(centre.getNumRequest(), 0);
}

TEST_F(MessageCenterManagerTest, TheGameNoticeCountsFromTheSystemMessagesLevelAndNeedsTheInk) {
    // Two thresholds are set: level 3 for counting the notice, and 30 ink for raising it at all.
    putRules({{"min_level_show_system_messages", "3"}}, {{"social", {{"meter_play_requirement", "30"}}}});
    auto& hub = vess::managers::DavaveIslandManager::instance();
    hub.initialize();
    hub.onBuildingRows({});
    hub.onHubData(Value::object());
    // Stops the test if the hub is not ready, so that a notice missing further down cannot be put
    // down to the hub.
    ASSERT_TRUE(hub.isReady());
    // The inventory is emptied on each call, so the amount held is exactly the one passed: 29 and
    // then 30, whatever addInventory does with a key it already holds.
    auto holdInk = [](double amount) {
        auto& inventory = vess::managers::UserInventoryManager::instance();
        inventory.reset();
        Value item = Value::object();
        item.set("item_type", Value("material"));
        item.set("item_type_key", Value("ink_social"));
        item.set("amount", Value(amount));
        inventory.addInventory(Value::array({item}));
    };
    startWith(pending({request("a", 11, "1"), request("b", 12, "2"), request("c", 14, "3")}));

    // 29 is one short of the requirement and 30 meets it exactly, so the pair pins the comparison
    // as "at least".
    holdInk(29);
    centre.addNotification(MessageCenterManager::INKLING_SCENE_READY);
    EXPECT_TRUE(centre.getRequestsOfType(13)->empty()) << "not without the ink to play";
    holdInk(30);
    centre.addNotification(MessageCenterManager::INKLING_SCENE_READY);
    centre.addNotification(MessageCenterManager::INKLING_SCENE_READY);
    centre.addNotification("achievement_ready");
    ASSERT_EQ(centre.getRequestsOfType(13)->size(), 1U) << "one notice, and only the ink notice is raised";

    struct Case {
        std::int32_t level;
        std::int32_t count;
    } cases[] = {{2, 3}, {3, 4}, {9, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        vess::UserState::instance().level(c.level);
        EXPECT_EQ(centre.getNumRequest(), c.count);
    }

    // Listening begins after the notice was added, so the two events counted below belong to the
    // two removals, the first of which found nothing to remove.
    listen({MessageEvent::MESSAGES_CHANGED});
    centre.removeNotification("no_such_notice");
    EXPECT_EQ(centre.getRequestsOfType(13)->size(), 1U);
    centre.removeNotification(MessageCenterManager::INKLING_SCENE_READY);
    EXPECT_TRUE(centre.getRequestsOfType(13)->empty());
    EXPECT_EQ(events.size(), 2U) << "a removal always announces the change";
    hub.reset();
}

// The rule is occurrences >= limit for the type. In "a,b,a" the friend a occurs twice, b once and
// zed not at all, so limit 2 excludes a but not b, and limit 0 excludes even zed because 0 >= 0.
// Without a limit nobody is excluded.
TEST_F(MessageCenterManagerTest, AFriendIsExcludedOnceTheListNamesThemAsOftenAsTheLimit) {
    startWith(pending({}));
    struct Case {
        const char* name;
        Value limit; // undefined: the reply names no limit for gifts
        const char* friendId;
        bool excluded;
    } cases[] = {
        {"twice, limit 2", Value(2), "a", true},  {"twice, limit 3", Value(3), "a", false},
        {"twice, no limit", Value(), "a", false}, {"limit 0 excludes everyone", Value(0), "zed", true},
        {"once, limit 2", Value(2), "b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts the manager, so no list or limit carries over and both opening
        // fetches go out again.
        centre.reset();
        centre.initialize();
        time.advance(1);
        flush();
        Value ids = Value::object();
        // Both objects are keyed by the request type written as a string, and the ids are one
        // comma-separated string in which repeats matter.
        ids.set("11", Value("a,b,a"));
        Value limits = Value::object();
        if (!c.limit.isUndefined()) {
            limits.set("11", c.limit);
        }
        Value payload = Value::object();
        payload.set("excludeIds", ids);
        payload.set("maxLimit", limits);
        // The exclude ids are the second of the two opening fetches, hence the last call sent. The
        // pending fetch stays unanswered in this loop.
        answer(sent().back(), payload);
        EXPECT_EQ(centre.isUserInRequestExcludeIds(11, c.friendId), c.excluded);
        EXPECT_FALSE(centre.isUserInRequestExcludeIds(10, c.friendId)) << "a type without a list";
        forgetCalls();
    }
    // A sent request's reply replaces its type's list; a reply without a payload changes nothing.
    centre.setRequestExcludeIds(11, {"c", "c"});
    // The limit 2 from the last case still holds, as nothing has reset the manager since, and the
    // two entries of "c" reach it.
    EXPECT_TRUE(centre.isUserInRequestExcludeIds(11, "c"));
    EXPECT_FALSE(centre.isUserInRequestExcludeIds(11, "a"));
    centre.onExcludeIds(nullptr);
    EXPECT_TRUE(centre.isUserInRequestExcludeIds(11, "c"));
    centre.reset();
    EXPECT_TRUE(centre.excludeIds().empty() && centre.maxLimits().empty())
        << "another account after a restart starts with none";
}

TEST_F(MessageCenterManagerTest, AnsweredRequestsLeaveTheirListsAndTheChangeIsAnnounced) {
    startWith(pending({request("g1", 11, "1"), request("g2", 11, "2"), request("r1", 17, "1"),
                       request("i1", 10, "3"), request("i2", 10, "4")}));
    // Holds one entry per announced change: the id of the request it carries, or "-" when it
    // carries none, as after a whole type was accepted.
    std::vector<std::string> changed;
    auto heard = r51core::managers::GlobalEventManager::instance().addEventListener(
        MessageEvent::MESSAGES_CHANGED, [&](platform::Event& e) {
            auto* m = dynamic_cast<MessageEvent*>(&e);
            changed.push_back(m && m->request ? backend::VO::textOf(m->request->external_request_id) : "-");
        });

    // Accepting and ignoring have the same effect on the lists: the request leaves, and the change
    // is announced with that request.
    dispatch(MessageEvent(MessageEvent::MESSAGE_ACCEPTED, centre.findRequest("g1")));
    dispatch(MessageEvent(MessageEvent::MESSAGE_IGNORED, centre.findRequest("i2")));
    EXPECT_EQ(idsOf(centre.getRequestsOfType(11)), (std::vector<std::string>{"g2", "r1"}));
    EXPECT_EQ(idsOf(centre.getRequestsOfType(10)), (std::vector<std::string>{"i1"}));

    // A request no longer held (a fetch replaced the lists meanwhile) leaves them as they are.
    auto stale = std::make_shared<backend::VO::RequestVO>(*centre.findRequest("i1"));
    // The copy has the id i1 too, yet i1 stays in its list: the manager looks for the very object
    // and not for an equal id. The change is announced all the same, which gives the third entry
    // in changed.
    dispatch(MessageEvent(MessageEvent::MESSAGE_ACCEPTED, stale));
    EXPECT_EQ(idsOf(centre.getRequestsOfType(10)), (std::vector<std::string>{"i1"}));

    dispatch(MessageEvent(MessageEvent::ALL_MESSAGES_ACCEPTED, 11));
    dispatch(MessageEvent(MessageEvent::ALL_MESSAGES_ACCEPTED, 17));
    EXPECT_EQ(idsOf(centre.getRequestsOfType(11)), std::vector<std::string>{});
    // Of five requests g1 and i2 left one by one, then g2 and r1 with their whole types, so i1
    // remains.
    EXPECT_EQ(centre.getNumRequest(), 1);
    EXPECT_EQ(changed, (std::vector<std::string>{"g1", "i2", "i1", "-", "-"}));

    // The reset has to come before the next event, which would otherwise empty type 10 and add a
    // sixth entry.
    centre.reset();
    dispatch(MessageEvent(MessageEvent::ALL_MESSAGES_ACCEPTED, 10));
    EXPECT_EQ(changed.size(), 5U) << "a reset manager no longer listens";
    EXPECT_EQ(sending->log.back(), "reset") << "the reply queue goes with it";
}

TEST_F(MessageCenterManagerTest, OneFetchTimerFollowsTheHandledRepliesAndResetCancelsIt) {
    // Handling this first reply is what arms the timer; starting the manager is not enough, as the
    // part with the unanswered fetch shows further down.
    startWith(pending({}));
    EXPECT_TRUE(centre.isRefreshScheduled());
    // The messages tab's refresh twice within the ten minutes: still one timer.
    time.advance(60000);
    centre.refreshMessages();
    centre.refreshMessages();
    flush();
    for (const auto& call : sent()) {
        answer(call, pending({}));
    }
    // Taking the first reply as time 0, its timer was due at 600000 ms. The refresh replies came
    // at 60000, which moves it to 660000. The next advance stops at 659900 and must find no fetch;
    // 200 ms more passes the due time and must find exactly one.
    forgetCalls();
    // Past the first reply's ten minutes, short of the last one's.
    time.advance(MessageCenterManager::REFRESH_INTERVAL_MS - 100);
    flush();
    EXPECT_EQ(fetchesSent(), 0U) << "moved on by the last handled reply";
    time.advance(200);
    flush();
    ASSERT_EQ(fetchesSent(), 1U) << "one chain, however many replies were handled";
    // Two whole intervals pass while the fetch is unanswered. A timer that repeated by itself
    // would show up here as further fetches.
    time.advance(MessageCenterManager::REFRESH_INTERVAL_MS * 2);
    flush();
    EXPECT_EQ(fetchesSent(), 1U) << "no reply yet, nothing more";

    // A failed fetch schedules nothing.
    answerFailure(sent().back());
    forgetCalls();
    time.advance(MessageCenterManager::REFRESH_INTERVAL_MS * 2);
    flush();
    EXPECT_EQ(fetchesSent(), 0U);
    EXPECT_FALSE(centre.isRefreshScheduled());

    // A soft restart cancels the timer a handled reply armed.
    centre.refreshMessages();
    // A refresh by hand still works after the failure, and its handled reply arms the timer again.
    flush();
    answer(sent().back(), pending({}));
    // Without an armed timer the zero at the end would hold even if reset cancelled nothing.
    ASSERT_TRUE(centre.isRefreshScheduled());
    forgetCalls();
    centre.reset();
    time.advance(MessageCenterManager::REFRESH_INTERVAL_MS * 2);
    flush();
    EXPECT_EQ(fetchesSent(), 0U);
}

TEST_F(MessageCenterManagerTest, TheBadgeFollowsMessagesChanged) {
    putRules({{"min_level_show_message_notice", "3"}});
    // The level equals the rule's minimum, so the badge is tried at the lowest level that shows
    // it.
    vess::UserState::instance().level(3);
    messagecentertest::ScopedMessageCenter installed{centre};
    startWith(pending({request("g1", 11, "1"), request("m1", 12, "2")}));
    auto clip = std::make_shared<platform::Sprite>();
    auto label = std::make_shared<platform::TextField>();
    // The component finds its text field in the skin by this name.
    label->setName("tf_num");
    clip->addChild(label);
    vess::ui::components::hud::MessageNotificationComponent badge;
    // Attaching the skin shows the current count straight away; no change is announced between the
    // fetch and the check for "2".
    badge.setComponentSkin(clip);
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(label->text(), "2");
    // The event goes to the manager, which drops m1 and announces MESSAGES_CHANGED; the badge then
    // reads the new count. The text goes from 2 to 1, and at 0 the whole clip is hidden.
    dispatch(MessageEvent(MessageEvent::MESSAGE_ACCEPTED, centre.findRequest("m1")));
    EXPECT_EQ(label->text(), "1");
    dispatch(MessageEvent(MessageEvent::MESSAGE_IGNORED, centre.findRequest("g1")));
    EXPECT_FALSE(clip->visible()) << "nothing waits";
    badge.dispose();
}

TEST_F(MessageCenterManagerTest, RepliesAndTheAskPopupGoThroughTheSendingSide) {
    startWith(pending({request("g1", 11, "1")}));
    centre.sendNotification(centre.findRequest("g1"));
    centre.sendMultipleNotifications({});
    centre.sendMultipleNotifications(*centre.getRequestsOfType(11));
    centre.showRequestFromFriendPopup("amber", 12);
    EXPECT_EQ(sending->log, (std::vector<std::string>{"reply g1", "replies 1", "ask amber 12"}))
        << "an empty batch sends nothing";
    // The sends above went to the double and left these counters at zero, so the manager does not
    // count sends itself but relies on being told. reportReplySent takes no number and adds one.
    centre.reportAccepted(2);
    centre.reportReplySent();
    centre.reportGiftsSent(2);
    EXPECT_EQ(centre.status(), "requests: accepted 2, replies 1, gifts sent 2");
}

} // namespace
} // namespace messagecentertest
