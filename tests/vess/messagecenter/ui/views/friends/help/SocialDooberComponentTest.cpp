// The help animation on the game's layers, its clips the social art file the content generator
// writes, served through the asset pipeline on virtual time: where it stands over its button, that
// it shows every frame of its clip once and then leaves the tooltip layer, a clip of one frame, a
// button that moves or goes meanwhile, and art that never comes.
#include "vess/messagecenter/ui/views/friends/help/SocialDooberComponent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/device/StageReference.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/LayerEnum.h"

namespace dooberstest {
namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::messagecenter::friends::help::SocialDooberComponent;

// Sets up a stage with the game's layers and one button, whose place on the stage can be worked
// out by hand: the page at (40, 20) and the button at (200, 300), sized 80 by 40, give x 240 to
// 320 and y 320 to 360. A test serves the art, starts animations and steps time with frames or
// pump.
class Doober : public assettest::AssetFixture {
protected:
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> button = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();

    void SetUp() override {
        r51core::assets::AssetsContentManager::instance().activate();
        resetPipeline();
        startPipeline();
        // Handed over as a plain pointer that owns nothing, so TearDown has to clear it before the
        // fixture's stage is destroyed.
        r51core::device::StageReference::setStage(stage.get());
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        // Matches the step of 1000 / 30 ms used by frames, so that one pump is one frame of the
        // stage.
        stage->setFrameRate(30);
        stage->addChild(root);
        // The layers are created first and only then stacked under the two roots; `root` is
        // already on the stage, so what is put on a layer reaches the stage too.
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::ui::LayerEnum::stackLayers(root, gpuRoot);
        // A help button on a page of the popup layer, below the tooltip layer.
        button->graphics()->beginFill(0x3A6FD0);
        button->graphics()->drawRect(0, 0, 80, 40);
        button->graphics()->endFill();
        button->setX(200);
        button->setY(300);
        auto page = std::make_shared<platform::Sprite>();
        // The offset makes local and stage coordinates differ, so an animation placed by the
        // button's own x and y would miss the expected spot.
        page->setX(40);
        page->setY(20);
        page->addChild(button);
        root->addChild(page);
    }
    void TearDown() override {
        r51core::device::StageReference::setStage(nullptr);
        resetPipeline();
    }

    // The social art file with the four animations as generated, changed by `edit`, after `delayMs`;
    // refused with 404 when `refused`.
    void serveSocialArt(const std::function<void(contentgen::ClipLibrarySpec&)>& edit = {}, int delayMs = 20,
                        bool refused = false) {
        const auto& ad = VessAssetDescriptorEnum::socialInkDooberAnimation();
        // Only this one address is served. That is enough for all four animations, as they come
        // from the same file.
        const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(*ad);
        if (refused) {
            auto reply = platform::net::FakeHttpResponse::withStatus(404);
            reply.delayMs = delayMs;
            http->serve(url, reply);
            return;
        }
        // Generated once and shared by the tests that follow in the same run, so it must not be
        // changed.
        static const auto files = contentgen::assetFilesOf(VessAssetDescriptorEnum::contentManifest());
        std::string file = contentgen::contentPath(ad->assetID());
        // The length is tested first because size() - 5 would wrap round on a shorter name and
        // compare would throw. A name such as "abc" becomes "abc.clip"; one that already ends that
        // way is kept.
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".clip") != 0) {
            file += ".clip";
        }
        for (const auto& lib : files.libraries) {
            if (lib.spec.file == file) {
                // A copy, so that the changes made by `edit` do not leak into the shared libraries
                // and later tests.
                auto spec = lib.spec;
                if (edit) {
                    edit(spec);
                }
                const auto bytes = contentgen::writeClipLibrary(spec);
                // Built from the byte range and not from a C string, because the file is binary
                // and may hold zero bytes.
                auto reply = platform::net::FakeHttpResponse::ok(std::string(bytes.begin(), bytes.end()));
                reply.delayMs = delayMs;
                http->serve(url, reply);
                return;
            }
        }
        ADD_FAILURE() << "no generated library holds the help animations (" << file << ")";
    }
    // The one animation playing now, once its clip is on the layer; null when none or not yet.
    static std::shared_ptr<SocialDooberComponent> playing() {
        // The size is tested before front(). With two animations live this gives null, so a test
        // that plays two has to look at the list itself.
        const auto all = SocialDooberComponent::liveAnimations();
        return all.size() == 1 && all.front()->clip() ? all.front() : nullptr;
    }
    static const std::shared_ptr<r51core::ui::Layer>& tooltipLayer() {
        return vess::ui::LayerEnum::popupTooltipLayer();
    }
    // Pumps one frame at a time until `done` or `frames` frames.
    template <class Done> bool frames(Done done, int frames = 120) {
        // `done` is asked before each pump and once more at the end, so it must have no side
        // effects. The default of 120 frames is four seconds of virtual time.
        for (int i = 0; i < frames && !done(); ++i) {
            pump(1000.0 / 30, 1000.0 / 30);
        }
        return done();
    }
};

TEST_F(Doober, EveryHelpClipStandsOverItsButtonShowsEachFrameOnceAndLeavesTheLayer) {
    serveSocialArt();
    for (const char* type :
         {SocialDooberComponent::INK_ANIMATION, SocialDooberComponent::INK_ANIMATION_ALL,
          SocialDooberComponent::CRAFT_ANIMATION, SocialDooberComponent::CRAFT_ANIMATION_ALL}) {
        SCOPED_TRACE(type);
        // One type at a time: each round ends with no live animation, which playing() relies on to
        // find the next one.
        SocialDooberComponent::play(type, button);
        ASSERT_TRUE(frames([] { return playing() != nullptr; })) << "the clip arrives";
        // Holding the animation and its clip here lets the test question them after they have left
        // the layer.
        const auto animation = playing();
        const auto clip = animation->clip();
        ASSERT_GE(clip->totalFrames(), 2) << "the generated clips have several frames";
        // Above the popups, the button's horizontal centre, its bottom on the button's top edge.
        ASSERT_TRUE(animation->layerComponent());
        EXPECT_EQ(animation->layerComponent()->parent(), tooltipLayer().get());
        EXPECT_GT(tooltipLayer()->zindex(), vess::ui::LayerEnum::popupLayer()->zindex());
        const auto place = animation->layerComponent()->display();
        // The page's x, the button's x and half its width: 40 + 200 + 40 = 280.
        EXPECT_DOUBLE_EQ(place->x(), 40 + 200 + 80 / 2.0);
        // The button's top edge is at 20 + 300 = 320 on the stage; a clip 50 high would have its
        // top at 270 and its bottom on that edge.
        EXPECT_DOUBLE_EQ(place->y(), 20 + 300 - clip->height());
        EXPECT_TRUE(place->stage()) << "on the stage while it plays";

        std::vector<int> seen;
        // Added once the clip is there and dropped at the end of each round, so the frames of one
        // type do not mix with the next.
        platform::ScopedListener watch = clip->addEventListener(
            platform::Event::EXIT_FRAME, [&](platform::Event&) { seen.push_back(clip->currentFrame()); });
        ASSERT_TRUE(frames([] { return SocialDooberComponent::liveCount() == 0; }));
        // It starts on its last frame; from the first it plays through once and is gone at the last.
        const int total = clip->totalFrames();
        std::vector<int> once;
        for (int f = 1; f <= total; ++f) {
            once.push_back(f);
        }
        const auto start = std::find(seen.begin(), seen.end(), 1);
        ASSERT_NE(start, seen.end()) << "the clip never left its last frame";
        // Before frame 1 only the last frame may show. For 4 frames, 4, 4, 1, 2, 3, 4 passes,
        // while 4, 2, 1, 2, 3, 4 does not.
        EXPECT_TRUE(std::all_of(seen.begin(), start, [&](int f) { return f == total; }));
        EXPECT_EQ(std::vector<int>(start, seen.end()), once);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_TRUE(tooltipLayer()->components().empty()) << "nothing left on the layer";
        EXPECT_FALSE(place->stage());
    }
}

TEST_F(Doober, AClipOfOneFrameIsGoneAtTheFirstFrameEvent) {
    serveSocialArt([](contentgen::ClipLibrarySpec& spec) {
        for (auto& s : spec.symbols) {
            if (s.name == "clock_doober_animation") {
                s.labels = {};
                // Removing the boxes that begin after frame 1, along with the labels, leaves this
                // symbol with a single frame; the other symbols are untouched.
                std::erase_if(s.boxes, [](const auto& b) { return b.firstFrame > 1; });
            }
        }
    });
    SocialDooberComponent::play(SocialDooberComponent::CRAFT_ANIMATION, button);
    // Also stops when the animation is already gone, so that a clip which vanished too soon fails
    // at the next check instead of using up all the frames.
    ASSERT_TRUE(frames([] { return playing() != nullptr || SocialDooberComponent::liveCount() == 0; }));
    const auto animation = playing();
    ASSERT_TRUE(animation) << "it reached the layer";
    const auto clip = animation->clip();
    ASSERT_EQ(clip->totalFrames(), 1);
    EXPECT_EQ(tooltipLayer()->components().size(), 1U);
    int frameEvents = 0;
    platform::ScopedListener watch =
        clip->addEventListener(platform::Event::EXIT_FRAME, [&](platform::Event&) { ++frameEvents; });
    ASSERT_TRUE(frames([] { return SocialDooberComponent::liveCount() == 0; }, 5));
    // The only frame is also the last, so the first event already ends the animation; a second one
    // would mean that it stayed a frame too long.
    EXPECT_EQ(frameEvents, 1);
    EXPECT_TRUE(tooltipLayer()->components().empty());
}

TEST_F(Doober, ItsPlaceIsTakenOnceAndItPlaysOnWhenItsButtonMovesOrGoes) {
    serveSocialArt();
    SocialDooberComponent::play(SocialDooberComponent::INK_ANIMATION, button);
    SocialDooberComponent::play(SocialDooberComponent::INK_ANIMATION_ALL, button);
    EXPECT_EQ(SocialDooberComponent::liveCount(), 2U) << "two taps, two animations";
    // playing() wants exactly one live animation, so both clips are looked up here; the size is
    // tested before either index is used.
    ASSERT_TRUE(frames([] {
        const auto all = SocialDooberComponent::liveAnimations();
        return all.size() == 2 && all[0]->clip() && all[1]->clip();
    }));
    EXPECT_EQ(tooltipLayer()->components().size(), 2U);
    const auto first = SocialDooberComponent::liveAnimations().front()->layerComponent()->display();
    const double x = first->x();
    // The page closes: the button moves away and leaves the stage.
    button->setX(600);
    // The parent is reached through the button, so the button is taken off the page before the
    // test gives up its own reference to it.
    button->parent()->removeChild(button.get());
    button.reset();
    // About three frames, enough for a place that followed the button to show a change.
    pump(100, 1000.0 / 30);
    EXPECT_DOUBLE_EQ(first->x(), x) << "it does not follow the button";
    ASSERT_TRUE(frames([] { return SocialDooberComponent::liveCount() == 0; }));
    EXPECT_TRUE(tooltipLayer()->components().empty());
}

TEST_F(Doober, ArtThatNeverComesShowsNothingAndKeepsNothing) {
    serveSocialArt({}, 20, true);
    SocialDooberComponent::play(SocialDooberComponent::INK_ANIMATION, button);
    // Far beyond the 20 ms after which the refusal arrives, so the failed load has been dealt with
    // by the time of the checks.
    pump(2000);
    // The animation was started but its clip never came, so no frame event could end it; the
    // failed load has to take it off the live list.
    EXPECT_EQ(SocialDooberComponent::liveCount(), 0U);
    EXPECT_TRUE(tooltipLayer()->components().empty());
}

} // namespace
} // namespace dooberstest
