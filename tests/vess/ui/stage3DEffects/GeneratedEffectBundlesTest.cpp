// The one-shot effects on the content generator's own bundles, loaded through the asset pipeline
// and played by the GPU stage on the virtual clock: the crafted object's timeline with both its
// glows, the intro character's three sections, and the upgrade bursts' ends. Each run ends with the
// blocker and the quest flow released once and the textures back to where they were.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "assets/loader/BaseAssetLoader.h"
#include "assets/textures/TextureFixture.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "support/GeneratedWorld.h"
#include "support/TempDir.h"
#include "vess/VessSharedGame.h"
#include "vess/quests/managers/QuestFlowProbe.h"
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

namespace fs = std::filesystem;
using namespace vess::ui::stage3DEffects;

// The generated world, shared by the program's tests, which only read it.
const fs::path& world() {
    return testsupport::sharedWorld(5);
}

// The loader manager over the scripted HTTP transport, serving each effect folder's generated
// bundle, whatever the catalogue makes of its platform and scale parts.
struct GeneratedPipeline : assettest::AssetFixture {
    // Installs the handler before the pipeline starts, so that no request can go out unanswered. A
    // request for a listed folder's scene_definition.ba gets the generated bundle; other requests,
    // or a folder without such a file, end in the 404 at the bottom.
    GeneratedPipeline() {
        http->setHandler(
            [](const platform::net::HttpRequest& r) -> std::optional<platform::net::FakeHttpResponse> {
                for (const char* folder :
                     {"assets/effects/CraftKingdomObject/", "assets/effects/CraftKingdomLanternObject/",
                      "assets/effects/CraftAnimationBlot/", "assets/effects/CraftAnimationRusty/",
                      "assets/effects/CraftAnimationEmber/", "assets/effects/CraftAnimationNib/",
                      "assets/effects/CraftAnimationOlive/", "assets/effects/UpgradeBuildingEffect/",
                      "assets/effects/UpgradeCharacterEffect/", "assets/symbols/SceneUnlockGlow/",
                      "assets/symbols/Inklings_intro/"}) {
                    // Both parts are searched for anywhere in the address, so the platform and
                    // scale parts between them do not matter. A mismatch moves on to the next
                    // folder.
                    if (r.url.find(folder) == std::string::npos ||
                        r.url.find("scene_definition.ba") == std::string::npos) {
                        continue;
                    }
                    // Walks down through the folder and serves the first file of that name it
                    // meets. The order of a directory walk is unspecified, so with several
                    // variants present the choice between them is not fixed.
                    for (const auto& e : fs::recursive_directory_iterator(world() / "catalog" / folder)) {
                        if (e.path().filename() == "scene_definition.ba") {
                            // Opened as binary so that the bundle's bytes arrive unchanged on
                            // platforms that translate line ends.
                            std::ifstream f(e.path(), std::ios::binary);
                            auto reply = platform::net::FakeHttpResponse::ok(
                                std::string(std::istreambuf_iterator<char>(f), {}));
                            // The delay equals one step of run(), so a bundle arrives after the
                            // effect was created, and the effect has to cope with not having its
                            // clip at first.
                            reply.delayMs = 10;
                            return reply;
                        }
                    }
                }
                auto reply = platform::net::FakeHttpResponse::withStatus(404);
                reply.delayMs = 10;
                return reply;
            });
        resetPipeline();
        startPipeline();
    }
    // The class is built directly as a helper and not run as a test. GoogleTest's base class
    // leaves TestBody() pure virtual, so an empty body is needed to create an object.
    void TestBody() override {}
    using AssetFixture::pump;
};

// The tests create an effect, move time on with run() and compare the moments at which things
// happen. SetUp registers the asset classes, starts the pipeline and builds the layers before an
// effect exists; the two bus listeners then note when glows and crafted objects finish.
class GeneratedEffectBundlesTest : public texfix::TextureTest {
protected:
    void SetUp() override {
        TextureTest::SetUp();
        // Calls world() before the pipeline exists, so that whatever work its first call does
        // falls into the set-up and not into the answer to a request.
        static_cast<void>(world());
        assets::loader::BaseAssetLoader::registerClasses();
        pipeline = std::make_unique<GeneratedPipeline>();
        vess::ui::ToolkitJuggler::reset();
        vess::VessSharedGame::setGpuAppSize(960, 640);
        r51core::managers::DeviceConfigManager::instance().setContentScaleFactor(1);
        r51core::managers::DeviceConfigManager::instance().setUIScaleFactor(1);
        stage->addChild(gpuRoot);
        // The game's layers, so that the transition layer shows what joins it.
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::ui::LayerEnum::stackLayers(displayRoot, gpuRoot);
        quests = std::make_unique<questtest::QuestFlowProbe>();
        // The manager is shared and its count may not be zero, so blockers() reports the change
        // since this moment.
        blockerAtStart = vess::ui::VessUIManager::instance().enabledCount();
        // The bus is global while the callbacks capture this fixture. The handles are kept in
        // heard, and releaseGl() clears them so that no callback is left pointing at a finished
        // test.
        auto& bus = r51core::managers::GlobalEventManager::instance();
        heard.emplace_back(bus.addEventListener(SceneUnlockGlowAnimation::EVENT_ANIMATION_COMPLETE,
                                                [this](platform::Event&) { glowEnds.push_back(now); }));
        heard.emplace_back(bus.addEventListener(CraftKingdomObjectEffect::EVENT_COMPLETE,
                                                [this](platform::Event&) { completions.push_back(now); }));
    }
    // Drops the listeners, the stage's children and the GPU root before the base class releases
    // GL, because GPU objects have to go while there is still a context to free them in.
    void releaseGl() override {
        heard.clear();
        stage->removeChildren();
        gpuRoot.reset();
        TextureTest::releaseGl();
    }
    // The pipeline goes last, after the base class has torn down, so it is still there for
    // anything released on the way.
    void TearDown() override {
        backend::seams::SeamRegistry::instance().restoreDefaults();
        TextureTest::TearDown();
        pipeline.reset();
    }
    // The loop (which drives the toolkit's tweens) and the GPU stage's clips, 10 ms at a time;
    // `until` ends it early.
    void run(double ms, const std::function<bool()>& until = nullptr) {
        for (double t = 0; t < ms; t += 10) {
            pipeline->pump(10, 10);
            stage->advanceTime(0.01);
            now += 10;
            if (until && until()) {
                return;
            }
        }
    }
    [[nodiscard]] int blockers() const {
        return vess::ui::VessUIManager::instance().enabledCount() - blockerAtStart;
    }

    std::unique_ptr<GeneratedPipeline> pipeline;
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    std::shared_ptr<platform::Sprite> displayRoot = std::make_shared<platform::Sprite>();
    // The quest flow the effects hold and release.
    std::unique_ptr<questtest::QuestFlowProbe> quests;
    std::vector<platform::ScopedListener> heard;
    std::vector<double> glowEnds;
    std::vector<double> completions;
    // Virtual milliseconds since the test began. It is not set back between rows, so the tests
    // compare differences.
    double now = 0;
    int blockerAtStart = 0;
};

TEST_F(GeneratedEffectBundlesTest, TheCraftedObjectRunsItsTimelineWithBothGlowsOnTheGeneratedBursts) {
    struct Row {
        const char* form;
        const char* burst; // the generated bundle's root
    };
    for (const Row& r : {Row{"dyecut", "CraftKingdomObject"}, Row{"lantern", "CraftKingdomLanternObject"}}) {
        SCOPED_TRACE(r.form);
        glowEnds.clear();
        completions.clear();
        // The probe goes on counting across both rows, so the release is checked against the count
        // at this row's start.
        const int releases = quests->releases();
        auto effect = CraftKingdomObjectEffect::create(
            std::make_shared<platform::BitmapData>(40, 40, true, 0xFF3060A0), r.form);
        // Held separately because the ink character is checked after the effect itself has been
        // disposed of. The blocker and the quest hold are expected at once, before either bundle
        // has arrived.
        auto ink = effect->inkling();
        ASSERT_TRUE(ink);
        EXPECT_EQ(blockers(), 1);
        EXPECT_TRUE(quests->held());
        // Stops at the step in which the burst is playing and the ink character has its clip, so
        // that start lies close to the burst's first frame and the loading time is left out of the
        // measurement.
        run(3000, [&] { return effect->clip() && effect->clip()->isPlaying() && ink->clip(); });
        ASSERT_TRUE(effect->clip()) << "the burst's bundle arrived";
        ASSERT_TRUE(ink->clip()) << "the ink character's bundle arrived";
        EXPECT_EQ(effect->root()->name(), r.burst);
        EXPECT_EQ(ink->root()->name(), ink->character());
        const double start = now;
        // The burst's length in milliseconds, called L in the messages below: 60 frames at 30 fps
        // would give 2000. Taking it from the clip keeps the test valid if the generator changes
        // the length.
        const double length = 1000 * effect->clip()->numFrames() / effect->clip()->fps();

        run(length + 200, [&] { return static_cast<bool>(effect->itemHolder()); });
        ASSERT_TRUE(effect->itemHolder()) << "the item shows at the burst's end";
        EXPECT_NEAR(now - start, length, 50);
        const double shown = now;
        // One second takes the run past L + 0.8 s, by which time the item has doubled in size, and
        // leaves it short of the flight at L + 2.8 s.
        run(1000);
        EXPECT_EQ(glowEnds.size(), 1u) << "the first glow, at the item, has played";
        EXPECT_NEAR(effect->itemHolder()->scaleX(), 2, 1e-6) << "doubled by L + 0.8 s";
        const double standingX = effect->itemHolder()->x();
        // The flight is recognised by the first change of x. One second of the 2.8 has passed, so
        // about 1.8 s remain and 2.5 s is just the upper limit. The holder is tested first because
        // the condition reads through it.
        run(2500, [&] { return effect->itemHolder() && effect->itemHolder()->x() != standingX; });
        EXPECT_NEAR(now - shown, 2800, 30) << "the flight starts at L + 2.8 s";
        run(1500, [&] { return !completions.empty(); });
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_NEAR(completions.front() - shown, 3600, 40) << "it lands at L + 3.6 s";
        EXPECT_EQ(quests->releases(), releases + 1) << "the quest flow resumes once, at the landing";
        EXPECT_TRUE(effect->isDisposed());
        // The landing disposes of the effect, but the second glow and the ink character may still
        // be running. After this wait both must be done, with the quest count still just one
        // higher than at the start.
        run(2000);
        EXPECT_EQ(glowEnds.size(), 2u) << "the second glow, at the craft button, has played too";
        EXPECT_TRUE(ink->isDisposed());
        EXPECT_EQ(blockers(), 0);
        EXPECT_EQ(quests->releases(), releases + 1);
    }
    // The toolkit's tweens and the texture manager can still hold textures, so both are emptied
    // before the live count is compared with the one taken at the start.
    vess::ui::ToolkitJuggler::reset();
    assets::textures::MasterTextureManager::instance().reset();
    EXPECT_EQ(platform::gpu::Texture::liveCount(), count0) << "textures back to where they were";
}

TEST_F(GeneratedEffectBundlesTest, TheIntroCharacterEntersIdlesInALoopAndExitsOnTheGeneratedSections) {
    auto intro = InklingIntroEffect::create();
    run(2000, [&] { return static_cast<bool>(intro->display()); });
    ASSERT_TRUE(intro->display()) << "the container exists once the bundle has arrived";
    ASSERT_TRUE(intro->clip());
    const auto container = intro->display();
    // The caller places the container, so the test plays that part. The local pointer keeps it
    // alive for the last check, which asks whether it left its parent.
    gpuRoot->addChild(container);
    intro->showAnimation();
    EXPECT_EQ(intro->clip()->currentLabel(), std::optional<std::string>("enter"));
    // The generated clip's three sections are of equal length.
    const double section = 1000.0 * intro->clip()->numFrames() / 3 / intro->clip()->fps();
    run(section + 100);
    EXPECT_EQ(intro->clip()->currentLabel(), std::optional<std::string>("idle"));
    // Three more sections are as long as the whole clip. Without a loop the clip would have run
    // through its exit by now, so the label "idle" shows that it repeats.
    run(3 * section);
    EXPECT_EQ(intro->clip()->currentLabel(), std::optional<std::string>("idle")) << "idling goes on";
    EXPECT_TRUE(intro->clip()->isPlaying());
    intro->hideAnimation();
    EXPECT_EQ(intro->clip()->currentLabel(), std::optional<std::string>("exit"));
    // The exit needs one section. The second and the extra 100 ms are a margin, and the run stops
    // as soon as the effect is disposed of.
    run(section * 2 + 100, [&] { return intro->isDisposed(); });
    EXPECT_TRUE(intro->isDisposed()) << "finished at the exit's end";
    EXPECT_EQ(container->parent(), nullptr) << "the container left the caller's view";
}

TEST_F(GeneratedEffectBundlesTest, TheUpgradeBurstsEndOnTheGeneratedClipsAfterTheirInkCharacter) {
    std::vector<std::string> log;
    // The callback records how many releases the probe has counted when it is called. The logged
    // "1 release" therefore proves an order: the quest flow is let go before the caller hears of
    // the close.
    auto building = UpgradeBuildingEffect::create(
        [&] { log.push_back("building closed after " + std::to_string(quests->releases()) + " release"); });
    EXPECT_TRUE(quests->held());
    EXPECT_EQ(blockers(), 1) << "the ink character blocks input";
    // The burst and its ink character end separately, so the wait covers both: the burst disposed
    // of and the input blocker gone. Six seconds is the limit, not the expected length.
    run(6000, [&] { return building->isDisposed() && blockers() == 0; });
    EXPECT_TRUE(building->isDisposed());
    EXPECT_EQ(log, std::vector<std::string>{"building closed after 1 release"});
    EXPECT_EQ(blockers(), 0);

    auto character = UpgradeCharacterEffect::create();
    EXPECT_TRUE(quests->held());
    run(6000, [&] { return character->isDisposed() && blockers() == 0; });
    EXPECT_TRUE(character->isDisposed());
    // The same probe counted both bursts, so two in total, with one already logged for the
    // building, leaves exactly one for the character.
    EXPECT_EQ(quests->releases(), 2) << "each burst releases the quest flow once";
    EXPECT_EQ(blockers(), 0);
}

} // namespace
