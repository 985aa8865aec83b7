// The friends' game details and help statuses over a recording server and fake networks in the
// framework's social interfaces manager: the friends list and its maps, the friend count the
// social building is given, picture look-ups, and the help statuses' reuse on the virtual clock
// with the four help calls.
#include "vess/managers/FriendsData.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/EventDispatcher.h"
#include "platform/net/HttpClient.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/social/BaseSocialNetwork.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "support/VirtualTime.h"
#include "vess/UserState.h"
#include "vess/events/FriendsEvent.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/FriendStatusHelper.h"
#include "vess/managers/structures/IslandFixture.h"

namespace {

using platform::amf::Value;
using vess::events::FriendsEvent;
using vess::managers::FriendsData;
using vess::managers::FriendStatusHelper;
using Reply = r51core::backend::VO::TransportVOPtr;

// One recorded server call. It keeps both callbacks, so a test plays the server by calling ok or
// fail whenever it wants, even after other steps or not at all.
struct Sent {
    std::string command;
    std::vector<Value> args;
    r51core::backend::VO::ReplyCallback ok, fail;
};

// A network that holds the friends and strangers a test gives it.
class ListedNetwork final : public r51core::social::BaseSocialNetwork {
public:
    // Both maps exist from the start, because add() writes through them without a check and a test
    // may register the network before it adds anyone.
    explicit ListedNetwork(int bit) : bit_(bit) {
        friends_ = std::make_shared<r51core::social::SocialUserMap>();
        strangers_ = std::make_shared<r51core::social::SocialUserMap>();
    }
    // Does nothing and calls neither callback: the users come from addFriend() and addStranger()
    // alone.
    void authenticate(const r51core::social::SocialNetworkInitializationData&,
                      r51core::social::SocialCallback, r51core::social::SocialCallback) override {}
    [[nodiscard]] int snType() const override { return bit_; }
    void addFriend(const std::string& id, const std::string& picture = "") { add(*friends_, id, picture); }
    void addStranger(const std::string& id) { add(*strangers_, id, ""); }

private:
    // Files the user under the social id, so adding the same id again replaces the earlier user.
    // The user carries this network's bit as its type.
    void add(r51core::social::SocialUserMap& into, const std::string& id, const std::string& picture) const {
        auto user = std::make_shared<r51core::social::SocialUserVO>();
        user->socialId = id;
        user->snType = static_cast<unsigned>(bit_);
        user->picture = picture;
        into[id] = user;
    }
    int bit_;
};

// A friend as the server describes it. Numbers go in as doubles, and the level is 3 unless a test
// needs to tell two records of one user apart.
Value record(const char* snfType, const std::string& snfId, int userId, int serverId, int level = 3) {
    Value v = Value::object();
    v.set("snfType", Value(snfType));
    v.set("snfId", Value(snfId));
    v.set("userId", Value(static_cast<double>(userId)));
    v.set("serverId", Value(static_cast<double>(serverId)));
    v.set("level", Value(static_cast<double>(level)));
    return v;
}

Reply reply(Value payload) {
    auto r = std::make_shared<r51core::backend::VO::TransportVO>();
    r->payload = std::move(payload);
    return r;
}

// Wraps the records in the payload shape the details reply has: an object with the list under
// "friends".
Reply friendsReply(std::vector<Value> records) {
    Value payload = Value::object();
    payload.set("friends", Value::array(std::move(records)));
    return reply(payload);
}

// Converts raw values to records for addFriendDetails(), which lets a test fill the data without a
// request, a reply or its event.
std::vector<FriendsData::Record> records(std::vector<Value> values) {
    std::vector<FriendsData::Record> out;
    for (const auto& v : values) {
        out.push_back(backend::VO::VessUserServerInfoForNeighborsVO::from(v));
    }
    return out;
}

// Keeps the order of getAllFriends(), so comparisons with it check the order of arrival as well as
// the ids.
std::vector<int> userIdsOf(const FriendsData& data) {
    std::vector<int> ids;
    for (const auto& r : data.getAllFriends()) {
        ids.push_back(r->userId);
    }
    return ids;
}

class FriendsDataTest : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    std::vector<Sent> sent;
    // Stands in for the server connection and only records. No reply comes by itself, so
    // everything between request and answer can be checked.
    FriendsData::Sender sender = [this](const std::string& command, r51core::backend::VO::ReplyCallback ok,
                                        r51core::backend::VO::ReplyCallback fail, std::vector<Value> args) {
        sent.push_back({command, std::move(args), std::move(ok), std::move(fail)});
    };
    // Each network is registered in SetUp() under the same bit it answers from snType(): 1 here
    // and 8 below.
    std::shared_ptr<ListedNetwork> facebook = std::make_shared<ListedNetwork>(1);
    std::shared_ptr<ListedNetwork> community = std::make_shared<ListedNetwork>(8);
    // The types of both friends events in the order they were dispatched. Tests clear it to look
    // at one step alone.
    std::vector<std::string> heard;
    platform::ScopedListener details, statuses;

    void SetUp() override {
        auto& social = r51core::social::SocialInterfacesManager::instance();
        social.initialize(nullptr);
        social.authenticateSocialNetwork(1, {}, facebook);
        social.authenticateSocialNetwork(8, {}, community);
        auto& bus = r51core::managers::GlobalEventManager::instance();
        details = bus.addEventListener(FriendsEvent::FRIEND_DETAILS_RECEIVED,
                                       [this](platform::Event& e) { heard.push_back(e.type()); });
        statuses = bus.addEventListener(FriendsEvent::FRIEND_STATUS_RECEIVED,
                                        [this](platform::Event& e) { heard.push_back(e.type()); });
        Value user = Value::object();
        // The player is user 77. The help status tests list a friend with the same id to see that
        // the player is left out.
        user.set("user_id", Value(77.0));
        vess::UserState::instance().onUserMeta(user);
    }
    // The social manager is shared by the whole process, so the networks of one test must not stay
    // registered for the next.
    void TearDown() override { r51core::social::SocialInterfacesManager::instance().reset(); }

    // Asks for the network's details and answers with `friends`.
    void answerDetails(FriendsData& data, std::uint32_t bit, std::vector<Value> friends) {
        // The request goes out and is answered in the same call, so the maps, the count, the score
        // and the event are all in place when this returns.
        data.setupFriendsFor(bit);
        ASSERT_FALSE(sent.empty());
        ASSERT_EQ(sent.back().command, "friends.getFriendsDetails");
        EXPECT_FALSE(sent.back().fail) << "the details call has no failure path";
        sent.back().ok(friendsReply(std::move(friends)));
    }
    // Gives -1 when the building has no score, which cannot be mistaken for a friend count, as
    // that is never below 0.
    static std::int32_t socialScore() {
        return vess::managers::DavaveIslandManager::instance()
            .score(FriendsData::SOCIAL_BUILDING)
            .value_or(-1);
    }
};

TEST_F(FriendsDataTest, BeforeAnyReplyOnlyTheDefaultFriendIsListedAndInNoIdMap) {
    // The list is never empty: before any request it holds the default friend, user 2 at level 1.
    // That friend can be found by network under bit 8, but not by user id or server id.
    FriendsData data(sender);
    EXPECT_EQ(data.getFriendCount(), 1);
    ASSERT_EQ(userIdsOf(data), std::vector<int>{2});
    EXPECT_EQ(data.getAllFriends().front()->level, 1);
    ASSERT_TRUE(data.getFriendDetail(8, "2"));
    EXPECT_FALSE(data.getFriendUserVOByUserId(2)) << "the default friend is in no user-id map";
    EXPECT_FALSE(data.getFriendDetailUsingServerId(0)) << "nor in the server-id map";
    EXPECT_FALSE(data.getFriendDetail(1, "2")) << "a bit without a map";
}

TEST_F(FriendsDataTest, TheRequestNamesTheNetworkAndSendsFriendsThenStrangers) {
    community->addFriend("5000");
    community->addFriend("5001");
    community->addStranger("9000");
    FriendsData data(sender);
    data.setupFriendsFor(8);
    ASSERT_EQ(sent.size(), 1U);
    ASSERT_EQ(sent[0].args.size(), 2U);
    // The first argument is the network's name as the records' snfType spells it, not its bit. The
    // second is one flat list of ids, in which only the order separates friends from strangers.
    EXPECT_EQ(sent[0].args[0].asString(), "mock");
    const Value ids = sent[0].args[1];
    ASSERT_EQ(ids.size(), 3U);
    EXPECT_EQ(ids.at(0).asString(), "5000");
    EXPECT_EQ(ids.at(1).asString(), "5001");
    EXPECT_EQ(ids.at(2).asString(), "9000") << "strangers last";
}

// n = records + 1 - strangers, never below 0; the social building's score follows each reply.
TEST_F(FriendsDataTest, TheFriendCountOfEachReplyScoresTheSocialBuilding) {
    // The one added to the records is the default friend. For 5 records and 3 strangers the count
    // is 5 + 1 - 3 = 3, and for 2 records and 3 strangers it is 2 + 1 - 3 = 0.
    struct Case {
        const char* what;
        int records;
        int strangers;
        int count;
    } cases[] = {
        {"no strangers", 3, 0, 4},
        {"5 records for 3 strangers", 5, 3, 3},
        {"2 records for 3 strangers", 2, 3, 0},
        {"as many records as strangers", 3, 3, 1},
        {"no record at all", 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new network on bit 2 and new data for each case, so that strangers and records of an
        // earlier case do not enter the count.
        auto network = std::make_shared<ListedNetwork>(2);
        r51core::social::SocialInterfacesManager::instance().authenticateSocialNetwork(2, {}, network);
        for (int i = 0; i < c.strangers; ++i) {
            network->addStranger("s" + std::to_string(i));
        }
        FriendsData data(sender);
        std::vector<Value> friends;
        for (int i = 0; i < c.records; ++i) {
            // User ids start at 100 and server ids at 200, so the records clash neither with one
            // another nor with the default friend's id 2.
            friends.push_back(record("gc", "g" + std::to_string(i), 100 + i, 200 + i));
        }
        heard.clear();
        answerDetails(data, 2, friends);
        // The data's own count and the building's score are checked apart: the first is what was
        // worked out, the second what was handed to the island manager.
        EXPECT_EQ(data.lastFriendCount(), c.count);
        EXPECT_EQ(socialScore(), c.count);
        EXPECT_EQ(heard, std::vector<std::string>{FriendsEvent::FRIEND_DETAILS_RECEIVED});
    }
}

TEST_F(FriendsDataTest, TheMapsAnswerTheLatestRecordAndTheListKeepsTheFirst) {
    FriendsData data(sender);
    // User 5000 comes twice: first from bit 8 at level 3, then from bit 1 at level 9. The list
    // keeps the first record, the user-id and server-id maps take the second, and each network's
    // map holds the one that came through it.
    answerDetails(data, 8, {record("mock", "5000", 5000, 5000, 3), record("mock", "5001", 5001, 5001)});
    answerDetails(data, 1, {record("fb", "100002", 5000, 5000, 9)});
    EXPECT_EQ(userIdsOf(data), (std::vector<int>{2, 5000, 5001}))
        << "one entry per user id, in arrival order";
    EXPECT_EQ(data.getAllFriends()[1]->snfType, std::optional<std::string>("mock")) << "the first record";
    ASSERT_TRUE(data.getFriendUserVOByUserId(5000));
    EXPECT_EQ(data.getFriendUserVOByUserId(5000)->level, 9) << "the latest record";
    EXPECT_EQ(data.getFriendDetailUsingServerId(5000)->snfType, std::optional<std::string>("fb"));
    ASSERT_TRUE(data.getFriendDetail(8, "5000")) << "each network's map keeps its own record";
    EXPECT_EQ(data.getFriendDetail(8, "5000")->level, 3);
    EXPECT_EQ(data.getFriendDetail(1, "100002")->level, 9);

    // Twins within one batch keep the first too.
    data.addFriendDetails(
        records({record("mock", "6000", 6000, 6000, 1), record("mock", "6000", 6000, 6000, 2)}));
    // User 6000 came twice in one call, at level 1 and then at level 2. It is listed once, with
    // level 1, while the user-id map answers level 2.
    EXPECT_EQ(userIdsOf(data), (std::vector<int>{2, 5000, 5001, 6000}));
    EXPECT_EQ(data.getAllFriends().back()->level, 1);
    EXPECT_EQ(data.getFriendUserVOByUserId(6000)->level, 2);
}

// Each reply's count goes to tracking once the tracker runs, as the social building gets it.
TEST_F(FriendsDataTest, EachRepliesCountIsTrackedOnceTheTrackerRuns) {
    // The tracking lines are read back from this transport, so it has to be in place before the
    // tracker starts.
    auto http = std::make_shared<platform::net::FakeHttpTransport>();
    platform::net::HttpClient::instance().setTransport(http);
    r51core::Game::setFlashVars(Value::object());
    gamedata2::TrackingRecorder tracking;
    // Reads all the lines sent so far on each call and keeps the friend counts only, as "action
    // number", for example "social 3".
    const auto counts = [&] {
        std::vector<std::string> out;
        for (const auto& line : tracking.lines()) {
            if (line.get("tag") == "game_action" && line.get("context") == "friend_count") {
                out.push_back(line.get("action") + " " + line.get("num_friends"));
            }
        }
        return out;
    };
    FriendsData data(sender);
    // This reply is answered before the tracker starts. It must neither be tracked now nor be kept
    // and sent later.
    answerDetails(data, 8, {record("mock", "5000", 5000, 5000)});
    tracking.start(*http);
    time.advance(1);
    EXPECT_TRUE(counts().empty()) << "a reply before the tracker runs is not tracked later";

    community->addStranger("9000");
    answerDetails(data, 8,
                  {record("mock", "5000", 5000, 5000), record("mock", "5001", 5001, 5001),
                   record("mock", "5002", 5002, 5002)});
    time.advance(1);
    EXPECT_EQ(counts(), std::vector<std::string>{"social 3"}) << "3 records + 1 - 1 stranger";
    EXPECT_EQ(socialScore(), 3);
    // The client is one instance for the whole process, so the fake transport is taken out again
    // for the tests that follow.
    platform::net::HttpClient::instance().reset();
}

TEST_F(FriendsDataTest, RepliesWithoutFriendsAddNothingAndAnEmptyOneStillCounts) {
    FriendsData data(sender);
    data.setupFriendsFor(8);
    // A reply with no payload is dropped whole: no event. The empty object below counts as a reply
    // with no records, so it is announced and gives 0 + 1 - 0 = 1.
    sent.back().ok(reply(Value()));
    EXPECT_TRUE(heard.empty()) << "no payload: nothing at all";
    data.setupFriendsFor(8);
    sent.back().ok(reply(Value::object()));
    EXPECT_EQ(heard, std::vector<std::string>{FriendsEvent::FRIEND_DETAILS_RECEIVED});
    EXPECT_EQ(data.lastFriendCount(), 1) << "a payload without a list is an empty list";
    EXPECT_EQ(data.getFriendCount(), 1);
}

TEST_F(FriendsDataTest, AReplyAfterTheDataWasDroppedChangesNothing) {
    auto data = std::make_unique<FriendsData>(sender);
    data->setupFriendsFor(8);
    // The callback is copied out because it has to outlive the data. Once the data is destroyed,
    // the late reply may no longer touch it, and no event may go out.
    const auto answer = sent.back().ok;
    data.reset();
    answer(friendsReply({record("mock", "5000", 5000, 5000)}));
    EXPECT_TRUE(heard.empty());
}

TEST_F(FriendsDataTest, PicturesAreLookedUpByUserIdThroughTheFriendsNetwork) {
    facebook->addFriend("100002", "http://cdn.test/ada.png");
    community->addFriend("5001", "$CATALOG$/img/x.png");
    FriendsData data(sender);
    // Three kinds of record: user 5000 belongs to the first network, 5001 to the second, and 5002
    // has an id that no network here was given.
    data.addFriendDetails(records({record("fb", "100002", 5000, 5000), record("mock", "5001", 5001, 5001),
                                   record("gc", "g1", 5002, 5002)}));
    // The answer has one text for each id asked for, in the same order. A failed look-up leaves an
    // empty text in its place, so callers can match pictures to ids by position.
    EXPECT_EQ(data.getSocialPictureInfoByUserIds({"5000", "4242", "5001", "5002", "", "x1"}),
              (std::vector<std::string>{"http://cdn.test/ada.png", "", "$CATALOG$/img/x.png", "", "", ""}))
        << "an unknown id, a network without that user, and ids that are no numbers give empty texts";
}

// --- hub facepiles

// The hub's village and social building beside the fixture's world, whose faces the friends' data
// hands the hub manager (recorded here as the game root's updater would receive them).
class HubFacepiles : public islandtest::IslandFixture {
protected:
    // This fixture derives from the island's and not from FriendsDataTest, so it keeps its own
    // recording sender.
    std::vector<Sent> sent;
    FriendsData::Sender sender = [this](const std::string& command, r51core::backend::VO::ReplyCallback ok,
                                        r51core::backend::VO::ReplyCallback fail, std::vector<Value> args) {
        sent.push_back({command, std::move(args), std::move(ok), std::move(fail)});
    };
    std::shared_ptr<ListedNetwork> community = std::make_shared<ListedNetwork>(8);
    std::vector<std::string> piles;

    void SetUp() override {
        // The island fixture is set up first, as the tables and the static data used below are its
        // own.
        IslandFixture::SetUp();
        putWorld();
        putTable("StructureBaseTypeVO",
                 std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>>{
                     islandtest::base("mill", "qel", "normal", 2), islandtest::base("davave_house", "davave"),
                     islandtest::base("davave_village", "davave"),
                     islandtest::base("davave_social", "davave")});
        // The hub buildings need level rows beside their base rows, so both are added to the
        // world's levels before the static data is initialised.
        auto levels = worldLevels();
        levels.push_back(islandtest::level("davave_village", 1));
        levels.push_back(islandtest::level("davave_social", 1));
        putTable("StructureTypeVO", levels);
        staticData.initialize();
        auto& social = r51core::social::SocialInterfacesManager::instance();
        social.initialize(nullptr);
        social.authenticateSocialNetwork(8, {}, community);
        community->addFriend("5000", "face_5000.png");
        community->addFriend("5001", "face_5001.png");
        vess::managers::DavaveIslandManager::instance().setFacepileUpdater(
            [this](const std::string& key, const std::vector<std::string>& urls) {
                // One line for each call of the updater: the building's key, then its pictures in
                // order. An empty picture is written as "-", so a face without a picture still
                // shows in the comparison.
                std::string line = key + ":";
                for (const auto& url : urls) {
                    line += " " + (url.empty() ? std::string("-") : url);
                }
                piles.push_back(line);
                return true;
            });
    }
    void TearDown() override {
        // The updater captures this fixture, while the island manager outlives it. It must be
        // taken out before the fixture is gone.
        vess::managers::DavaveIslandManager::instance().setFacepileUpdater(nullptr);
        r51core::social::SocialInterfacesManager::instance().reset();
        IslandFixture::TearDown();
    }
    // Answers with the two friends whose pictures SetUp() gave to the network.
    void answerDetails(FriendsData& data) {
        data.setupFriendsFor(8);
        ASSERT_FALSE(sent.empty());
        sent.back().ok(
            friendsReply({record("mock", "5000", 5000, 5000), record("mock", "5001", 5001, 5001)}));
    }
};

// A reply before the player's structures are ready leaves the faces for "UserStructuresReady",
// applied once then; a reply after it puts them up at once; a building without helpers is left alone.
TEST_F(HubFacepiles, TheFacesOfTheHelpersWaitForTheStructuresAndGoUpOnce) {
    FriendsData data(sender);
    auto& hub = vess::managers::DavaveIslandManager::instance();
    // The craft helpers' faces go to the village and the social helpers' to the social building.
    // User 4242 is nobody's record, so that face has no picture and appears as "-".
    hub.setCraftHelpers({"5001", "4242"});
    hub.setSocialHelpers({"5000"});
    ASSERT_FALSE(buildings.isReady());
    answerDetails(data);
    // The second reply comes while the first still waits. Two separate waits would put up each
    // pile twice once the structures are ready.
    answerDetails(data);
    EXPECT_TRUE(piles.empty()) << "no building to show them on yet";

    // Brings the player's structures in, the two hub buildings among them, which ends the wait.
    startWith({islandtest::structure(1, "davave_village_1"), islandtest::structure(2, "davave_social_1"),
               islandtest::structure(3, "mill_0")});
    ASSERT_TRUE(buildings.isReady());
    const std::vector<std::string> faces = {"davave_village: face_5001.png -",
                                            "davave_social: face_5000.png"};
    EXPECT_EQ(piles, faces) << "the wait of both replies runs once";

    piles.clear();
    // The ready event is sent a second time by hand. A listener that stayed after its first call
    // would put the faces up again.
    platform::Event again(vess::managers::structures::PlayerStructureManager::USER_STRUCTURES_READY);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(again);
    EXPECT_TRUE(piles.empty()) << "the wait is over";
    answerDetails(data);
    EXPECT_EQ(piles, faces) << "ready: at once";

    piles.clear();
    // Only the social helpers are removed, so the next reply must still update the village and
    // must make no call at all for the social building, not even one with an empty list.
    hub.setSocialHelpers({});
    answerDetails(data);
    EXPECT_EQ(piles, std::vector<std::string>{faces[0]})
        << "no social helpers: the social building untouched";
}

// --- help statuses

Reply statusReply(std::initializer_list<std::pair<const char*, bool>> craftByUser) {
    Value list = Value::object();
    for (const auto& [id, craft] : craftByUser) {
        Value entry = Value::object();
        entry.set("canAssistCraft", Value(craft));
        entry.set("canAssistMeter", Value(true));
        Value slot = Value::object();
        slot.set("slot_id", Value(1.0));
        // A friend who can be helped with a craft has a slot, the others a null value. That is why
        // the tests expect longestActiveCraft to follow the craft flag.
        entry.set("friendLongestActiveCraft", craft ? slot : Value());
        list.set(id, entry);
    }
    Value payload = Value::object();
    payload.set("friendStatusList", list);
    return reply(payload);
}

class FriendStatusTest : public FriendsDataTest {
protected:
    // The order of these two members matters: the helper is given the data on construction, so the
    // data must be declared first.
    FriendsData data{sender};
    FriendStatusHelper helper{data, sender};

    void SetUp() override {
        FriendsDataTest::SetUp();
        // Together with the default friend the list now holds users 2, 5000 and 77, the last being
        // the player.
        data.addFriendDetails(records({record("mock", "5000", 5000, 5000), record("mock", "77", 77, 77)}));
    }
    // The details and help calls go through the same sender, so only the fetches are counted.
    [[nodiscard]] std::size_t fetches() const {
        std::size_t n = 0;
        for (const auto& s : sent) {
            n += s.command == "friends.fetchHelpStatus" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(FriendStatusTest, TheFirstRefreshFetchesForEveryFriendButThePlayer) {
    // User 77 is in the friends list but missing here: nobody asks for help for himself.
    EXPECT_EQ(helper.getAllFriendIDs(), (std::vector<std::int32_t>{2, 5000}));
    EXPECT_FALSE(helper.friendHelpStatus()) << "none before the first reply";
    helper.refreshFrndHelpStatus();
    ASSERT_EQ(fetches(), 1U);
    EXPECT_FALSE(sent.back().fail) << "no failure path";
    const Value ids = sent.back().args.at(0);
    ASSERT_EQ(ids.size(), 2U);
    EXPECT_EQ(ids.at(0).asNumber(), 2);
    EXPECT_EQ(ids.at(1).asNumber(), 5000);
    EXPECT_TRUE(heard.empty()) << "announced with the reply";
    // The key "x" cannot become a user id. It is dropped alone, and the two other entries of the
    // same reply are still taken.
    sent.back().ok(statusReply({{"2", true}, {"5000", false}, {"x", true}}));
    EXPECT_EQ(heard, std::vector<std::string>{FriendsEvent::FRIEND_STATUS_RECEIVED});
    ASSERT_TRUE(helper.friendHelpStatus());
    const auto& map = *helper.friendHelpStatus();
    ASSERT_EQ(map.size(), 2U) << "a key that is no user id is dropped";
    EXPECT_EQ(map.at(2)->userID, 2);
    EXPECT_TRUE(map.at(2)->canAssistCraft);
    EXPECT_TRUE(map.at(2)->longestActiveCraft);
    EXPECT_FALSE(map.at(5000)->canAssistCraft);
    EXPECT_FALSE(map.at(5000)->longestActiveCraft);
}

TEST_F(FriendStatusTest, StatusesAreReusedFor120SecondsUntilAHelpCall) {
    helper.refreshFrndHelpStatus();
    sent.back().ok(statusReply({{"5000", true}}));
    // Kept to compare the pointers later. After the second reply the entry for the same user must
    // be a new object, not this one updated.
    const auto shared = helper.friendHelpStatus()->at(5000);
    heard.clear();
    // The steps add up to 119000, 120000 and 120001 ms after the reply. The limit itself still
    // counts as fresh, so only the last one fetches.
    time.advance(119000);
    helper.refreshFrndHelpStatus();
    EXPECT_EQ(fetches(), 1U) << "within the reuse time";
    EXPECT_EQ(heard, std::vector<std::string>{FriendsEvent::FRIEND_STATUS_RECEIVED}) << "announced at once";
    time.advance(1000);
    helper.refreshFrndHelpStatus();
    EXPECT_EQ(fetches(), 1U) << "120000 ms is not more than the reuse time";
    time.advance(1);
    helper.refreshFrndHelpStatus();
    ASSERT_EQ(fetches(), 2U);
    sent.back().ok(statusReply({{"5000", true}}));
    EXPECT_NE(helper.friendHelpStatus()->at(5000), shared) << "a reply makes a new map";

    // The help call is not answered here, yet the next refresh fetches although the statuses are
    // new. The call itself marks them out of date, not its reply.
    helper.onFriendFillMeter(nullptr, nullptr, {5000});
    helper.refreshFrndHelpStatus();
    EXPECT_EQ(fetches(), 3U) << "a help marks the statuses out of date";
}

TEST_F(FriendStatusTest, AFailedOrUnansweredFetchChangesNothingAndOnlyThePlayerFetchesNothing) {
    helper.refreshFrndHelpStatus();
    ASSERT_EQ(fetches(), 1U);
    heard.clear();
    // Refreshing while a fetch is open sends another one, because only a reply makes the statuses
    // fresh. No event goes out, as there is nothing to show yet.
    helper.refreshFrndHelpStatus();
    EXPECT_EQ(fetches(), 2U) << "no reply yet: still out of date";
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(helper.friendHelpStatus());

    // A friends list whose only user id is the player's own: the player is the default friend.
    Value user = Value::object();
    // The player now has the default friend's id 2, so the list without the player is empty.
    user.set("user_id", Value(2.0));
    vess::UserState::instance().onUserMeta(user);
    FriendsData alone(sender);
    FriendStatusHelper lonely(alone, sender);
    sent.clear();
    heard.clear();
    // With no ids there is no call, but the event still goes out at once, so listeners do not wait
    // for a reply that cannot come.
    lonely.refreshFrndHelpStatus();
    EXPECT_TRUE(sent.empty()) << "nobody to ask about";
    EXPECT_EQ(heard, std::vector<std::string>{FriendsEvent::FRIEND_STATUS_RECEIVED});
}

TEST_F(FriendStatusTest, TheHelpCallsSendTheirIds) {
    // This fetch stays unanswered. The calls for all friends still send both ids, so they do not
    // depend on the statuses.
    helper.refreshFrndHelpStatus();
    std::vector<std::string> heardReplies;
    auto ok = [&](const Reply&) { heardReplies.push_back("ok"); };
    auto fail = [&](const Reply&) { heardReplies.push_back("fail"); };
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* command;
        std::vector<double> ids;
    } cases[] = {
        {"fill all", [&] { helper.onFillAll(ok, fail); }, "socialHelp.helpMeter", {2, 5000}},
        {"speed all", [&] { helper.onSpeedAll(ok, fail); }, "socialHelp.helpCraft", {2, 5000}},
        {"fill one", [&] { helper.onFriendFillMeter(ok, fail, {5000}); }, "socialHelp.helpMeter", {5000}},
        {"speed one", [&] { helper.onFriendSpeedCraft(ok, fail, {2}); }, "socialHelp.helpCraft", {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        heardReplies.clear();
        c.call();
        ASSERT_EQ(sent.size(), 1U);
        EXPECT_EQ(sent[0].command, c.command);
        std::vector<double> ids;
        for (std::size_t i = 0; i < sent[0].args.at(0).size(); ++i) {
            ids.push_back(sent[0].args.at(0).at(i).asNumber());
        }
        EXPECT_EQ(ids, c.ids);
        // Both callbacks are run for each call, which no real reply would do. If the two were
        // swapped on their way to the sender, the texts would come as "fail", "ok".
        sent[0].ok(reply(Value::object()));
        sent[0].fail(reply(Value()));
        EXPECT_EQ(heardReplies, (std::vector<std::string>{"ok", "fail"})) << "the caller's callbacks";
    }
}

} // namespace
