// The player's social networks over a double of the social logins, a recording server and a
// device double: the first run's saved networks on each device, the synced network's order and the
// launch request that names it, the account set-up sending each new login once, the set-up retry
// and its cancel, conflicts before and after the first tutorial, removals, the play-id change and
// the account reset.
#include "vess/managers/UserSocialNetworksManager.h"

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/UserVO.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/MainLoop.h"
#include "platform/storage/FileStore.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/social/AccountEvent.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"
#include "vess/managers/MobileBackendConfigManager.h"
#include "vess/tutorial/TutorialTestRun.h"

namespace {

using platform::amf::Value;
using vess::managers::UserSocialNetworksManager;
using Me = UserSocialNetworksManager::Me;
using Reply = r51core::backend::VO::TransportVOPtr;

// Stands in for the logins seam with plain sets and maps that a test fills by hand. Queries answer
// from those fields, requests are only recorded, and events reach the manager through the handler
// it passed to listen(). Nothing happens on its own: after authenticate() a test must call logIn()
// or fire() to report an outcome.
class FakeLogins final : public UserSocialNetworksManager::Logins {
public:
    // Authenticated and ready are kept apart because a network can be logged in while its data is
    // still missing. The set-up retry test depends on that state.
    std::set<std::uint32_t> authenticatedBits, readyBits;
    // A bit without an entry makes getMe() return nullopt, which is how the removal test gets its
    // first refusal.
    std::map<std::uint32_t, Me> me;
    std::vector<std::uint32_t> authenticateCalls, removed;
    int resets = 0;
    Handler handler;
    platform::EventDispatcher events;

    void initialize() override {}
    void reset() override { ++resets; }
    void authenticate(std::uint32_t bit) override { authenticateCalls.push_back(bit); }
    bool isAuthenticated(std::uint32_t bit) const override { return authenticatedBits.count(bit) != 0; }
    bool isSNReady(std::uint32_t bit) const override { return readyBits.count(bit) != 0; }
    std::optional<Me> getMe(std::uint32_t bit) const override {
        auto it = me.find(bit);
        return it == me.end() ? std::nullopt : std::optional<Me>(it->second);
    }
    void removeAndDispose(std::uint32_t bit) override { removed.push_back(bit); }
    void listen(Handler h) override { handler = std::move(h); }
    // "bit: user ids" of each merge of player details into a network's friends.
    std::vector<std::string> merged;
    // Each call becomes one line, such as "1: 32" for bit 1 with a single detail whose user_id is
    // 32. The order of the lines is the order of the calls, so a test checks both grouping and
    // sequence.
    void updateFriendsData(std::uint32_t bit, const Value& details) override {
        std::string line = std::to_string(bit) + ":";
        for (std::size_t i = 0; i < details.size(); ++i) {
            line += " " + details.at(i).get("user_id").asString();
        }
        merged.push_back(line);
    }
    std::unique_ptr<platform::Event> makeEvent(const std::string& type, std::uint32_t) const override {
        return std::make_unique<platform::Event>(type);
    }
    platform::EventDispatcher& dispatcher() override { return events; }

    // A login of `bit` that the framework reports, with the player's record on it.
    void logIn(std::uint32_t bit, const std::string& id, bool ready = true) {
        // All state is set before the event fires, so a handler that asks isAuthenticated(),
        // isSNReady() or getMe() already sees this login. With `ready` false the bit is not added
        // to readyBits, and a bit put there earlier stays.
        authenticatedBits.insert(bit);
        if (ready) {
            readyBits.insert(bit);
        }
        me[bit] = {id, bit};
        fire(UserSocialNetworksManager::SN_AUTHENTICATED, bit);
    }
    void fire(const std::string& type, std::uint32_t bit) {
        platform::Event e(type);
        // A failed ASSERT_TRUE returns from fire() only. It prevents the call of an empty handler,
        // but the test that called fire() runs on.
        ASSERT_TRUE(handler) << "the manager listens from its initialisation";
        handler(type, bit, e);
    }
};

// One request as the manager sent it, with both callbacks kept. A test plays the server by calling
// `ok` or `fail` itself, and may answer the same entry several times to try different outcomes
// without logging in again.
struct Sent {
    std::string command;
    std::vector<Value> args;
    r51core::backend::VO::ReplyCallback ok, fail;
};

// Flattens each tracking call to one line so that whole sequences compare as string lists. An
// empty part still keeps its separator: a mapping with context "keep_mobile" and an empty action
// gives "mapping keep_mobile  0 f fb-1", with two spaces before the 0.
class Tracking final : public backend::seams::ITracker {
public:
    std::vector<std::string> lines;
    bool isInitialized() const override { return true; }
    void trackGameAction(const std::string& context, const std::string& action,
                         const std::string& message) override {
        lines.push_back("action " + context + " " + action + " " + message);
    }
    void trackNetworkMapping(const std::string& context, const std::string& action, std::int64_t userId,
                             const std::string& initial, const std::string& id) override {
        lines.push_back("mapping " + context + " " + action + " " + std::to_string(userId) + " " + initial +
                        " " + id);
    }
};

// Counts refreshes instead of performing them, so a test can tell the moment a restart is asked
// for from the steps before it.
class Root final : public backend::seams::IGameRoot {
public:
    int restarts = 0;
    bool isGameFullyLoaded() const override { return true; }
    void forceGameRefresh() override { ++restarts; }
    void hideLoadingOverlay() override {}
};

// Builds a server answer. A code of 0 leaves errorVO untouched, so the same helper serves
// successes and failures; any other code is stored as a double under "errorCode".
Reply reply(Value payload, int code = 0) {
    auto r = std::make_shared<r51core::backend::VO::TransportVO>();
    r->payload = std::move(payload);
    if (code != 0) {
        Value error = Value::object();
        error.set("errorCode", Value(static_cast<double>(code)));
        r->errorVO = error;
    }
    return r;
}

Value object(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value v = Value::object();
    for (const auto& [k, value] : fields) {
        v.set(k, value);
    }
    return v;
}

// The other account is always user 99 at level 7, on network id "fb-1", and `type` names the
// network in both the payload and the user record. Without the user the payload keeps its id and
// type, which lets a test show that those two alone do not make a conflict.
Value conflictPayload(const std::string& type, bool withUser = true) {
    Value payload = object({{"snfId", Value("fb-1")}, {"snfType", Value(type)}});
    if (withUser) {
        Value stats = object({{"level", Value(7.0)}, {"xp", Value(300.0)}, {"real_cash", Value(12.0)}});
        payload.set("userVO",
                    object({{"user_id", Value(99.0)}, {"user_sn", Value(type)}, {"userStatsVO", stats}}));
    }
    return payload;
}

// The manager is a singleton that outlives each test, so the fixture installs its doubles in
// SetUp, and TearDown takes back the logins, reader, sender and popups and empties the saved
// networks. A test that needs a saved store must write it before it calls initialize().
class UserSocialNetworksTest : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    testsupport::TempDir app;
    std::shared_ptr<FakeLogins> logins = std::make_shared<FakeLogins>();
    std::shared_ptr<Root> root = std::make_shared<Root>();
    // Starts as neither iOS nor Android, so a test gets no device account to sync unless it
    // changes this before initialize().
    UserSocialNetworksManager::Device device{false, false, "dev-7"};
    std::vector<Sent> sent;
    std::vector<std::string> alerts;
    std::vector<UserSocialNetworksManager::Conflict> conflicts;
    std::vector<std::string> timedOut;
    // Holds the close callback of the last time-out alert, so the test decides when the player
    // closes it.
    std::function<void()> closeTimeOutAlert;
    std::vector<bool> syncChanges; // the soft-refresh flag of each "syncAccountChanged"
    platform::ScopedListener syncListener;

    void SetUp() override {
        // The launch request's address, for the synced network's place in it.
        std::ofstream(app.path() / "base_config_url.txt") << "http://pages.test/\n";
        // The root has to point at the temporary directory before the page address is wanted,
        // since the base address file was written there just above.
        platform::FileStore::instance().setRoot(platform::FileRoot::Application, app.path());
        clearStore();
        // Puts the player past the first tutorial by default. Conflicts therefore ask through the
        // popup unless a test moves the tutorial back.
        tutorialtest::setReturningPlayersTutorialProgress();
        backend::seams::SeamRegistry::instance().set<backend::seams::IGameRoot>(root);
        auto& m = manager();
        m.setLogins(logins);
        // The reader copies `device` when it is called, not when it is installed, so a test can
        // change the fields between two runs of the manager.
        m.setDeviceReader([this] { return device; });
        // Only records the request. No answer comes until the test calls a stored callback, which
        // makes the state between request and answer observable.
        m.setSender([this](const std::string& command, r51core::backend::VO::ReplyCallback ok,
                           r51core::backend::VO::ReplyCallback fail, std::vector<Value> args) {
            sent.push_back({command, std::move(args), std::move(ok), std::move(fail)});
        });
        UserSocialNetworksManager::Popups popups;
        // The close callback is ignored and only "title: message" is kept, because these tests
        // check the text of the alert and not what follows it.
        popups.showAlert = [this](const std::string& title, const std::string& message, const std::string&,
                                  std::function<void()>) { alerts.push_back(title + ": " + message); };
        popups.showConflict = [this](const UserSocialNetworksManager::Conflict& c) {
            conflicts.push_back(c);
        };
        popups.showLoginTimedOut = [this](const std::string& network, std::function<void()> onClose) {
            timedOut.push_back(network);
            closeTimeOutAlert = std::move(onClose);
        };
        m.setPopups(popups);
        // The subscription lasts as long as this handle, so it is a fixture member and not a local
        // of SetUp.
        syncListener =
            m.addEventListener(UserSocialNetworksManager::SYNC_ACCOUNT_CHANGED, [this](platform::Event& e) {
                auto* account = dynamic_cast<r51core::social::AccountEvent*>(&e);
                ASSERT_TRUE(account) << "an AccountEvent";
                syncChanges.push_back(account->softRefreshHappens);
            });
    }
    void TearDown() override {
        // Dropped before reset(), so that nothing the manager announces while it is torn down
        // reaches this test's assertions.
        syncListener = platform::ScopedListener();
        auto& m = manager();
        // The reset comes while the doubles are still installed. The reader, sender and popups
        // capture the fixture by `this`, so they must be taken out of the singleton before the
        // fixture is destroyed, or a later call would use a dangling pointer.
        m.reset();
        m.setLogins(nullptr);
        m.setDeviceReader(nullptr);
        m.setSender(nullptr);
        m.setPopups({});
        clearStore();
    }

    static UserSocialNetworksManager& manager() { return UserSocialNetworksManager::instance(); }
    static void clearStore() {
        if (auto store = r51core::utils::SharedObjectUtils::getSharedObject(
                UserSocialNetworksManager::STORE_KEY, false)) {
            // Cleared and then flushed, so that the emptiness reaches the stored copy as well as
            // the object in memory.
            store->clear();
            (void)store->flush();
        }
    }
    // The store as another run would find it.
    static void saveStore(const std::map<std::uint32_t, std::string>& networks) {
        // The layout is an object keyed by the decimal bit, each entry holding an "id": {8,
        // "dev-7"} is written as "8" -> {"id": "dev-7"}. storeContent() reads the same layout
        // back, so the two must change together.
        Value data = Value::object();
        for (const auto& [bit, id] : networks) {
            data.set(std::to_string(bit), object({{"id", Value(id)}}));
        }
        r51core::utils::SharedObjectUtils::setMultiSharedObject(UserSocialNetworksManager::STORE_KEY, data,
                                                                false);
    }
    static std::map<std::uint32_t, std::string> storeContent() {
        std::map<std::uint32_t, std::string> out;
        auto store =
            r51core::utils::SharedObjectUtils::getSharedObject(UserSocialNetworksManager::STORE_KEY, false);
        const Value data = store->data();
        for (const auto& key : data.keys()) {
            // The key is text in the store and is parsed back to the numeric bit, so "16" becomes
            // 16 and the result compares directly with a case table.
            out[static_cast<std::uint32_t>(std::stoul(key))] = data.get(key).get("id").asString();
        }
        return out;
    }
    std::vector<std::string> commands() const {
        std::vector<std::string> out;
        for (const auto& s : sent) {
            out.push_back(s.command);
        }
        return out;
    }
};

// Every device gets bit 8 with the device's id; iOS adds bit 16 and Android bit 32 under the same
// id. Bit 8 alone is never synced, so on the desktop the synced type is 0 and its id is empty.
TEST_F(UserSocialNetworksTest, AFirstRunSavesTheCommunityNetworkAndTheDevicesOwnAccount) {
    struct Case {
        const char* device;
        bool iOS, android;
        std::map<std::uint32_t, std::string> saved;
        std::uint32_t synced;
    };
    const Case cases[] = {
        {"desktop", false, false, {{8, "dev-7"}}, 0},
        {"iOS", true, false, {{8, "dev-7"}, {16, "dev-7"}}, 16},
        {"Android", false, true, {{8, "dev-7"}, {32, "dev-7"}}, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // Each case has to begin with an empty store, or the networks saved by the case before
        // would make it a later run. The reset at the end of the loop lets initialize() start
        // over.
        clearStore();
        device = {c.iOS, c.android, "dev-7"};
        manager().initialize();
        EXPECT_EQ(storeContent(), c.saved) << "saved at once";
        EXPECT_EQ(manager().getSyncedSNType(), c.synced);
        EXPECT_EQ(manager().syncedSNID(), c.synced ? "dev-7" : "");
        const std::string url = vess::managers::MobileBackendConfigManager::instance().getPageFullURL("p");
        // The launch request carries a synctype only when a network is synced, so the desktop
        // address must lack the parameter altogether.
        EXPECT_EQ(url.find("synctype") != std::string::npos, c.synced != 0) << url;
        manager().reset();
    }
}

// The choice does not follow the size of the bit: 128 wins over 32 in the third case, while 2 wins
// over 16 in the fourth. Bits 8 and 64 do not count, so a store with only those gives 0.
TEST_F(UserSocialNetworksTest, TheSyncedNetworkIsTheFirstSavedOfFacebookGameCenterIOSGooglePlusAndroid) {
    struct Case {
        std::map<std::uint32_t, std::string> saved;
        std::uint32_t synced;
    };
    const Case cases[] = {
        {{{8, "d"}, {1, "fb"}, {16, "d"}}, 1},
        {{{8, "d"}, {16, "d"}}, 16},
        {{{8, "d"}, {128, "gp"}, {32, "d"}}, 128},
        {{{2, "gc"}, {16, "d"}}, 2},
        {{{8, "d"}, {64, "tv"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.synced);
        // The cases rely on saveStore() replacing the whole store. If bit 1 of the first case
        // stayed behind, the second would sync 1 and not 16.
        saveStore(c.saved);
        manager().initialize();
        EXPECT_EQ(manager().getSyncedSNType(), c.synced);
        manager().reset();
    }
    // The id holds a space and an ampersand on purpose. They must arrive as %20 and %26, since a
    // bare ampersand would end the syncid and begin another parameter.
    saveStore({{8, "d"}, {1, "fb id&x"}});
    manager().initialize();
    const std::string url = vess::managers::MobileBackendConfigManager::instance().getPageFullURL("p");
    EXPECT_NE(url.find("&synctype=facebook&syncid=fb%20id%26x"), std::string::npos) << url;
}

// What decides on a registration is whether the id was in the store when the run began. Bit 8 was,
// so its login sends nothing; bit 1 was not, so its first login sends one request and the repeated
// login adds none.
TEST_F(UserSocialNetworksTest, ANetworkFirstLoggedInThisRunIsRegisteredOnceAndSavedNetworksAreNot) {
    saveStore({{8, "dev-7"}});
    manager().initialize();
    manager().connect();
    // Only the saved network is asked to log in; a network the player never used is not started by
    // connect().
    EXPECT_EQ(logins->authenticateCalls, (std::vector<std::uint32_t>{8}));
    int ready = 0;
    platform::ScopedListener onReady = r51core::managers::GlobalEventManager::instance().addEventListener(
        UserSocialNetworksManager::IS_READY, [&](platform::Event&) { ++ready; });

    logins->logIn(8, "dev-7");
    EXPECT_TRUE(sent.empty()) << "the community network was known from the store";
    EXPECT_EQ(ready, 1);

    logins->logIn(1, "100001");
    ASSERT_EQ(commands(), (std::vector<std::string>{"user.addSocialNetwork"}));
    EXPECT_EQ(sent[0].args[0].asString(), "100001");
    EXPECT_EQ(sent[0].args[1].asString(), "facebook");
    EXPECT_EQ(storeContent().at(1), "100001") << "the login's id is saved before the server answers";
    logins->logIn(1, "100001");
    EXPECT_EQ(sent.size(), 1U) << "once per run";

    sent[0].ok(reply(object({{"snfType", Value("facebook")}, {"snfId", Value("100001")}})));
    EXPECT_EQ(manager().getSyncedSNType(), 1U);
    // The false flag says that no soft refresh goes with this change, which agrees with the
    // restart count staying at 0 below.
    EXPECT_EQ(syncChanges, (std::vector<bool>{false}));
    EXPECT_EQ(root->restarts, 0);
}

// The friends' data comes with every start: a network's "isready" asks for its friends' details,
// and an accepted request's new friends go to their networks and to the friends data.
TEST_F(UserSocialNetworksTest, EachStartHasNewFriendsDataThatReadyNetworksAndNewFriendsFill) {
    auto& m = manager();
    EXPECT_FALSE(m.friendsData()) << "none outside a run";
    m.initialize();
    ASSERT_TRUE(m.friendsData());
    ASSERT_TRUE(m.friendStatusHelper());
    EXPECT_EQ(m.allFriendUserIds(), std::vector<std::string>{"2"}) << "the default friend";
    logins->fire(UserSocialNetworksManager::IS_READY, 8);
    ASSERT_EQ(commands(), std::vector<std::string>{"friends.getFriendsDetails"});
    EXPECT_EQ(sent[0].args.at(0).asString(), "mock");

    // The record carries userId as a number, while detail() below carries user_id as text. The
    // merge has to match the two forms, so 31 pairs with "31".
    auto neighbour = [](const char* type, double userId) {
        return object({{"snfType", Value(type)},
                       {"snfId", Value(std::to_string(static_cast<int>(userId)))},
                       {"userId", Value(userId)},
                       {"serverId", Value(userId)}});
    };
    auto detail = [](const char* userId) {
        return object({{"user_id", Value(userId)}, {"play_id", Value("p")}});
    };
    // Records 31, 32 and 33 meet details 31, 32 and 99. 31 goes to bit 8 and 32 to bit 1; 99
    // matches no record and is dropped; 33 has no detail, so it is not merged but still joins the
    // friend list.
    m.updateFriendsData(Value::array({neighbour("mock", 31), neighbour("fb", 32), neighbour("mock", 33)}),
                        Value::array({detail("31"), detail("32"), detail("99")}));
    EXPECT_EQ(logins->merged, (std::vector<std::string>{"1: 32", "8: 31"}))
        << "grouped by network; a detail of nobody's record is dropped, a record without one is kept";
    EXPECT_EQ(m.allFriendUserIds(), (std::vector<std::string>{"2", "31", "32", "33"}));

    const auto first = m.friendsData();
    m.reset();
    EXPECT_FALSE(m.friendsData()) << "dropped by the reset";
    m.initialize();
    EXPECT_NE(m.friendsData(), first);
    EXPECT_EQ(m.allFriendUserIds(), std::vector<std::string>{"2"}) << "a new run starts anew";
}

// The login is reported while the network is not ready, so the manager waits SETUP_RETRY_MS and
// looks again. Time stops one millisecond short to show that nothing is sent early, then the last
// millisecond runs the retry with the bit now ready.
TEST_F(UserSocialNetworksTest, TheSetUpWaitsForTheNetworksDataAndAResetCancelsTheWait) {
    manager().initialize();
    logins->logIn(1, "100001", false);
    time.advance(UserSocialNetworksManager::SETUP_RETRY_MS - 1);
    EXPECT_TRUE(sent.empty());
    logins->readyBits.insert(1);
    time.advance(1);
    EXPECT_EQ(commands(), (std::vector<std::string>{"user.addSocialNetwork"}));

    // A wait that a soft restart interrupts does not come back, nor pile up.
    sent.clear();
    logins->readyBits.clear();
    // Two logins of the same unready network, so that a second wait could pile up on the first.
    logins->logIn(128, "gp-1", false);
    logins->logIn(128, "gp-1", false);
    manager().reset();
    // The network becomes ready after the reset, so a retry that survived would have everything it
    // needs to send. Three intervals leave room for a late or repeated one to show itself.
    logins->readyBits.insert(128);
    manager().initialize();
    time.advance(3 * UserSocialNetworksManager::SETUP_RETRY_MS);
    EXPECT_TRUE(sent.empty());
}

// The same failed answer takes two paths by tutorial progress. Before the first tutorial the
// manager switches to the other account itself and tells the server; after it, the popup's
// callbacks decide and nothing is sent until one is called.
TEST_F(UserSocialNetworksTest, AConflictSwitchesAtOnceBeforeTheFirstTutorialAndAsksAfterIt) {
    manager().initialize();
    logins->logIn(1, "fb-1");

    // Moves the player back before the end of the first tutorial, undoing what SetUp arranged.
    vess::tutorial::TutorialManager::instance().setTutorialStatus("", "1");
    sent[0].fail(reply(conflictPayload("facebook"), 106));
    EXPECT_TRUE(conflicts.empty()) << "no popup before the first tutorial";
    EXPECT_EQ(manager().getSyncedSNType(), 1U);
    EXPECT_EQ(manager().syncedSNID(), "fb-1");
    EXPECT_EQ(syncChanges, (std::vector<bool>{true}));
    ASSERT_EQ(commands(),
              (std::vector<std::string>{"user.addSocialNetwork", "user.chooseOtherSocialNetwork"}));
    EXPECT_EQ(sent[1].args[0].asString(), "fb-1");
    EXPECT_EQ(sent[1].args[1].asString(), "facebook");
    EXPECT_EQ(root->restarts, 0) << "the restart waits for the choice to reach the server";
    // The choice is answered with an error on purpose: the switch was already made locally, so the
    // restart must follow a failure as well as a success.
    sent[1].fail(reply(Value(), 500));
    EXPECT_EQ(root->restarts, 1) << "and follows whatever the answer";
    ASSERT_TRUE(manager().otherAccount());
    EXPECT_EQ(manager().otherAccount()->user_id, 99);

    tutorialtest::setReturningPlayersTutorialProgress();
    syncChanges.clear();
    // Answers the original registration a second time, now with the tutorial done. The callback
    // kept in sent[0] makes a new login unnecessary.
    sent[0].fail(reply(conflictPayload("facebook"), 106));
    ASSERT_EQ(conflicts.size(), 1U);
    EXPECT_EQ(sent.size(), 2U) << "nothing sent until the player chooses";
    ASSERT_TRUE(conflicts[0].otherAccount && conflicts[0].otherAccount->userStatsVO);
    EXPECT_EQ(conflicts[0].otherAccount->userStatsVO->level, 7);
    // Staying is sent to the server first, and the sync change is announced only when the answer
    // below arrives, without a soft refresh.
    conflicts[0].stayWithCurrent();
    ASSERT_EQ(sent.back().command, "user.chooseSocialNetwork");
    EXPECT_TRUE(syncChanges.empty());
    sent.back().ok(reply(
        object({{"UserCommunityMapping", object({{"snf_type", Value("fb")}, {"snf_id", Value("fb-1")}})}})));
    EXPECT_EQ(syncChanges, (std::vector<bool>{false}));
    EXPECT_EQ(storeContent().at(1), "fb-1");
    EXPECT_EQ(root->restarts, 1) << "staying restarts nothing";
}

// The network named at the top level of the answer picks the tracking context: "ios" gives
// keep_mobile with one mapping, "fb" gives keep_facebook with a mapping and an action for each of
// the two accounts.
TEST_F(UserSocialNetworksTest, LoginsAndKeptAccountsAreTrackedAsNetworkMappings) {
    auto tracking = std::make_shared<Tracking>();
    // The registry hands back the tracker it held, which the last line of the test puts in its
    // place again.
    auto previous = backend::seams::SeamRegistry::instance().set<backend::seams::ITracker>(tracking);
    struct Case {
        const char* keptType; // the stay reply's top-level network name
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ios",
         {"mapping login social 0 f fb-1", "mapping keep_mobile  0 f fb-1",
          "action keep_mobile network_mapping_info "}},
        // Told from both accounts: the player's own (no user record here: 0), then the other's.
        {"fb",
         {"mapping login social 0 f fb-1", "mapping keep_facebook  0 f fb-1",
          "mapping keep_facebook  99 f fb-1", "action keep_facebook network_mapping_info 0",
          "action keep_facebook network_mapping_info 99"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keptType);
        // The store is emptied between reset() and initialize() so that bit 1 is new to each run.
        // Were it still saved, the login would send no registration and sent[0] would not exist.
        manager().reset();
        clearStore();
        sent.clear();
        conflicts.clear();
        manager().initialize();
        logins->logIn(1, "fb-1");
        sent[0].fail(reply(conflictPayload("facebook"), 106));
        ASSERT_EQ(conflicts.size(), 1U);
        // Cleared after the login and the conflict, so the "login social" line expected first
        // belongs to the decision to stay and not to the login before it.
        tracking->lines.clear();
        conflicts[0].stayWithCurrent();
        Value mapping = object({{"snf_type", Value("fb")}, {"snf_id", Value("fb-1")}});
        sent.back().ok(reply(object({{"UserCommunityMapping", mapping}, {"snfType", Value(c.keptType)}})));
        EXPECT_EQ(tracking->lines, c.lines);
    }
    backend::seams::SeamRegistry::instance().set<backend::seams::ITracker>(previous);
}

// Each case fails the same registration again and expects no popup, request, restart or sync
// change. The third payload is whole, so there the network makes the difference: code 2034 with
// Facebook at the end of the test does open the popup.
TEST_F(UserSocialNetworksTest, OnlyAPayloadNamingTheOtherAccountIsAConflict) {
    manager().initialize();
    logins->logIn(1, "fb-1");
    struct Case {
        const char* why;
        Value payload;
        int code;
    };
    const Case cases[] = {
        {"no userVO, though the conflict code", conflictPayload("facebook", false), 106},
        {"no payload at all", Value(), 500},
        {"Game Center after the first tutorial", conflictPayload("gamecenter"), 2034},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        sent[0].fail(reply(c.payload, c.code));
        EXPECT_TRUE(conflicts.empty());
        EXPECT_EQ(sent.size(), 1U);
        EXPECT_EQ(root->restarts, 0);
        EXPECT_TRUE(syncChanges.empty());
    }
    // Any code will do when the payload is whole.
    sent[0].fail(reply(conflictPayload("facebook"), 2034));
    EXPECT_EQ(conflicts.size(), 1U);
}

// A removal needs both the player's own record on the network and a network known in this run; the
// first two calls each lack one and return false without sending.
TEST_F(UserSocialNetworksTest, RemovingANetworkForgetsItResyncsAndRestartsAndAFailureShowsTheAlert) {
    saveStore({{8, "d"}, {1, "fb-1"}, {16, "d"}});
    manager().initialize();
    EXPECT_FALSE(manager().disconnectSocialNetwork(1)) << "no own record on the network yet";
    logins->me[1] = {"fb-1", 1};
    EXPECT_FALSE(manager().disconnectSocialNetwork(128)) << "not known in this run";
    EXPECT_TRUE(sent.empty());

    std::vector<UserSocialNetworksManager::RemovalReply> answers;
    ASSERT_TRUE(manager().disconnectSocialNetwork(1, [&](auto r) { answers.push_back(r); }));
    ASSERT_EQ(commands(), (std::vector<std::string>{"user.removeSocialNetwork"}));
    EXPECT_EQ(sent[0].args[0].asString(), "fb-1");
    EXPECT_EQ(sent[0].args[1].asString(), "facebook");
    // The one request is answered twice, first with a failure and then with a success, so the test
    // also shows that the failure left everything in place for the success to remove.
    sent[0].fail(reply(Value(), 500));
    EXPECT_EQ(alerts, (std::vector<std::string>{"Oops!!!: Something went wrong."}));
    EXPECT_EQ(manager().getSyncedSNType(), 1U) << "a failure keeps everything";

    sent[0].ok(reply(object({{"snfType", Value("facebook")}, {"snfId", Value("fb-1")}})));
    EXPECT_EQ(logins->removed, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(storeContent().count(1), 0U);
    // With Facebook gone the choice is made again from what is left, 8 and 16, and only 16 can be
    // synced.
    EXPECT_EQ(manager().getSyncedSNType(), 16U) << "the device account is synced next";
    EXPECT_EQ(root->restarts, 1);
    EXPECT_EQ(answers, (std::vector<UserSocialNetworksManager::RemovalReply>{
                           UserSocialNetworksManager::RemovalReply::Failed,
                           UserSocialNetworksManager::RemovalReply::Restarting}));
}

// A refusal comes as an ordinary answer with `success` false, not through the failure callback,
// which is left empty. Both answers announce the update and only the refusal adds an alert.
TEST_F(UserSocialNetworksTest, ARefusedPlayIdShowsTheAlertAndStillAnnouncesTheChange) {
    manager().initialize();
    int announced = 0;
    platform::ScopedListener onChange = r51core::managers::GlobalEventManager::instance().addEventListener(
        UserSocialNetworksManager::USERSTATE_PLAYID_UPDATE, [&](platform::Event&) { ++announced; });
    manager().changePlayId("taken");
    ASSERT_EQ(commands(), (std::vector<std::string>{"user.changePlayId"}));
    EXPECT_EQ(sent[0].args[0].asString(), "taken");
    EXPECT_FALSE(sent[0].fail) << "no failure path";
    sent[0].ok(reply(object({{"success", Value(false)}})));
    EXPECT_EQ(alerts.size(), 1U);
    EXPECT_EQ(announced, 1);
    sent[0].ok(reply(object({{"success", Value(true)}})));
    EXPECT_EQ(alerts.size(), 1U);
    EXPECT_EQ(announced, 2);
}

// The saved id "old" must not come back: after the store is emptied the next initialize() writes
// bit 8 with the device id, and no network is synced because the device is neither iOS nor
// Android.
TEST_F(UserSocialNetworksTest, ForgettingEveryNetworkMakesTheNextStartAFirstRun) {
    saveStore({{8, "old"}, {1, "fb-1"}});
    manager().initialize();
    manager().removeSocialNetworksOnFE();
    EXPECT_EQ(logins->resets, 1) << "every network object disposed";
    EXPECT_TRUE(storeContent().empty());
    manager().reset();
    manager().initialize();
    EXPECT_EQ(storeContent(), (std::map<std::uint32_t, std::string>{{8, "dev-7"}}));
    EXPECT_EQ(manager().getSyncedSNType(), 0U);
}

// The networks known in this run and the saved ones are separate. A failed login removes bit 16
// from the first, so its id is no longer found, but the saved entry stays and still counts for the
// synced network.
TEST_F(UserSocialNetworksTest, AFailedLoginForgetsTheNetworkForTheRunButKeepsItsSavedId) {
    saveStore({{8, "d"}, {16, "d"}});
    manager().initialize();
    logins->fire(UserSocialNetworksManager::SN_AUTHENTICATION_FAILED, 16);
    EXPECT_FALSE(manager().getsocialNetworkId(16));
    EXPECT_EQ(manager().getSyncedSNType(), 16U) << "the device account stays synced";
    EXPECT_TRUE(manager().isSocialNetworkDataSaved(16));
}

// The callback given to setAfterTimeOutAlert() runs when the alert closes and is used up by it.
// The second time-out shows an alert again, but closing that one leaves the count at 1.
TEST_F(UserSocialNetworksTest, ATimedOutLoginShowsItsAlertAndWhatAskedToComeBackReturnsOnceWhenItCloses) {
    manager().initialize();
    int reopened = 0;
    manager().setAfterTimeOutAlert([&] { ++reopened; });
    logins->fire(UserSocialNetworksManager::SN_TIMEDOUT, 1);
    EXPECT_EQ(timedOut, (std::vector<std::string>{"Facebook"}));
    ASSERT_TRUE(closeTimeOutAlert);
    EXPECT_EQ(reopened, 0) << "not before the alert closes";
    closeTimeOutAlert();
    EXPECT_EQ(reopened, 1);
    logins->fire(UserSocialNetworksManager::SN_TIMEDOUT, 1);
    closeTimeOutAlert();
    EXPECT_EQ(reopened, 1) << "a later time-out does not bring it back again";
}

} // namespace
