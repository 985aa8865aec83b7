/*
 * Tests how game events become social posts. The launch variables pick a controller: the device
 * one posts bodies over HTTP to the virals service, the web one hands calls to the host page, and
 * some networks get none. The fixture puts in a fake transport, launches as "iOS" and loads one
 * viral template; a test then usually logs in a scripted Facebook network, calls
 * ViralInterfaceController and reads the decoded bodies through posted(). The launch variables,
 * controller and networks manager are shared state, so launch() has to run before the calls it is
 * meant to affect.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/virals/FacebookViralController.h"
#include "backend/virals/MobileSocialNetworksViralController.h"
#include "backend/virals/ViralInterfaceController.h"
#include "platform/net/HttpClient.h"
#include "r51core/Game.h"
#include "r51core/backend/Communication/ExternalInterfaceController.h"
#include "r51core/social/SocialTestDoubles.h"
#include "server/ViralsReceiver.h"
#include "support/VirtualTime.h"
#include "support/net/FakeHttpTransport.h"

namespace viraltest {
namespace {

using backend::virals::FacebookViralController;
using backend::virals::MobileSocialNetworksViralController;
using backend::virals::ViralInterfaceController;
using platform::amf::Value;
using socialtest::ScriptedNetwork;
using socialtest::SocialInterfacesManager;

constexpr const char* SERVICE = "http://virals.test/";

// The device controller over a scripted Facebook network and a fake HTTP transport; each body is
// decoded the way the local virals service records it.
class Virals : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake goes in first, so that anything the launch or the tests send ends up in its
        // request list.
        platform::net::HttpClient::instance().setTransport(http);
        http->setHandler([](const platform::net::HttpRequest&) {
            return std::optional<platform::net::FakeHttpResponse>(platform::net::FakeHttpResponse::ok("ok"));
        });
        launch("iOS", "en_us");
        SocialInterfacesManager::instance().initialize(
            std::make_shared<socialtest::FixedViralStore>(std::vector<std::string>{"levelupNewsfeed"}));
    }

    // Builds the launch variables from nothing on each call, so no value from an earlier launch
    // lingers. With `withKey` false the key's variable is left out altogether.
    static void launch(const std::string& network, const std::string& locale, bool withKey = true) {
        Value vars = Value::object();
        vars.set("socialNetwork", Value::string(network));
        vars.set("appLocale", Value::string(locale));
        vars.set("virals_url", Value::string(SERVICE));
        if (withKey) {
            vars.set("hash_user_complete", Value::string(gameserver::VIRALS_TEST_KEY));
        }
        // This value holds back the web controller's score call; the web test changes it to "N"
        // near its end to let the score through.
        vars.set("runningLocal", Value::string("Y"));
        r51core::Game::setFlashVars(vars);
        // A test's own launch follows the one made by SetUp on the same shared instance, so the
        // old state is cleared before the new network is set up.
        ViralInterfaceController::instance().reset();
        ViralInterfaceController::instance().initialize(network);
    }

    // Facebook logged in, with or without the player's own record.
    std::shared_ptr<ScriptedNetwork> facebook(bool withMe = true) {
        auto network = std::make_shared<ScriptedNetwork>(1);
        SocialInterfacesManager::instance().authenticateSocialNetwork(1, {}, network);
        // The outcome and the player's record are scripted before reportLogin, so both are in
        // place when the login is announced.
        network->setOutcome(true);
        if (withMe) {
            network->setMe("fb_me", "Ada");
        }
        network->reportLogin();
        return network;
    }

    // The fields of each body posted so far, after every request has finished.
    std::vector<nlohmann::json> posted() {
        time.advance(10);
        std::vector<nlohmann::json> out;
        for (const auto& request : http->requests()) {
            EXPECT_EQ(request.url, std::string(SERVICE) + "receiver.php?");
            EXPECT_EQ(request.method, platform::net::HttpMethod::POST);
            const auto record = gameserver::viralsRecord(request.body);
            // A body may lack "tovrin_key", as a post without the identity does, but a key that is
            // present has to match.
            EXPECT_TRUE(record["keyMatches"].get<bool>() || !record["fields"].contains("tovrin_key"));
            out.push_back(record["fields"]);
        }
        return out;
    }

    static ViralInterfaceController& virals() { return ViralInterfaceController::instance(); }

    // Declared before the transport, so the virtual clock is built first and destroyed last.
    testsupport::VirtualTime time;
    std::shared_ptr<platform::net::FakeHttpTransport> http =
        std::make_shared<platform::net::FakeHttpTransport>();
};

TEST_F(Virals, TheLaunchNetworkChoosesTheController) {
    struct Case {
        const char* network;
        const char* kind; // "device", "web" or "none"
    };
    for (const Case& c :
         {Case{"facebook", "web"}, Case{"tovrin", "web"}, Case{"mock", "web"}, Case{"iOS", "device"},
          Case{"android", "device"}, Case{"googleplus", "none"}, Case{"twitter", "none"}}) {
        SCOPED_TRACE(c.network);
        launch(c.network, "en_us");
        auto* controller = virals().controller();
        // A dynamic_cast of null gives null, so a missing controller falls through both tests to
        // "none". So would a controller of some third type.
        const std::string kind = dynamic_cast<MobileSocialNetworksViralController*>(controller) ? "device"
                                 : dynamic_cast<FacebookViralController*>(controller)           ? "web"
                                                                                                : "none";
        EXPECT_EQ(kind, c.kind);
    }
    // A network without a controller drops every call.
    launch("googleplus", "en_us");
    // Facebook is logged in so that the missing controller, and not a missing login, is what stops
    // the post.
    facebook();
    virals().vazCraftCompleted("Basket", "http://x/vrl/basket.png", "Ada");
    EXPECT_TRUE(posted().empty());
}

TEST_F(Virals, TheEventTypeCarriesTheLocaleSuffix) {
    facebook();
    struct Case {
        const char* locale;
        const char* eventType;
    };
    // The suffix is the locale with the part after "_" in capitals: "de_de" adds "_de_DE". The
    // English locale adds nothing, and neither does one without "_".
    for (const Case& c : {Case{"en_us", "crafting_complete"}, Case{"de_de", "crafting_complete_de_DE"},
                          Case{"fr_fr", "crafting_complete_fr_FR"}, Case{"en", "crafting_complete"}}) {
        SCOPED_TRACE(c.locale);
        // Recorded requests pile up, so each round clears them before expecting exactly one body.
        http->clear();
        launch("iOS", c.locale);
        // A locale without "_" must not throw inside the post: the bare name goes out.
        EXPECT_NO_THROW(virals().vazCraftCompleted("Basket", "pic", "Ada"));
        const auto bodies = posted();
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0]["event_type"], c.eventType);
    }
}

TEST_F(Virals, EachStoryNamesItsFieldsInOrderAndTheSceneUnlockSendsNoKingdom) {
    facebook();
    virals().vazSceneUnlocked("Garden", "http://h/vrl/garden.png", "Qel", "Ada");
    virals().vazStructureUpgraded("Cottage", "http://h/vrl/cottage.png", "Qel", "Ada");
    virals().vazLevelReached("7", "http://h/vrl/level_7.png", "Ada");
    const auto bodies = posted();
    ASSERT_EQ(bodies.size(), 3u) << "one request per post: none cancels the one in flight";
    EXPECT_EQ(http->cancelledCount(), 0u);
    // The whole body is compared, which proves that "Qel" is not sent although the caller passes
    // it. JSON objects compare without regard to member order, so the order of the story's fields
    // shows only in params_list. That list leaves out the event type, the identity and the two
    // tovrin fields.
    const nlohmann::json unlock = {
        {"sceneName", "Garden"},        {"image", "http://h/vrl/garden.png"},
        {"firstName", "Ada"},           {"params_list", "sceneName,image,firstName"},
        {"event_type", "scene_unlock"}, {"user_id", "fb_me"},
        {"tovrin_call", "true"},        {"tovrin_key", "<redacted>"}};
    EXPECT_EQ(bodies[0], unlock);
    // Unlike the scene unlock, an upgrade does send the kingdom, between the image and the first
    // name.
    EXPECT_EQ(bodies[1]["params_list"], "locationName,image,kingdomName,firstName");
    EXPECT_EQ(bodies[1]["locationName"], "Cottage");
    EXPECT_EQ(bodies[1]["event_type"], "location_upgrade");
    EXPECT_EQ(bodies[2]["params_list"], "level,image,firstName");
    EXPECT_EQ(bodies[2]["event_type"], "level_reach");
    EXPECT_EQ(virals().storyPostsSent(), 3);
}

TEST_F(Virals, TheIdentityIsNeededOnceAndFacebookAlways) {
    // Not logged in to Facebook: dropped.
    virals().vazPlayScene("Garden", "pic", "");
    EXPECT_TRUE(posted().empty());
    // Logged in, but its own record not in yet, before any post carried the identity: dropped.
    auto network = facebook(false);
    // A dropped post is not queued for later: the first body found at the end comes from the call
    // made once the record is in.
    virals().vazPlayScene("Garden", "pic", "");
    EXPECT_TRUE(posted().empty());
    // With the record: the identity goes with it.
    network->setMe("fb_me", "Ada");
    virals().vazPlayScene("Garden", "pic", "Ada");
    // Once it has gone out, a post while the record is missing is sent without it.
    auto again = std::make_shared<ScriptedNetwork>(1);
    // A second network under the same id takes the place of the first. It never gets setMe, so the
    // player's record is missing again.
    SocialInterfacesManager::instance().authenticateSocialNetwork(1, {}, again);
    again->setOutcome(true);
    again->reportLogin();
    virals().vazPlayScene("Garden", "pic", "Ada");
    const auto bodies = posted();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["user_id"], "fb_me");
    // The key travels with the identity: this body has neither, and posted() accepts that.
    EXPECT_FALSE(bodies[1].contains("user_id"));
    EXPECT_FALSE(bodies[1].contains("tovrin_key"));
}

TEST_F(Virals, WithoutTheViralsKeyTheStartGoesOnAndStoriesAreDropped) {
    // The relaunch itself has to succeed without the key, since an exception here would fail the
    // test. Facebook then logs in with its record, so the key is the one thing lacking.
    launch("iOS", "en_us", false);
    facebook();
    EXPECT_NO_THROW(virals().vazKingdomCompleted("Qel", "pic", "Ada"));
    EXPECT_NO_THROW(virals().vazCraftCompleted("Basket", "pic", "Ada"));
    EXPECT_TRUE(posted().empty());
}

TEST_F(Virals, ALevelUpReachesTheNetworksWithTheNameLeftForTheManagerToFill) {
    auto network = facebook();
    network->setReady(true); // its data is in: it takes virals
    // A level-up takes another road than the stories: it goes through the networks manager, so it
    // is looked for in the network's own list. Its template is the one SetUp loaded.
    virals().levelUp(7, "", "http://h/vrl/level_7.png");
    ASSERT_EQ(network->sent.size(), 1u);
    // The store's message is "%playerName% (key)": the manager filled the empty name from the record.
    EXPECT_EQ(network->sent[0].viralTemplatekey, "levelupNewsfeed");
    EXPECT_EQ(network->sent[0].trackCode, "Ada");
    EXPECT_TRUE(posted().empty()) << "a newsfeed viral is no story post";
}

TEST_F(Virals, TheWebControllerHandsEverythingToTheHostPageWithItsFlags) {
    launch("mock", "fr_fr");
    facebook();
    auto& page = r51core::backend::ExternalInterfaceController::instance();
    // The page is a shared instance; resetting it after the launch and login makes the list start
    // with the calls below.
    page.reset();
    virals().xpScoreUpdated(40); // not sent while "runningLocal" is "Y"
    virals().levelUp(7, "", "pic");
    virals().vazSceneUnlocked("Garden", "pic", "Qel", "Ada");
    virals().vazCraftCompleted("Basket", "pic", "Ada");
    struct Sent {
        std::string code;
        bool switchBack, notice, story;
    };
    std::vector<Sent> sent;
    for (const auto& call : page.calls()) {
        ASSERT_EQ(call.functionName, "sendSocialAction");
        // The arguments are positional: 0 is the event code with its locale suffix, 1 an object
        // with the story's fields, and 2 to 4 the flags.
        sent.push_back({call.arguments[0].asString(), call.arguments[2].asBool(), call.arguments[3].asBool(),
                        call.arguments[4].asBool()});
        // rfind from position 0 matches only at the start, so "scene_unlock_fr_FR" passes whatever
        // its suffix.
        if (sent.back().code.rfind("scene_unlock", 0) == 0) {
            EXPECT_FALSE(call.arguments[1].has("kingdomName"));
            EXPECT_EQ(call.arguments[1].get("sceneName").asString(), "Garden");
        }
    }
    // Four calls were made but the score was held back, so the level-up comes first. The assertion
    // also guards the indexing below.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].code, "bonus_levelup_fr_FR");
    EXPECT_FALSE(sent[0].story);
    EXPECT_TRUE(sent[0].notice);
    EXPECT_EQ(sent[1].code, "scene_unlock_fr_FR");
    EXPECT_EQ(sent[2].code, "crafting_complete_fr_FR");
    // Both stories carry the same flags; the level-up above differs in not being marked as a
    // story.
    for (const auto& s : {sent[1], sent[2]}) {
        EXPECT_FALSE(s.switchBack);
        EXPECT_TRUE(s.notice);
        EXPECT_TRUE(s.story);
    }
    EXPECT_TRUE(posted().empty()) << "no form post leaves the web build";

    // Away from the local run the score goes too, without the notice.
    Value vars = r51core::Game::getFlashVars();
    // There is no new launch after this change, so the different result shows that the flag is
    // read at the time of the call.
    vars.set("runningLocal", Value::string("N"));
    r51core::Game::setFlashVars(vars);
    page.reset();
    virals().xpScoreUpdated(40);
    ASSERT_EQ(page.calls().size(), 1u);
    EXPECT_EQ(page.calls()[0].arguments[0].asString(), "xp_score_fr_FR");
    EXPECT_FALSE(page.calls()[0].arguments[3].asBool());
}

TEST_F(Virals, TheServiceAddressFallsBackToTheDefaultEndpoint) {
    // The variables are written by hand because launch() would put SERVICE in as the address.
    Value vars = Value::object();
    vars.set("socialNetwork", Value::string("iOS"));
    vars.set("virals_url", Value::string(""));
    r51core::Game::setFlashVars(vars);
    EXPECT_EQ(MobileSocialNetworksViralController().requestUrl(),
              MobileSocialNetworksViralController::defaultViralsUrl + "receiver.php?");
    const std::string def = MobileSocialNetworksViralController::defaultViralsUrl;
    // The last ten characters are compared, final slash included, because "receiver.php?" is
    // appended directly to this address.
    EXPECT_EQ(def.substr(def.size() - 10), "viralsapi/");
}

} // namespace
} // namespace viraltest
