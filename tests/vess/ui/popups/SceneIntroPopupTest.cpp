// The scene intros on the art the content generator writes: the reward strip's gap for none, one
// and seven rewards, the energy on Play by the building's level, Play on every tap, and the
// two-layer intro's pictures, rewards and divider; the ready-to-start popup's transition.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PopupArtFixture.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/structures/OwnedBuildings.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/popups/HogPlayReadyToStartPopup.h"
#include "vess/ui/popups/components/PopupCloseButtonSmall.h"
#include "vess/ui/popups/views/LSDSceneIntroView.h"
#include "vess/ui/popups/views/SceneIntroView.h"
#include "vess/ui/tiles/HogSceneRewardTile.h"

namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::HogSceneRewardTile;
using vess::ui::popups::LSDSceneIntroView;
using vess::ui::popups::SceneIntroView;

// Builds a scene record with the given number of rewards, each of amount 1 and with a key of its
// own. The location is the name plus "_loc"; the energy test relies on this when it gives the
// player a building at "s_loc". Zero rewards leave the list empty.
std::shared_ptr<backend::VO::SceneVO> scene(const std::string& name, const std::string& kind, int rewards,
                                            const std::string& requirements = "energy*5") {
    auto s = std::make_shared<backend::VO::SceneVO>();
    s->name = name;
    s->kind = kind;
    s->location = name + "_loc";
    s->requirements = requirements;
    for (int i = 0; i < rewards; ++i) {
        auto r = std::make_shared<backend::VO::SceneRewardVO>();
        r->rewardTypeKey = "reward" + std::to_string(i);
        r->amount = 1;
        s->material_rewards.push_back(r);
    }
    return s;
}

class SceneIntroPopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        // The intro's library is served on top of the common art and must be there before a view
        // asks for it. A failure here is fatal, so no test body runs without it.
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::SceneIntroBackground()));
    }
    // Puts the view up in a host popup and turns the loop until its art is in, for at most 300
    // turns, with a layout pass after each. It returns the view even when the wait ran out, with
    // the failure recorded, so callers still get a pointer they can use.
    template <class V> std::shared_ptr<V> ready(std::shared_ptr<V> view) {
        queue().displayPopup(host(view));
        for (int i = 0; i < 300 && !view->isAllReady(); ++i) {
            pump(10, 10);
            validate();
        }
        EXPECT_TRUE(view->isAllReady());
        return view;
    }
    // The callbacks count into the fixture's members, so a test reads plays and closes after its
    // taps.
    std::shared_ptr<SceneIntroView> intro(std::shared_ptr<backend::VO::SceneVO> s) {
        return ready(r51core::assets::WaitingForAssetsSprite::create<SceneIntroView>(
            std::move(s), [this] { ++plays; }, [this] { ++closes; }));
    }
    // Reads the number off the Play button, from the child the art calls "gold_number". A missing
    // button or field gives "(none)", which shows up as a plain mismatch in the test's output
    // instead of a crash.
    [[nodiscard]] static std::string energyShown(const SceneIntroView& view) {
        auto tf = view.playBtn() ? std::dynamic_pointer_cast<platform::TextField>(
                                       view.playBtn()->getChildByName("gold_number"))
                                 : nullptr;
        return tf ? tf->text() : "(none)";
    }

    structuretest::OwnedBuildings buildings;
    int plays = 0;
    int closes = 0;
};

TEST_F(SceneIntroPopupTest, TheRewardStripSharesItsBarBetweenTheVisibleTilesAndTheirGaps) {
    struct Case {
        int rewards;
        double gap;
    };
    // The bar is 560 wide, a tile 97: five tiles at most share it with one gap more.
    for (const Case c : {Case{0, 560}, Case{1, (560 - 97) / 2.0}, Case{7, (560 - 5 * 97) / 6.0}}) {
        SCOPED_TRACE(c.rewards);
        // Takes down the popup of the case before, so that this case's view does not share the
        // queue with it.
        queue().killAll();
        auto view = intro(scene("s", "regular", c.rewards));
        // With n tiles in view, the gap is (560 - 97n) / (n + 1): 560 for none, 231.5 for one and
        // 12.5 for seven, where n stays at 5.
        EXPECT_DOUBLE_EQ(view->gap(), c.gap);
        ASSERT_EQ(view->tileData().size(), static_cast<std::size_t>(c.rewards));
        ASSERT_TRUE(view->rewardTileSheet());
        // The sheet holds all the rewards, even those beyond the five that set the gap.
        EXPECT_EQ(view->rewardTileSheet()->numItems(), c.rewards);
        EXPECT_DOUBLE_EQ(view->rewardTileSheet()->x(), c.gap) << "a left margin of one gap";
    }
}

TEST_F(SceneIntroPopupTest, PlayShowsTheEnergyLessTheBuildingsLevelsAboveTheFirst) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> level;
        const char* requirements;
        const char* shown;
    };
    // The number shown is the energy less (level - 1): level 3 gives 5 - 2 = 3, and level 8 gives
    // 5 - 7 = -2. A scene that asks for no energy shows 0 even at level 3, so nothing is taken off
    // there.
    const Case cases[] = {{"level 1", 1, "energy*5", "5"},
                          {"level 3", 3, "energy*5", "3"},
                          {"no building", std::nullopt, "energy*5", "5"},
                          {"no energy", 3, "silver*10", "0"},
                          {"not clamped", 8, "energy*5", "-2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        queue().killAll();
        // A case without a level passes 0, which must read as no building: the full 5 is expected,
        // not the 6 that 5 - (0 - 1) would give.
        buildings.ownAt("s_loc", static_cast<std::uint32_t>(c.level.value_or(0)));
        auto view = intro(scene("s", "regular", 1, c.requirements));
        EXPECT_EQ(energyShown(*view), c.shown);
    }
}

TEST_F(SceneIntroPopupTest, PlayCallsItsCallbackOnEveryTapAndTheIntroStays) {
    auto view = intro(scene("s", "regular", 2));
    ASSERT_TRUE(view->playBtn());
    // The second tap shows that Play neither switches itself off nor closes the intro after the
    // first.
    for (int tap = 0; tap < 2; ++tap) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        view->playBtn()->dispatchEvent(click);
    }
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(view->isDisposed());
    // The art's stars: none for a scene never played.
    auto header = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        view->sceneIntroAssets()->getChildByName("header"));
    ASSERT_TRUE(header);
    // The stars are named star1 to star5 in the art and are there from the start, so it is their
    // visibility that tells the score.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(header->getChildByName("star" + std::to_string(n))->visible()) << n;
    }
}

TEST_F(SceneIntroPopupTest, TheTwoLayerIntroShowsTheFirstTwoLayersAndMarksTheSecondLayersRewards) {
    // The picture holders of the two-layer intro come from a library of their own, which has to be
    // served before the view is created.
    ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::sceneIntroLsdThumbHolder()));
    struct Case {
        const char* kind;
        std::size_t modules;
        bool divider;
    };
    for (const Case c : {Case{"lsd_timed", 2, true}, Case{"lsd_keyword", 3, false}}) {
        SCOPED_TRACE(c.kind);
        queue().killAll();
        std::vector<std::shared_ptr<backend::VO::SceneVO>> chain;
        // Each module brings two rewards, so a chain of three has six while the view must still
        // list four.
        for (std::size_t m = 0; m < c.modules; ++m) {
            chain.push_back(scene("m" + std::to_string(m), c.kind, 2));
        }
        auto view = ready(r51core::assets::WaitingForAssetsSprite::create<LSDSceneIntroView>(
            chain, [this] { ++plays; }, nullptr));
        EXPECT_EQ(view->secondLayerScene(), chain[1]) << "a third module is played but not shown";
        ASSERT_EQ(view->tileData().size(), 4u) << "both layers' rewards, not the third's";
        for (std::size_t i = 0; i < 4; ++i) {
            // Tiles 0 and 1 carry the first-layer mark and tiles 2 and 3 do not, so the order of
            // the tiles follows the order of the layers.
            EXPECT_EQ(view->tileData()[i].data.get(HogSceneRewardTile::FIRST_LAYER_KEY).asBool(), i < 2) << i;
        }
        ASSERT_TRUE(view->questionMark());
        EXPECT_TRUE(view->questionMark()->visible())
            << "the second layer is locked: its picture is a question";
        EXPECT_FALSE(view->secondThumbLoaded());
        EXPECT_EQ(static_cast<bool>(view->divider()), c.divider);
        if (c.divider) {
            // Half a gap before the first second-layer tile.
            const double step = SceneIntroView::DEFAULT_TILE_WIDTH + static_cast<int>(view->gap());
            EXPECT_NEAR(view->divider()->x() + view->divider()->width() / 2, 2 * step - view->gap() / 2, 1);
        }
    }
}

TEST_F(SceneIntroPopupTest, TheReadyPopupPlaysItsTransitionOnATapAndClosesAtItsLastFrame) {
    ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::hogPlayReadyToStartPopup()));
    auto popup = r51core::ui::UIComponent::create<vess::ui::popups::HogPlayReadyToStartPopup>();
    queue().displayPopup(popup);
    // The popup builds its content only once its art has come, so the background and transition
    // cannot be used before built() holds.
    for (int i = 0; i < 300 && !popup->built(); ++i) {
        pump(10, 10);
        validate();
    }
    ASSERT_TRUE(popup->built());
    EXPECT_FALSE(popup->closeButton() && popup->closeButton()->visible()) << "no close button";
    platform::MouseEvent tap(platform::MouseEvent::CLICK);
    popup->background()->dispatchEvent(tap);
    // Closing is set as soon as the tap is handled, although the popup stays staged until the
    // transition has played.
    ASSERT_TRUE(popup->closing());
    ASSERT_TRUE(popup->transition());
    const int frames = popup->transition()->totalFrames();
    // Taps during the transition change nothing.
    platform::MouseEvent again(platform::MouseEvent::CLICK);
    popup->background()->dispatchEvent(again);
    // Runs frames - 2 steps. From frame 1 of a clip of 10, that is 8 steps and ends on frame 9,
    // one short of the last.
    for (int f = 1; f < frames - 1; ++f) {
        platform::MovieClip::advancePlaying();
        // Scripts attached to a frame run here and not in the advance, so both calls are needed
        // for each step.
        platform::MovieClip::runPendingScripts();
    }
    EXPECT_TRUE(queue().isStaged(popup)) << "still up before the last frame";
    // One step reaches the last frame; the others leave room without depending on the exact step
    // at which the close begins.
    for (int f = 0; f < 3; ++f) {
        platform::MovieClip::advancePlaying();
        platform::MovieClip::runPendingScripts();
    }
    // Gives the queue time to take the popup off after the close was asked for.
    pump(500, 10);
    EXPECT_FALSE(queue().isStaged(popup));
}

} // namespace
