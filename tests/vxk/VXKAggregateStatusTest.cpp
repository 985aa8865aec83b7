/*
 * Covers how per-network statuses are recorded and how they and whole results are read from the
 * JSON of the native side. VXKAggregateStatus maps networks to status codes, and VXKResult
 * combines such an aggregate with a network mask and a dictionary of payloads. For both, the code
 * returned by fromJSON tells whether the input could be read, which is separate from the statuses
 * found inside it. The table tests build a fresh object for each row, so nothing carries over
 * between inputs.
 */
#include "vxk/VXKAggregateStatus.h"

#include <gtest/gtest.h>

#include "platform/codec/Json.h"
#include "vxk/VXKResult.h"
#include "vxk/VXKUser.h"

using namespace vxk;
using platform::Json;

namespace {
const VXKSocialNetwork GP(VXKSocialNetwork::GOOGLEPLUS);
const VXKSocialNetwork FB(VXKSocialNetwork::FACEBOOK);
} // namespace

TEST(VXKAggregateStatus, RecordsPerNetworkAndReportsErrors) {
    VXKAggregateStatus canceled(GP, VXKStatus(VXKStatus::USER_CANCELED));
    EXPECT_EQ(canceled.getStatusForNetwork(GP).value(), VXKStatus::USER_CANCELED);
    // A network that was not recorded answers NO_DATA_AVAILABLE, so a lookup cannot mistake a
    // missing entry for success.
    EXPECT_EQ(canceled.getStatusForNetwork(FB).value(), VXKStatus::NO_DATA_AVAILABLE);
    EXPECT_TRUE(canceled.hasError());
    EXPECT_TRUE(canceled.allFail());
    EXPECT_EQ(canceled.toString(), "[VXKAggregateStatus: SN_GOOGLEPLUS: USER_CANCELED]");

    VXKAggregateStatus both;
    // 17 is 1 + 16, Facebook and Google Plus together, so this single call records two entries.
    EXPECT_EQ(both.setStatusForNetwork(VXKSocialNetwork(17), VXKStatus()).value(), VXKStatus::SUCCESS);
    EXPECT_EQ(both.getAssociatedSocialNetworkMask().size(), 2u);
    EXPECT_FALSE(both.hasError());
    EXPECT_FALSE(both.allFail());
    EXPECT_EQ(both.getStatusForNetwork(VXKSocialNetwork(17)).value(), VXKStatus::NO_DATA_AVAILABLE)
        << "a mask of several networks finds none";

    VXKAggregateStatus none;
    EXPECT_FALSE(none.allFail()) << "nothing recorded, nothing failed";
    // A mask of 0 and the MAX marker are both refused. An absent network is a different input from
    // a mask of 0: it is accepted and records the status for all the real networks.
    EXPECT_EQ(none.setStatusForNetwork(VXKSocialNetwork(0), VXKStatus()).value(), VXKStatus::GENERIC_ERROR);
    EXPECT_EQ(none.setStatusForNetwork(VXKSocialNetwork(VXKSocialNetwork::MAX), VXKStatus()).value(),
              VXKStatus::GENERIC_ERROR);
    EXPECT_EQ(none.setStatusForNetwork(std::nullopt, VXKStatus()).value(), VXKStatus::SUCCESS);
    EXPECT_EQ(none.getAssociatedSocialNetworkMask().size(), 5u) << "no network stands for all five";
}

TEST(VXKAggregateStatus, ReadsTheFlatFormOfTheNativeSide) {
    // The answer is what fromJSON returns, networks is the number of entries recorded, and
    // hasError looks at the recorded codes.
    struct Case {
        const char* json;
        std::int32_t answer;
        std::size_t networks;
        bool hasError;
    } cases[] = {
        {R"({"type":"VXKAggregateStatus","SN_FACEBOOK":0,"SN_GOOGLEPLUS":18})", 0, 2, true},
        {R"({"type":"VXKAggregateStatus","SN_FACEBOOK":0,"SN_GOOGLEPLUS":"18"})", 0, 2,
         false}, // text: SUCCESS
        {R"({"type":"VXKAggregateStatus"})", VXKStatus::INVALID_ARGUMENT, 0, false},
        {R"({"type":"VXKAggregateStatus","SN_MAX":3})", VXKStatus::GENERIC_ERROR, 0, false},
        {R"({"type":"VXKAggregateStatus","FACEBOOK":7})", VXKStatus::INVALID_ARGUMENT, 0, false},
        {R"({"type":"VXKAggregateStatus","SN_GOOGLEPLUS":1.5})", 0, 1, false},
    };
    for (const auto& c : cases) {
        VXKAggregateStatus s;
        // The first row shows the two levels apart: reading succeeds with 0 while the recorded
        // code 18 makes hasError true. The same 18 as text counts as SUCCESS, so only its type
        // changes the outcome. Input without a usable network name is INVALID_ARGUMENT, whereas
        // SN_MAX is recognised but refused with GENERIC_ERROR, as in setStatusForNetwork.
        EXPECT_EQ(s.fromJSON(Json::parse(c.json)).value(), c.answer) << c.json;
        EXPECT_EQ(s.getAssociatedSocialNetworkMask().size(), c.networks) << c.json;
        EXPECT_EQ(s.hasError(), c.hasError) << c.json;
    }
}

TEST(VXKResult, ReadsMaskStatusAndPerNetworkPayload) {
    VXKResult r;
    // The payload is nested by network twice: the dictionary maps a network name to an array, and
    // each user in that array again keeps its fields under a network name.
    ASSERT_EQ(r.fromJSON(Json::parse(R"({"type":"VXKResult","snMask":16,
        "status":{"type":"VXKAggregateStatus","SN_GOOGLEPLUS":0},
        "dictionary":{"type":"VXKDictionary","SN_GOOGLEPLUS":{"type":"VXKArray","data":[
            {"type":"VXKUser","SN_GOOGLEPLUS":{"user_id":"42","name":"Ada"}}]}}})"))
                  .value(),
              VXKStatus::SUCCESS);
    EXPECT_EQ(r.getAssociatedSocialNetwork()->value(), 16);
    EXPECT_EQ(r.getStatusForNetwork(GP).value(), VXKStatus::SUCCESS);
    // An absent network is an error when reading from a result, unlike when setting a status on an
    // aggregate, where it stands for all networks.
    EXPECT_EQ(r.getStatusForNetwork(std::nullopt).value(), VXKStatus::INVALID_ARGUMENT);
    auto users = r.getVXKArrayForNetwork(GP);
    ASSERT_NE(users, nullptr);
    ASSERT_NE(users->toUserArray(), nullptr);
    EXPECT_EQ(users->getUserValueAt(0)->getUserName(GP), "Ada");
    EXPECT_EQ(r.getVXKArrayForNetwork(FB), nullptr);
    EXPECT_EQ(r.getDictionaryForNetwork(GP), nullptr) << "an entry of another kind";
}

TEST(VXKResult, RefusesWhatTheNativeSideLeftOut) {
    // hasMask tells whether a network mask is present after reading, even when reading failed.
    struct Case {
        const char* json;
        std::int32_t answer;
        bool hasMask;
    } cases[] = {
        {R"({"type":"VXKResult","snMask":-1,"status":{}})", VXKStatus::INVALID_ARGUMENT, false},
        {R"({"type":"VXKResult","snMask":16})", VXKStatus::INVALID_ARGUMENT, true},
        {R"({"type":"VXKResult","snMask":"16","status":{"type":"VXKAggregateStatus"},"dictionary":{"a":1}})",
         VXKStatus::SUCCESS, true},
        {R"({"type":"VXKResult","status":{"type":"VXKAggregateStatus"}})", VXKStatus::SUCCESS, true},
        {R"({"type":"VXKResult","snMask":16,"status":{},"dictionary":{"type":"VXKDictionary","x":null}})",
         VXKStatus::SUCCESS, true}, // the dictionary's own failure is not passed on
    };
    for (const auto& c : cases) {
        VXKResult r;
        // A mask of -1 is refused and leaves none behind, while a missing status fails with the
        // mask 16 already in place, so a failed read can leave a partly filled result. A mask
        // given as text is accepted, and leaving the mask out still yields one.
        EXPECT_EQ(r.fromJSON(Json::parse(c.json)).value(), c.answer) << c.json;
        EXPECT_EQ(r.getAssociatedSocialNetwork().has_value(), c.hasMask) << c.json;
        // Holds for each row: a dictionary that is missing, untyped or unreadable leaves the
        // result's own dictionary empty.
        EXPECT_TRUE(r.dictionary().isEmpty()) << c.json;
    }
}
