// Requests to friends, network by network: what reaches the server and when the confirmation
// shows; the receivers read from a Facebook request dialog; the exclude ids a reply leaves.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MessageCenterSendFixture.h"
#include "vess/messagecenter/SendRequestHelper.h"

namespace messagecentertest {
namespace {

using Confirmation = vess::messagecenter::RequestSender::Confirmation;
using vess::messagecenter::SendRequestHelper;

// Three outcomes are kept apart: a list of receivers, an empty list when the reply names nobody
// usable, and no value at all for an error reply. An empty parameter string counts as the empty
// list, not as an error.
TEST(FacebookDialogReceivers, OnlyToPairsWithDigitsNameReceivers) {
    struct Case {
        const char* params;
        std::optional<std::vector<std::string>> ids;
    };
    // A receiver whose value is not all digits is dropped without ending the reading: of 45a6, an
    // empty value and 7, the 7 alone remains. Both the escaped form to%5B0%5D and the plain to[0]
    // are read.
    const Case cases[] = {
        {"request=123&to%5B0%5D=456&to%5B1%5D=789", std::vector<std::string>{"456", "789"}},
        {"request=123&to[0]=456", std::vector<std::string>{"456"}},
        // "to" inside another name or value cuts nothing.
        {"request=123&tomato=5&photo=to&to%5B0%5D=42", std::vector<std::string>{"42"}},
        {"request=123&to%5B0%5D=45a6&to%5B1%5D=&to%5B2%5D=7", std::vector<std::string>{"7"}},
        {"request=123", std::vector<std::string>{}},
        {"", std::vector<std::string>{}},
        {"error_code=4201&error_message=User+canceled", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        EXPECT_EQ(SendRequestHelper::receiversOfDialogParams(c.params), c.ids);
    }
}

using RequestSending = MessageCenterSendFixture;

// Follows one gift over two networks: 21 and 22 are community players and share one server call,
// while 100002 is a Facebook friend whose server call waits for the dialog. The confirmation needs
// both replies, so it is checked as empty twice on the way.
TEST_F(RequestSending, AGiftGoesOutPerNetworkAndIsConfirmedOnceEveryServerReplySucceeded) {
    sender->requests().sendGiftRequest("amber", friends({"21", "22", "100002"}));
    auto calls = pendingCalls();
    ASSERT_EQ(calls.size(), 1u) << "the community network answers at once; Facebook waits for its dialog";
    // Searching backwards from position 0 can match at the start alone, so this tests a prefix and
    // leaves the arguments after the material open.
    EXPECT_EQ(calls[0].rfind("appRequest.sendRequest(11|7|mock|21,22|amber|", 0), 0u) << calls[0];
    // The 2 covers the bar before the device id and the closing parenthesis after it, so the
    // device id has to be the last argument.
    EXPECT_EQ(calls[0].substr(calls[0].size() - deviceId().size() - 2), "|" + deviceId() + ")");
    ASSERT_EQ(facebook->dialogs.size(), 1u);
    EXPECT_EQ(facebook->dialogs[0].receivers, (std::vector<std::string>{"100002"}));
    EXPECT_EQ(facebook->sent[0].viralTemplatekey, "Gift");
    answer();
    EXPECT_TRUE(confirmations.empty()) << "Facebook has not reported yet";

    facebook->answer(DialogNetwork::chose("request=123&to%5B0%5D=100002"));
    calls = pendingCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("appRequest.sendRequest(11|100001|fb|100002|amber|", 0), 0u) << calls[0];
    EXPECT_TRUE(confirmations.empty()) << "not before the server took it";
    answer();
    EXPECT_EQ(confirmations, (std::vector<Confirmation>{Confirmation::GiftSent}));
    // The count takes in both networks: two community friends and one on Facebook.
    EXPECT_TRUE(Manager::instance().status().find("gifts sent 3") != std::string::npos)
        << Manager::instance().status();
}

TEST_F(RequestSending, ADialogThatNamesNobodyEndsTheRequestOnItsNetworkOnly) {
    struct Case {
        const char* name;
        Value reply;
    };
    Value cancelled = Value::object();
    cancelled.set("cancel", Value(true));
    const Case cases[] = {
        {"no reply (off a device)", Value()},
        {"cancelled", cancelled},
        {"refused", DialogNetwork::chose("error_code=4201")},
        {"no receivers chosen", DialogNetwork::chose("request=123")},
        {"a reply of another form", Value::string("odd")},
    };
    // Set once, before the loop, since all five rounds must leave this list as it is; the check at
    // the end of each round would catch a reply that cleared or extended it.
    excludeFor(12, "100003", 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        confirmations.clear();
        sender->requests().sendMaterialRequest("amber", friends({"100003", "21"}));
        const auto calls = pendingCalls();
        ASSERT_EQ(calls.size(), 2u) << "the community friend's request and the achievements' report";
        EXPECT_EQ(calls[0], "achievement.registerAchievementCategoryForUpdate(ask_gift|amber)")
            << "the ask counts whatever becomes of it";
        facebook->answer(c.reply);
        // Still the same two calls: neither has been answered, so a third would mean the dialog's
        // reply had started a server request for 100003.
        EXPECT_EQ(pendingCalls().size(), 2u) << "nothing more reaches the server";
        // Empties the pending calls for the next round, which expects exactly two again. The
        // community request succeeds here, yet no confirmation follows, because the Facebook part
        // of the same ask ended without receivers.
        answer();
        EXPECT_TRUE(confirmations.empty());
        EXPECT_EQ(Manager::instance().excludeIds().at(12), (std::vector<std::string>{"100003"}));
    }
}

TEST_F(RequestSending, ANetworkWithoutTheOwnUserIsSkippedAndKeepsTheConfirmationAway) {
    auto stranger = std::make_shared<r51core::social::SocialUserVO>();
    stranger->socialId = "g1";
    stranger->snType = 128;
    // Network 128 has no own user in this fixture, so g1 gets no call while friend 21 still does.
    // The one reply succeeds and the confirmation stays away all the same, since not every friend
    // was asked.
    sender->requests().sendInkhelpRequest({stranger, friends({"21"}).front()});
    const auto calls = pendingCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("appRequest.sendRequest(15|7|mock|21||", 0), 0u) << calls[0];
    answer();
    EXPECT_TRUE(confirmations.empty());

    sender->requests().sendInkhelpRequest({});
    EXPECT_TRUE(pendingCalls().empty()) << "no friends, nothing sent";
}

TEST_F(RequestSending, TheServerReplyReplacesTheTypesExcludeIdsOrKeepsThem) {
    excludeFor(11, "22", 1);
    sender->requests().sendGiftRequest("amber", friends({"21"}));
    Value payload = Value::object();
    // The repeated id shows that the list is stored as the server sends it, without removing
    // duplicates. The earlier 22 disappears, so the reply replaces the list and is not merged into
    // it.
    payload.set("excludeIds", Value::array({Value("21"), Value("21")}));
    answer(payload);
    EXPECT_EQ(Manager::instance().excludeIds().at(11), (std::vector<std::string>{"21", "21"}));
    EXPECT_TRUE(Manager::instance().isUserInRequestExcludeIds(11, "21"));
    EXPECT_FALSE(Manager::instance().isUserInRequestExcludeIds(11, "22"));

    sender->requests().sendGiftRequest("amber", friends({"22"}));
    answer();
    EXPECT_EQ(Manager::instance().excludeIds().at(11), (std::vector<std::string>{"21", "21"}))
        << "a reply without exclude ids keeps them";
}

TEST_F(RequestSending, ARefusedSendShowsTheServerErrorAndNoConfirmation) {
    sender->requests().sendInviteRequest(friends({"21", "22"}));
    ASSERT_EQ(pendingCalls().size(), 1u);
    answer(Value::object(), 400);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(confirmations.empty());

    // A send after the refusal must confirm as usual; exactly one entry in the list also shows
    // that the refused request adds none later.
    sender->requests().sendInviteRequest(friends({"21"}));
    answer();
    EXPECT_EQ(confirmations, (std::vector<Confirmation>{Confirmation::InviteSent}));
}

TEST_F(RequestSending, FacebooksOwnFriendSelectorNamesTheReceiversTheServerLearnsOf) {
    sender->requests().sendRequestWithFriendSelector(128, 10, "invite");
    EXPECT_TRUE(facebook->dialogs.empty()) << "no own user on that network: nothing happens";
    sender->requests().sendRequestWithFriendSelector(1, 10, "invite");
    ASSERT_EQ(facebook->dialogs.size(), 1u);
    EXPECT_TRUE(facebook->dialogs[0].receivers.empty()) << "the dialog lets the player choose";
    facebook->answer(DialogNetwork::chose("request=9&to%5B0%5D=100003&to%5B1%5D=100004"));
    const auto calls = pendingCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("appRequest.sendRequest(10|100001|fb|100003,100004||", 0), 0u) << calls[0];
    answer();
    EXPECT_EQ(confirmations, (std::vector<Confirmation>{Confirmation::InviteSent}));
}

TEST_F(RequestSending, ADialogAnsweredAfterASoftRestartDroppedTheSenderChangesNothing) {
    sender->requests().sendGiftRequest("amber", friends({"100002"}));
    ASSERT_EQ(facebook->dialogs.size(), 1u);
    // The sender is released both in the manager and in the fixture before the dialog answers, so
    // the reply arrives when the sender is no longer there to act on it.
    Manager::instance().setSending(nullptr);
    sender.reset();
    facebook->answer(DialogNetwork::chose("request=1&to%5B0%5D=100002"));
    EXPECT_TRUE(pendingCalls().empty());
    EXPECT_TRUE(confirmations.empty());
}

TEST_F(RequestSending, TheConsoleSendsAsTheTabsWould) {
    EXPECT_EQ(sender->runSendCommand({"gift", "amber", "21,5000"}), "msg send: gift to 2 friends");
    const auto calls = pendingCalls();
    ASSERT_EQ(calls.size(), 1u) << "an id of no network is a community player";
    EXPECT_EQ(calls[0].rfind("appRequest.sendRequest(11|7|mock|21,5000|amber|", 0), 0u) << calls[0];
    EXPECT_EQ(sender->runSendCommand({"hug", "x", "21"}).rfind("usage:", 0), 0u);
    EXPECT_EQ(sender->runSendCommand({"gift", "amber", ","}), "msg send: no receivers");
}

} // namespace
} // namespace messagecentertest
