/*
 * Runs a real game server on a local port and checks what it answers over HTTP: configuration,
 * call descriptions, batches, signatures, stored player state, files, injected faults and repeated
 * requests. A test usually opens a Launch, which fetches the configuration and with it a session,
 * then posts numbered batches and inspects the decoded records. Within one session the numbers
 * have to rise by one, so the tests pass them by hand or count them in a variable. State that no
 * call can set is written into the player database while the server is stopped.
 */
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include <sqlite3.h>

#include "ServerHarness.h"
#include "server/PlayerStore.h"

namespace toolstest {
namespace {

const char* TRANSPORT = "r51core.backend.VO.TransportVO";
const char* VO = "com.tovrin.backend.VO.";

using GameServerConfig = ServerFixture;

TEST_F(GameServerConfig, carriesEveryKeyAStartNeedsWithTheRightTypes) {
    Launch l(port_, "dev-config", "fr_fr");
    const auto& c = l.config;
    struct Expect {
        const char* key;
        nlohmann::json::value_t type;
    };
    using T = nlohmann::json::value_t;
    // The JSON parser gives integers without a sign a type of their own, number_unsigned. Both
    // integer types are folded into one here, so a port or user id matches the table while 1.5
    // would still count as a float.
    auto typeOf = [](const nlohmann::json& j) {
        return j.is_number_integer() ? T::number_integer : j.type();
    };
    for (const Expect& e : std::vector<Expect>{{"socialNetwork", T::string},
                                               {"userLoadProfile", T::string},
                                               {"gameVersion", T::string},
                                               {"catalogVersion", T::string},
                                               {"catalogAssetsXmlUrl", T::string},
                                               {"biLogThreshold", T::number_integer},
                                               {"baseUrl", T::string},
                                               {"queryString", T::string},
                                               {"clientSSTS", T::number_integer},
                                               {"appLocale", T::string},
                                               {"cdnURL", T::string},
                                               {"cdnCount", T::number_integer},
                                               {"appPlatform", T::string},
                                               {"bi_app_tag", T::string},
                                               {"tutorialNewUser", T::string},
                                               {"tutorialInteractive", T::string},
                                               {"pingFrequency", T::number_integer},
                                               {"userId", T::number_integer},
                                               {"socialNetworkUserId", T::string}}) {
        SCOPED_TRACE(e.key);
        // Stops the test when a key is missing, because at() on the next line would throw without
        // it.
        ASSERT_TRUE(c.contains(e.key));
        EXPECT_EQ(typeOf(c.at(e.key)), e.type);
    }
    EXPECT_EQ(c["socialNetwork"], "iOS");
    EXPECT_EQ(c["baseUrl"], "http://localhost:" + std::to_string(port_) + "/");
    EXPECT_EQ(c["appLocale"], "fr_fr");
    EXPECT_EQ(c["bi_app_tag"], "");
    EXPECT_EQ(c["tutorialNewUser"], "6") << "a returning player has bits 2 and 4 set";
    EXPECT_FALSE(c.contains("bypass_versioning"));
    EXPECT_FALSE(c.contains("bypassSecurity"));
    // No build is older than the default required version, so no start stops at the update gate.
    EXPECT_EQ(c[c["appPlatform"].get<std::string>() + "GameVersion"], "0.0");
    EXPECT_EQ(c[c["appPlatform"].get<std::string>() + "LatestGameVersion"], "0.0");
    EXPECT_TRUE(c["userLoadProfile"] == "init" || c["userLoadProfile"] == "advanced");
}

TEST_F(GameServerConfig, namesTheLoadProfileItWasStartedWith) {
    EXPECT_EQ(Launch(port_, "dev-profile").config["userLoadProfile"], "advanced");
    gameserver::ServerOptions opt;
    opt.userLoadProfile = "init";
    restartServer(opt);
    EXPECT_EQ(Launch(port_, "dev-profile").config["userLoadProfile"], "init");
}

TEST_F(GameServerConfig, fallsBackToEnglishForALocaleWithoutTexts) {
    // Dutch is in the locale table but not among the game locales the content has texts for.
    EXPECT_EQ(Launch(port_, "dev-nl", "nl_nl").config["appLocale"], "en_us");
    EXPECT_EQ(Launch(port_, "dev-de", "de_de").config["appLocale"], "de_de");
}

TEST_F(GameServerConfig, findsTheSamePlayerAgainAndStartsANewSessionEachTime) {
    // Two launches share a device id and one does not. The user id follows the device, while the
    // query string and the clientSSTS stamp belong to the launch; the sequence and fault tests
    // below rely on the stamps being different.
    Launch a(port_, "dev-same"), b(port_, "dev-same"), other(port_, "dev-other");
    EXPECT_EQ(a.config["userId"], b.config["userId"]);
    EXPECT_NE(a.config["userId"], other.config["userId"]);
    EXPECT_NE(a.config["queryString"], b.config["queryString"]);
    EXPECT_NE(a.config["clientSSTS"], b.config["clientSSTS"]);
}

TEST_F(GameServerConfig, refusesMissingOrUnsafeDeviceIds) {
    httplib::Client c("localhost", port_);
    // The first query lacks the parameter and the second leaves it empty. The others are
    // percent-encoded, so that the quote, the slashes and the space reach the server as part of
    // the id and not as a broken URL.
    for (const char* query : {"", "?device_id=", "?device_id=a%27%3B%20DROP%20TABLE%20players",
                              "?device_id=..%2F..", "?device_id=a%20b"}) {
        SCOPED_TRACE(query);
        auto res = c.Post((std::string("/pages/getConfigForMobile") + query).c_str(), "", "text/plain");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
    }
}

TEST_F(GameServerConfig, givesNewPlayersTheTutorialWhenAskedTo) {
    gameserver::ServerOptions opt;
    opt.newPlayersReturning = false;
    restartServer(opt);
    // The device id must be one not used before in this test, since the option concerns players at
    // the moment they are created.
    Launch newbie(port_, "dev-newbie");
    EXPECT_EQ(newbie.config["tutorialNewUser"], "1");
    EXPECT_EQ(newbie.config["tutorialInteractive"], "0");
}

// ---- meta data ---------------------------------------------------------------------------------

using GameServerMeta = ServerFixture;

TEST_F(GameServerMeta, listsThe76CallsAsTypedRecords) {
    Launch l(port_, "dev-meta");
    Value t = l.metaData();
    EXPECT_EQ(t.className(), TRANSPORT);
    EXPECT_EQ(t.str("command"), "service_meta.get_meta_data");
    const Value* coll = payloadOf(t).get("serviceMetaCollectionVo");
    ASSERT_TRUE(coll);
    EXPECT_EQ(coll->className(), "r51core.backend.VO.ServiceMetaCollectionVo");
    EXPECT_EQ(coll->num("batchTimeOut"), 30000);
    EXPECT_TRUE(coll->get("serviceTS")->isNumber());
    EXPECT_TRUE(coll->get("serviceCT")->isNumber());
    const auto& metas = coll->get("arrayOfServiceMetaVo")->items();
    std::set<std::string> names;
    for (const auto& m : metas) {
        EXPECT_EQ(m.className(), "r51core.backend.VO.ServiceMetaVo");
        names.insert(m.str("serviceName"));
        // Each flag has to be present and a real boolean; a 0 or 1 in its place would fail.
        for (const char* flag :
             {"serviceOncePerSession", "hashData", "isCritical", "alwaysProcess", "showBlocker"})
            EXPECT_TRUE(m.get(flag) && m.get(flag)->isBool()) << m.str("serviceName") << " " << flag;
        if (m.str("serviceName") == "user.getP0Data" || m.str("serviceName") == "user.getP1Data") {
            EXPECT_FALSE(m.get("serviceOncePerSession")->asBool()) << "retries resend the same command";
        }
    }
    // The two counts together rule out duplicates: if one name were listed twice, the list would
    // still hold 76 records but the set only 75.
    EXPECT_EQ(metas.size(), 76u);
    EXPECT_EQ(names.size(), 76u);
    for (const char* n :
         {"user.getP0Data", "feature.updateT3SceneBtnsInfo", "pushnotifications.registerToken",
          "appRequest.getRequestExcludeIds", "davaveIsland.getFriendDetails"})
        EXPECT_TRUE(names.count(n)) << n;
}

// ---- batches -----------------------------------------------------------------------------------

using GameServerBatch = ServerFixture;

TEST_F(GameServerBatch, answersAMixedBatchInCallOrderWithTypedRecords) {
    Launch l(port_, "dev-batch");
    // Puts calls that succeed next to one the server knows but does not handle and one it does not
    // know at all. Their failures must neither stop the calls after them nor shift the order of
    // the records.
    Value reply = l.batch(1, {{"user.getP0Data", {}},
                              {"user.getP1Data", {}},
                              {"user.getP2Data", {}},
                              {"user.getUserStats", {}},
                              {"pushnotifications.registerToken", {S("some_token")}},
                              {"nosuch.call", {}},
                              {"appRequest.getAllPendingRequests", {}}});
    ASSERT_FALSE(reply.has("sequenceBroken"));
    EXPECT_TRUE(reply.get("serverTime")->isNumber());
    EXPECT_EQ(reply.num("clientSSTS"), l.config["clientSSTS"].get<double>());
    const auto& rets = reply.get("rets")->items();
    // The size is asserted first, because the loop below and the fixed positions after it index
    // into both lists.
    ASSERT_EQ(rets.size(), 7u);
    const char* commands[] = {"user.getP0Data",
                              "user.getP1Data",
                              "user.getP2Data",
                              "user.getUserStats",
                              "pushnotifications.registerToken",
                              "nosuch.call",
                              "appRequest.getAllPendingRequests"};
    for (std::size_t i = 0; i < rets.size(); ++i) {
        EXPECT_EQ(rets[i].className(), TRANSPORT);
        EXPECT_EQ(rets[i].str("command"), commands[i]);
        const Value* err = rets[i].get("errorVO");
        ASSERT_TRUE(err);
        for (const char* f : {"errorCode", "action", "message"})
            EXPECT_TRUE(err->has(f)) << f;
        EXPECT_TRUE(rets[i].get("serverTime")->isNumber());
    }

    EXPECT_EQ(errorCodeOf(rets[0]), 0);
    const Value& shards = *payloadOf(rets[0]).get("userABTestData")->get("abTestShards");
    EXPECT_EQ(shards.className(), std::string(VO) + "UserABTestShardVO");
    // The shard names a value of a test the static data defines.
    std::ifstream world(sharedContent() / "server/world.json");
    const auto worldJson = nlohmann::json::parse(world);
    // The expected shards come from the same world file the server reads, so a change of the
    // content needs no change here. The check after the loop makes sure there was something to
    // compare.
    for (const auto& [key, value] : worldJson["newPlayer"]["abTests"].items())
        EXPECT_EQ(shards.get("tests")->str(key), value.get<std::string>()) << key;
    EXPECT_FALSE(shards.get("tests")->members().empty());

    const Value& p1 = payloadOf(rets[1]);
    struct Key {
        const char* key;
        const char* list;
        const char* type;
    };
    // Each row names the member of the payload, the list inside it and the record class, whose
    // full name is the VO prefix plus the last column: VO and StructureVO for the first row.
    for (const Key& k : std::vector<Key>{{"userStructures", "structure_list", "StructureVO"},
                                         {"userQuestInfo", "userQuestVOList", "UserQuestVO"},
                                         {"userInventory", "inventory", "InventoryVO"},
                                         {"userCraftingSlots", "craftingSlotVOList", "CraftingSlotVO"},
                                         {"userScenes", "userSceneList", "UserSceneVO"},
                                         {"userUnlockedItemList", "unlockedItems", "UnlockedItemVO"}}) {
        SCOPED_TRACE(k.key);
        const Value* outer = p1.get(k.key);
        ASSERT_TRUE(outer);
        const Value* list = outer->get(k.list);
        ASSERT_TRUE(list && list->isArray());
        ASSERT_FALSE(list->items().empty()) << "a new player starts with some of everything";
        for (const auto& item : list->items())
            EXPECT_EQ(item.className(), std::string(VO) + k.type);
    }
    EXPECT_TRUE(p1.has("userSnfDetails"));
    const Value& user = *p1.get("userMeta")->get("UserVO");
    EXPECT_EQ(user.className(), std::string(VO) + "UserVO");
    EXPECT_EQ(user.get("userStatsVO")->className(), std::string(VO) + "UserStatsVO");
    EXPECT_EQ(user.get("userProfileVO")->className(), std::string(VO) + "UserProfileVO");
    ASSERT_FALSE(user.get("cityVOList")->items().empty());
    EXPECT_EQ(user.get("cityVOList")->items()[0].className(), std::string(VO) + "CityVO");
    EXPECT_EQ(user.num("user_id"), l.config["userId"].get<double>());
    const Value& hub = *p1.get("davaveIsland");
    for (const char* f :
         {"craftingSlotVOList", "social_help", "socialSceneName", "socialSceneTimeLeft",
          "meterInventoryVOList", "lastMeterPercentLevel", "dailyBonusRedeemed", "comeback_count"})
        EXPECT_TRUE(hub.has(f)) << f;
    // Being present is not enough for this one; it must be a boolean rather than a number.
    EXPECT_TRUE(hub.get("dailyBonusRedeemed")->isBool());

    EXPECT_TRUE(payloadOf(rets[2]).get("userNeighbors")->get("userPlayerDetailsList")->isArray());
    EXPECT_TRUE(payloadOf(rets[2]).get("userAchievementInfo")->get("userAchievementVOList")->isArray());
    EXPECT_EQ(payloadOf(rets[3]).get("UserStatsVO")->className(), std::string(VO) + "UserStatsVO");

    // A call without a handler is a clear error, never a fake success.
    EXPECT_NE(errorCodeOf(rets[4]), 0);
    EXPECT_EQ(rets[4].get("errorVO")->str("action"), "ignore_and_continue");
    // The message has to name the call, so that whoever reads the reply can tell which handler is
    // lacking.
    EXPECT_NE(rets[4].get("errorVO")->str("message").find("pushnotifications.registerToken"),
              std::string::npos);
    EXPECT_NE(errorCodeOf(rets[5]), 0);
    EXPECT_EQ(errorCodeOf(rets[6]), 0);
    for (const char* f : {"requestEntityList", "senderSnfDetailsList", "senderPlayerDetailsList"})
        EXPECT_TRUE(payloadOf(rets[6]).get(f)->isArray()) << f;
}

TEST_F(GameServerBatch, keepsTheSequenceWithinASessionAndStartsAfreshWithANewOne) {
    Launch first(port_, "dev-seq");
    // A session may begin at whatever number it likes. From 41 on, only 42 and then 43 are next.
    EXPECT_FALSE(first.batch(41, {{"user.getUserStats", {}}}).has("sequenceBroken"))
        << "the first batch sets the base";
    EXPECT_FALSE(first.batch(42, {{"user.getUserStats", {}}}).has("sequenceBroken"));
    // Other calls than the batch 42 held: the same batch again would be its resend.
    for (double bad : {42.0, 44.0, 41.0}) {
        // With 42 as the last number taken, 42 is a repeat, 44 skips one and 41 lies behind. None
        // of the three moves the base, which is why 43 is still accepted after the loop.
        SCOPED_TRACE(bad);
        Value r = first.batch(bad, {{"inventory.getInventory", {}}});
        EXPECT_EQ(r.str("sequenceBroken"), "yes");
        EXPECT_FALSE(r.has("rets")) << "nothing of a broken batch runs";
    }
    EXPECT_FALSE(first.batch(43, {{"user.getUserStats", {}}}).has("sequenceBroken"))
        << "a gap leaves the base";

    // A soft restart fetches the configuration again: a new session, its own base.
    Launch second(port_, "dev-seq");
    // 144 would be a gap in the first session, but as the first number of a new one it is simply
    // the base.
    Value r = second.batch(44 + 100, {{"user.getUserStats", {}}});
    EXPECT_FALSE(r.has("sequenceBroken"));
    EXPECT_EQ(r.num("clientSSTS"), second.config["clientSSTS"].get<double>());
    // The older session now hears of the newer stamp, which its client treats as foreign.
    Value old = first.batch(44, {{"user.getUserStats", {}}});
    EXPECT_EQ(old.num("clientSSTS"), second.config["clientSSTS"].get<double>());
}

TEST_F(GameServerBatch, treatsAnUnknownSessionAsABrokenSequence) {
    Launch l(port_, "dev-unknown");
    // Replaces the query the launch received with a session the server did not hand out. The
    // number 1 would be fine for a real session, so the session alone causes the refusal.
    l.config["queryString"] = "session=0000";
    EXPECT_EQ(l.batch(1, {{"user.getUserStats", {}}}).str("sequenceBroken"), "yes");
}

TEST_F(GameServerBatch, refusesCallsWithoutTheSharedCredentialsUser) {
    Launch l(port_, "dev-cred");
    // The last argument puts another user into the packet's credentials. The batch as such is
    // answered; the refusal is the error in the call's own record.
    Value r = Launch::resultOf(l.post(l.batchPacket(1, {{"user.getUserStats", {}}}, "someone")));
    EXPECT_NE(errorCodeOf(r.get("rets")->items()[0]), 0);
}

// ---- signing -----------------------------------------------------------------------------------

using GameServerSigning = ServerFixture;

TEST_F(GameServerSigning, checksEveryCallsSignatureAndSignsHashedReplies) {
    // Sends one batch of four calls: two properly signed by the harness and two damaged ones added
    // by hand. The records come back in that order, so the good calls are 0 and 1 and the damaged
    // ones 2 and 3.
    Launch l(port_, "dev-sign");
    ASSERT_TRUE(l.signing());
    // A call whose digest was made for another sequence number, and one carrying no signature.
    Value bad = Value::object();
    bad.set("service_name", S("user"));
    bad.set("method_name", S("getUserStats"));
    // A signed call carries its arguments as one text followed by the digest. The digest here is
    // right for the empty text but made for number 99, while the batch goes out as number 1.
    bad.set("args", Value::array({S(""), S(l.digest("", 99))}));
    Value unsignedCall = Value::object();
    unsignedCall.set("service_name", S("user"));
    unsignedCall.set("method_name", S("getUserStats"));
    unsignedCall.set("args", Value::array());
    toolamf::Packet p = l.batchPacket(1, {{"user.getUserStats", {}}, {"level.update", {}}});
    // The second item of the message body is the list of calls, so these go in behind the two
    // signed ones.
    p.messages[0].body.items()[1].push(bad);
    p.messages[0].body.items()[1].push(unsignedCall);
    // Copies the records, because the decoded reply they belong to is a temporary that ends with
    // this statement.
    const auto rets = Launch::resultOf(l.post(p)).get("rets")->items();
    ASSERT_EQ(rets.size(), 4u);
    EXPECT_EQ(errorCodeOf(rets[0]), 0);
    for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(errorCodeOf(rets[i]), 303);
        EXPECT_EQ(rets[i].get("errorVO")->str("action"), "ignore_and_continue");
    }
    // "level.update" is signed: its payload is the JSON text and the hash covers it.
    const Value& signedReply = rets[1];
    ASSERT_TRUE(payloadOf(signedReply).get("data"));
    std::string text = payloadOf(signedReply).str("data");
    // The reply's hash is made with the number of the batch it answers, so the same text in batch
    // 2 would need another hash.
    EXPECT_EQ(signedReply.str("hash"), l.digest(text, 1));
    EXPECT_TRUE(nlohmann::json::parse(text).contains("level"));
}

TEST_F(GameServerSigning, takesPlainArgumentsWhenSigningIsOff) {
    // Signing has to be set before the start, and the launch must come after the restart, as it
    // learns from the configuration whether to sign.
    gameserver::ServerOptions opt;
    opt.signing = false;
    restartServer(opt);
    Launch l(port_, "dev-plain");
    EXPECT_EQ(l.config["app_security_enabled"], "N");
    Value r = l.batch(1, {{"inventory.removeItem", {S("material"), S("nothing"), N(1), S("test")}}});
    EXPECT_EQ(errorCodeOf(r.get("rets")->items()[0]), 213) << "the arguments were read: no such item";
}

// ---- player state ------------------------------------------------------------------------------

using GameServerState = ServerFixture;

namespace {
// Reads real_cash, the balance that purchases draw on. Uses up the sequence number it is given,
// and throws when the batch was refused, since there would be no record to read.
double gold(Launch& l, double seq) {
    Value r = l.batch(seq, {{"user.getUserStats", {}}});
    if (!r.has("rets"))
        throw std::runtime_error("batch refused");
    return payloadOf(r.get("rets")->items()[0]).get("UserStatsVO")->num("real_cash");
}
// An item the player does not hold gives 0, the same as a record with an amount of 0, so callers
// can add to the result directly.
double amountOf(Launch& l, double seq, const std::string& key) {
    Value r = l.batch(seq, {{"inventory.getInventory", {}}});
    if (!r.has("rets"))
        throw std::runtime_error("batch refused");
    for (const auto& i : payloadOf(r.get("rets")->items()[0]).get("inventory_list")->items())
        if (i.str("item_type_key") == key)
            return i.num("amount");
    return 0;
}
// Takes the material from the generated world instead of naming one, so the tests below do not
// depend on a certain key.
std::string firstMaterial() {
    std::ifstream in(sharedContent() / "server/world.json");
    return nlohmann::json::parse(in)["materials"][0]["key"].get<std::string>();
}
} // namespace

TEST_F(GameServerState, chargesItsOwnPriceAndKeepsStateAcrossARestart) {
    const std::string material = firstMaterial();
    Launch l(port_, "dev-persist");
    double goldBefore = gold(l, 1);
    double amountBefore = amountOf(l, 2, material);
    // No price is sent along. The test only demands that the balance falls, because the amount
    // charged is the server's own affair.
    Value r = l.batch(3, {{"inventory.addItem", {S("material"), S(material), N(2)}}});
    const Value& rec = r.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(rec), 0) << rec.get("errorVO")->str("message");
    ASSERT_TRUE(r.get("modifiedInventoryVOList"));
    EXPECT_EQ(r.get("modifiedInventoryVOList")->items()[0].num("amount"), amountBefore + 2);
    // The buyer's tracking reads the changed records from the call's own (signed) reply.
    ASSERT_TRUE(payloadOf(rec).get("data"));
    // The signed payload is JSON text inside the record, so it has to be parsed on its own; the
    // record list beside rets, checked above, is already decoded.
    const auto own = nlohmann::json::parse(payloadOf(rec).str("data"))["modifiedInventoryVOList"];
    ASSERT_TRUE(own.is_array()) << "the purchase's payload lists what it changed";
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]["item_type_key"], material);
    EXPECT_EQ(own[0]["amount"].get<double>(), amountBefore + 2);
    double goldAfter = r.get("userStatsVO")->num("real_cash");
    EXPECT_LT(goldAfter, goldBefore);

    restartServer();
    Launch again(port_, "dev-persist");
    EXPECT_EQ(again.config["userId"], l.config["userId"]);
    // The restart brought a new session, so the numbers begin at 1 again. The balance is compared
    // with the one the purchase reply stated, not just with a lower one.
    EXPECT_EQ(gold(again, 1), goldAfter);
    EXPECT_EQ(amountOf(again, 2, material), amountBefore + 2);
}

TEST_F(GameServerState, refusesPurchasesAndRemovalsItCannotCoverWithoutChangingAnything) {
    const std::string material = firstMaterial();
    Launch l(port_, "dev-poor");
    double seq = 1;
    double goldBefore = gold(l, seq++);
    double amountBefore = amountOf(l, seq++, material);
    struct Case {
        const char* what;
        Call call;
        int code; // the server's own refusals sit past the game's table (200-210)
    };
    // The counts are built from what the player holds. With 3 held, the first row asks for 97
    // more, which would make 100 and passes the item's limit; the removal row asks for 4. In the
    // row of unequal lists one key faces the two amounts "1,1".
    for (const Case& c : std::vector<Case>{
             {"beyond the item's limit",
              {"inventory.addItem", {S("material"), S(material), N(100 - amountBefore)}},
              212},
             {"more than the gold held",
              {"inventory.addMultipleItems", {S("material"), S(material), S("60")}},
              211},
             {"an unknown material", {"inventory.addItem", {S("material"), S("no_such_thing"), N(1)}}, 400},
             {"something other than a material",
              {"inventory.addItem", {S("island"), S(material), N(1)}},
              400},
             {"a negative count", {"inventory.addItem", {S("material"), S(material), N(-5)}}, 400},
             {"a fractional count", {"inventory.addItem", {S("material"), S(material), N(0.5)}}, 400},
             {"lists of unequal length",
              {"inventory.addMultipleItems", {S("material"), S(material), S("1,1")}},
              400},
             {"more than held",
              {"inventory.removeItem", {S("material"), S(material), N(amountBefore + 1), S("x")}},
              213},
             {"a missing argument", {"inventory.addItem", {S("material")}}, 400}}) {
        SCOPED_TRACE(c.what);
        Value r = l.batch(seq++, {c.call});
        // A refused call still comes in an accepted batch: the sequence number is spent and rets
        // is there, with the code in the record.
        ASSERT_TRUE(r.has("rets"));
        EXPECT_EQ(errorCodeOf(r.get("rets")->items()[0]), c.code);
        EXPECT_FALSE(r.has("modifiedInventoryVOList"));
    }
    // One reading after the loop covers every row, since a change made by any of them would still
    // be visible.
    EXPECT_EQ(gold(l, seq++), goldBefore);
    EXPECT_EQ(amountOf(l, seq++, material), amountBefore);
}

TEST_F(GameServerState, raisesTheLevelFromTheXpItHoldsAndGrantsEachLevelsReward) {
    Launch l(port_, "dev-level");
    Value before = l.batch(1, {{"level.update", {}}});
    const Value& first = payloadOf(before.get("rets")->items()[0]);
    EXPECT_EQ(nlohmann::json::parse(first.str("data"))["level"], 1) << "no XP, no new level";
    // The silver held before any level is gained; the rewards expected below are added to it.
    double silver = before.get("userStatsVO")->num("ingame_cash");

    // XP is earned elsewhere (scenes, quests); put some in the store while the server is down.
    server_.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data_.path() / "players.sqlite3").string().c_str(), &db), SQLITE_OK);
    std::string sql = "UPDATE stats SET xp = 350 WHERE user_id = " + l.config["userId"].dump();
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    startServer();

    std::ifstream in(sharedContent() / "server/world.json");
    auto levels = nlohmann::json::parse(in)["levels"];
    double expectedLevel = 1, expectedSilver = silver;
    // Works out the result from the content's own table. Rows above 350 XP and the first level are
    // skipped, and the last row left gives the level, which needs the rows in rising order. A
    // reward is text such as silver*50, of which the number behind the star is added, so the sum
    // holds as long as those rewards are silver.
    for (const auto& row : levels) {
        if (row["xp_to_lvl"].get<double>() > 350 || row["level"].get<double>() <= 1)
            continue;
        expectedLevel = row["level"];
        std::string reward = row["reward"];
        expectedSilver += std::stod(reward.substr(reward.find('*') + 1));
    }
    // Level 3 or higher means at least two rewards, so a server that granted only the last one
    // would be caught.
    ASSERT_GT(expectedLevel, 2) << "the fixture must cross more than one level";
    Launch again(port_, "dev-level");
    Value after = again.batch(1, {{"level.update", {}}});
    EXPECT_EQ(after.get("userStatsVO")->num("level"), expectedLevel);
    EXPECT_EQ(after.get("userStatsVO")->num("ingame_cash"), expectedSilver);
    // Asked again, nothing more is granted.
    Value twice = again.batch(2, {{"level.update", {}}});
    EXPECT_EQ(twice.get("userStatsVO")->num("ingame_cash"), expectedSilver);
}

TEST_F(GameServerState, refusesADatabaseFromANewerServerAndLeavesItAlone) {
    // The server has to let go of the database before the test opens and marks it.
    server_.reset();
    auto file = data_.path() / "players.sqlite3";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    auto sizeBefore = std::filesystem::file_size(file);
    // The start must fail on the version before it alters anything. The file's size is compared
    // afterwards, which would show a file created anew or grown, though not a change that keeps
    // the size.
    EXPECT_THROW(startServer(), gameserver::StoreError);
    EXPECT_EQ(std::filesystem::file_size(file), sizeBefore);
}

// ---- side endpoints ------------------------------------------------------------------------------

using GameServerEndpoints = ServerFixture;

TEST_F(GameServerEndpoints, recordsPingsErrorLogsGeoLinesAndClientErrors) {
    Launch l(port_, "dev-records");
    httplib::Client c("localhost", port_);
    // The first four reports arrive as plain requests to their own paths, while the client error
    // further down goes through the gateway as a batch call. All of them end up in the same list
    // of records.
    ASSERT_EQ(c.Get("/files/ping.php")->status, 200);
    ASSERT_EQ(c.Post(("/ios/errorlog/logError?" + l.config["queryString"].get<std::string>()).c_str(), "boom",
                     "text/plain")
                  ->status,
              200);
    ASSERT_EQ(
        c.Post("/g?app=vess&user_id=d_1&app_locale=en_US&network=i&view_network=i", "", "text/plain")->status,
        200);
    ASSERT_EQ(c.Get("/track/event?code=1")->status, 200);
    Value err = Value::object("r51core.backend.VO.ClientErrorVO");
    err.set("errorCode", N(305));
    err.set("message", S("broken"));
    l.batch(1, {{"error.logClientError", {err}}});

    // Keeps the last record of each kind. A kind that was not recorded gives an empty value below,
    // so the comparison fails without an exception.
    std::map<std::string, nlohmann::json> byKind;
    for (const auto& r : server_->records())
        byKind[r["kind"]] = r;
    EXPECT_TRUE(byKind.count("ping"));
    EXPECT_EQ(byKind["errorlog"]["body"], "boom");
    EXPECT_EQ(byKind["geo"]["params"]["app"], "vess");
    EXPECT_EQ(byKind["track"]["params"]["code"], "1");
    EXPECT_EQ(byKind["clientError"]["args"][0]["message"], "broken");
}

// ---- CDN -----------------------------------------------------------------------------------------

using GameServerCdn = ServerFixture;

TEST_F(GameServerCdn, servesListedFilesUnderTheirRevisionFolderOnly) {
    Launch l(port_, "dev-cdn");
    std::ifstream in(sharedContent() / "server/manifest.json");
    auto manifest = nlohmann::json::parse(in);
    std::ifstream cat(sharedContent() / manifest["catalogAssetsXml"].get<std::string>());
    std::string xml((std::istreambuf_iterator<char>(cat)), std::istreambuf_iterator<char>());
    const std::string row = "<k>xml/common/meta_data.xml</k><r>";
    auto at = xml.find(row);
    ASSERT_NE(at, std::string::npos);
    // Cuts out the text between the <r> tag and the next angle bracket: a row ending in <r>12</r>
    // gives 12. The position is asserted first, because the arithmetic would make no sense on
    // npos.
    std::string rev = xml.substr(at + row.size(), xml.find('<', at + row.size()) - at - row.size());
    httplib::Client c("localhost", port_);
    struct Case {
        std::string path;
        int status;
    };
    // If the revision is 12, only the folder 12 answers; the path without a folder and the one
    // with 13 do not exist. The catalog list itself is served without a revision folder. Climbing
    // out of the catalog fails both with plain dots and with encoded ones.
    for (const Case& k : std::vector<Case>{
             {"/cdn0/catalog/xml/common/" + rev + "/meta_data.xml", 200},
             {"/cdn0/catalog/xml/common/meta_data.xml", 404},
             {"/cdn0/catalog/xml/common/" + std::to_string(std::stol(rev) + 1) + "/meta_data.xml", 404},
             {"/cdn0/" + manifest["catalogAssetsXml"].get<std::string>(), 200},
             {"/cdn0/catalog/../server/world.json", 404},
             {"/cdn0/catalog/%2e%2e/server/world.json", 404},
             {"/cdn0/server/world.json", 404},
             {"/cdn0/catalog/xml/common/none.binary", 404}}) {
        SCOPED_TRACE(k.path);
        auto res = c.Get(k.path.c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, k.status);
    }
    EXPECT_EQ(l.config["catalogAssetsXmlUrl"],
              l.config["cdnURL"].get<std::string>() + "/" + manifest["catalogAssetsXml"].get<std::string>());
}

TEST_F(GameServerCdn, picksAPortWithoutZeroWhenShardsAreUsed) {
    gameserver::ServerOptions opt;
    opt.cdnCount = 3;
    restartServer(opt);
    // The shard number takes the place of the first 0 in the address. A 0 in the port would come
    // earlier and be replaced in its stead, which would send the client to another port.
    EXPECT_EQ(std::to_string(port_).find('0'), std::string::npos);
    Launch l(port_, "dev-shards");
    std::string cdn = l.config["cdnURL"];
    EXPECT_EQ(l.config["cdnCount"], 3);
    auto zero = cdn.find('0');
    ASSERT_NE(zero, std::string::npos);
    httplib::Client c("localhost", port_);
    // Does what a client does to reach shard 2: an address ending in /cdn0 becomes one ending in
    // /cdn2.
    std::string shard2 = cdn.substr(0, zero) + "2" + cdn.substr(zero + 1);
    auto res = c.Get((shard2.substr(shard2.find('/', 8)) + "/" +
                      [] {
                          std::ifstream in(sharedContent() / "server/manifest.json");
                          return nlohmann::json::parse(in)["catalogAssetsXml"].get<std::string>();
                      }())
                         .c_str());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

// ---- faults --------------------------------------------------------------------------------------

using GameServerFaults = ServerFixture;

TEST_F(GameServerFaults, eachSwitchMisbehavesAsNamedAndOnlyOnce) {
    struct Case {
        const char* kind;
        nlohmann::json extra;
        // Receives the raw HTTP result instead of a decoded reply, since several faults leave
        // nothing to decode. The launch is passed along for the checks that compare the stamp or
        // make a digest.
        std::function<void(const httplib::Result&, Launch&)> check;
    };
    // For faults that only slow the reply: it must still arrive whole and decode. An assertion
    // failing in here leaves only this function, not the test, so the loop goes on with its later
    // steps.
    auto decodes = [](const httplib::Result& r, Launch&) {
        ASSERT_TRUE(r);
        ASSERT_EQ(r->status, 200);
        EXPECT_NO_THROW((void)Launch::resultOf(r));
    };
    std::vector<Case> cases = {
        {"delay", {{"ms", 50}}, decodes},
        {"hang",
         {{"ms", 5000}},
         [](const httplib::Result& r, Launch&) { EXPECT_FALSE(r) << "no reply within the bound"; }},
        {"close", {}, [](const httplib::Result& r, Launch&) { EXPECT_FALSE(r) << "the body was cut"; }},
        {"http500",
         {},
         [](const httplib::Result& r, Launch&) {
             ASSERT_TRUE(r);
             EXPECT_EQ(r->status, 500);
         }},
        {"malformed",
         {},
         [](const httplib::Result& r, Launch&) {
             ASSERT_TRUE(r);
             // The status is not looked at, as the damage lies in the body, which the decoder must
             // reject with its own error and not with some other exception.
             EXPECT_THROW((void)toolamf::decodePacket(r->body), toolamf::DecodeError);
         }},
        {"sequenceBroken",
         {},
         [](const httplib::Result& r, Launch&) {
             EXPECT_EQ(Launch::resultOf(r).str("sequenceBroken"), "yes");
         }},
        {"foreignSession",
         {},
         [](const httplib::Result& r, Launch& l) {
             EXPECT_NE(Launch::resultOf(r).num("clientSSTS"), l.config["clientSSTS"].get<double>());
         }},
        {"badSignature",
         {},
         [](const httplib::Result& r, Launch& l) {
             Value reply = Launch::resultOf(r);
             const Value& rec = reply.get("rets")->items()[0];
             // The faulted batch is sent as number 2, so a correct hash would be the digest of
             // this text for 2.
             EXPECT_NE(rec.str("hash"), l.digest(payloadOf(rec).str("data"), 2));
         }},
        {"header",
         {{"header", "RefreshBrowser"}, {"value", "yes"}},
         [](const httplib::Result& r, Launch&) {
             ASSERT_TRUE(r);
             auto p = toolamf::decodePacket(r->body);
             ASSERT_EQ(p.headers.size(), 1u);
             EXPECT_EQ(p.headers[0].name, "RefreshBrowser");
             EXPECT_EQ(p.headers[0].value.asString(), "yes");
         }},
    };
    int device = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A device for each fault gives each a session of its own, so the numbers 1, 2 and 3 below
        // fit every case.
        Launch l(port_, "dev-fault-" + std::to_string(device++));
        // Kinds without extra settings start from a null value, which becomes an object when the
        // first member is assigned below.
        nlohmann::json rule = c.extra;
        rule["kind"] = c.kind;
        rule["target"] = "level.update"; // per service: a batch holding the call
        ASSERT_EQ(addFault(rule), 200);
        // Number 1 does not contain the target, so the rule has to stay in wait. Were it spent
        // here, number 2 would be answered normally and the check of the fault would fail.
        EXPECT_FALSE(
            Launch::resultOf(l.post(l.batchPacket(1, {{"user.getUserStats", {}}}))).has("sequenceBroken"))
            << "a batch without the service is left alone";
        auto res = l.post(l.batchPacket(2, {{"level.update", {}}}));
        c.check(res, l);
        // Spent: the next batch is served normally (the failed one still counted).
        Value next = Launch::resultOf(l.post(l.batchPacket(3, {{"level.update", {}}})));
        // Number 3 is accepted only because the server counted number 2 although its reply was
        // spoilt. The hash is checked as well, to show that nothing of the fault remains.
        EXPECT_FALSE(next.has("sequenceBroken"));
        EXPECT_EQ(next.get("rets")->items()[0].str("hash"),
                  l.digest(payloadOf(next.get("rets")->items()[0]).str("data"), 3));
    }
}

TEST_F(GameServerFaults, appliesPerBatchRulesToTheMetaDataCallSeparately) {
    ASSERT_EQ(addFault({{"target", "meta"}, {"kind", "http500"}}), 200);
    Launch l(port_, "dev-meta-fault");
    toolamf::Packet p;
    // Built by hand because this call is a message of its own, not an entry in a numbered batch.
    // That lets the same packet be posted twice without a clash of numbers.
    p.messages.push_back({"service_meta.get_meta_data", "/1", Value::array()});
    EXPECT_EQ(l.post(p)->status, 500);
    EXPECT_EQ(l.post(p)->status, 200);
    // With a count of 2, the batches 1 and 2 carry the extra header and batch 3 has none.
    ASSERT_EQ(addFault({{"target", "batch"},
                        {"kind", "header"},
                        {"header", "MajorVersionHeader"},
                        {"value", "9.0"},
                        {"count", 2}}),
              200);
    for (double seq : {1.0, 2.0, 3.0}) {
        auto pk = toolamf::decodePacket(l.post(l.batchPacket(seq, {{"user.getUserStats", {}}}))->body);
        EXPECT_EQ(pk.headers.size(), seq < 3 ? 1u : 0u) << seq;
    }
}

TEST_F(GameServerFaults, rejectsMalformedRulesAndIsClosedWithoutTheSwitch) {
    // In order: a kind that does not exist, a rule without a target, a header without its value,
    // and a count that would never fire.
    for (const nlohmann::json& bad :
         std::vector<nlohmann::json>{{{"kind", "explode"}, {"target", "batch"}},
                                     {{"kind", "delay"}},
                                     {{"kind", "header"}, {"target", "batch"}, {"header", "X"}},
                                     {{"kind", "delay"}, {"target", "batch"}, {"count", 0}}})
        EXPECT_EQ(addFault(bad), 400) << bad.dump();
    gameserver::ServerOptions opt;
    restartServer(opt);
    // The running server is destroyed before another is built on the same data folder. This one is
    // made directly, with faults switched off, and port_ has to take over its new port.
    server_.reset();
    opt.dataDir = data_.path();
    opt.contentDir = sharedContent();
    opt.faults = false;
    server_ = std::make_unique<gameserver::GameServer>(opt);
    port_ = server_->start();
    // The rule itself is well formed, so 404 says that the endpoint is absent, where a bad rule
    // would have given 400.
    EXPECT_EQ(addFault({{"kind", "delay"}, {"target", "batch"}}), 404);
}

// ---- what a batch may and may not do twice ----------------------------------------------------

using GameServerReplay = ServerFixture;

namespace {
// Returns a copy of the stats record, which outlives the reply. Costs one sequence number and
// throws when the batch was refused.
Value statsOf(Launch& l, double seq) {
    Value r = l.batch(seq, {{"user.getUserStats", {}}});
    if (!r.has("rets"))
        throw std::runtime_error("batch refused");
    return *payloadOf(r.get("rets")->items()[0]).get("UserStatsVO");
}
// Costs 6 gems, as the checks below count it. It carries no request id, so in these tests a repeat
// can be recognised only by its session, its number and its content.
const Call BUY_ENERGY{"trading.makeTrade", {S("energy_6")}};
} // namespace

// A purchase captured on the game's session and sent again as the first batch of another session
// of the same device: refused whichever number the device's game has counted to since, while the
// game's own new sessions (a new run from 1, a restart in place going on) are carried out.
TEST_F(GameServerReplay, refusesACapturedBatchOnANewSessionOfItsDevice) {
    Launch game(port_, "dev-replay");
    ASSERT_FALSE(game.batch(1, {{"user.getUserStats", {}}}).has("sequenceBroken"));
    // The packet is built once and kept, so that what is posted later is the very same batch with
    // the same number and signature.
    const toolamf::Packet captured = game.batchPacket(2, {BUY_ENERGY});
    const Value bought = Launch::resultOf(game.post(captured));
    ASSERT_EQ(errorCodeOf(bought.get("rets")->items()[0]), 0);
    const double gems = bought.get("userStatsVO")->num("real_cash");

    struct Case {
        const char* what;
        double gameSequence; // where the game's own next session starts, before the replay
    };
    // The replayed batch has number 2. In the first row the device has gone on to 3; in the second
    // its new run has just used 1, so that 2 is the very number due next and the number alone
    // would not give the repeat away.
    const std::vector<Case> cases = {
        {"the game's run still going on (a restart in place at 3)", 3},
        {"the game started again from 1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Launch own(port_, "dev-replay");
        // The game's own session has to send its first batch before the replay, because the row is
        // about where the device's counting stands at that moment.
        EXPECT_FALSE(own.batch(c.gameSequence, {{"user.getUserStats", {}}}).has("sequenceBroken"))
            << "the game's own new session";
        Launch attacker(port_, "dev-replay");
        const Value replayed = Launch::resultOf(attacker.post(captured));
        EXPECT_EQ(replayed.str("sequenceBroken"), "yes");
        EXPECT_FALSE(replayed.has("rets")) << "nothing of it is carried out";
        // Asked on the game's session with the following number, 4 in the first row and 2 in the
        // second. It also shows that the refused replay did not disturb that session.
        EXPECT_EQ(statsOf(own, c.gameSequence + 1).num("real_cash"), gems) << "no second charge";
    }
}

// The same batch sent again on its own session (its reply lost, whether cut, failed or never
// sent) hears the reply it missed and is carried out once: a retried purchase is charged once.
// A different batch on a used number is still a broken sequence.
TEST_F(GameServerReplay, answersAResentBatchWithItsFirstReplyAndChargesOnce) {
    struct Case {
        const char* fault; // what became of the first reply; empty: it arrived
    };
    // The empty name is the plain case, in which the first reply arrived and the batch is sent
    // again all the same.
    const std::vector<Case> cases = {{""}, {"close"}, {"http500"}, {"malformed"}, {"hang"}};
    int device = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.fault ? c.fault : "delivered");
        Launch l(port_, "dev-resend-" + std::to_string(device++));
        const double before = statsOf(l, 1).num("real_cash");
        if (*c.fault) {
            // The rule aims at the purchase call, so it strikes the first post of the packet and
            // not the stats batches around it. Being spent by then, it leaves the second post
            // alone.
            ASSERT_EQ(addFault({{"kind", c.fault}, {"target", "trading.makeTrade"}, {"ms", 300}}), 200);
        }
        const toolamf::Packet purchase = l.batchPacket(2, {BUY_ENERGY});
        (void)l.post(purchase);
        const Value again = Launch::resultOf(l.post(purchase));
        ASSERT_TRUE(again.has("rets")) << again.str("sequenceBroken");
        EXPECT_EQ(errorCodeOf(again.get("rets")->items()[0]), 0);
        // With 20 gems before, both this reply and the stats read next say 14; a second charge
        // would show as 8.
        EXPECT_EQ(again.get("userStatsVO")->num("real_cash"), before - 6) << "the reply of the one purchase";
        // Number 3 is accepted, so the resend of 2 did not move the sequence on. The purchase that
        // follows reuses this 3 with other calls in it, which makes it a broken sequence and not a
        // resend.
        EXPECT_EQ(statsOf(l, 3).num("real_cash"), before - 6) << "charged once";
        const Value other = l.batch(3, {BUY_ENERGY});
        EXPECT_EQ(other.str("sequenceBroken"), "yes") << "another batch on a used number";
    }
}

// A session's first batch sets where its numbers start, so its resend is the one a replay check could
// take for a captured batch: sent again on its own session (its reply lost on the way), it hears the
// first reply and is carried out once, whatever became of that reply; the session then goes on.
TEST_F(GameServerReplay, answersAResentFirstBatchOfASessionWithItsFirstReplyAndChargesOnce) {
    // The purchase has to be the very first batch of its session, so the player's own balance
    // cannot be asked beforehand. Another new player stands in for it, which holds as long as new
    // players start with the same stats.
    Launch reference(port_, "dev-first-reference");
    const Value fresh = statsOf(reference, 1);
    const std::vector<const char*> faults = {"", "close", "http500", "malformed", "hang"};
    int device = 0;
    for (const char* fault : faults) {
        SCOPED_TRACE(*fault ? fault : "delivered");
        Launch l(port_, "dev-first-resend-" + std::to_string(device++));
        if (*fault) {
            ASSERT_EQ(addFault({{"kind", fault}, {"target", "trading.makeTrade"}, {"ms", 300}}), 200);
        }
        // Number 1 here is both the start of the session and the purchase, unlike the test above,
        // where a stats batch came first.
        const toolamf::Packet purchase = l.batchPacket(1, {BUY_ENERGY});
        (void)l.post(purchase);
        const Value again = Launch::resultOf(l.post(purchase));
        ASSERT_TRUE(again.has("rets")) << again.str("sequenceBroken");
        EXPECT_EQ(errorCodeOf(again.get("rets")->items()[0]), 0);
        EXPECT_EQ(again.get("userStatsVO")->num("real_cash"), fresh.num("real_cash") - 6)
            << "the reply of the one purchase";
        const Value after = statsOf(l, 2);
        EXPECT_EQ(after.num("real_cash"), fresh.num("real_cash") - 6) << "charged once";
        // The energy bought must not be given twice either. The first reply, as repeated, and a
        // fresh reading have to agree.
        EXPECT_EQ(after.num("energy"), again.get("userStatsVO")->num("energy")) << "given once";
        // The stats reading just above took number 2, so a purchase under that number is neither
        // new nor a resend.
        EXPECT_EQ(l.batch(2, {BUY_ENERGY}).str("sequenceBroken"), "yes") << "another batch on a used number";
    }
}

// What the README promises, case by case: a faulted sequence still carries the batch out, and the
// calls and the envelope refuse what they do not describe.
TEST_F(GameServerReplay, doesWhatItsReadmeSaysAtItsEdges) {
    Launch l(port_, "dev-readme");
    double seq = 1;
    const double gems = statsOf(l, seq++).num("real_cash");

    // The sequenceBroken fault lies in the reply only: the purchase is made.
    ASSERT_EQ(addFault({{"kind", "sequenceBroken"}, {"target", "trading.makeTrade"}}), 200);
    // The client is told that the sequence broke, yet the number counts and the gems are gone; the
    // reading with the next number proves both.
    EXPECT_EQ(l.batch(seq++, {BUY_ENERGY}).str("sequenceBroken"), "yes");
    EXPECT_EQ(statsOf(l, seq++).num("real_cash"), gems - 6) << "a faulted batch is still carried out";

    struct Case {
        const char* what;
        Call call;
    };
    // These are sent only after the restart below, on a server that takes unsigned arguments.
    const std::vector<Case> refused = {
        {"user.setSound takes 1 or 0, not 2", {"user.setSound", {N(2)}}},
        {"user.setMusic takes one number", {"user.setMusic", {N(1), N(1)}}},
        {"gems of +Infinity",
         {"trading.makeTradeWithGold", {S("energy_6"), N(std::numeric_limits<double>::infinity())}}},
    };
    // Unsigned arguments, which can carry an infinity (JSON text cannot).
    gameserver::ServerOptions plain;
    plain.signing = false;
    restartServer(plain);
    // A new launch is needed after the restart: the earlier session was opened with signing on,
    // and its counter does not apply here. The new device gets its own counter and its own balance
    // to compare with.
    Launch unsigned_(port_, "dev-readme-plain");
    double useq = 1;
    const double before = statsOf(unsigned_, useq++).num("real_cash");
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const Value r = unsigned_.batch(useq++, {c.call});
        EXPECT_EQ(errorCodeOf(r.get("rets")->items()[0]), 400);
    }
    EXPECT_EQ(statsOf(unsigned_, useq++).num("real_cash"), before) << "nothing was charged";

    // A message value followed by junk inside its declared length: not a request at all.
    toolamf::Bytes bytes = toolamf::encodePacket(unsigned_.batchPacket(useq, {{"user.getUserStats", {}}}));
    // The last message's length sits 4 bytes before its value; grow it by the junk's size.
    const toolamf::Bytes value =
        toolamf::encode(unsigned_.batchPacket(useq, {{"user.getUserStats", {}}}).messages[0].body);
    // The packet ends with its only message's value, and the length field of 4 bytes stands right
    // before it. Counting back from the end finds that field without parsing what comes before.
    const std::size_t lengthAt = bytes.size() - value.size() - 4;
    // Covers the three extra bytes, so the packet stays consistent in its lengths and only the
    // surplus inside the value is wrong.
    const std::uint32_t grown = static_cast<std::uint32_t>(value.size() + 3);
    // Writes the length with the highest byte first. A grown length of 261 is stored as 0, 0, 1,
    // 5.
    for (int i = 0; i < 4; ++i)
        bytes[lengthAt + i] = static_cast<std::uint8_t>(grown >> (8 * (3 - i)));
    bytes.insert(bytes.end(), {0x05, 0x05, 0x05}); // three null markers no value accounts for
    // Posted by hand, because the launch's own post takes a packet and encodes it, which could not
    // produce these bytes.
    auto res = unsigned_.http().Post(unsigned_.gatewayPath().c_str(), std::string(bytes.begin(), bytes.end()),
                                     "application/x-amf");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    // Uses the same number the damaged packet carried. It is still free, since a packet refused as
    // a whole never reached the sequence check.
    EXPECT_NO_THROW((void)statsOf(unsigned_, useq)) << "the refused packet was no batch";
}

// The game names each purchase and redeem by a request id, its last argument, the same on every
// resend of one tap: a repeat in a later batch hears the first reply and changes nothing, while a
// new id is a new purchase.
TEST_F(GameServerReplay, answersARepeatedRequestIdWithItsFirstReplyAndChargesOnce) {
    Launch l(port_, "dev-request-id");
    double seq = 1;
    const double before = statsOf(l, seq++).num("real_cash");
    // The same call object is sent in both batches, and so is its request id. The later purchase
    // differs only in that id.
    const Call tap{"trading.makeTrade", {S("energy_6"), S("123-1-abcdefabcdef")}};
    // The first reply lost on the way: the game sends the same request in its next batch.
    ASSERT_EQ(addFault({{"kind", "close"}, {"target", "trading.makeTrade"}}), 200);
    (void)l.post(l.batchPacket(seq++, {tap}));
    // This batch has a new number, so it is not a resend of the earlier batch; only the request id
    // can tell the server that the purchase was already made.
    const Value again = l.batch(seq++, {tap});
    ASSERT_EQ(errorCodeOf(again.get("rets")->items()[0]), 0);
    EXPECT_EQ(again.get("userStatsVO")->num("real_cash"), before - 6) << "the stats after the one purchase";
    EXPECT_EQ(statsOf(l, seq++).num("real_cash"), before - 6) << "charged once";
    const Value another = l.batch(seq++, {{"trading.makeTrade", {S("energy_6"), S("123-2-abcdefabcdef")}}});
    ASSERT_EQ(errorCodeOf(another.get("rets")->items()[0]), 0);
    // Two purchases of 6 in all: the lost one, whose repeat cost nothing, and this one.
    EXPECT_EQ(another.get("userStatsVO")->num("real_cash"), before - 12) << "a new tap is a new purchase";
}

} // namespace
} // namespace toolstest
