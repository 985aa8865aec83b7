// The local game server's social accounts: registering a network id, the conflict when another
// account holds it, choosing or staying, removal, the launch request's synced id (loaded only when
// this device registered it or was offered and chose it), the control endpoint that gives an id to
// one account, and the play-id checks.
#include "server/AccountCalls.h"

#include <string>

#include <gtest/gtest.h>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerAccounts = ServerFixture;

// Starts with '&' because it is appended to a launch query that already has parameters. The values
// go in unescaped, so ids must be plain text such as "fb-77".
std::string syncQuery(const std::string& type, const std::string& id) {
    return "&synctype=" + type + "&syncid=" + id;
}

// Reads the account the server loaded for this launch. Comparing it between launches is how these
// tests tell whose account a device was given.
std::int64_t userOf(const Launch& l) {
    return l.config.at("userId").get<std::int64_t>();
}

// Three devices take part: the holder registers the id, the second is refused with a conflict and
// thereby offered it, and the third never asks. The order matters, because the second device's
// right to choose the id comes from the conflict it received earlier.
TEST_F(GameServerAccounts, AnIdHeldByAnotherAccountIsAConflictThatOnlyTheOfferedDeviceMayFollow) {
    Launch a(port_, "dev-acc-holder");
    ASSERT_EQ(
        errorCodeOf(
            a.batch(1, {{"user.addSocialNetwork", {S("fb-77"), S("facebook")}}}).get("rets")->items()[0]),
        0);

    Launch b(port_, "dev-acc-other");
    const Value reply =
        b.batch(1, {{"user.addSocialNetwork", {S("fb-77"), S("facebook")}}}).get("rets")->items()[0];
    // Stops the test here if there is no conflict, since everything below reads the conflict's
    // payload.
    ASSERT_EQ(errorCodeOf(reply), gameserver::ERR_SNF_CONFLICT);
    const Value& conflict = payloadOf(reply);
    EXPECT_EQ(conflict.str("snfId"), "fb-77");
    EXPECT_EQ(conflict.str("snfType"), "facebook");
    const Value* holder = conflict.get("userVO");
    ASSERT_TRUE(holder) << "the other account's record rides with the conflict";
    // Numbers in a Value are read as doubles, so the 64-bit account id is converted before
    // comparing. Ids up to 2 to the power 53 convert exactly.
    EXPECT_EQ(holder->num("user_id"), static_cast<double>(userOf(a)));
    EXPECT_EQ(holder->str("user_sn"), "facebook");
    EXPECT_FALSE(holder->str("playId").empty());
    const Value* stats = holder->get("userStatsVO");
    ASSERT_TRUE(stats);
    for (const char* field : {"level", "xp", "real_cash"})
        EXPECT_TRUE(stats->get(field)) << field;

    // A device that was never offered the id may neither choose it nor load it by a synced id.
    Launch c(port_, "dev-acc-stranger");
    EXPECT_EQ(errorCodeOf(c.batch(1, {{"user.chooseOtherSocialNetwork", {S("fb-77"), S("facebook")}}})
                              .get("rets")
                              ->items()[0]),
              400);
    // Noted from the device's first launch, so that the relaunch with the synced id can be shown
    // to change nothing.
    const std::int64_t ownC = userOf(c);
    EXPECT_EQ(userOf(Launch(port_, "dev-acc-stranger", "en_us", syncQuery("facebook", "fb-77"))), ownC);

    // Before choosing, the offered device still loads its own account; after, the holder's.
    const std::int64_t ownB = userOf(b);
    // The conflict alone switches nothing: the synced id is ignored until the choice below is
    // accepted.
    EXPECT_EQ(userOf(Launch(port_, "dev-acc-other", "en_us", syncQuery("facebook", "fb-77"))), ownB);
    ASSERT_EQ(errorCodeOf(b.batch(2, {{"user.chooseOtherSocialNetwork", {S("fb-77"), S("facebook")}}})
                              .get("rets")
                              ->items()[0]),
              0);
    // The choice takes effect through the synced id at the next launch. The device's own account
    // is not replaced, as the launch without the id shows.
    EXPECT_EQ(userOf(Launch(port_, "dev-acc-other", "en_us", syncQuery("facebook", "fb-77"))), userOf(a));
    EXPECT_EQ(userOf(Launch(port_, "dev-acc-other")), ownB) << "without a synced id: the device's own";
}

// The other answer to a conflict: the second device keeps its own account, and from then on the
// synced id loads that account on this device instead of the holder's.
TEST_F(GameServerAccounts, StayingKeepsTheDevicesAccountUnderTheIdAndNamesTheMapping) {
    Launch a(port_, "dev-stay-holder");
    ASSERT_EQ(
        errorCodeOf(
            a.batch(1, {{"user.addSocialNetwork", {S("fb-88"), S("facebook")}}}).get("rets")->items()[0]),
        0);
    Launch b(port_, "dev-stay-other");
    ASSERT_EQ(
        errorCodeOf(
            b.batch(1, {{"user.addSocialNetwork", {S("fb-88"), S("facebook")}}}).get("rets")->items()[0]),
        gameserver::ERR_SNF_CONFLICT);
    // The whole reply is kept and not just its first record, because the network type is checked
    // in two places: in the record's mapping and at the top level of the batch reply.
    const Value stay = b.batch(2, {{"user.chooseSocialNetwork", {S("fb-88"), S("facebook")}}});
    const Value& record = stay.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(record), 0);
    const Value* mapping = payloadOf(record).get("UserCommunityMapping");
    ASSERT_TRUE(mapping);
    // The request names the network "facebook", but the mapping answers with the short form "fb".
    // The conflict and removal payloads use the long name, so the two forms must not be mixed up.
    EXPECT_EQ(mapping->str("snf_type"), "fb");
    EXPECT_EQ(mapping->str("snf_id"), "fb-88");
    EXPECT_EQ(stay.str("snfType"), "fb") << "the keep tracking reads the batch's own snfType";
    EXPECT_EQ(userOf(Launch(port_, "dev-stay-other", "en_us", syncQuery("facebook", "fb-88"))), userOf(b));
}

// Adds, removes and removes again on one account: the first removal echoes the type and id, and
// the second is refused with 400 because the account no longer has the id. A second account then
// registers the same id.
TEST_F(GameServerAccounts, RemovalForgetsTheIdAndRefusesOneTheAccountNeverHad) {
    Launch a(port_, "dev-remove");
    const std::int64_t own = userOf(a);
    ASSERT_EQ(
        errorCodeOf(
            a.batch(1, {{"user.addSocialNetwork", {S("gp-5"), S("googleplus")}}}).get("rets")->items()[0]),
        0);
    const Value removed =
        a.batch(2, {{"user.removeSocialNetwork", {S("gp-5"), S("googleplus")}}}).get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(removed), 0);
    EXPECT_EQ(payloadOf(removed).str("snfType"), "googleplus");
    EXPECT_EQ(payloadOf(removed).str("snfId"), "gp-5");
    EXPECT_EQ(
        errorCodeOf(
            a.batch(3, {{"user.removeSocialNetwork", {S("gp-5"), S("googleplus")}}}).get("rets")->items()[0]),
        400);
    // Another account may now take the id without a conflict.
    Launch b(port_, "dev-remove-next");
    EXPECT_EQ(
        errorCodeOf(
            b.batch(1, {{"user.addSocialNetwork", {S("gp-5"), S("googleplus")}}}).get("rets")->items()[0]),
        0);
    // The id now belongs to the other account, yet the first device still loads its own: having
    // once registered the id gives no lasting claim to it.
    EXPECT_EQ(userOf(Launch(port_, "dev-remove", "en_us", syncQuery("googleplus", "gp-5"))), own);
}

TEST_F(GameServerAccounts, MalformedArgumentsAreRefused) {
    Launch a(port_, "dev-acc-bad");
    struct Case {
        const char* command;
        std::vector<Value> args;
    };
    // Each case breaks one rule: an unknown network, an empty id, a number where text is expected,
    // a missing network type, and no arguments at all. All must give the same code, 400, and not a
    // conflict or a success.
    const std::vector<Case> cases = {
        {"user.addSocialNetwork", {S("id"), S("myspace")}},
        {"user.addSocialNetwork", {S(""), S("facebook")}},
        {"user.addSocialNetwork", {N(5), S("facebook")}},
        {"user.removeSocialNetwork", {S("id")}},
        {"user.chooseSocialNetwork", {}},
    };
    // The batch number rises over the cases although each command is refused, so every case is a
    // new batch of the same launch.
    double seq = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(errorCodeOf(a.batch(seq++, {{c.command, c.args}}).get("rets")->items()[0]), 400);
    }
}

TEST_F(GameServerAccounts, TheBuiltInIdIsSharedUntilTheControlEndpointGivesItToOneAccount) {
    const auto manifest = nlohmann::json::parse(std::ifstream(sharedContent() / "server" / "manifest.json"));
    // The id is read from the generated manifest, so the test follows the content and does not
    // repeat a fixed value.
    const std::string me = manifest.at("builtInFacebookIds").at("me").get<std::string>();
    // Two different accounts register the same id and neither gets a conflict, unlike the ordinary
    // ids in the tests above.
    for (const char* device : {"dev-builtin-1", "dev-builtin-2"}) {
        Launch l(port_, device);
        EXPECT_EQ(
            errorCodeOf(
                l.batch(1, {{"user.addSocialNetwork", {S(me), S("facebook")}}}).get("rets")->items()[0]),
            0)
            << device;
    }
    httplib::Client control("localhost", port_);
    auto res =
        control.Post("/__control/accounts", nlohmann::json{{"snfType", "facebook"}, {"snfId", me}}.dump(),
                     "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    // The endpoint answers with the account it gave the id to. That account must be the one named
    // in the conflict the third device gets.
    const auto holder = nlohmann::json::parse(res->body).at("userId").get<std::int64_t>();
    Launch third(port_, "dev-builtin-3");
    const Value reply =
        third.batch(1, {{"user.addSocialNetwork", {S(me), S("facebook")}}}).get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(reply), gameserver::ERR_SNF_CONFLICT);
    EXPECT_EQ(payloadOf(reply).get("userVO")->num("user_id"), static_cast<double>(holder));

    // The body is valid JSON but has a number as the id and no network type, so it is refused as a
    // bad request.
    EXPECT_EQ(control.Post("/__control/accounts", "{\"snfId\": 1}", "application/json")->status, 400);
}

TEST_F(GameServerAccounts, APlayIdChangeIsRefusedWhenTakenBannedMalformedOrTooLong) {
    Launch a(port_, "dev-playid-a");
    Launch b(port_, "dev-playid-b");
    // Sends one change and returns the reply's success flag. It also checks that the error code is
    // 0, because callers learn of a refused name only through that flag.
    auto change = [](Launch& l, double seq, const std::string& id) {
        const Value r = l.batch(seq, {{"user.changePlayId", {S(id)}}}).get("rets")->items()[0];
        EXPECT_EQ(errorCodeOf(r), 0) << "a refusal is an answer, not an error";
        return payloadOf(r).get("success")->asBool();
    };
    EXPECT_TRUE(change(a, 1, "River_Otter7"));
    EXPECT_TRUE(change(a, 2, "River_Otter7")) << "keeping one's own id is no clash";
    struct Case {
        const char* id;
        const char* why;
    };
    double seq = 1;
    // Each name should fail for one reason only. The first differs from the other account's
    // "River_Otter7" just in case, and the 17-letter one runs from a to q, one past the limit that
    // the 16-letter name below just meets.
    for (const auto& c : {Case{"river_otter7", "taken (in any case)"}, Case{"ab", "too short"},
                          Case{"abcdefghijklmnopq", "17 characters"}, Case{"two words", "a space"},
                          Case{"../etc", "not a name"}, Case{"xAdminx", "banned word inside"}}) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(change(b, seq++, c.id));
    }
    EXPECT_TRUE(change(b, seq++, "abcdefghijklmnop")) << "16 characters are allowed";
}

// Calls the rule directly, without a server or other players, so a clash with a taken name plays
// no part. Three letters pass. The two escaped bytes are an accented letter in UTF-8, which is
// refused, and the last name shows that a banned word is found in capitals too.
TEST(AcceptablePlayId, TheServersOwnRules) {
    EXPECT_TRUE(gameserver::acceptablePlayId("Abc"));
    EXPECT_FALSE(gameserver::acceptablePlayId(""));
    EXPECT_FALSE(gameserver::acceptablePlayId("caf\xc3\xa9"));
    EXPECT_FALSE(gameserver::acceptablePlayId("SUPPORTdesk"));
}

} // namespace
} // namespace toolstest
