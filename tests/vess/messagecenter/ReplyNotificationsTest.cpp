// The answers to accepted requests: what each accepted type answers, to whom, and the queue that
// sends them strictly one at a time, goes on after a reply that never finishes, and is cleared by
// a soft restart.
#include "vess/messagecenter/ReplyNotifications.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MessageCenterSendFixture.h"
#include "backend/VO/VessUserServerInfoForNeighborsVO.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/UserSocialNetworksManager.h"

namespace messagecentertest {
namespace {

using Record = vess::messagecenter::ReplyNotifications::Record;

// Drives the reply queue of the fixture's sender. Community replies show up in pendingCalls(),
// Facebook ones as open dialogs that a test answers by hand, which is how it controls when a reply
// finishes.
class ReplyNotificationsTest : public MessageCenterSendFixture {
protected:
    vess::messagecenter::ReplyNotifications& replies() { return sender->replies(); }
    // Puts a record on one line, for example "gift Gift amber to 21", with several receivers
    // joined by commas. No record gives "none", so the table can hold plain strings.
    static std::string describe(const std::optional<Record>& r) {
        if (!r) {
            return "none";
        }
        std::string to;
        for (const auto& id : r->to) {
            to += (to.empty() ? "" : ",") + id;
        }
        return r->requestType + " " + r->viralType + " " + r->param + " to " + to;
    }
};

TEST_F(ReplyNotificationsTest, EachAcceptedTypeAnswersItsSenderByTheTable) {
    struct Case {
        std::int32_t type;
        std::int32_t excludedFor; // 0: the sender is excluded for nothing
        const char* reply;
    };
    const std::string reward = REWARD;
    // An exclusion counts against the type the reply goes out as. Help answers go out as 16, so a
    // sender excluded for 16 gets none for a request of type 12. A gift whose sender is excluded
    // for 11 is answered with the reverse gift instead, while an exclusion for 17 leaves the gift
    // alone.
    const Case cases[] = {
        {10, 0, "help_notif invite_accepted invite_accepted to 21"},
        {11, 0, "gift Gift amber to 21"},
        {11, 11, "reverse_gift reverse_gift xp*5 to 21"},
        {11, 17, "gift Gift amber to 21"},
        {12, 0, "help_notif rev_help_material amber to 21"},
        {12, 16, "none"},
        {14, 0, "help_notif rev_help_speedup help_craft to 21"},
        {15, 0, "help_notif rev_help_socialink help_ink to 21"},
        {16, 0, "reverse_gift reverse_gift xp*5 to 21"},
        {17, 0, "reverse_gift reverse_gift xp*5 to 21"},
        {17, 17, "none"},
        {13, 0, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " excluded for " + std::to_string(c.excludedFor));
        if (c.excludedFor != 0) {
            excludeFor(c.excludedFor, "21", 1);
        }
        EXPECT_EQ(describe(replies().replyTo(*request(c.type, "21", "amber"))), c.reply);
        if (c.excludedFor != 0) {
            // Every case uses sender 21. If the exclusion for 11 stayed, the next case would no
            // longer be answered with a gift.
            Manager::instance().setRequestExcludeIds(c.excludedFor, {});
        }
    }
    // The request names 21 and its sender details name 22, and the reply goes to 22.
    auto withDetails = request(11, "21", "amber");
    withDetails->sender = Value::object();
    withDetails->sender.set("snf_id", Value("22"));
    EXPECT_EQ(describe(replies().replyTo(*withDetails)), "gift Gift amber to 22")
        << "the sender's details win";
}

TEST_F(ReplyNotificationsTest, CommunityRepliesGoOutAtOnceAndANoticeQueuesNothing) {
    auto& manager = Manager::instance();
    // Type 13 has no reply, so the queue never starts.
    manager.sendNotification(request(13, "21"));
    EXPECT_FALSE(replies().messageBeingSent());
    manager.sendNotification(request(11, "21", "amber", "mock1"));
    manager.sendNotification(request(15, "22", "", "mock2"));
    // A sender the friends list does not know is still answered over the community network when the
    // request came over it.
    manager.sendNotification(request(16, "5000", "help_ink", "mock3"));
    // All three calls are there before any answer, so a community reply does not hold up the next
    // one.
    const auto calls = pendingCalls();
    ASSERT_EQ(calls.size(), 3u);
    // Compared only up to the bar after the item; the rest of the call is left open.
    EXPECT_EQ(calls[0].rfind("appRequest.sendRequest(11|7|mock|21|amber|", 0), 0u) << calls[0];
    EXPECT_EQ(calls[1].rfind("appRequest.sendRequest(16|7|mock|22|help_ink|", 0), 0u) << calls[1];
    // The reply carries its own reward, not the help_ink of the request it answers.
    EXPECT_EQ(calls[2].rfind("appRequest.sendRequest(17|7|mock|5000|xp*5|", 0), 0u) << calls[2];
    EXPECT_FALSE(replies().messageBeingSent()) << "the queue emptied within the calls";
    answer();
    EXPECT_TRUE(confirmations.empty()) << "replies show no confirmation";
    EXPECT_NE(manager.status().find("replies 3"), std::string::npos) << manager.status();
}

TEST_F(ReplyNotificationsTest, FacebookRepliesOpenTheirDialogsOneAfterAnother) {
    auto& manager = Manager::instance();
    // The first request opens its dialog at once, the other two wait in the queue behind it.
    for (const char* id : {"100002", "100003", "100004"}) {
        manager.sendNotification(request(12, id, "amber", std::string("fb") + id));
    }
    for (const char* id : {"100002", "100003", "100004"}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(facebook->dialogs.size(), 1u) << "the next dialog waits for this one";
        EXPECT_EQ(facebook->dialogs[0].receivers, (std::vector<std::string>{id}));
        // Finishing one dialog opens the next within this call, so the next pass again finds
        // exactly one. The answer names the receiver as to[0], percent-encoded.
        facebook->answer(DialogNetwork::chose(std::string("request=1&to%5B0%5D=") + id));
    }
    EXPECT_TRUE(facebook->dialogs.empty());
    EXPECT_FALSE(replies().messageBeingSent());
    // One server call for each finished dialog.
    EXPECT_EQ(pendingCalls().size(), 3u);
}

TEST_F(ReplyNotificationsTest, AReplyThatNeverFinishesHoldsTheQueueFor30SecondsOnly) {
    auto& manager = Manager::instance();
    manager.sendNotification(request(14, "100002", "", "fb1"));
    manager.sendNotification(request(14, "100003", "", "fb2"));
    ASSERT_EQ(facebook->dialogs.size(), 1u);
    // 29.9 seconds in steps of 100 ms is just short of the limit; the 200 ms that follow take it
    // past 30 seconds.
    pump(29900, 100);
    EXPECT_EQ(facebook->dialogs.size(), 1u) << "still waiting";
    pump(200, 100);
    // Giving up on the first reply does not close its dialog, so both are open now.
    ASSERT_EQ(facebook->dialogs.size(), 2u) << "the second went out";
    EXPECT_EQ(facebook->dialogs[1].receivers, (std::vector<std::string>{"100003"}));
    // Answers the older dialog, whose reply the queue has already given up on. The second must
    // stay the one in progress, or a late answer would let a third dialog open beside it.
    facebook->answer(DialogNetwork::chose("request=1&to%5B0%5D=100002"));
    EXPECT_EQ(facebook->dialogs.size(), 1u) << "the late answer of the first moves nothing on";
    EXPECT_TRUE(replies().messageBeingSent());

    // Waits behind the second reply, so the restart has something queued to clear.
    manager.sendNotification(request(14, "100004", "", "fb3"));
    manager.reset();
    EXPECT_TRUE(replies().queue().empty()) << "a soft restart clears the queue";
    EXPECT_FALSE(replies().messageBeingSent());
    // Tries both ways the queue could go on after the restart, the answer of the old dialog and
    // the end of its 30 seconds. Neither may send the third reply.
    facebook->answer(DialogNetwork::chose("request=1&to%5B0%5D=100003"));
    pump(31000, 500);
    EXPECT_TRUE(facebook->dialogs.empty()) << "nothing queued before the restart goes out";
}

TEST_F(ReplyNotificationsTest, ExcludedFriendsGetNothingAndTheQueueStaysUsable) {
    // A help_notif reply goes out as type 16, so this excludes both receivers of the batch below.
    excludeFor(16, "21,22", 1);
    replies().sendMultipleNotifications({"21", "22"}, "rev_help_speedup", "help_craft", "help_notif");
    EXPECT_TRUE(replies().queue().empty());
    // A batch with nobody left must not mark a reply as being sent, or the notification below
    // would wait behind it.
    EXPECT_FALSE(replies().messageBeingSent());
    EXPECT_TRUE(pendingCalls().empty());

    // 21 is still excluded and drops out; the other two share one call.
    replies().sendFriendLadderNotification({"21", "23", "5000"}, "rev_help_socialink", "help_ink");
    const auto calls = pendingCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("appRequest.sendRequest(16|7|mock|23,5000|help_ink|", 0), 0u) << calls[0];
}

TEST_F(ReplyNotificationsTest, ABatchAnswersAlikeRequestsTogetherAndEachFriendOnce) {
    // Seven requests make two calls. The gift replies go to 21, 22 and 5000, with 21 named once
    // although it sent two. The help reply to 21 has another type and item, so it goes out apart.
    // Sender 100009 is dropped and type 13 has no answer.
    Manager::instance().sendMultipleNotifications(
        {request(11, "21", "amber", "mock1"), request(11, "22", "amber", "mock2"),
         request(11, "21", "amber", "mock3"),
         // Known to no network and not from the community one.
         request(11, "100009", "amber", "fb9"), request(11, "5000", "amber", "mock5"),
         request(15, "21", "", "mock4"), request(13, "21")});
    const auto calls = pendingCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].rfind("appRequest.sendRequest(11|7|mock|21,22,5000|amber|", 0), 0u) << calls[0];
    EXPECT_EQ(calls[1].rfind("appRequest.sendRequest(16|7|mock|21|help_ink|", 0), 0u) << calls[1];
}

TEST_F(ReplyNotificationsTest, HelpingEveryoneThanksTheHelpedFacebookFriendsOnly) {
    auto& networks = vess::managers::UserSocialNetworksManager::instance();
    networks.initialize();
    // The same number serves as user id and server id, while the id on the network is given
    // separately.
    auto friendRecord = [](std::int32_t userId, const char* network, const char* snfId) {
        auto r = std::make_shared<backend::VO::VessUserServerInfoForNeighborsVO>();
        r->userId = userId;
        r->serverId = userId;
        r->snfType = network;
        r->snfId = snfId;
        return r;
    };
    // Only 5000 and 5001 should be thanked, and their records spell the network differently, "fb"
    // and "facebook". Each of the others fails on one point: the default friend, another network,
    // or being on the list of those not helped.
    networks.friendsData()->addFriendDetails(
        {friendRecord(2, "fb", "2"), friendRecord(5000, "fb", "100002"),
         friendRecord(5001, "facebook", "100003"), friendRecord(5002, "gc", "gc_1"),
         friendRecord(5003, "fb", "100004"), friendRecord(5004, "mock", "21")});
    Value crafts = Value::array({Value("craft")});
    std::vector<std::string> speedUps;
    auto listener = r51core::managers::GlobalEventManager::instance().addEventListener(
        vess::events::CraftTimerUpdateEvent::CRAFT_FRIEND_SPEED_UP_EVENT, [&](platform::Event& e) {
            const auto& event = static_cast<vess::events::CraftTimerUpdateEvent&>(e);
            // Keeps the slot id and the number of crafts, so the single craft in the answer gives
            // "0 1".
            speedUps.push_back(std::to_string(event.slotId) + " " + std::to_string(event.data.size()));
        });
    auto result = std::make_shared<r51core::backend::VO::TransportVO>();
    result->payload = Value::object();
    // The server lists user ids, not network ids: 5003 stands for the friend with the Facebook id
    // 100004.
    result->payload.set("notHelpedList", Value::array({Value(5003)}));
    result->payload.set("userCraftList", crafts);
    replies().onSpeedAllSuccess(result);
    EXPECT_EQ(speedUps, (std::vector<std::string>{"0 1"}))
        << "the crafting slots hear of the friends' crafts";
    ASSERT_EQ(facebook->dialogs.size(), 1u);
    EXPECT_EQ(facebook->dialogs[0].receivers, (std::vector<std::string>{"100002", "100003"}))
        << "not the default friend, not the one not helped, no other network";
    EXPECT_EQ(facebook->sent.back().viralTemplatekey, "rev_help_speedup");
    facebook->answer(DialogNetwork::chose("request=1&to%5B0%5D=100002&to%5B1%5D=100003"));
    const auto calls = pendingCalls();
    // Both friends are thanked in one call, after the one dialog was answered for both.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("appRequest.sendRequest(16|100001|fb|100002,100003|help_craft|", 0), 0u)
        << calls[0];

    // With 5000, 5001 and 5003 not helped, the default friend is the only Facebook friend left,
    // and it gets no notice.
    result->payload.set("notHelpedList", Value::array({Value(5000), Value(5001), Value(5003)}));
    replies().onFillAllSuccess(result);
    EXPECT_TRUE(facebook->dialogs.empty()) << "no Facebook friend helped, no notice";
    EXPECT_FALSE(replies().messageBeingSent());
    // The networks manager is shared, so the friends added here are cleared for the tests that
    // follow.
    networks.reset();
}

} // namespace
} // namespace messagecentertest
