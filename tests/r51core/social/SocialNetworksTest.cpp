/*
 * Drives the Facebook, community, device and Google Plus networks, mostly through the shared
 * manager, and checks the events, friends and time-outs that come out. What lies outside the
 * process is in the test's hands: DeviceFacebook answers the extension calls, HeldStrangers keeps
 * the server's callbacks, and ScriptedVxk plays the sign-in SDK. Time is virtual, so a time-out
 * passes when a test advances the clock. A login test opens its SocialEventLog before the step it
 * watches, logs in, and releases the held answers in the order under test. The closing test stands
 * apart and parses launch parameters.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SocialTestDoubles.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Capabilities.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/social/DeviceNetwork.h"
#include "r51core/social/FacebookMobile.h"
#include "r51core/social/GooglePlus.h"
#include "r51core/social/MockNetwork.h"
#include "support/VirtualTime.h"

namespace socialtest {
namespace {

using platform::amf::Value;
using r51core::social::DeviceNetwork;
using r51core::social::FacebookMobile;
using r51core::social::GooglePlus;
using r51core::social::MockNetwork;
using r51core::social::ViralVO;

// The Facebook network on a device, with an extension the test answers.
class DeviceFacebook : public FacebookMobile {
public:
    // Forces the device path wherever the tests run. The plain class, as the desktop test shows,
    // logs in at once with built-in users and opens no session.
    [[nodiscard]] bool isMockFacebook() const override { return false; }

    bool sessionOpen = false;
    // The login callback is kept instead of called, so a test can answer late, after a time-out or
    // after a reset. A new login overwrites it.
    std::function<void(bool)> pendingLogin;
    std::vector<std::string> calls;
    // Handed back by graphRequest: meAnswer for the path "/me", friendsAnswer for any other path.
    // A test sets them before the login that reads them.
    Value meAnswer, friendsAnswer;

protected:
    bool obtainExtension() override { return true; }
    [[nodiscard]] bool isSessionOpen() const override { return sessionOpen; }
    void openSessionWithReadPermissions(const std::vector<std::string>&,
                                        std::function<void(bool)> answer) override {
        calls.push_back("open");
        pendingLogin = std::move(answer);
    }
    void graphRequest(const std::string& path, const Value&, Answer answer) override {
        // Recorded before answering, because the answer runs at once and may lead to the next
        // request; the other way round the paths would be listed in reverse.
        calls.push_back(path);
        answer(path == "/me" ? meAnswer : friendsAnswer);
    }
    void showDialog(const std::string& method, const Value& parameters, Answer answer) override {
        // Flattens a dialog into one line of key=value pairs in the order keys() gives them, so
        // the expected texts also pin which parameters are present.
        std::string line = method;
        for (const auto& key : parameters.keys()) {
            line += " " + key + "=" + parameters.get(key).asString();
        }
        calls.push_back(line);
        answer(Value::string("dialog"));
    }
};

class Networks : public ::testing::Test {
protected:
    void SetUp() override {
        manager().initialize(std::make_shared<FixedViralStore>(std::vector<std::string>{}));
        // Must be in place before a GooglePlus is made, since with an open session its constructor
        // already asks the SDK for friends.
        backend::seams::SeamRegistry::instance().set<backend::seams::IVxkManager>(vxk);
    }
    // Some tests set the manufacturer to reach the Android path; resetting it keeps that from
    // reaching the next test.
    void TearDown() override { platform::Capabilities::reset(); }
    static SocialInterfacesManager& manager() { return SocialInterfacesManager::instance(); }

    testsupport::VirtualTime time;
    std::shared_ptr<ScriptedVxk> vxk = std::make_shared<ScriptedVxk>();
};

// Builds a user record as the graph request returns it, with the picture address nested as
// picture.data.url. The two flags leave a field out altogether instead of setting it to false or
// empty, which is how the tests reach the missing-field case.
Value user(const std::string& id, bool withInstalled, bool withPicture) {
    Value u = Value::object();
    u.set("id", Value::string(id));
    u.set("name", Value::string("N" + id));
    u.set("gender", Value::string("female"));
    if (withInstalled) {
        u.set("installed", Value::boolean(true));
    }
    if (withPicture) {
        Value data = Value::object();
        data.set("url", Value::string("http://pic/" + id));
        Value picture = Value::object();
        picture.set("data", data);
        u.set("picture", picture);
    }
    return u;
}

TEST_F(Networks, DesktopFacebookLogsInAtOnceWithDataFirstAndTheLoginLast) {
    SocialEventLog log;
    manager().authenticateSocialNetwork(1, {});
    // The login is reported last, so a listener for it can already read the user and the friends.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"userDataRetrieved 1", "isready 1", "snauthenticated 1"}));
    EXPECT_EQ(manager().getMe(1)->socialId, FacebookMobile::MOCK_ME_ID);
    const auto friends = manager().getFriends(1);
    ASSERT_EQ(friends.size(), 3u);
    for (const auto& f : friends) {
        EXPECT_EQ(f->gender, "male");
        EXPECT_TRUE(f->installed);
        EXPECT_EQ(f->picture, FacebookMobile::MOCK_PICTURE);
        EXPECT_FALSE(f->socialId.empty());
        EXPECT_EQ(f->socialId.find_first_not_of("0123456789"), std::string::npos) << "numeric id text";
    }
    // The clock has not moved and nothing is scheduled, so the whole login ran inside the call
    // above.
    EXPECT_EQ(time.clock().nowMs(), 0);
    EXPECT_EQ(platform::MainLoop::instance().scheduledCount(), 0u) << "no time-out armed";
}

TEST_F(Networks, DesktopFacebookAnswersRequestsAndFeedsAtOnceAndTakesOtherKindsSilently) {
    FacebookMobile facebook;
    for (const char* kind : {"u2u_notif", "newsfeed", "local_notifs"}) {
        ViralVO viral;
        viral.kind = kind;
        int answered = 0;
        // All three kinds are accepted, but local_notifs leaves the callback uncalled. A true
        // result therefore does not promise an answer.
        EXPECT_TRUE(facebook.sendViral(viral, {}, [&](const Value& reply) {
            EXPECT_TRUE(reply.isUndefined());
            ++answered;
        }));
        EXPECT_EQ(answered, std::string(kind) == "local_notifs" ? 0 : 1) << kind;
    }
}

TEST_F(Networks, DeviceFacebookWithASessionOpenLogsInAtOnceInTheDeviceOrder) {
    SocialEventLog log;
    auto facebook = std::make_shared<DeviceFacebook>();
    // With a session open the login dialog is skipped: "open" is missing from the calls below and
    // no time-out is left scheduled.
    facebook->sessionOpen = true;
    facebook->meAnswer = user("1", true, true);
    Value friends = Value::object();
    // User 2 lacks the installed field and user 3 lacks the picture, so each default is checked on
    // a record that is otherwise full: false for installed, an empty string for the picture.
    friends.set("data", Value::array({user("2", false, true), user("3", true, false)}));
    facebook->friendsAnswer = friends;
    manager().authenticateSocialNetwork(1, {}, facebook);
    EXPECT_EQ(facebook->calls, (std::vector<std::string>{"/me", "/me/friends"}));
    EXPECT_EQ(platform::MainLoop::instance().scheduledCount(), 0u);
    // The answers come synchronously here, so data precedes the login as off a device.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"userDataRetrieved 1", "isready 1", "snauthenticated 1"}));
    const auto* map = facebook->friendsDict();
    ASSERT_EQ(map->size(), 2u);
    EXPECT_FALSE(map->at("2")->installed) << "no installed field";
    EXPECT_EQ(map->at("2")->picture, "http://pic/2");
    EXPECT_EQ(map->at("3")->picture, "");
    EXPECT_EQ(map->at("3")->gender, "female");
    EXPECT_EQ(map->at("3")->name, "N3");
}

TEST_F(Networks, DeviceFacebookTimesOutAndDropsTheLateAnswer) {
    SocialEventLog log;
    auto facebook = std::make_shared<DeviceFacebook>();
    manager().authenticateSocialNetwork(1, {}, facebook);
    // One millisecond short of the wait nothing has been raised; the next millisecond brings the
    // time-out, which pins the limit exactly.
    time.advance(FacebookMobile::AUTHENTICATION_WAIT_TIME - 1);
    EXPECT_TRUE(log.lines.empty());
    time.advance(1);
    EXPECT_EQ(log.lines, std::vector<std::string>{"sntimedout 1"});
    EXPECT_EQ(manager().getSocialInterface(1), facebook) << "a timed-out network stays registered";
    // The test still holds the callback, so it can answer after the time-out. The network itself
    // has to ignore it: no further event, and it stays unauthenticated.
    facebook->pendingLogin(true);
    EXPECT_EQ(log.lines.size(), 1u) << "the late answer is dropped";
    EXPECT_FALSE(facebook->authenticated());
}

TEST_F(Networks, DeviceFacebookRefusedLoginFailsAndALaterLossDisconnects) {
    SocialEventLog log;
    auto facebook = std::make_shared<DeviceFacebook>();
    manager().authenticateSocialNetwork(1, {}, facebook);
    facebook->pendingLogin(false);
    EXPECT_EQ(log.lines, std::vector<std::string>{"snauthenticationfailed 1"});
    EXPECT_EQ(platform::MainLoop::instance().scheduledCount(), 0u) << "the time-out is cancelled";

    log.lines.clear();
    // The failure took the network out of the registry, so the same object is registered again.
    // This time it is accepted first and refused on a further login, and a refusal after an
    // accepted login counts as a lost connection, not as a failed login.
    manager().authenticateSocialNetwork(1, {}, facebook);
    facebook->pendingLogin(true);
    manager().authenticateSocialNetwork(1, {}, facebook);
    facebook->pendingLogin(false);
    // Just the last line is compared, because the accepted login before it has written lines of
    // its own.
    EXPECT_EQ(log.lines.back(), "sndisconnected 1");
}

TEST_F(Networks, DeviceFacebookDialogs) {
    DeviceFacebook facebook;
    ViralVO request;
    request.kind = "u2u_notif";
    request.message = "hi";
    request.data = "0,t";
    // No receivers means no "to" parameter at all, while {"a", "b"} becomes "to=a,b". The callback
    // is null here, yet showDialog calls its answer each time, so sendViral has to pass on
    // something callable.
    facebook.sendViral(request, {}, nullptr);
    facebook.sendViral(request, {"a", "b"}, nullptr);
    // Only the title is set. A feed sends its other fields even when they are empty, so caption,
    // description and picture still appear in the expected line.
    ViralVO feed;
    feed.kind = "newsfeed";
    feed.title = "T";
    std::string reply;
    facebook.sendViral(feed, {}, [&](const Value& r) { reply = r.asString(); });
    EXPECT_EQ(facebook.calls, (std::vector<std::string>{"apprequests message=hi data=0,t",
                                                        "apprequests message=hi data=0,t to=a,b",
                                                        "feed name=T caption= description= picture="}));
    EXPECT_EQ(reply, "dialog");
}

TEST_F(Networks, DisposeDropsAPendingFacebookLogin) {
    SocialEventLog log;
    auto facebook = std::make_shared<DeviceFacebook>();
    manager().authenticateSocialNetwork(1, {}, facebook);
    manager().reset();
    // reset has disposed the network, but the test keeps it and its callback alive. Neither the
    // late answer nor the elapsed wait may raise an event now.
    facebook->pendingLogin(true);
    time.advance(FacebookMobile::AUTHENTICATION_WAIT_TIME);
    EXPECT_TRUE(log.lines.empty());
}

// Builds a player list as the server sends it. Strangers and neighbours share the record shape,
// user_id and play_id, and differ in the key the list is stored under.
Value detailsList(std::initializer_list<std::pair<const char*, const char*>> records, const char* key) {
    Value list = Value::array();
    for (const auto& [id, play] : records) {
        Value r = Value::object();
        r.set("user_id", Value::string(id));
        r.set("play_id", Value::string(play));
        list.push(r);
    }
    Value payload = Value::object();
    payload.set(key, list);
    return payload;
}

// The community network with the strangers' answer in the test's hands.
class HeldStrangers : public MockNetwork {
public:
    // Both callbacks are kept until the test calls one of them, so it can choose success or
    // failure and place the answer before or after the neighbours.
    StrangersSuccess success;
    StrangersFailure failure;

protected:
    void getRandomUsersFromServer(StrangersSuccess onSuccess, StrangersFailure onFailure) override {
        success = std::move(onSuccess);
        failure = std::move(onFailure);
    }
};

TEST_F(Networks, CommunityStrangersAreNamedByPlayIdOrByPlayIdAndUserId) {
    SocialEventLog log;
    auto community = std::make_shared<HeldStrangers>();
    manager().authenticateSocialNetwork(8, {}, community);
    // A play id is used as the name as it stands. An empty one falls back to "PlayId" followed by
    // the user id, so 5002 becomes "PlayId5002".
    community->success(detailsList({{"5001", "rowan"}, {"5002", ""}}, "RandomCommunityPlayerDetailsList"));
    const auto* strangers = community->strangersDict();
    ASSERT_EQ(strangers->size(), 2u);
    EXPECT_EQ(strangers->at("5001")->name, "rowan");
    EXPECT_EQ(strangers->at("5002")->name, "PlayId5002");
    EXPECT_EQ(strangers->at("5002")->picture, MockNetwork::ANONYMOUS_FRIEND_IMAGE);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"snauthenticated 8", "userDataRetrieved 8"}))
        << "no isready before the neighbours";
    // The user's own id in this network is the device uid.
    EXPECT_EQ(manager().getMe(8)->socialId, r51core::managers::DeviceConfigManager::instance().deviceUid());
}

TEST_F(Networks, CommunityIsReadyOnceBothAnswerInEitherOrder) {
    for (bool neighboursFirst : {true, false}) {
        SCOPED_TRACE(neighboursFirst);
        SocialEventLog log;
        auto community = std::make_shared<HeldStrangers>();
        manager().authenticateSocialNetwork(8, {}, community);
        const Value neighbours = detailsList({{"5003", "kit"}}, "userPlayerDetailsList");
        // An empty list still counts as an answer: readiness depends on both answers having
        // arrived, not on finding players in them.
        const Value strangers = detailsList({}, "RandomCommunityPlayerDetailsList");
        if (neighboursFirst) {
            community->takeNeighbours(neighbours);
            EXPECT_FALSE(community->isDataReady());
            community->success(strangers);
        } else {
            community->success(strangers);
            EXPECT_FALSE(community->isDataReady());
            community->takeNeighbours(neighbours);
        }
        // Counted and not just searched for, because the event must go out once whichever answer
        // comes second.
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "isready 8"), 1);
        EXPECT_EQ(community->friendsDict()->at("5003")->name, "kit");
        // Takes the network off bit 8 before the next round registers another one there.
        manager().reset();
    }
}

TEST_F(Networks, NeighboursTakenBeforeTheLoginSurviveIt) {
    auto community = std::make_shared<HeldStrangers>();
    // Neighbours come in before the network is registered. The login must neither empty the
    // friends nor forget that this half of the data has arrived.
    community->takeNeighbours(detailsList({{"5004", "ash"}}, "userPlayerDetailsList"));
    manager().authenticateSocialNetwork(8, {}, community);
    // The answer carries no list, yet it completes the pair and makes the network ready.
    community->success(Value());
    EXPECT_TRUE(community->isDataReady());
    EXPECT_EQ(manager().getFriends(8).size(), 1u);
}

TEST_F(Networks, AFailingStrangersCallLeavesTheCommunityUnauthenticatedButReady) {
    SocialEventLog log;
    auto community = std::make_shared<HeldStrangers>();
    manager().authenticateSocialNetwork(8, {}, community);
    community->takeNeighbours(Value::object()); // an entry without a list: ready, nothing merged
    community->failure();
    // A failed strangers call still counts towards readiness, but no login event goes out, neither
    // success nor failure.
    EXPECT_EQ(log.lines, std::vector<std::string>{"isready 8"});
    EXPECT_FALSE(community->authenticated());
    EXPECT_TRUE(community->friendsDict()->empty());
}

TEST_F(Networks, CommunityAnswersVirals) {
    MockNetwork community;
    int answered = 0;
    // Even a viral without a kind is accepted, and the callback is answered once, inside the call,
    // with undefined.
    EXPECT_TRUE(community.sendViral(ViralVO{}, {"x"}, [&](const Value& reply) {
        EXPECT_TRUE(reply.isUndefined());
        ++answered;
    }));
    EXPECT_EQ(answered, 1);
    // A missing name becomes an empty string here; the "PlayId" fallback used for player lists
    // does not apply.
    const auto noName = MockNetwork::convertToSocialUser("7", std::nullopt);
    EXPECT_EQ(noName->name, "");
}

TEST_F(Networks, TheDeviceNetworkAlwaysFailsItsLogin) {
    for (unsigned bit : {16u, 32u}) {
        SocialEventLog log;
        // No implementation is passed, so the manager makes one for the bit. The login fails
        // inside this call and the entry is removed, which is why both look-ups below give null.
        manager().authenticateSocialNetwork(bit, {});
        EXPECT_EQ(log.lines, std::vector<std::string>{"snauthenticationfailed " + std::to_string(bit)});
        EXPECT_EQ(manager().getMe(bit), nullptr);
        EXPECT_EQ(manager().getSocialInterface(bit), nullptr);
        // The registered network is already gone, so a separate object is asked about virals.
        DeviceNetwork device(bit);
        EXPECT_FALSE(device.doesSupportViral(ViralVO{}));
    }
}

TEST_F(Networks, GooglePlusOffAndroidWithoutASessionFailsButHasItsPlaceholder) {
    SocialEventLog log;
    auto google = std::make_shared<GooglePlus>();
    // No Android manufacturer is set and the SDK has no session, so the login fails without asking
    // the SDK, and authenticateCalls stays at 0.
    manager().authenticateSocialNetwork(128, {}, google);
    EXPECT_EQ(log.lines, std::vector<std::string>{"snauthenticationfailed 128"});
    EXPECT_EQ(google->userVO()->socialId, GooglePlus::PLACEHOLDER_WORD);
    // Ready does not mean logged in: the login has failed, yet the placeholder user and an empty
    // friend list count as complete data.
    EXPECT_TRUE(google->isDataReady());
    EXPECT_TRUE(google->friendsDict()->empty());
    EXPECT_EQ(vxk->authenticateCalls, 0);
}

TEST_F(Networks, GooglePlusOnAndroidLogsInThroughTheSdkAndListsFriends) {
    platform::Capabilities::setManufacturer("Android Linux");
    SocialEventLog log;
    auto google = std::make_shared<GooglePlus>();
    manager().authenticateSocialNetwork(128, {}, google);
    ASSERT_EQ(vxk->authenticateCalls, 1);
    // Session and friends are filled in before the callbacks run, so the network finds them when
    // it handles the answers.
    vxk->session = true;
    vxk->friends = {{"g1", "Gwen"}, {"g2", "Gus"}};
    vxk->pendingSuccess("ok");
    // Login and friend list are two separate answers. The first authenticates the network, and it
    // becomes ready only with the second.
    EXPECT_EQ(log.lines, std::vector<std::string>{"snauthenticated 128"});
    EXPECT_FALSE(manager().isSNReady(128));
    vxk->friendsSuccess("ok");
    EXPECT_TRUE(manager().isSNReady(128));
    EXPECT_EQ(google->friendsDict()->at("g2")->name, "Gus");
    // On this path no placeholder user is made, unlike off Android, so callers have to expect null
    // here.
    EXPECT_EQ(google->userVO(), nullptr);
    EXPECT_EQ(log.lines.size(), 1u) << "Google Plus raises no isready";

    vxk->pendingFailure("lost"); // a refusal after the login: disconnected
    EXPECT_EQ(log.lines.back(), "sndisconnected 128");
}

TEST_F(Networks, GooglePlusWithASessionAlreadyOpenLoadsAtOnceAndReportsALaterLogin) {
    platform::Capabilities::setManufacturer("Android Linux");
    // Must be set before the network is made: the constructor sees the open session, counts as
    // authenticated and requests the friend list at once.
    vxk->session = true;
    auto google = std::make_shared<GooglePlus>();
    EXPECT_TRUE(google->authenticated());
    EXPECT_EQ(vxk->friendListCalls, 1);
    SocialEventLog log;
    manager().authenticateSocialNetwork(128, {}, google);
    // The network was authenticated before the manager knew it, so this login just reports that
    // and does not call the SDK's authenticate.
    EXPECT_EQ(log.lines, std::vector<std::string>{"snauthenticated 128"});
    EXPECT_EQ(vxk->authenticateCalls, 0);
    manager().reset();
    // Disposing the network through the manager also resets the SDK, once.
    EXPECT_EQ(vxk->resets, 1);
}

} // namespace
} // namespace socialtest

namespace socialtest {
namespace {

TEST(SocialStartParameters, FacebookDetailsComeFromTheLaunchParametersAndPermissionsSplitAtSlashes) {
    struct Case {
        const char* permissions;
        std::vector<std::string> expected;
    };
    // Splitting keeps the empty part between two slashes, so "a//b" gives "a", "" and "b". An
    // empty text gives no permissions at all, not a single empty one.
    for (const Case& c : {Case{"email/user_friends", {"email", "user_friends"}}, Case{"email", {"email"}},
                          Case{"", {}}, Case{"a//b", {"a", "", "b"}}}) {
        SCOPED_TRACE(c.permissions);
        Value launch = Value::object();
        launch.set("fbAppId", Value::string("123"));
        launch.set("fbUserPermissions", Value::string(c.permissions));
        launch.set("fbCanvasUrl", Value::string("http://canvas"));
        r51core::social::SocialNetworkInitializationData data;
        data.initializeFacebookDetails(launch);
        EXPECT_EQ(data.appId, "123");
        EXPECT_EQ(data.canvasUrl, "http://canvas");
        EXPECT_EQ(data.permissions, c.expected);
    }
    r51core::social::SocialNetworkInitializationData untouched;
    untouched.appId = "kept";
    // Undefined launch parameters change nothing, so a value set beforehand survives the call.
    untouched.initializeFacebookDetails(Value::undefined());
    EXPECT_EQ(untouched.appId, "kept");
}

} // namespace
} // namespace socialtest
