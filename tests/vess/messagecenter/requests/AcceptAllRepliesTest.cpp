// The replies an accept-all sends: the batching of senders, the grouping by material, and the
// words of each category, including the gifts holder reading the model's current lists.
#include "vess/messagecenter/requests/AcceptAllReplies.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/RequestVO.h"

namespace {

using vess::messagecenter::AcceptAllReplies;
using Reply = AcceptAllReplies::Reply;
using Senders = std::vector<std::string>;

AcceptAllReplies::RequestPtr req(const std::string& sender, int type, const std::string& params = "") {
    auto r = std::make_shared<backend::VO::RequestVO>();
    r->sender_snf_id = sender;
    r->request_type = type;
    r->request_params = params;
    r->external_request_id = "r-" + sender;
    return r;
}

// Keeps the order and the repeats of the senders, since batching depends on both; the params stay
// empty.
AcceptAllReplies::RequestList from(const Senders& senders, int type) {
    AcceptAllReplies::RequestList out;
    for (const auto& s : senders) {
        out.push_back(req(s, type));
    }
    return out;
}

// For A, B, A, C the second A closes the batch {A, B} and is itself left out, so C starts the next
// one. For A, A, A the second A closes the first batch and the third opens a new one, which gives
// {A} twice. An empty batch is not sent: A, A ends after one, and no senders give none.
TEST(AcceptAllRepliesTest, ASenderSeenTwiceSendsTheBatchAndIsNotCarriedIntoTheNext) {
    const struct {
        Senders in;
        std::vector<Senders> out;
    } cases[] = {
        {{"A", "B", "A", "C"}, {{"A", "B"}, {"C"}}},
        {{"A", "A", "A"}, {{"A"}, {"A"}}},
        {{"A", "B", "C"}, {{"A", "B", "C"}}},
        {{"A", "A"}, {{"A"}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AcceptAllReplies::batch(c.in), c.out) << c.in.size() << " senders";
    }
}

TEST(AcceptAllRepliesTest, EachHelpCategoryRepliesWithItsOwnWords) {
    const struct {
        int type;
        std::vector<Reply> out;
    } cases[] = {
        {10,
         {{{"A", "B"}, "invite_accepted", "invite_accepted", "help_notif"},
          {{"C"}, "invite_accepted", "invite_accepted", "help_notif"}}},
        {14,
         {{{"A", "B"}, "rev_help_speedup", "help_craft", "help_notif"},
          {{"C"}, "rev_help_speedup", "help_craft", "help_notif"}}},
        {15,
         {{{"A", "B"}, "rev_help_socialink", "help_ink", "help_notif"},
          {{"C"}, "rev_help_socialink", "help_ink", "help_notif"}}},
        {16,
         {{{"A", "B"}, "reverse_gift", "silver*5", "reverse_gift"},
          {{"C"}, "reverse_gift", "silver*5", "reverse_gift"}}},
        {13, {}},
    };
    for (const auto& c : cases) {
        int draws = 0;
        const auto out =
            AcceptAllReplies::of(c.type, from({"A", "B", "A", "C"}, c.type), {}, {}, nullptr, [&] {
                ++draws;
                return std::string("silver*5");
            });
        EXPECT_EQ(out, c.out) << "type " << c.type;
        // At most one and not exactly one, because type 16 is the category here whose replies
        // carry the drawn reward. Its two batches must carry the same one.
        EXPECT_LE(draws, 1) << "one reward for the whole holder, type " << c.type;
    }
}

// A's second request for nail is dropped instead of closing the batch, unlike in the help
// categories, so A and C share one reply. The null functions show that this category needs neither
// the limit check nor the reward draw.
TEST(AcceptAllRepliesTest, MaterialRequestsReplyOncePerMaterialToItsDistinctSenders) {
    const auto out = AcceptAllReplies::of(
        12, {req("A", 12, "nail"), req("B", 12, "rope"), req("A", 12, "nail"), req("C", 12, "nail")}, {}, {},
        nullptr, nullptr);
    ASSERT_EQ(out.size(), 2U);
    EXPECT_EQ(out[0], (Reply{{"A", "C"}, "rev_help_material", "nail", "help_notif"}));
    EXPECT_EQ(out[1], (Reply{{"B"}, "rev_help_material", "rope", "help_notif"}));
}

TEST(AcceptAllRepliesTest, GiftsRepayFromTheModelsListsAndSendGiftsBackOnlyBelowTheLimit) {
    // The holder's own list does not count: the model's lists at reply time do.
    const AcceptAllReplies::RequestList entries = {req("Z", 11, "nail")};
    const AcceptAllReplies::RequestList reverse = {req("A", 17, "silver*25"), req("B", 17, "silver*25")};
    const AcceptAllReplies::RequestList gifts = {req("A", 11, "nail"), req("D", 11, "nail"),
                                                 req("E", 11, "rope"), req("F", 11, "nail")};
    int draws = 0;
    // The predicate names the senders at the gift limit, A and E. They are repaid with the drawn
    // reward, which is why E's rope appears in no reply; D and F are below the limit and get nail
    // back as a gift, together in one reply.
    const auto out = AcceptAllReplies::of(
        11, entries, reverse, gifts, [](const std::string& s) { return s == "A" || s == "E"; },
        [&] {
            ++draws;
            return std::string("xp*10");
        });
    EXPECT_EQ(draws, 1);
    const std::vector<Reply> expected = {
        // A is in the batch already from its gift in return, so its capped gift sends the batch.
        {{"A", "B"}, "reverse_gift", "xp*10", "reverse_gift"},
        {{"E"}, "reverse_gift", "xp*10", "reverse_gift"},
        {{"D", "F"}, "Gift", "nail", "gift"},
    };
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(AcceptAllReplies::of(11, entries, {}, {}, nullptr, [] { return std::string("x"); }).empty())
        << "a second reply finds the model's lists empty and sends nothing";
}

} // namespace
