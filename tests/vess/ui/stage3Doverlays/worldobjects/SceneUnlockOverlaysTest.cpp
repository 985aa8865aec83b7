// The tier-4 kingdoms' overlays on the generated art: the scene-unlock badge, which waits for the
// crafted item's picture and, when asked, for the kingdom object's crafting effect; its unlock
// sequence on the virtual clock (the glow's and the tile's ends are identity-free events, sent here);
// and the island quest picture, which keeps the first quest given before its symbol has come.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/core/MainLoop.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/Image.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DQuestOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DSceneUnlockReadyOverlay.h"
#include "vess/ui/tiles/SceneUnlockedTile.h"
#include "vess/worldengine/WorldArtCdnFixture.h"

namespace {

using vess::ui::SceneUnlockedTile;
using vess::ui::stage3Doverlays::worldobjects::Stage3DBaseWorldObjectOverlay;
using vess::ui::stage3Doverlays::worldobjects::Stage3DQuestOverlay;
using vess::ui::stage3Doverlays::worldobjects::Stage3DSceneUnlockReadyOverlay;
using vess::worldengine::WorldObjectRenderer;

class SceneUnlockOverlays : public worldart::WorldArtCdnFixture {
protected:
    void SetUp() override {
        WorldArtCdnFixture::SetUp();
        vess::ui::ToolkitJuggler::reset();
    }
    void TearDown() override {
        for (auto& o : made) {
            o->dispose();
        }
        made.clear();
        vess::ui::ToolkitJuggler::reset();
        WorldArtCdnFixture::TearDown();
    }
    template <class T> std::shared_ptr<T> arrived() {
        auto o = Stage3DBaseWorldObjectOverlay::make<T>(nullptr);
        made.push_back(o);
        stage_->addChild(o);
        EXPECT_TRUE(runUntil([&] { return o->isLoaded(); }));
        EXPECT_TRUE(o->rootObj()) << "the generated symbol arrives";
        return o;
    }
    static void kingdomObjectEffectEnds() {
        platform::Event done(Stage3DSceneUnlockReadyOverlay::KINGDOM_OBJECT_EFFECT_COMPLETE);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(done);
    }
    std::vector<std::shared_ptr<WorldObjectRenderer>> made;
};

// The unlock sequence of a badge on no map screen (the flight is skipped), its tile's art in and no
// scene picture to wait for: when each of the sequence's events was sent, on the loop's clock.
class UnlockSequence : public SceneUnlockOverlays {
protected:
    void SetUp() override {
        SceneUnlockOverlays::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        vess::ui::LayerEnum::initialize(nullptr);
        auto& bus = r51core::managers::GlobalEventManager::instance();
        for (const char* type : {Stage3DSceneUnlockReadyOverlay::START_LIMITED_UI,
                                 Stage3DSceneUnlockReadyOverlay::END_LIMITED_UI,
                                 Stage3DSceneUnlockReadyOverlay::DROP_COMPLETE}) {
            heard.push_back(bus.addEventListener(type, [this, type](platform::Event&) {
                sent[type].push_back(platform::MainLoop::instance().now());
            }));
        }
        badge = arrived<Stage3DSceneUnlockReadyOverlay>();
        ASSERT_TRUE(badge->sceneTile());
        ASSERT_TRUE(runUntil([&] { return badge->sceneTile()->isAllReady(); })) << "the tile's art arrives";
        badge->setCraftTileImage(std::make_shared<platform::BitmapData>(40, 40));
        badge->playAnimation();
        // The art arrives in real time, so the set-up ends anywhere between two frames, and the
        // tweens below move by frames: every run starts just after one, so the timings hold the
        // same way on a busy machine as on an idle one.
        const auto frames = platform::MainLoop::instance().frameCount();
        while (platform::MainLoop::instance().frameCount() == frames) {
            time.advance(1);
        }
    }
    void TearDown() override {
        heard.clear();
        badge.reset();
        SceneUnlockOverlays::TearDown();
    }
    // The loop in 10 ms turns, so that chained tweens start on the turn after the one before ends.
    void runFor(double ms) {
        for (double t = 0; t < ms - 0.5; t += 10) {
            time.advance(10);
        }
    }
    static void glowEnds() {
        platform::Event done(Stage3DSceneUnlockReadyOverlay::GLOW_COMPLETE);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(done);
    }
    void tileAnimationEnds() const {
        platform::Event done(SceneUnlockedTile::EVENT_ANIMATION_COMPLETED);
        badge->sceneTile()->dispatchEvent(done);
    }
    [[nodiscard]] static std::size_t onHud() { return vess::ui::LayerEnum::hudLayer()->components().size(); }
    [[nodiscard]] bool tileParented() const { return badge->sceneTile()->parent() != nullptr; }
    [[nodiscard]] std::size_t count(const char* type) { return sent[type].size(); }

    std::shared_ptr<Stage3DSceneUnlockReadyOverlay> badge;
    std::map<std::string, std::vector<double>> sent;
    std::vector<platform::ScopedListener> heard;
};

TEST_F(SceneUnlockOverlays, TheBadgeShowsOnceThePictureIsInAndTheCraftingEffectHasEndedWhenAskedToWait) {
    struct Case {
        const char* name;
        bool inking;
    };
    for (const Case& c : {Case{"no crafting effect", false}, Case{"the crafting effect still plays", true}}) {
        SCOPED_TRACE(c.name);
        auto badge = arrived<Stage3DSceneUnlockReadyOverlay>();
        EXPECT_FALSE(badge->badgeShown()) << "hidden until asked";
        badge->setIsShowingInkingAnimation(c.inking);
        badge->playAnimation();
        EXPECT_FALSE(badge->badgeShown()) << "no picture yet";
        badge->setCraftTileImage(std::make_shared<platform::BitmapData>(40, 40));
        badge->playAnimation();
        EXPECT_EQ(badge->badgeShown(), !c.inking);
        kingdomObjectEffectEnds();
        EXPECT_TRUE(badge->badgeShown()) << "the effect's end shows it";
        EXPECT_TRUE(badge->sceneTile()) << "the scene's tile is made with the symbol";
    }
}

// The crafted item's picture, larger than the badge's holder, is scaled into it and centred on it
// across, inside the badge where the player sees it, also after the looping badge has gone round.
TEST_F(SceneUnlockOverlays, TheItemsPictureIsScaledIntoTheBadgesHolderAndCentredOnIt) {
    auto badge = arrived<Stage3DSceneUnlockReadyOverlay>();
    ASSERT_TRUE(badge->badgeClip());
    badge->setCraftTileImage(std::make_shared<platform::BitmapData>(200, 400));
    badge->playAnimation();
    ASSERT_TRUE(badge->badgeShown());
    const auto& image = badge->itemImage();
    ASSERT_TRUE(image && image->parent());
    const auto* holder = image->parent();
    ASSERT_EQ(holder->name(), "iconHolder");
    const double hw = holder->width() / holder->scaleX();
    for (int lap = 0; lap < 3; ++lap) {
        SCOPED_TRACE(lap);
        ASSERT_EQ(image->parent(), holder) << "still in the badge's holder";
        ASSERT_NE(image->stage(), nullptr);
        const auto box = image->getBounds(holder);
        EXPECT_NEAR(box.height, 72, 0.5) << "scaled to the holder's height";
        EXPECT_NEAR(box.width, 36, 0.5);
        EXPECT_NEAR(box.x, (hw - box.width) / 2, 0.5) << "centred across the holder";
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.x + box.width, hw + 0.5);
        // A lap of the badge's clip (12 frames at 12 per second).
        for (int t = 0; t < 100; ++t) {
            time.advance(10);
        }
    }
}

TEST_F(SceneUnlockOverlays, AnEmptyPictureCountsAsReadyAndTheSceneGivenBeforeTheSymbolReachesTheTile) {
    auto badge = Stage3DBaseWorldObjectOverlay::make<Stage3DSceneUnlockReadyOverlay>(nullptr);
    made.push_back(badge);
    auto scene = std::make_shared<backend::VO::SceneVO>();
    scene->name = "vault";
    badge->setSceneData(scene);
    badge->setCraftTileImage(nullptr);
    badge->playAnimation();
    stage_->addChild(badge);
    ASSERT_TRUE(runUntil([&] { return badge->isLoaded(); }));
    ASSERT_TRUE(badge->sceneTile());
    EXPECT_EQ(badge->sceneData(), scene);
    EXPECT_TRUE(badge->badgeShown()) << "asked for before the symbol: nothing drawn in it, but shown";
}

TEST_F(SceneUnlockOverlays, ASecondQuestBeforeTheSymbolIsIgnoredAndTheFirstOneIsKept) {
    questtest::seedQuests({questtest::task("t", "play_scene", "s")},
                          {questtest::macro("first", "qel", "t"), questtest::macro("second", "qel", "t")},
                          {});
    auto* tables = vess::quests::managers::QuestManager::instance().questStaticData();
    ASSERT_NE(tables, nullptr);
    auto overlay = Stage3DBaseWorldObjectOverlay::make<Stage3DQuestOverlay>(nullptr);
    made.push_back(overlay);
    overlay->setMacroQuest(tables->getMacroQuestTypeVOByKey("first"));
    overlay->setMacroQuest(tables->getMacroQuestTypeVOByKey("second"));
    ASSERT_TRUE(overlay->macroQuest());
    EXPECT_EQ(*overlay->macroQuest()->key, "first");
    EXPECT_EQ(overlay->priority(), 1);
    stage_->addChild(overlay);
    ASSERT_TRUE(runUntil([&] { return overlay->isLoaded(); }));
    overlay->setMacroQuest(tables->getMacroQuestTypeVOByKey("second"));
    EXPECT_EQ(*overlay->macroQuest()->key, "second") << "once the symbol is there a new quest is taken";
}

// The picture bursts where the drop ends, swells and shrinks away 0.35 s after the glow, then the
// tile grows for 0.2 s, plays its unlock animation and goes back 0.8 s after it, ending the HUD's
// limited mode and announcing the end, once.
TEST_F(UnlockSequence, TheDropGoesFromTheGlowThroughThePictureAndTheTileToItsEnd) {
    const std::size_t hud0 = onHud();
    badge->playDropAnimation({100, 100, 10, 10});
    EXPECT_EQ(count(Stage3DSceneUnlockReadyOverlay::START_LIMITED_UI), 1u);
    EXPECT_TRUE(badge->sequenceRunning());
    EXPECT_EQ(onHud(), hud0 + 1) << "the dropped picture is on the HUD while the glow bursts";
    EXPECT_FALSE(tileParented());
    glowEnds();
    const double glow = platform::MainLoop::instance().now();
    runFor(340);
    EXPECT_FALSE(tileParented()) << "the picture still shrinks 0.34 s after the glow";
    EXPECT_EQ(onHud(), hud0 + 1);
    runFor(20);
    EXPECT_EQ(onHud(), hud0 + 1) << "the picture gave way to the tile";
    EXPECT_TRUE(tileParented()) << "the tile grows from where the picture was";
    runFor(230);
    tileAnimationEnds();
    const double animated = platform::MainLoop::instance().now();
    runFor(750);
    EXPECT_EQ(count(Stage3DSceneUnlockReadyOverlay::DROP_COMPLETE), 0u) << "the tile is still going back";
    runFor(100);
    ASSERT_EQ(count(Stage3DSceneUnlockReadyOverlay::END_LIMITED_UI), 1u);
    ASSERT_EQ(count(Stage3DSceneUnlockReadyOverlay::DROP_COMPLETE), 1u);
    EXPECT_NEAR(sent[Stage3DSceneUnlockReadyOverlay::DROP_COMPLETE][0] - animated, 800, 40);
    EXPECT_GE(sent[Stage3DSceneUnlockReadyOverlay::END_LIMITED_UI][0], glow + 350 + 200 + 800 - 20);
    EXPECT_FALSE(badge->sequenceRunning());
    EXPECT_FALSE(tileParented()) << "the tile left the HUD";
    EXPECT_EQ(onHud(), hud0);
    runFor(2000);
    EXPECT_EQ(count(Stage3DSceneUnlockReadyOverlay::DROP_COMPLETE), 1u) << "announced once";
}

// The scene's picture arriving while the glow still bursts takes the dropped picture off the HUD at
// once, and the tile grows at the glow's end with no shrink before it.
TEST_F(UnlockSequence, TheScenePictureArrivingDuringTheGlowTakesThePictureOffAndTheTileFollowsTheGlow) {
    const std::size_t hud0 = onHud();
    badge->playDropAnimation({100, 100, 10, 10});
    ASSERT_EQ(onHud(), hud0 + 1);
    platform::Event loaded(SceneUnlockedTile::EVENT_SCENE_IMAGE_LOADED);
    badge->sceneTile()->dispatchEvent(loaded);
    EXPECT_EQ(onHud(), hud0) << "the picture left at the picture's arrival";
    EXPECT_FALSE(tileParented()) << "the glow is not over";
    glowEnds();
    EXPECT_TRUE(tileParented()) << "the tile grows at the glow's end";
    EXPECT_EQ(onHud(), hud0 + 1);
}

// The badge runs again for a later scene: its inking wait, met once, is not asked for again, and the
// second run ends and announces itself as the first did.
TEST_F(UnlockSequence, ASecondUnlockOnTheSameBadgeRunsWithoutWaitingForTheCraftingEffectAgain) {
    badge->setIsShowingInkingAnimation(true);
    badge->playAnimation();
    kingdomObjectEffectEnds();
    ASSERT_TRUE(badge->badgeShown());
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        badge->playDropAnimation({200, 120, 10, 10});
        badge->playDropAnimation({0, 0, 10, 10});
        EXPECT_EQ(count(Stage3DSceneUnlockReadyOverlay::START_LIMITED_UI), static_cast<std::size_t>(run))
            << "a drop asked for while one runs is ignored";
        glowEnds();
        runFor(600);
        tileAnimationEnds();
        runFor(900);
        EXPECT_EQ(count(Stage3DSceneUnlockReadyOverlay::DROP_COMPLETE), static_cast<std::size_t>(run));
        EXPECT_FALSE(badge->sequenceRunning());
        // The controller shows the badge again for the next scene; no new crafting effect is awaited.
        badge->setCraftTileImage(std::make_shared<platform::BitmapData>(40, 40));
        badge->playAnimation();
        EXPECT_TRUE(badge->badgeShown());
    }
}

} // namespace
