/*
 * Pins the reading and writing of users, per-user account data and requests. A user holds a group
 * of text fields per social network, and the account info counts gifts sent to each user within a
 * time window taken from the clock, which the test replaces with a virtual one. The request test
 * joins the classes, since a request nests users as its sender and inside a VXKArray of
 * recipients. Much of what is checked is leniency: a badly formed member tends to read as none or
 * keep the old value, while a wrong tag on the outer object is refused.
 */
#include "vxk/VXKUser.h"

#include <gtest/gtest.h>

#include "platform/codec/Json.h"
#include "support/VirtualTime.h"
#include "vxk/VXKArray.h"
#include "vxk/VXKRequest.h"
#include "vxk/VXKUserAccountInfo.h"

using namespace vxk;
using platform::Json;
using platform::amf::Value;

namespace {
// The tests use these two networks together so that a value stored for one would show up if it
// leaked into the other.
const VXKSocialNetwork GP(VXKSocialNetwork::GOOGLEPLUS);
const VXKSocialNetwork FB(VXKSocialNetwork::FACEBOOK);
using T = VXKUserAccountInfoType;
} // namespace

TEST(VXKUser, FieldsReadOnlyAsNonEmptyText) {
    VXKUser u;
    // Mixes good fields with an empty text, a Boolean and a network entry that is no object. The
    // read still succeeds, and the bad ones show only when they are asked for.
    ASSERT_EQ(u.fromJSON(Json::parse(R"({"type":"VXKUser","vxkID":"v1","gameAccountID":"g1","sn":99,
        "SN_GOOGLEPLUS":{"user_id":"42","name":"Ada","installed":true,"first_name":""},"SN_FACEBOOK":"junk"})"))
                  .value(),
              VXKStatus::SUCCESS);
    EXPECT_EQ(u.getID(GP), "42");
    EXPECT_EQ(u.getUserName(GP), "Ada");
    EXPECT_EQ(u.getFirstName(GP), std::nullopt) << "empty text reads as none";
    EXPECT_EQ(u.getUserField(GP, VXKUserField(VXKUserField::INSTALLED)), std::nullopt)
        << "a Boolean reads as none";
    EXPECT_EQ(u.getID(FB), std::nullopt);
    EXPECT_EQ(u.vxkID(), "v1");

    VXKUser numeric;
    (void)numeric.fromJSON(Json::parse(R"({"type":"VXKUser","SN_GOOGLEPLUS":{"user_id":42}})"));
    // The number 42 is not converted to "42"; only text counts as an ID.
    EXPECT_EQ(numeric.getID(GP), std::nullopt);

    // Passing no value is ignored and does not clear the stored account ID.
    u.setGameAccountID(std::nullopt);
    EXPECT_EQ(u.gameAccountID(), "g1");
}

TEST(VXKUser, WritesTheNetworkMaskOfItsFieldsAndReadsItBackIgnoringIt) {
    VXKUser u;
    u.setID(FB, std::string("1"));
    u.setUserName(GP, std::string("Bo"));
    Value written = u.toJSON();
    // Each network with a field adds its bit: 1 for Facebook and 16 for Google Plus make 17. One
    // field is enough, whichever it is.
    EXPECT_EQ(written.get("sn").asInt(), 17);
    EXPECT_EQ(written.get("type").asString(), "VXKUser");
    VXKUser back;
    ASSERT_EQ(back.fromJSON(Json::parse(u.toJSONString())).value(), VXKStatus::SUCCESS);
    EXPECT_EQ(back.getID(FB), "1");
    EXPECT_EQ(back.getUserName(GP), "Bo");
    // Reuses the filled user, so the check below shows that the tag is tested before any field is
    // touched.
    EXPECT_EQ(back.fromJSON(Json::parse(R"({"type":"VXKRequest"})")).value(), VXKStatus::INVALID_ARGUMENT);
    EXPECT_EQ(back.getID(FB), "1") << "the wrong tag changes nothing";
}

TEST(VXKUserAccountInfo, TypedStoresReadsAndGiftCounting) {
    testsupport::VirtualTime time(1'700'000'000'600.0); // 0.6 s past a whole second: rounds up
    VXKUserAccountInfo info;
    // Limits accept text or a number: "5" is parsed to 5, and 7.9 is cut to 7, not rounded.
    EXPECT_EQ(info.setUserAccountInfo(T(T::SEND_GIFT_LIMIT), std::string("5")).value(), VXKStatus::SUCCESS);
    EXPECT_EQ(info.sentGiftLimit(), 5);
    EXPECT_EQ(info.setUserAccountInfo(T(T::ACCEPT_GIFT_LIMIT), 7.9).value(), VXKStatus::SUCCESS);
    EXPECT_EQ(info.acceptGiftLimit(), 7);
    // The two refusals differ: the per-user counter cannot be set from a number and gives
    // INVALID_ARGUMENT, while FULL_DATA gives INTERNAL_ERROR.
    EXPECT_EQ(info.setUserAccountInfo(T(T::SENT_GIFT_COUNT_PER_USER), 1.0).value(),
              VXKStatus::INVALID_ARGUMENT);
    EXPECT_EQ(info.setUserAccountInfo(T(T::FULL_DATA), 1.0).value(), VXKStatus::INTERNAL_ERROR);
    // -1 means that no user was named, and 0 that the named user has no gifts counted yet.
    EXPECT_EQ(info.getSentGiftCount(std::nullopt), -1);
    EXPECT_EQ(info.getSentGiftCount(std::string("u9")), 0);

    EXPECT_EQ(info.incrementSentGiftCountForUser("u9").value(), VXKStatus::SUCCESS);
    EXPECT_EQ(info.getSentGiftCount(std::string("u9")), 1);
    // The first gift opens a window of 86400 seconds, one day, from the rounded time: 1700000000.6
    // s counts as 1700000001.
    EXPECT_EQ(info.getSentGiftExpiration(std::string("u9")), 1'700'000'001 + 86400);
    // Time moves on between the gifts so that a window restarted by the second one would show as a
    // later expiration.
    time.advance(5000);
    EXPECT_EQ(info.incrementSentGiftCountForUser("u9").value(), VXKStatus::SUCCESS);
    EXPECT_EQ(info.getSentGiftCount(std::string("u9")), 2);
    EXPECT_EQ(info.getSentGiftExpiration(std::string("u9")), 1'700'000'001 + 86400) << "the window stays";

    // The result is a variant: FULL_DATA gives the whole record as JSON text, and a type that
    // cannot be read gives a status.
    auto full = std::get<std::string>(info.getUserAccountInfo(T(T::FULL_DATA)));
    EXPECT_EQ(Json::parse(full).get("type").asString(), "VXKUserAccountInfo");
    EXPECT_TRUE(std::holds_alternative<VXKStatus>(info.getUserAccountInfo(T(T::MAX))));
}

TEST(VXKUserAccountInfo, PerUserDetailsKeepTheLastSectionsEntry) {
    VXKUserAccountInfo info;
    // Both sections name the user "r1". The sections are merged into one dictionary keyed by user,
    // so the later entry with count 3 replaces the one with count 1.
    info.setPerUserData(std::string(R"({"facebook":{"r1":{"count":1,"expiration":10}},)"
                                    R"("gamecenter":{"r1":{"count":3,"expiration":30}}})"));
    auto details = info.getValueAsDictionary("sentGiftPerUserDetails");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->getValueAsDictionary("r1")->getValueAsInt("count"), 3);
    EXPECT_THROW(info.setPerUserData(std::string("{not json")), platform::Error);
    info.setPerUserData(std::string());
    // The details survive both the failed parse and the empty text.
    EXPECT_NE(info.getValueAsDictionary("sentGiftPerUserDetails"), nullptr);
}

TEST(VXKRequest, WritesItsFieldsAndReadsOnlyWhatIsGiven) {
    VXKRequest fresh;
    Value w = fresh.toJSON();
    EXPECT_EQ(w.get("requestType").asInt(), 4);
    // An unset sender is written as an explicit null, and the recipients as an array object with
    // empty data, so neither key is left out.
    EXPECT_TRUE(w.get("sender").isNull());
    EXPECT_EQ(w.get("timestamp").asInt(), 0);
    EXPECT_EQ(w.get("message").asString(), "");
    EXPECT_EQ(w.get("recipients").get("data").size(), 0u);

    VXKRequest r;
    r.message = "keep";
    r.timestamp = 9;
    // The null in the middle is skipped on writing, so three recipients give two elements.
    r.recipients = {std::make_shared<VXKUser>(), nullptr, std::make_shared<VXKUser>()};
    EXPECT_EQ(r.toJSON().get("recipients").get("data").size(), 2u) << "only user records are written";
    // An empty message and a zero timestamp count as not given and leave "keep" and 9 in place,
    // while requestType 1 is taken over.
    ASSERT_EQ(r.fromJSON(Json::parse(R"({"type":"VXKRequest","requestType":1,"message":"","timestamp":0,
        "sender":{"name":"untagged"},
        "recipients":{"type":"VXKArray","data":[{"type":"VXKUser","vxkID":"a"},"plain"]}})"))
                  .value(),
              VXKStatus::SUCCESS);
    EXPECT_EQ(r.type.value(), 1);
    EXPECT_EQ(r.message, "keep");
    EXPECT_EQ(r.timestamp, 9u);
    ASSERT_NE(r.sender, nullptr);
    EXPECT_EQ(r.sender->vxkID(), "") << "an untagged sender leaves an empty user";
    // The list read replaces the three old recipients. The text "plain" becomes a null entry
    // instead of being dropped, so positions still match the data and callers must check for null.
    ASSERT_EQ(r.recipients.size(), 2u);
    EXPECT_EQ(r.recipients[0]->vxkID(), "a");
    EXPECT_EQ(r.recipients[1], nullptr);

    VXKArray requests;
    // A pushed request fixes the array's kind, which is what makes the request conversion give a
    // list.
    EXPECT_EQ(requests.pushRequestValue(std::make_shared<VXKRequest>()).value(), VXKStatus::SUCCESS);
    EXPECT_NE(requests.toRequestArray(), nullptr);
    EXPECT_NE(requests.getRequestValueAt(0), nullptr);
}
