// The story posts and newsfeed shares from the game's side: picture addresses, the first name,
// the template store's wait for the rules, and posts that reach the virals service.
#include "vess/vaz/VazPostManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "backend/virals/ViralInterfaceController.h"
#include "platform/net/HttpClient.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/social/SocialTestDoubles.h"
#include "server/ViralsReceiver.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"
#include "support/net/FakeHttpTransport.h"
#include "vess/managers/NewsfeedManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/managers/VazViralManager.h"
#include "vess/managers/util/FileStaticDataLoader.h"

namespace vess::testing {
namespace {

using platform::amf::Value;
using vaz::VazPostManager;

TEST(VazPictures, TheCdnBaseLosesItsLastSegment) {
    struct Case {
        const char* cdn;
        const char* url;
    };
    for (const Case& c : {Case{"https://cdn.test/game/assets", "https://cdn.test/game/vrl/level_7.png"},
                          Case{"http://localhost:8080/cdn0", "http://localhost:8080/vrl/level_7.png"},
                          Case{"cdnhost", "/vrl/level_7.png"}, Case{"", "/vrl/level_7.png"}}) {
        SCOPED_TRACE(c.cdn);
        r51core::assets::AssetsCatalog::instance().cdnUrl = c.cdn;
        EXPECT_EQ(VazPostManager::getImageUrl("level_7"), c.url);
        // Both managers build addresses of their own accord, so a change to the rule in one has to
        // be made in the other as well.
        EXPECT_EQ(managers::NewsfeedManager::getImageUrl("level_7"), c.url);
    }
}

// Under "iOS" with Facebook logged in through a scripted network, the posts' bodies as the local
// virals service records them.
class StoryPosts : public ::testing::Test {
protected:
    // Also called from the body of the restart test, after a process reset, so it has to set up
    // everything the posts need and not lean on state from an earlier call.
    void SetUp() override {
        platform::net::HttpClient::instance().setTransport(http);
        // Answers every request with "ok", so that no post leaves the process or waits for a real
        // service.
        http->setHandler([](const platform::net::HttpRequest&) {
            return std::optional<platform::net::FakeHttpResponse>(platform::net::FakeHttpResponse::ok("ok"));
        });
        Value vars = Value::object();
        vars.set("socialNetwork", Value::string("iOS"));
        vars.set("appLocale", Value::string("en_us"));
        vars.set("virals_url", Value::string("http://virals.test/"));
        vars.set("hash_user_complete", Value::string(gameserver::VIRALS_TEST_KEY));
        r51core::Game::setFlashVars(vars);
        r51core::assets::AssetsCatalog::instance().cdnUrl = "http://cdn.test/game/assets";
        backend::virals::ViralInterfaceController::instance().initialize("iOS");
        socialtest::SocialInterfacesManager::instance().initialize(
            std::make_shared<socialtest::FixedViralStore>(std::vector<std::string>{}));
    }

    // The network is handed to the manager first, then given its outcome and user, and reports the
    // login last, so that the name is in place by the time the login is announced. The user id is
    // the name with "fb_" in front, such as "fb_Ada".
    std::shared_ptr<socialtest::ScriptedNetwork> logIn(const std::string& name) {
        auto network = std::make_shared<socialtest::ScriptedNetwork>(1);
        socialtest::SocialInterfacesManager::instance().authenticateSocialNetwork(1, {}, network);
        network->setOutcome(true);
        network->setMe("fb_" + name, name);
        network->reportLogin();
        return network;
    }

    // Gives the recorded fields of all requests the transport has seen so far, oldest first.
    // Nothing is used up: a second call returns the same posts again, plus newer ones.
    std::vector<nlohmann::json> posted() {
        // Moves the virtual clock on so that posts just made reach the transport before its
        // requests are read.
        time.advance(10);
        std::vector<nlohmann::json> out;
        for (const auto& request : http->requests()) {
            out.push_back(gameserver::viralsRecord(request.body)["fields"]);
        }
        return out;
    }

    testsupport::VirtualTime time;
    // Shared with the HTTP client, while the fixture keeps its own hold on it to read the requests
    // and the cancel count.
    std::shared_ptr<platform::net::FakeHttpTransport> http =
        std::make_shared<platform::net::FakeHttpTransport>();
    // Bound once, when the fixture is built. The restart test therefore asks for instance() again
    // after its reset instead of using this reference.
    VazPostManager& posts = VazPostManager::instance();
};

TEST_F(StoryPosts, EachPostCarriesItsPictureAndTheFirstName) {
    logIn("Ada");
    posts.vazFinishScene("The Garden", "obs_garden");
    posts.vazCraftCompleted("Basket", "basket_recipe");
    posts.vazKingdomCompleted("Qel", "qel");
    const auto bodies = posted();
    // The indexing below needs all three bodies, so a wrong count ends the test here.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0]["event_type"], "play_scene");
    EXPECT_EQ(bodies[0]["sceneName"], "The Garden");
    EXPECT_EQ(bodies[0]["image"], "http://cdn.test/game/vrl/obs_garden.png");
    EXPECT_EQ(bodies[0]["firstName"], "Ada");
    EXPECT_EQ(bodies[1]["event_type"], "crafting_complete");
    EXPECT_EQ(bodies[1]["craftName"], "Basket");
    EXPECT_EQ(bodies[2]["event_type"], "kingdom_complete");
    EXPECT_EQ(bodies[2]["image"], "http://cdn.test/game/vrl/qel.png");
}

// A three-module scene posts at each module's end, back to back: no post cancels the one in flight.
TEST_F(StoryPosts, BackToBackPostsEachReachTheService) {
    logIn("Ada");
    // The clock stands still between the posts, so the second and third are made before the first
    // can have finished.
    for (int module = 0; module < 3; ++module) {
        posts.vazFinishScene("The Garden", "obs_garden");
    }
    const auto bodies = posted();
    ASSERT_EQ(bodies.size(), 3u);
    for (const auto& body : bodies) {
        EXPECT_EQ(body["event_type"], "play_scene");
        EXPECT_EQ(body["sceneName"], "The Garden");
    }
    EXPECT_EQ(http->cancelledCount(), 0u) << "one request per post";
}

// A kingdom that cannot be found does not hold the post back: it goes out with an empty title, and
// the picture still comes from the character's key.
TEST_F(StoryPosts, ACharacterOfAnUnknownKingdomPostsAnEmptyKingdomTitle) {
    logIn("Ada");
    posts.vazCharacterComplete("The Baker", "qel_char_baker", "no_such_island");
    const auto bodies = posted();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["event_type"], "character_complete");
    EXPECT_EQ(bodies[0]["kingdomName"], "");
    EXPECT_EQ(bodies[0]["image"], "http://cdn.test/game/vrl/qel_char_baker.png");
}

TEST_F(StoryPosts, TheNameIsTakenAtTheFirstPostAndDroppedByTheRestart) {
    // Not logged in at the first use: the name stays empty for the run, even after a login.
    EXPECT_EQ(posts.firstName(), "");
    // The empty name was already taken by the firstName() call above, which is why this login
    // changes nothing for the posts that follow.
    logIn("Ada");
    EXPECT_EQ(posts.firstName(), "");
    posts.vazFinishScene("The Garden", "obs_garden");
    ASSERT_EQ(posted().size(), 1u);
    EXPECT_EQ(posted()[0]["firstName"], "");
    // A soft restart into another account must not post under the earlier name.
    platform::ProcessReset::resetAll();
    // The reset also clears the singletons that the fixture prepared, so the transport, launch
    // parameters and virals service are set up again before the second login.
    SetUp();
    logIn("Bea");
    EXPECT_EQ(VazPostManager::instance().firstName(), "Bea");
    // NewsfeedManager answers for the first name separately, so the restart has to clear it there
    // too.
    EXPECT_EQ(managers::NewsfeedManager::instance().firstName(), "Bea");
}

// The story templates over the generated static data.
class StoryTemplates : public StaticDataFixture {
protected:
    // The order matters: the generated files must be on disk and the loader pointed at their
    // "catalog" folder before start() begins to load, and settle() lets that loading finish before
    // a test looks at the data.
    void SetUp() override {
        StaticDataFixture::SetUp();
        generator.write(dir.path());
        registry().setLoader(std::make_shared<managers::util::FileStaticDataLoader>(dir.path() / "catalog"));
        start();
        settle();
    }
    testsupport::TempDir dir;
    contentgen::ContentGenerator generator{7};
};

TEST_F(StoryTemplates, TheRowsWaitForTheRulesAndAreTakenAgainAtEachStart) {
    auto& store = managers::VazViralManager::instance();
    // The static data is loaded but RuleManager has not started, so the store can only note that
    // it is waiting; its rows stay empty.
    store.initialize();
    EXPECT_TRUE(store.waitingForRules());
    EXPECT_TRUE(store.rows().empty());
    // Starting the rules is enough to fill the store: the rows are there straight after this call,
    // with no second call to the store.
    managers::RuleManager::instance().initialize();
    ASSERT_EQ(store.rows().size(), 1u);
    EXPECT_EQ(backend::VO::textOf(store.rows()[0]->key), "level_up");
    EXPECT_FALSE(store.waitingForRules());
    // The rules are in: a second start asks at once, and does not keep the first start's rows.
    store.initialize();
    // One row and not two: the second start replaces the rows of the first instead of adding to
    // them.
    EXPECT_EQ(store.rows().size(), 1u);
}

} // namespace
} // namespace vess::testing
