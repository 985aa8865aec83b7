// The hub buildings' badges, their facepiles and the locks on the overlay art the content
// generator writes, served by the local CDN: both taps of a building with faces, the faces' flight,
// visit mode, force hide, the bob, the locks' hint and opening, and where pictures may come from.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "r51core/assets/AssetsCatalog.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/stage3Doverlays/worldobjects/FacepileComponent.h"
#include "vess/ui/stage3Doverlays/worldobjects/FacepileComponentBatch.h"
#include "vess/ui/stage3Doverlays/worldobjects/OverlayPictures.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBuildingLockOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DIslandLockOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DSocialMeterOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DTheaterOverlay.h"
#include "vess/worldengine/WorldArtCdnFixture.h"

namespace {

using namespace vess::ui::stage3Doverlays::worldobjects;
using Touch = vess::fsm::gameplaycontrollers::IDavaveBuildingOverlay::TouchAnswer;
using vess::worldengine::WorldObjectRenderer;

// Holds the overlays each test makes and disposes them before the base fixture is torn down. Tests
// that need an overlay before its symbol has come skip `arrived` and must add theirs to `made`
// themselves.
class WorldObjectOverlaysTest : public worldart::WorldArtCdnFixture {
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
    // Makes an overlay, puts it on the stage and runs the loop until its symbol is in. It checks
    // with EXPECT because the ASSERT macros can't be used in a function that returns a value, so
    // after a failure the caller still gets the overlay.
    template <class T, class... A> std::shared_ptr<T> arrived(A&&... args) {
        auto o = Stage3DBaseWorldObjectOverlay::make<T>(nullptr, std::forward<A>(args)...);
        made.push_back(o);
        stage_->addChild(o);
        EXPECT_TRUE(runUntil([&] { return o->isLoaded(); }));
        EXPECT_TRUE(o->rootObj()) << "the generated symbol arrives";
        return o;
    }
    // The tweening facility's time, and the GPU stage's.
    void advance(double seconds) {
        // Both clocks move together in 50 ms steps, so a tween and what follows it are seen in
        // order and not swallowed by one long step.
        for (double t = 0; t < seconds; t += 0.05) {
            vess::ui::ToolkitJuggler::instance().advanceTime(0.05);
            stage_->advanceTime(0.05);
        }
    }
    std::vector<std::shared_ptr<WorldObjectRenderer>> made;
};

TEST_F(WorldObjectOverlaysTest, TheFirstTapSendsTheFacesAwayTheSecondOpensTheBuilding) {
    // The flag tells whose hub it is: false for the player's own, true for a friend's, where no
    // faces are shown.
    auto badge = arrived<Stage3DSocialMeterOverlay>(false);
    // Empty addresses count as loaded: the pile is announced and aligned.
    badge->refreshFacepileData({"", "", "", "", ""});
    ASSERT_TRUE(runUntil([&] { return badge->facepileBatch() && badge->facepileBatch()->checkIfReady(); }));
    const auto batch = badge->facepileBatch();
    EXPECT_EQ(batch->parent(), badge.get());
    // Five faces of 18 each raise the top by 90, so with the symbol at y = 0 the pile stands at
    // -370.
    EXPECT_DOUBLE_EQ(batch->y(), -280 + badge->rootObj()->y() - 5 * 18) << "the stack's top above the badge";

    EXPECT_EQ(badge->touch(), Touch::FacepileCleared);
    advance(1.05);
    // Two to the left, three to the right, every one 600 + 5 x 18 deep, in the pile's coordinates.
    const double ends[] = {-500, -268, -36, 196, 428};
    ASSERT_EQ(batch->faces().size(), 5U);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Landing places follow the face's index and are 232 apart: -500, -500 + 232 = -268, and
        // so on to -500 + 4 x 232 = 428.
        EXPECT_NEAR(batch->faces()[i]->x(), ends[i], 1e-6);
        EXPECT_NEAR(batch->faces()[i]->y(), 690, 1e-6);
    }
    // The faces have landed but are still children of the pile. The tap opens the building all the
    // same, so it depends on the pile having been sent away and not on its being empty.
    EXPECT_EQ(badge->touch(), Touch::Open);
    advance(3.05);
    EXPECT_EQ(batch->numChildren(), 0) << "each face leaves 3 s after landing";
}

TEST_F(WorldObjectOverlaysTest, OnAFriendsHubThereAreNoFacesAndEveryTapOpens) {
    auto badge = arrived<Stage3DSocialMeterOverlay>(true);
    badge->refreshFacepileData({"", ""});
    EXPECT_FALSE(badge->facepileBatch());
    EXPECT_EQ(badge->touch(), Touch::Open);
    EXPECT_EQ(badge->touch(), Touch::Open);
    // Disabling wins over the open answer that each tap gave until now.
    badge->disableEvent();
    EXPECT_EQ(badge->touch(), Touch::Ignored);
}

TEST_F(WorldObjectOverlaysTest, ABadgeBeforeItsSymbolIgnoresTapsAndGetsItsPileWhenTheSymbolComes) {
    // Not put on the stage: the symbol loads without it. The faces and the state given before then
    // have to be kept and applied on arrival, while a tap is dropped.
    auto badge = Stage3DBaseWorldObjectOverlay::make<Stage3DTheaterOverlay>(nullptr, false);
    made.push_back(badge);
    badge->refreshFacepileData({""});
    badge->onStateChange("idle_forever");
    EXPECT_EQ(badge->touch(), Touch::Ignored);
    ASSERT_TRUE(runUntil([&] { return badge->isLoaded(); }));
    EXPECT_EQ(badge->facepileBatch()->parent(), badge.get());
    EXPECT_FALSE(badge->rootObj()->visible()) << "the state asked before the symbol is applied";
}

TEST_F(WorldObjectOverlaysTest, AForcedHideHoldsUntilItIsLifted) {
    auto badge = arrived<Stage3DSocialMeterOverlay>(false);
    // While the forced hide lasts, `setVisible(true)` has no visible effect. Lifting it is enough
    // to bring the badge back, with no further `setVisible`.
    badge->setOverlaysVisibility(false);
    badge->setVisible(true);
    EXPECT_FALSE(badge->visible());
    badge->setOverlaysVisibility(true);
    EXPECT_TRUE(badge->visible());
}

TEST_F(WorldObjectOverlaysTest, TheBadgeRestsThenBobsFiftyUpAndBackAndStopsOffScreen) {
    auto badge = Stage3DBaseWorldObjectOverlay::make<Stage3DSocialMeterOverlay>(nullptr, false);
    made.push_back(badge);
    // The height is set before the badge joins the stage, because its rest is taken from where it
    // first stands there.
    badge->setY(400);
    stage_->addChild(badge);
    ASSERT_TRUE(runUntil([&] { return badge->isLoaded(); }));
    EXPECT_DOUBLE_EQ(badge->restY(), 400) << "where it first stood on screen";
    badge->onStateChange("work");
    // In frames of 50 ms: each leg starts on the frame after the one before it ended.
    const auto frames = [&](double seconds) {
        // The small tolerance keeps rounding in the summed steps from adding a frame: 0.45 s is 9
        // frames, not 10.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            stage_->advanceTime(0.05);
        }
    };
    frames(0.45);
    EXPECT_DOUBLE_EQ(badge->y(), 400) << "the rest";
    frames(0.6);
    // A leg covers 50 in 0.5 s, on average 5 per 50 ms frame, so the tolerance of 5.01 allows the
    // badge to be about one frame away from the turning point.
    EXPECT_NEAR(badge->y(), 350, 5.01) << "50 up in 0.5 s";
    frames(0.5);
    EXPECT_NEAR(badge->y(), 400, 5.01) << "and down again";
    frames(0.25);
    // Leaving the stage in the middle of the cycle must put the badge back at its rest, or the
    // next bob would start from a shifted height.
    stage_->removeChild(badge.get());
    EXPECT_FALSE(badge->isBobbing());
    EXPECT_DOUBLE_EQ(badge->y(), 400) << "back at its rest";

    // Placed again (its building's bounds changed) while it bobs: it rests and bobs at the new place.
    stage_->addChild(badge);
    // The state is not sent again: the badge remembers it and takes up the bob once it is back on
    // the stage.
    frames(0.8);
    ASSERT_TRUE(badge->isBobbing());
    badge->setPosition(30, 700);
    EXPECT_DOUBLE_EQ(badge->restY(), 700);
    EXPECT_DOUBLE_EQ(badge->y(), 700);
    EXPECT_TRUE(badge->isBobbing());
    // The same 1.05 s as 0.45 + 0.6 above: being moved starts the cycle over, with its rest first.
    frames(1.05);
    EXPECT_NEAR(badge->y(), 650, 5.01) << "50 up from the new place";
    frames(0.5);
    EXPECT_NEAR(badge->y(), 700, 5.01);
}

TEST_F(WorldObjectOverlaysTest, TheBuildingLockLaughsOnAskingAndOpensOnceWithItsCallback) {
    auto lock = arrived<Stage3DBuildingLockOverlay>();
    ASSERT_TRUE(lock->lockClip());
    EXPECT_FALSE(lock->lockClip()->isPlaying()) << "still until asked";
    lock->playHintAnimation();
    EXPECT_TRUE(lock->lockClip()->isPlaying());
    EXPECT_EQ(lock->lockClip()->currentLabel(), std::optional<std::string>("laugh"));
    int opened = 0;
    lock->playUnlockAnimation([&] { ++opened; });
    ASSERT_TRUE(runUntil([&] {
        // The lock's clip moves with the GPU stage, so the condition advances that clock itself,
        // 50 ms at each try.
        stage_->advanceTime(0.05);
        return opened > 0;
    }));
    // Lets the loop run on after the callback, so that a second call would show in the count.
    settle();
    EXPECT_EQ(opened, 1);
}

TEST_F(WorldObjectOverlaysTest, AnIslandLockWithoutARequirementOpensWithoutTheFlight) {
    auto lock = arrived<Stage3DIslandLockOverlay>();
    int opened = 0;
    // No requirement was set, so there is no item to fly and the opening begins directly. The
    // overlay counts as active from this call on, before anything has moved.
    lock->playAnimation([&] { ++opened; });
    EXPECT_TRUE(lock->isAnimationActive()) << "the registry can no longer take it off";
    EXPECT_FALSE(lock->itemHolder()) << "no flight";
    ASSERT_TRUE(runUntil([&] {
        stage_->advanceTime(0.05);
        return opened > 0;
    }));
    EXPECT_EQ(opened, 1);
}

TEST(OverlayPicturesTest, PicturesComeFromCataloguePathsOrTheCataloguesHostOnly) {
    auto& catalog = r51core::assets::AssetsCatalog::instance();
    // The catalogue is shared by the whole process, so its address is put back at the end. The
    // loop uses EXPECT, which lets a failing case still reach that line.
    const auto before = catalog.cdnUrl;
    catalog.cdnUrl = "https://cdn0.example.net/vess/";
    struct Case {
        const char* url;
        bool allowed;
    };
    // A catalogue path is refused once it climbs with "..", and a full address is judged by its
    // real host. Another numbered host of the same CDN passes, though the catalogue names number
    // 0. In an address with "@", what stands before it is user information and the host is what
    // follows, so that case is refused.
    for (const auto& c : {Case{"$CATALOG$/img/t3/thumb/1x/theater_scene1.jxr", true},
                          Case{"$CATALOG$/img/../../secrets.jxr", false},
                          Case{"https://cdn0.example.net/vess/faces/1.png", true},
                          Case{"https://cdn3.example.net/vess/faces/1.png", true},
                          Case{"http://cdn0.example.net:80@evil.example/x.png", false},
                          Case{"https://evil.example/x.png", false}, Case{"file:///etc/passwd", false},
                          Case{"/etc/passwd", false}, Case{"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(OverlayPictures::isAllowed(c.url), c.allowed);
    }
    catalog.cdnUrl = before;
}

} // namespace
