// The kingdom effects and the character reveal on clips of our own (a clip's end is its
// "complete") on the virtual clock: the banner's two forms with their popup, blocker and callback;
// the unlock animation's hold of the quest flow; the candle waiting for its sound and ending in the
// night fade; the story picture over the dialogue and through a resize; art that never comes; and
// the reveal's order, pauses, camera wait and first-kingdom tutorial.
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "assets/data/AssetTreeFixture.h"
#include "platform/codec/Xml.h"
#include "platform/codec/XmlNode.h"
#include "platform/core/EventDispatcher.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/events/Event.h"
#include "r51core/Game.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "support/FrameSteps.h"
#include "support/VirtualTime.h"
#include "vess/VessSharedGame.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/QuestEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/kingdomrevisits/IRevisitIslandScreen.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/quests/managers/QuestFlowProbe.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/stage3DEffects/KingdomCompleteConfettiEffect.h"
#include "vess/ui/stage3DEffects/KingdomRevisitChildhoodHistoryEffect.h"
#include "vess/ui/stage3DEffects/KingdomRevisitQovEffect.h"
#include "vess/ui/stage3DEffects/KingdomUnlockEffect.h"
#include "vess/ui/stage3DEffects/UnhideChacaterBuildingSequence.h"
#include "vess/vaz/PostedStories.h"

namespace {

using namespace vess::ui::stage3DEffects;
using Keys = std::vector<std::string>;

class Night : public vess::kingdomrevisits::IRevisitIslandScreen {
public:
    std::optional<std::string> shown = std::string("qel");
    Keys log;
    Callback fadeEnd;
    [[nodiscard]] std::optional<std::string> islandOnScreen() const override { return shown; }
    void setNight(bool night, bool animate, Callback onDone) override {
        log.push_back(std::string(night ? "night" : "day") + (animate ? " fade" : ""));
        fadeEnd = std::move(onDone);
    }
    void setLights(const std::string&, const Keys&) override {}
    void zoomOutToMinScale() override {}
    void playRevisitCompleteBanner(Callback) override {}
};

class KingdomEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        vess::ui::ToolkitJuggler::reset();
        // The banner's font follows the launch locale.
        auto vars = platform::amf::Value::object();
        vars.set("appLocale", "en_US");
        r51core::Game::setFlashVars(vars);
        vess::VessSharedGame::setGpuAppSize(960, 640);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        quests = std::make_unique<questtest::QuestFlowProbe>();
        // A returning player; the character tutorial waits in the table, saved at its end by a
        // sender the test answers.
        tutorialtest::setReturningPlayersTutorialProgress();
        auto& manager = vess::tutorial::TutorialManager::instance();
        manager.stepTable().add("wait", [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(platform::Xml::parse(R"(<tutorials><t key="character_tutorial" saveState="1">
            <s><type>wait</type></s><s><type>wait</type></s><s><type>wait</type></s></t></tutorials>)"));
        manager.takeDefinitions(parser);
        manager.setSender([this](const std::string&, r51core::backend::VO::ReplyCallback ok,
                                 r51core::backend::VO::ReplyCallback,
                                 std::vector<platform::amf::Value>) { confirmSave = std::move(ok); });
        started = manager.addEventListener("tutorial_start", [this](platform::Event& e) {
            launched.push_back(static_cast<vess::events::TutorialEvent&>(e).tutorialKey.value_or(""));
        });
        vess::kingdomrevisits::KingdomRevisitsManager::instance().setIslandScreen(&night);
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><STORY_COMPLETE>Story complete!</STORY_COMPLETE>"
            "<REVISIT_COMPLETE>Revisit complete!</REVISIT_COMPLETE></generic></texts>");
        KingdomCompleteConfettiEffect::setPopupOpener(
            [this](const std::string& island, std::function<void()> closed) {
                popups.push_back(island);
                popupClosed = std::move(closed);
            });
        blockerAtStart = vess::ui::VessUIManager::instance().enabledCount();
    }
    void TearDown() override {
        started.reset();
        auto& manager = vess::tutorial::TutorialManager::instance();
        manager.setSender(nullptr);
        manager.endTutorial();
        KingdomCompleteConfettiEffect::setPopupOpener(nullptr);
        vess::kingdomrevisits::KingdomRevisitsManager::instance().setIslandScreen(nullptr);
    }
    static std::shared_ptr<assets::data::AssetClip> clip(int frames = 10) {
        return std::make_shared<assets::data::AssetClip>(treefix::clipNode(frames, 30, {}),
                                                         std::make_shared<treefix::FakeProvider>());
    }
    // A root whose first child is a clip.
    static std::shared_ptr<platform::gpu::Sprite> art() {
        auto root = std::make_shared<platform::gpu::Sprite>();
        root->addChild(clip());
        return root;
    }
    // The banner's bundle: "banner" with its text placeholder "complete_tf", and "confetti".
    static std::shared_ptr<platform::gpu::Sprite> bannerArt() {
        auto root = std::make_shared<platform::gpu::Sprite>();
        auto banner = std::make_shared<platform::gpu::Sprite>();
        banner->setName("banner");
        banner->addChild(std::make_shared<platform::gpu::Quad>(500, 120));
        auto placeholder = std::make_shared<platform::gpu::Quad>(400, 80);
        placeholder->setName("complete_tf");
        placeholder->setX(50);
        placeholder->setY(20);
        banner->addChild(placeholder);
        auto confetti = clip();
        confetti->setName("confetti");
        root->addChild(banner);
        root->addChild(confetti);
        return root;
    }
    // The toolkit's tweens run on the loop's clock.
    void step(double ms) { time.advance(ms); }
    void endClip(const std::shared_ptr<assets::data::AssetClip>& c) {
        time.advance(333);
        ASSERT_TRUE(c);
        c->dispatchEventWith(platform::gpu::Event::COMPLETE);
    }
    [[nodiscard]] int blockers() const {
        return vess::ui::VessUIManager::instance().enabledCount() - blockerAtStart;
    }

    testsupport::VirtualTime time;
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    std::unique_ptr<questtest::QuestFlowProbe> quests;
    vaztest::PostedStories posts;
    Keys launched;
    r51core::backend::VO::ReplyCallback confirmSave;
    platform::ScopedListener started;
    Night night;
    Keys popups;
    std::function<void()> popupClosed;
    int blockerAtStart = 0;
};

// The revisit form: its own text, no popup and no story, and the callback right after the banner's
// 1.5 s growth and 3 s rise, with input blocked until then.
TEST_F(KingdomEffectsTest, TheRevisitBannerCallsBackAfterItsFourAndAHalfSeconds) {
    int ends = 0;
    auto banner = KingdomCompleteConfettiEffect::create([&] { ++ends; }, true);
    EXPECT_EQ(blockers(), 1) << "from its start";
    banner->artArrived(bannerArt());
    ASSERT_TRUE(banner->text());
    EXPECT_EQ(banner->text()->text(), "Revisit complete!");
    EXPECT_EQ(banner->text()->color(), 0x462407u);
    EXPECT_EQ(banner->parent(), vess::ui::LayerEnum::stage3DConversationLayer().get());
    EXPECT_DOUBLE_EQ(banner->bannerContainer()->scaleX(), 0.6);
    EXPECT_DOUBLE_EQ(banner->confettiContainer()->y(), 640 * 0.15);
    step(1500);
    EXPECT_NEAR(banner->bannerContainer()->scaleX(), 1, 0.01);
    EXPECT_NEAR(banner->bannerContainer()->x(), (960 - 500) / 2.0, 0.5) << "grown in place";
    const double centreY = banner->bannerContainer()->y();
    step(2900);
    ASSERT_EQ(ends, 0);
    EXPECT_NEAR(banner->bannerContainer()->y(), centreY - 200, 1) << "risen by 200 points";
    step(100);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(banner->isDisposed());
    EXPECT_EQ(blockers(), 0);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(posts.lines(), Keys{});
    step(5000);
    EXPECT_EQ(ends, 1) << "once";
}

// The story form ends in the kingdom-complete popup: input is free while it is up, the story is
// posted, and the callback waits for the popup to close.
TEST_F(KingdomEffectsTest, TheStoryBannerCallsBackWhenItsPopupCloses) {
    int ends = 0;
    auto banner = KingdomCompleteConfettiEffect::create([&] { ++ends; });
    banner->artArrived(bannerArt());
    EXPECT_EQ(banner->text()->text(), "Story complete!");
    step(4500);
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(posts.of("kingdom_complete").size(), 1u);
    EXPECT_EQ(blockers(), 0) << "the popup takes input";
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(popupClosed);
    popupClosed();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(banner->isDisposed());
}

// Art that never comes: each effect gives back what it took and calls back once.
TEST_F(KingdomEffectsTest, EffectsWhoseBundleFailsReleaseWhatTheyHeldAndCallBack) {
    std::map<std::string, int> ends;
    auto banner = KingdomCompleteConfettiEffect::create([&] { ++ends["banner"]; });
    auto unlock = KingdomUnlockEffect::create([&] { ++ends["unlock"]; });
    auto candle = KingdomRevisitQovEffect::create([&] { ++ends["candle"]; });
    auto story = KingdomRevisitChildhoodHistoryEffect::create([&] { ++ends["story"]; });
    EXPECT_TRUE(quests->held());
    for (auto* effect : std::vector<OneShotEffect*>{banner.get(), unlock.get(), candle.get(), story.get()}) {
        effect->artFailedToLoad();
        EXPECT_TRUE(effect->isDisposed());
    }
    EXPECT_EQ(ends, (std::map<std::string, int>{{"banner", 1}, {"candle", 1}, {"story", 1}, {"unlock", 1}}));
    EXPECT_EQ(blockers(), 0);
    EXPECT_EQ(quests->releases(), 2) << "the unlock and the candle each let the flow go on once";
    EXPECT_TRUE(popups.empty());
}

// The unlock animation plays once at the stage centre; the quest flow goes on before the callback.
TEST_F(KingdomEffectsTest, TheUnlockAnimationLetsTheQuestFlowGoOnBeforeItsCallback) {
    Keys log;
    auto unlock = KingdomUnlockEffect::create(
        [&] { log.push_back("end after " + std::to_string(quests->releases())); });
    EXPECT_TRUE(quests->held());
    unlock->artArrived(art());
    EXPECT_EQ(unlock->parent(), vess::ui::LayerEnum::stage3DTransitionLayer().get());
    EXPECT_DOUBLE_EQ(unlock->container()->x(), 480);
    EXPECT_TRUE(unlock->clip()->isPlaying());
    endClip(unlock->clip());
    EXPECT_EQ(log, Keys{"end after 1"});
    EXPECT_TRUE(unlock->isDisposed());
    EXPECT_EQ(quests->releases(), 1);
}

// The candle shows once both its art and its sound are in; its end lets the flow go on and the
// callback waits for the night fade. A second candle finds its sound made already.
TEST_F(KingdomEffectsTest, TheCandleWaitsForItsSoundAndCallsBackAfterTheNightFade) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first candle" : "sound made already");
        int ends = 0;
        const int releasesBefore = quests->releases();
        night.log.clear();
        auto candle = KingdomRevisitQovEffect::create([&] { ++ends; });
        candle->artArrived(art());
        // The sound's bytes are read off the main thread: each step lets the read finish first,
        // so the candle shows on the same step however busy the machine is.
        testsupport::FrameSteps frames(std::chrono::seconds(20), 10);
        ASSERT_TRUE(frames.until([&] { return candle->shown(); }, 5));
        EXPECT_TRUE(vess::audio::AudioManager::instance().IsAudioCreated(KingdomRevisitQovEffect::SOUND));
        EXPECT_EQ(candle->parent(), vess::ui::LayerEnum::stage3DTransitionLayer().get());
        endClip(candle->clip());
        EXPECT_EQ(quests->releases(), releasesBefore + 1);
        EXPECT_TRUE(candle->isDisposed());
        EXPECT_EQ(night.log, Keys{"night fade"});
        EXPECT_EQ(ends, 0) << "until the fade has finished";
        ASSERT_TRUE(night.fadeEnd);
        night.fadeEnd();
        EXPECT_EQ(ends, 1);
    }
    // With no island map on screen the dialogue does not wait.
    night.shown.reset();
    int ends = 0;
    auto candle = KingdomRevisitQovEffect::create([&] { ++ends; });
    candle->artArrived(art());
    ASSERT_TRUE(candle->shown());
    endClip(candle->clip());
    EXPECT_EQ(ends, 1);
}

// The story picture calls back as soon as it shows, covers the screen in black behind the centred
// animation through a resize, and goes with the dialogue's end.
TEST_F(KingdomEffectsTest, TheStoryPictureStaysBehindTheDialogueUntilItEnds) {
    int ends = 0;
    auto story = KingdomRevisitChildhoodHistoryEffect::create([&] { ++ends; });
    auto root = std::make_shared<platform::gpu::Sprite>();
    auto animation = std::make_shared<platform::gpu::Sprite>();
    auto loop = clip();
    animation->addChild(loop);
    root->addChild(animation);
    story->artArrived(root);
    EXPECT_EQ(ends, 1) << "at once, so that the dialogue goes on";
    EXPECT_TRUE(loop->isPlaying());
    const double f = r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
    auto check = [&](double w, double h) {
        const double x = (w - 1136 * f) / 2;
        EXPECT_DOUBLE_EQ(story->container()->x(), x);
        EXPECT_DOUBLE_EQ(story->container()->y(), (h - 768 * f) / 2);
        ASSERT_TRUE(story->background());
        EXPECT_DOUBLE_EQ(story->background()->x(), -x) << "from the screen's left edge";
        EXPECT_DOUBLE_EQ(story->background()->width(), w * f);
    };
    check(960, 640);
    vess::VessSharedGame::setGpuAppSize(1280, 800);
    story->layout();
    check(1280, 800);
    step(10000);
    EXPECT_FALSE(story->isDisposed());
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        vess::events::QuestEvent(vess::events::QuestEvent::QUEST_DIALOGUE_ENDED));
    EXPECT_TRUE(story->isDisposed());
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(ends, 1);
}

// --- the character reveal -----------------------------------------------------------------

class RevealTest : public KingdomEffectsTest {
protected:
    Keys log;
    std::function<void()> bannerEnd;
    // A later kingdom: the first one runs its character tutorial first.
    std::string island = "duskfen";

    UnhideChacaterBuildingSequence::Building building(int order) {
        const std::string n = std::to_string(order);
        UnhideChacaterBuildingSequence::Building b;
        b.order = order;
        b.show = [this, n] { log.push_back("show " + n); };
        b.select = [this, n] { log.push_back("select " + n); };
        b.unselect = [this, n] { log.push_back("unselect " + n); };
        b.moveCamera = [this, n] { log.push_back("camera " + n); };
        return b;
    }
    std::shared_ptr<UnhideChacaterBuildingSequence> reveal(std::vector<int> orders) {
        std::vector<UnhideChacaterBuildingSequence::Building> list;
        for (int o : orders) {
            list.push_back(building(o));
        }
        UnhideChacaterBuildingSequence::Parts parts;
        parts.banner = [this](std::function<void()> end) {
            log.push_back("banner");
            bannerEnd = std::move(end);
        };
        parts.rebuildTapRouting = [this] { log.push_back("tap routing"); };
        parts.activeIsland = [this] { return std::optional<std::string>(island); };
        return UnhideChacaterBuildingSequence::start(std::move(list), island, std::move(parts));
    }
    static void cameraArrives() {
        platform::gpu::Event e(vess::events::WorldEvents::STRUCTURE_TRANSITION_COMPLETED);
        r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(e);
    }
};

// Highest order first, 1500 ms apart with the selection effect, the camera on the last; input is
// blocked from the popup's close to the camera's arrival and the quest flow goes on once.
TEST_F(RevealTest, CharactersAppearHighestOrderFirstAndTheCameraEndsTheShow) {
    auto sequence = reveal({1, 3, 2});
    EXPECT_EQ(log, Keys{"banner"});
    bannerEnd();
    EXPECT_EQ(blockers(), 1);
    EXPECT_EQ(log, (Keys{"banner", "show 3", "select 3"}));
    time.advance(1499);
    EXPECT_EQ(log.size(), 3u);
    time.advance(1);
    time.advance(1500);
    EXPECT_EQ(log, (Keys{"banner", "show 3", "select 3", "unselect 3", "show 2", "select 2", "unselect 2",
                         "show 1", "camera 1"}));
    EXPECT_EQ(quests->releases(), 0);
    cameraArrives();
    EXPECT_EQ(quests->releases(), 1);
    EXPECT_EQ(blockers(), 0);
    EXPECT_EQ(log.back(), "tap routing");
    cameraArrives();
    time.advance(10000);
    EXPECT_EQ(quests->releases(), 1);
}

// No characters: the show completes right after the popup; one character gets the camera at once.
TEST_F(RevealTest, NoneOrOneCharacterNeedsNoPause) {
    auto none = reveal({});
    bannerEnd();
    EXPECT_EQ(quests->releases(), 1);
    EXPECT_EQ(blockers(), 0);
    log.clear();
    auto one = reveal({5});
    bannerEnd();
    EXPECT_EQ(log, (Keys{"banner", "show 5", "camera 5"}));
    // A camera that never reports ends the show after 5 s.
    time.advance(4999);
    EXPECT_EQ(quests->releases(), 1);
    time.advance(1);
    EXPECT_EQ(quests->releases(), 2);
    EXPECT_EQ(blockers(), 0);
}

// On the first kingdom the character tutorial runs first: input comes back at its first completed
// step and the quest flow goes on once, when the tutorial ends; the server's confirmation of its save
// does not release it again (the probe's step arms itself anew, as the flow's own step does when it
// leaves the level-up popup's continuation). A tutorial that does not start takes the other
// kingdoms' way.
TEST_F(RevealTest, TheFirstKingdomWaitsForTheCharacterTutorialWhenItStarts) {
    island = "qel";
    tutorialtest::setReturningPlayerWithout({"character_tutorial"});
    auto sequence = reveal({1});
    bannerEnd();
    cameraArrives();
    EXPECT_EQ(launched, Keys{"character_tutorial"});
    auto& manager = vess::tutorial::TutorialManager::instance();
    EXPECT_EQ(quests->releases(), 0);
    EXPECT_EQ(blockers(), 1);
    manager.dispatchEvent(platform::Event("step_completed"));
    EXPECT_EQ(blockers(), 0);
    manager.dispatchEvent(platform::Event("step_completed"));
    EXPECT_EQ(blockers(), 0) << "released once";
    manager.dispatchEvent(platform::Event("step_completed"));
    EXPECT_EQ(quests->releases(), 1) << "the tutorial's end";
    ASSERT_TRUE(confirmSave);
    confirmSave(nullptr);
    EXPECT_EQ(quests->releases(), 1) << "the confirmed save releases nothing more";
    EXPECT_EQ(blockers(), 0);

    // Played now: it does not start again.
    auto again = reveal({1});
    bannerEnd();
    cameraArrives();
    EXPECT_EQ(quests->releases(), 2) << "nothing would have ended the tutorial's branch";
    EXPECT_EQ(blockers(), 0);
}

// The character tutorial as the content has it, with no step: it ends within its launch, so only
// the server's answer gives input back; a save refused after its retries must do so too.
TEST_F(RevealTest, ARefusedSaveOfTheCharacterTutorialGivesInputBack) {
    island = "qel";
    tutorialtest::setReturningPlayerWithout({"character_tutorial"});
    auto& manager = vess::tutorial::TutorialManager::instance();
    auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
    parser->parse(
        platform::Xml::parse(R"(<tutorials><t key="character_tutorial" saveState="1"/></tutorials>)"));
    manager.takeDefinitions(parser);
    int sent = 0;
    manager.setSender([&sent](const std::string&, r51core::backend::VO::ReplyCallback,
                              r51core::backend::VO::ReplyCallback refuse, std::vector<platform::amf::Value>) {
        ++sent;
        refuse(nullptr);
    });
    auto sequence = reveal({1});
    bannerEnd();
    cameraArrives();
    EXPECT_EQ(launched, Keys{"character_tutorial"});
    EXPECT_EQ(quests->releases(), 1) << "the tutorial ended at once";
    EXPECT_EQ(blockers(), 1) << "until the server has answered";
    time.advance(0);
    time.advance(0);
    EXPECT_EQ(sent, 3);
    EXPECT_EQ(blockers(), 0);
    EXPECT_EQ(quests->releases(), 1);
}

} // namespace
