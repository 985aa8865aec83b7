// The first start's intro as the splash asks for it: the video (the splash going when it starts),
// the welcome popup, the loading screen over the hub island's load, and the new-user flow once the
// island is there; a player with the first part saved, or with a saved Facebook account, sees no
// video and no welcome. The intro's displays are recording doubles handed in as the root hands in
// the real ones.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/amf/Value.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/events/UserIslandsEvent.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialManagerFixture.h"

namespace {

using platform::amf::Value;
using tutorialtest::TutorialManagerFixture;
using vess::tutorial::TutorialManager;
using Parts = TutorialManager::IntroParts;

// Both parts wait in a hold step, so a test can see which one the intro launched before it ends.
const std::string FLOW = R"(<tutorial key="nuf_part_1" saveState="1" tutorialType="1">
  <step><type>hold</type></step></tutorial>
<tutorial key="nuf_part_2" saveState="1" tutorialType="1">
  <step><type>hold</type></step></tutorial>)";

class TutorialIntro : public TutorialManagerFixture {
protected:
    void SetUp() override {
        TutorialManagerFixture::SetUp();
        Parts parts;
        // The manager hands in two callbacks and gets back a third that disposes of the video. The
        // double keeps the first two, so the test decides when the video starts and ends.
        parts.playIntroVideo = [this](Parts::Callback onStarted,
                                      Parts::Callback onComplete) -> Parts::Callback {
            log.push_back("video");
            videoStarted = std::move(onStarted);
            videoEnded = std::move(onComplete);
            return [this] { log.push_back("video disposed"); };
        };
        parts.showWelcomePopup = [this](Parts::Callback startGame) {
            log.push_back("welcome");
            startGameTap = std::move(startGame);
        };
        parts.showLoadingScreen = [this](const std::vector<std::string>&) {
            log.push_back("loading screen");
        };
        parts.removeLoadingScreen = [this] { log.push_back("loading screen removed"); };
        parts.hideWorldHud = [this] {
            // Logging the key along with the call shows that the flow's part is already launched
            // when the HUD is hidden.
            log.push_back(std::string("hud hidden, playing ") + manager().getKey());
        };
        manager().setIntroParts(std::move(parts));
        // The saved account lives in shared storage outside the fixture, so it is cleared before
        // and after each test; a leftover record would skip the video.
        saveFacebookAccount(false);
    }
    void TearDown() override {
        // The parts capture this fixture while the manager outlives it, so they are replaced with
        // empty ones first.
        manager().setIntroParts({});
        saveFacebookAccount(false);
        manager().reset();
        TutorialManagerFixture::TearDown();
    }
    static void saveFacebookAccount(bool saved) {
        // An account counts as saved through a record under "1"; without one, an empty object
        // overwrites what was stored.
        Value data = Value::object();
        if (saved) {
            Value record = Value::object();
            record.set("id", Value("fb-77"));
            data.set("1", record);
        }
        r51core::utils::SharedObjectUtils::setMultiSharedObject(
            vess::managers::UserSocialNetworksManager::STORE_KEY, data, false);
    }
    void play() {
        manager().playFirstIntroVideo([this] { log.push_back("splash removed"); });
    }
    static void islandLoaded() {
        platform::Event loaded(vess::events::UserIslandsEvent::ISLAND_LOADED);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(loaded);
    }

    // One log for all the doubles, so a comparison checks the order across them as well as the
    // calls.
    std::vector<std::string> log;
    Parts::Callback videoStarted, videoEnded, startGameTap;
};

TEST_F(TutorialIntro, ANewPlayerSeesTheVideoThenTheWelcomeThenTheHubIslandAndTheFlowsFirstPart) {
    startUp(FLOW, "", "1");
    play();
    EXPECT_EQ(log, (std::vector<std::string>{"video"})) << "the splash stays until the video plays";
    videoStarted();
    videoEnded();
    // The splash goes on the video's start; its end disposes of the player before the welcome
    // opens.
    EXPECT_EQ(log, (std::vector<std::string>{"video", "splash removed", "video disposed", "welcome"}));
    EXPECT_FALSE(manager().isWaitingForIntroIsland()) << "the welcome waits for the player";

    log.clear();
    startGameTap();
    startGameTap(); // a second tap on start asks for no second island
    EXPECT_EQ(log, (std::vector<std::string>{"loading screen"}));
    EXPECT_TRUE(manager().isWaitingForIntroIsland());
    EXPECT_FALSE(manager().isTutorialPlaying());

    islandLoaded();
    // The loading screen goes last, so the player doesn't see the HUD vanish or the island without
    // its tutorial.
    EXPECT_EQ(log, (std::vector<std::string>{"loading screen", "hud hidden, playing nuf_part_1",
                                             "loading screen removed"}));
    EXPECT_TRUE(manager().isTutorialPlaying());
    EXPECT_FALSE(manager().isTutorialScenePlayed());
    // A later island load is not the intro's.
    log.clear();
    islandLoaded();
    EXPECT_TRUE(log.empty());
}

TEST_F(TutorialIntro, TheFirstPartSavedOrASavedFacebookAccountSkipVideoAndWelcome) {
    // A new-user field of 3 is 1 | 2, and 2 is the first part's bit, so part two is due. With the
    // account the field stays 1: video and welcome are skipped, yet the flow still begins at part
    // one.
    struct Case {
        const char* name;
        const char* newUser;
        bool facebook;
        const char* flowPart;
    } cases[] = {
        {"first part saved", "3", false, "nuf_part_2"},
        {"saved Facebook account", "1", true, "nuf_part_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        saveFacebookAccount(c.facebook);
        startUp(FLOW, "", c.newUser);
        play();
        EXPECT_EQ(log, (std::vector<std::string>{"splash removed", "loading screen"}));
        islandLoaded();
        EXPECT_EQ(manager().getKey(), c.flowPart);
        EXPECT_TRUE(manager().isTutorialPlaying());
        // Ends the part launched by this row; a tutorial still playing would block the next row's
        // launch.
        manager().reset();
    }
}

TEST_F(TutorialIntro, WithoutAVideoPlayerTheSplashGoesAtOnceAndTheWelcomeFollows) {
    startUp(FLOW, "", "1");
    // Replaces the whole set, so the video and loading screen set up by the fixture are gone too,
    // and only the welcome can log.
    auto parts = Parts{};
    parts.showWelcomePopup = [this](Parts::Callback) { log.push_back("welcome"); };
    manager().setIntroParts(parts);
    play();
    EXPECT_EQ(log, (std::vector<std::string>{"splash removed", "welcome"}));
}

TEST_F(TutorialIntro, ASoftRestartDuringTheIntroLeavesItsLateCallbacksAnsweringNothing) {
    startUp(FLOW, "", "1");
    play();
    manager().reset();
    // After the reset the start callback still removes the splash, which would otherwise stay up,
    // while the end callback neither disposes of the video nor opens the welcome.
    videoStarted(); // the splash's own removal still comes: the player started
    videoEnded();
    EXPECT_EQ(log, (std::vector<std::string>{"video", "splash removed"}));

    log.clear();
    startUp(FLOW, "", "1");
    play();
    // The video ends here without having reported a start, so the expected log has no splash
    // removal. This time the reset comes after the welcome, and the tap and the island load must
    // both come to nothing.
    videoEnded();
    manager().reset();
    startGameTap();
    islandLoaded();
    EXPECT_EQ(log, (std::vector<std::string>{"video", "video disposed", "welcome"}));
    EXPECT_FALSE(manager().isTutorialPlaying());
}

} // namespace
