// The one-shot effects on clips of our own (a clip's end is its "complete") on the virtual clock:
// the building upgrade waits for its ink character, releases the quest flow once and then calls
// back; art that fails ends an effect at once with the blocker and the quest flow released; the
// ink character during a tutorial; the glow's end; the intro character's enter, idle and exit.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "assets/data/AssetTreeFixture.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/Random.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/events/Event.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "support/VirtualTime.h"
#include "vess/VessSharedGame.h"
#include "vess/quests/managers/QuestFlowProbe.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/stage3DEffects/CraftInklingAnimation.h"
#include "vess/ui/stage3DEffects/CraftKingdomObjectEffect.h"
#include "vess/ui/stage3DEffects/InklingIntroEffect.h"
#include "vess/ui/stage3DEffects/SceneUnlockGlowAnimation.h"
#include "vess/ui/stage3DEffects/UpgradeBuildingEffect.h"
#include "vess/ui/stage3DEffects/UpgradeCharacterEffect.h"

namespace {

using namespace vess::ui::stage3DEffects;

// Shared set-up for the effect tests. Each test plays the loader by passing art in through
// artArrived or artFailedToLoad, and plays the clip's end through endClip, so nothing depends on
// real assets or real time. Held resources are checked through three counters: the probe's quest
// flow releases, the input blocks and the live textures.
class UpgradeEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loop's reset dropped the toolkit's frame driver: the tweens run on this clock again.
        vess::ui::ToolkitJuggler::reset();
        // A 960 by 640 stage puts the centre at 480, 320, the position the tests below expect for
        // centred effects.
        vess::VessSharedGame::setGpuAppSize(960, 640);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        // A fresh probe for each test, so its release count starts at 0 and the tests can compare
        // it with plain numbers.
        quests = std::make_unique<questtest::QuestFlowProbe>();
        tutorialtest::setReturningPlayersTutorialProgress();
        // Both baselines are taken last, after the set-up's own work, so later differences come
        // from the test's effects alone.
        blockerAtStart = vess::ui::VessUIManager::instance().enabledCount();
        texturesAtStart = platform::gpu::Texture::liveCount();
    }
    // The seam registry is a process-wide singleton, so its defaults are put back before the next
    // test runs.
    void TearDown() override { backend::seams::SeamRegistry::instance().restoreDefaults(); }
    // A root whose first child is a clip of `frames` frames at 30 fps, with labels.
    static std::shared_ptr<platform::gpu::Sprite> art(int frames = 10,
                                                      std::map<std::string, std::int32_t> labels = {}) {
        // A label maps a name to the frame where it begins; without labels the clip is one plain
        // run of frames.
        auto root = std::make_shared<platform::gpu::Sprite>();
        root->addChild(std::make_shared<assets::data::AssetClip>(
            treefix::clipNode(frames, 30, std::move(labels)), std::make_shared<treefix::FakeProvider>()));
        return root;
    }
    // The clip's end, after its length on the virtual clock.
    void endClip(const std::shared_ptr<assets::data::AssetClip>& clip, double lengthMs = 333) {
        // The default suits the ten-frame clip: 10 / 30 s is 333.3 ms, so the clock stops just
        // short of the nominal end and the "complete" is then sent by hand.
        time.advance(lengthMs);
        // A failed assertion here leaves only this helper, not the calling test; it keeps a
        // missing clip from being dereferenced.
        ASSERT_TRUE(clip);
        clip->dispatchEventWith(platform::gpu::Event::COMPLETE);
    }
    // The clock and the toolkit's tweens together.
    void step(double ms) {
        time.advance(ms);
        vess::ui::ToolkitJuggler::instance().advanceTime(ms / 1000);
    }
    // Counted from the baseline, so 0 means that the effects of this test have given back every
    // input block they took.
    [[nodiscard]] int blockers() const {
        return vess::ui::VessUIManager::instance().enabledCount() - blockerAtStart;
    }

    // Declared first, so the virtual clock exists before the other members and outlives them, the
    // quest flow probe included.
    testsupport::VirtualTime time;
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    // The quest flow the effects hold and release.
    std::unique_ptr<questtest::QuestFlowProbe> quests;
    int blockerAtStart = 0;
    std::size_t texturesAtStart = 0;
};

// Two lifetimes overlap here: the burst holds the quest flow and the ink character holds the input
// block. Each must be given back at the end of its own clip, and neither clip may start until the
// art of both is in.
TEST_F(UpgradeEffectsTest, TheBuildingBurstWaitsForItsInkReleasesTheQuestFlowOnceThenCallsBack) {
    std::vector<std::string> log;
    // The callback writes down the release count at the moment it runs, so the text itself proves
    // the order: "closed after 1 release" can only appear if the quest flow was let go first.
    auto effect = UpgradeBuildingEffect::create(
        [&] { log.push_back("closed after " + std::to_string(quests->releases()) + " release"); });
    EXPECT_TRUE(quests->held());
    EXPECT_EQ(blockers(), 1) << "the ink character blocks input from its making";
    auto ink = effect->inkling();
    ASSERT_TRUE(ink);

    // The burst's art comes first on purpose: it has to be kept, neither playing nor placed on a
    // layer, until the ink character is ready too.
    effect->artArrived(art());
    EXPECT_FALSE(effect->clip()->isPlaying()) << "waiting for the ink character";
    EXPECT_EQ(effect->parent(), nullptr);
    ink->artArrived(art());
    EXPECT_TRUE(effect->clip()->isPlaying());
    EXPECT_EQ(effect->parent(), vess::ui::LayerEnum::stage3DTransitionLayer().get());
    EXPECT_DOUBLE_EQ(effect->container()->x(), 480);
    EXPECT_DOUBLE_EQ(effect->container()->y(), 320);
    EXPECT_EQ(ink->parent(), vess::ui::LayerEnum::stage3DTransitionLayer().get());
    EXPECT_DOUBLE_EQ(ink->container()->x(), 480);

    // Only the burst ends here. The ink character's clip is still running, which is why one block
    // remains while the effect is already disposed.
    endClip(effect->clip());
    EXPECT_EQ(log, std::vector<std::string>{"closed after 1 release"});
    EXPECT_TRUE(effect->isDisposed());
    EXPECT_EQ(quests->releases(), 1);
    EXPECT_EQ(blockers(), 1) << "until the ink character has played";
    endClip(ink->clip());
    EXPECT_TRUE(ink->isDisposed());
    EXPECT_EQ(blockers(), 0);
    EXPECT_EQ(quests->releases(), 1) << "released exactly once";
    EXPECT_EQ(effect->parent(), nullptr);
    EXPECT_EQ(ink->parent(), nullptr);

    // Without a callback it ends without error; the ink arriving first works as well.
    auto plain = UpgradeBuildingEffect::create();
    // The same probe goes on counting, so this second effect takes the total from 1 to 2.
    auto plainInk = plain->inkling();
    plainInk->artArrived(art());
    plain->artArrived(art());
    ASSERT_TRUE(plain->clip()->isPlaying());
    endClip(plain->clip());
    endClip(plainInk->clip());
    EXPECT_TRUE(plain->isDisposed());
    EXPECT_EQ(blockers(), 0);
    EXPECT_EQ(quests->releases(), 2);
    // The local pointers still keep the effects alive at this point, so the textures must have
    // been freed by the disposal and not by the destructors.
    EXPECT_EQ(platform::gpu::Texture::liveCount(), texturesAtStart);
}

// A failure must not leave the player stuck: the callback still runs, once, and the ink character
// goes with the effect even though its own art had already arrived.
TEST_F(UpgradeEffectsTest, ArtThatFailsEndsTheEffectAtOnceWithTheBlockerAndTheQuestFlowReleased) {
    int closed = 0;
    auto effect = UpgradeBuildingEffect::create([&] { ++closed; });
    auto ink = effect->inkling();
    ink->artArrived(art());
    effect->artFailedToLoad();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(effect->isDisposed());
    EXPECT_TRUE(ink->isDisposed());
    EXPECT_EQ(quests->releases(), 1);
    EXPECT_EQ(blockers(), 0);

    // The ink's art fails: its companion still plays, and the ink ends at once when started.
    auto character = UpgradeCharacterEffect::create();
    character->inkling()->artFailedToLoad();
    // The ink character gives its block back at the failure itself, before its companion's art has
    // come.
    EXPECT_EQ(blockers(), 0);
    character->artArrived(art());
    ASSERT_TRUE(character->clip()->isPlaying());
    endClip(character->clip());
    EXPECT_TRUE(character->isDisposed());
    EXPECT_EQ(character->parent(), nullptr);
    // One release from the failed building effect and one from this character effect.
    EXPECT_EQ(quests->releases(), 2);
}

// Disposal from outside differs from a failed load: the quest flow is released but the callback
// stays silent, and art that arrives afterwards is dropped.
TEST_F(UpgradeEffectsTest, ADisposedEffectHearsNoLateArtClipOrInkEvent) {
    int closed = 0;
    auto effect = UpgradeBuildingEffect::create([&] { ++closed; });
    auto ink = effect->inkling();
    effect->dispose();
    EXPECT_EQ(quests->releases(), 1) << "a disposal releases what the effect held";
    effect->artArrived(art());
    ink->artArrived(art());
    EXPECT_FALSE(effect->hasArt());
    EXPECT_EQ(closed, 0);
    // The ink character outlives the disposed effect, which no longer starts it. Started by hand,
    // it still takes its art, plays to its end and leaves no input block behind.
    ink->startInklingAnimation();
    endClip(ink->clip());
    EXPECT_EQ(blockers(), 0);
}

// The character and its sound are random picks, so the test reseeds the generator before each
// creation: many picks are covered and every run sees the same ones.
TEST_F(UpgradeEffectsTest, DuringATutorialTheInkCharacterIsAlwaysBlotWithOneOfBlotsSounds) {
    auto playing = std::make_unique<tutorialtest::TutorialTestRun>("upgrade_effects_test_tutorial");
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        platform::Random::instance().seed(seed);
        auto ink = CraftInklingAnimation::create();
        EXPECT_EQ(ink->character(), "CraftAnimationBlot");
        // A search from the end limited to position 0 matches only at the start, so this is a
        // prefix test; the digits after it may vary with the pick.
        EXPECT_EQ(ink->sound().rfind("$CATALOG$/sounds/SFX/BV_SFX_Craft_Blot_0", 0), 0U) << ink->sound();
        // Each ink character blocks input from its creation, so even one that never plays has to
        // be disposed for the final count to reach 0.
        ink->dispose();
    }
    // Ends the tutorial run, after which the pick is no longer tied to one character. Forty fixed
    // seeds are enough to meet all five.
    playing.reset();
    std::set<std::string> characters;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        platform::Random::instance().seed(seed);
        auto ink = CraftInklingAnimation::create();
        characters.insert(ink->character());
        ink->dispose();
    }
    EXPECT_EQ(characters.size(), 5U);
    EXPECT_EQ(blockers(), 0);
}

TEST_F(UpgradeEffectsTest, AGlowPlaysAtItsPointAndAnnouncesItsEndAndOneWithoutArtAtOnce) {
    // The end is announced on the global dispatcher and not through a callback, so the count
    // covers both glows: 1 after the first and 2 after the one without art. Whoever waits for the
    // event is therefore not left waiting by a failed load.
    int ends = 0;
    platform::ScopedListener heard = r51core::managers::GlobalEventManager::instance().addEventListener(
        SceneUnlockGlowAnimation::EVENT_ANIMATION_COMPLETE, [&](platform::Event&) { ++ends; });
    auto glow = SceneUnlockGlowAnimation::create(120, 80);
    glow->artArrived(art());
    EXPECT_DOUBLE_EQ(glow->container()->x(), 120);
    EXPECT_DOUBLE_EQ(glow->container()->y(), 80);
    EXPECT_TRUE(glow->clip()->isPlaying());
    endClip(glow->clip());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(glow->isDisposed());

    auto broken = SceneUnlockGlowAnimation::create(0, 0);
    broken->artFailedToLoad();
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(broken->isDisposed());
}

TEST_F(UpgradeEffectsTest, TheIntroCharacterEntersIdlesAndExitsAndAHideBeforeTheShowFinishesAtOnce) {
    // Hidden before it was ever shown, the character has nothing to leave from, so it skips the
    // exit frames and is disposed straight away.
    auto early = InklingIntroEffect::create();
    early->artArrived(art(9, {{"enter", 0}, {"idle", 3}, {"exit", 6}}));
    early->hideAnimation();
    EXPECT_TRUE(early->isDisposed());

    auto intro = InklingIntroEffect::create();
    EXPECT_FALSE(intro->display()) << "the container exists once the art has come";
    // Nine frames in three parts: enter begins at frame 0, idle at 3 and exit at 6.
    intro->artArrived(art(9, {{"enter", 0}, {"idle", 3}, {"exit", 6}}));
    ASSERT_TRUE(intro->display());
    EXPECT_EQ(intro->parent(), nullptr) << "the caller places it";
    // Stands in for the caller's view, which adds the display itself; the last check shows that
    // the disposal takes it out of that view again.
    auto view = std::make_shared<platform::gpu::Sprite>();
    view->addChild(intro->display());
    intro->showAnimation();
    EXPECT_EQ(intro->clip()->currentLabel().value_or(""), "enter");
    endClip(intro->clip());
    // The end of the entrance leads into the idle part, which loops until hideAnimation is called.
    EXPECT_EQ(intro->clip()->currentLabel().value_or(""), "idle");
    EXPECT_TRUE(intro->clip()->loops());
    intro->hideAnimation();
    EXPECT_EQ(intro->clip()->currentLabel().value_or(""), "exit");
    // A local pointer keeps the clip alive while its own "complete" disposes the effect that owns
    // it.
    auto clip = intro->clip();
    endClip(clip);
    EXPECT_TRUE(intro->isDisposed());
    EXPECT_EQ(view->numChildren(), 0);
}

// Runs one timeline for several forms of the item. L is the end of the burst's clip, and the steps
// add up from there: 850 + 1900 = 2750 ms, + 100 = 2850, + 790 = 3640, + 60 = 3700, where the item
// has landed.
TEST_F(UpgradeEffectsTest, TheCraftedObjectStandsFliesAndEndsOnItsTimelineReleasingTheQuestFlowOnce) {
    struct Row {
        const char* name;
        const char* form;
        bool image;
        double contentScale;
        const char* folder;
        double landedSize;
    };
    const std::vector<Row> rows = {
        {"a picture, standard form", "dyecut", true, 1, CraftKingdomObjectEffect::FOLDER, 50},
        {"the lantern form", "lantern", true, 1, CraftKingdomObjectEffect::LANTERN_FOLDER, 50},
        {"no picture: a transparent square still flies", "paper", false, 1, CraftKingdomObjectEffect::FOLDER,
         50},
        {"content scale 0.25 shrinks the item to nothing", "paper", true, 0.25,
         CraftKingdomObjectEffect::FOLDER, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The scale factors live in a singleton and are set before the effect is created, since
        // the item's starting scale comes from them.
        r51core::managers::DeviceConfigManager::instance().setContentScaleFactor(r.contentScale);
        r51core::managers::DeviceConfigManager::instance().setUIScaleFactor(1);
        int glows = 0;
        int completes = 0;
        // Declared inside the loop, so the subscriptions end with the row and its counters hear no
        // other row's events.
        std::vector<platform::ScopedListener> heard;
        heard.emplace_back(r51core::managers::GlobalEventManager::instance().addEventListener(
            SceneUnlockGlowAnimation::EVENT_ANIMATION_COMPLETE, [&](platform::Event&) { ++glows; }));
        heard.emplace_back(r51core::managers::GlobalEventManager::instance().addEventListener(
            CraftKingdomObjectEffect::EVENT_COMPLETE, [&](platform::Event&) { ++completes; }));
        // The probe is shared by all rows and its count keeps growing, so each row compares with
        // its own starting value.
        const int releasesBefore = quests->releases();
        auto picture = r.image ? std::make_shared<platform::BitmapData>(40, 20, true, 0xFF3060A0) : nullptr;
        auto effect = CraftKingdomObjectEffect::create(picture, r.form);
        EXPECT_EQ(effect->folder(), r.folder);
        ASSERT_TRUE(effect->itemImage());
        if (!r.image) {
            EXPECT_DOUBLE_EQ(effect->itemImage()->width(), 30) << "a square of 30 points";
        }
        auto ink = effect->inkling();
        ink->artArrived(art());
        effect->artArrived(art());
        ASSERT_TRUE(effect->clip()->isPlaying()) << "0: the burst and the ink character start";
        EXPECT_TRUE(ink->clip()->isPlaying());
        // The ink character ends first here, while the burst still runs: input is free again
        // although the quest flow stays held until the landing.
        endClip(ink->clip());
        EXPECT_EQ(blockers(), 0) << "input comes back once the ink character has played";

        endClip(effect->clip()); // L
        ASSERT_TRUE(effect->itemHolder()) << "L: the item shows";
        EXPECT_DOUBLE_EQ(effect->itemHolder()->x(), 480);
        // With a UI scale of 1 this gives 0.5 for content scale 1, and 0.5 x 0.25 = 0.125 for the
        // last row.
        EXPECT_DOUBLE_EQ(effect->itemImage()->scaleX(), 0.5 * r.contentScale) << "0.5 x content / UI scale";
        step(850); // L + 0.8 s: twice its size (the holder is in no tree here: its scale tells)
        EXPECT_NEAR(effect->itemHolder()->scaleX(), 2, 1e-9);
        EXPECT_NEAR(effect->itemHolder()->scaleY(), 2, 1e-9);
        EXPECT_EQ(completes, 0);
        step(1900); // L + 2.75 s: still standing
        EXPECT_NEAR(effect->itemHolder()->scaleX(), 2, 1e-9);
        EXPECT_EQ(quests->releases(), releasesBefore) << "the quest flow is held to the end";
        step(100); // L + 2.85 s: the flight has started
        EXPECT_EQ(completes, 0);
        // Taken before the landing, so the holder can still be read on its own during the flight.
        auto holder = effect->itemHolder();
        step(790);
        if (r.landedSize == 0) {
            EXPECT_LT(holder->scaleX(), 0.1) << "shrinking to nothing";
        }
        step(60); // L + 3.7 s: landed
        EXPECT_EQ(completes, 1);
        EXPECT_TRUE(effect->isDisposed());
        EXPECT_EQ(quests->releases(), releasesBefore + 1);
        static_cast<void>(glows);
        static_cast<void>(r.landedSize);
    }
    // Back to 1, because other tests read the same singleton.
    r51core::managers::DeviceConfigManager::instance().setContentScaleFactor(1);
    EXPECT_EQ(platform::gpu::Texture::liveCount(), texturesAtStart);
}

} // namespace
