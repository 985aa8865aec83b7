// The object tile's authored animations, its countdown and its special clip on the virtual clock,
// with clips built in code: a tile clip with the frames "idle", "shine", "exit", "empty" (an "anim"
// child of six frames on the animated ones) and a special clip with its bar, title and banner.
#include "vess/ui/hog/BaseSceneObjectTile.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/HOG/SceneViewFixture.h"
#include "vess/audio/IAudioManager.h"
#include "vess/managers/hog/triggers/ISpecialObjectHud.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"
#include "vess/ui/hog/SceneObjectTile.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::hog::BaseObjectListLayOut;
using vess::ui::hog::BaseSceneObjectTile;
using Frame = platform::MovieClip::Frame;
using FrameChild = platform::MovieClip::FrameChild;
using Strings = std::vector<std::string>;

// The fill gives the shape its measurable size; the colour has no part in any check.
std::shared_ptr<platform::Shape> box(double w, double h) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics()->beginFill(0x808080);
    s->graphics()->drawRect(0, 0, w, h);
    return s;
}

// A background with a 100-point fill "bar_mc", which the countdown bar stretches.
std::shared_ptr<platform::DisplayObject> barBackground() {
    auto bg = std::make_shared<platform::Sprite>();
    auto fill = box(100, 6);
    // The fill is found by this name, so it has to match what the bar looks up.
    fill->setName("bar_mc");
    bg->addChild(fill);
    return bg;
}

// Describes a child by name and factory instead of by instance, so one description can be listed
// in several frames, as tileClip() does with its border and background.
FrameChild child(const std::string& name, std::function<std::shared_ptr<platform::DisplayObject>()> make) {
    FrameChild c;
    c.name = name;
    c.factory = std::move(make);
    return c;
}

// Its six empty frames set the length of a step: after 3 frames the tile is still on the step,
// after 8 it has moved to the next.
FrameChild anim() {
    return child(BaseSceneObjectTile::ANIM,
                 [] { return std::make_shared<platform::MovieClip>(std::vector<Frame>(6)); });
}

// The border is what gives the tile its height of 50. "shine" and "exit" carry an "anim" child
// whose last frame ends the step, while "idle" and "empty" have none and are resting states.
std::shared_ptr<platform::MovieClip> tileClip() {
    const auto border = child("border_mc", [] { return box(120, 50); });
    const auto bg = child("specialBG", barBackground);
    return std::make_shared<platform::MovieClip>(std::vector<Frame>{
        {{}, {border, bg}},
        {{"idle"}, {border, bg}},
        {{"shine"}, {border, bg, anim()}},
        {{"exit"}, {border, bg, anim()}},
        {{"empty"}, {border, bg}},
    });
}

// The name tile's clip: the plain label and the clock beside the tile clip's own children.
std::shared_ptr<platform::MovieClip> nameTileClip() {
    // Starts from the ordinary tile clip and adds to the clip itself, not to a frame, so label and
    // clock belong to no single state.
    auto clip = tileClip();
    auto label = std::make_shared<platform::TextField>();
    label->setName("item_name");
    label->setWidth(400);
    clip->addChild(label);
    auto clock = box(10, 10);
    clock->setName("clock");
    clip->addChild(clock);
    return clip;
}

// One frame is enough, as the special clip has no steps to play. The title field is read back by
// ClipTile::title(), and the banner is a container around its text so that a test can send it a
// click.
std::shared_ptr<platform::MovieClip> specialClip() {
    const auto bg = child("specialBG", barBackground);
    const auto title = child("itemSpecial_tf", [] {
        auto tf = std::make_shared<platform::TextField>();
        tf->setWidth(300);
        return tf;
    });
    const auto banner = child("inkling_banner", [] {
        auto sp = std::make_shared<platform::Sprite>();
        auto tf = std::make_shared<platform::TextField>();
        tf->setName("inklingBanner_tf");
        sp->addChild(tf);
        return sp;
    });
    return std::make_shared<platform::MovieClip>(std::vector<Frame>{{{}, {bg, title, banner}}});
}

// Which sounds were registered, played and stopped, in order.
class Sounds : public vess::audio::IAudioManager {
public:
    // "created" holds type and name, "log" holds the verb and name; both keep call order, which
    // the registration test compares exactly.
    Strings created, log;
    void Play(const std::string& name) override { log.push_back("play " + name); }
    void Stop(const std::string& name) override { log.push_back("stop " + name); }
    // Logged like Play(), so a check on the log does not depend on which of the two calls started
    // a sound.
    void CreateAndPlay(const std::string& name, const std::string&) override {
        log.push_back("play " + name);
    }
    // Records the request and leaves the ready report uncalled; a test that needs the report would
    // have to run it here.
    void CreateAudio(const std::string& name, const std::string& type, ReadyReport) override {
        created.push_back(type + " " + name);
    }
    [[nodiscard]] bool IsAudioCreated(const std::string&) const override { return true; }
    [[nodiscard]] std::shared_ptr<vess::audio::AudioObject>
    getAudioObject(const std::string&, const std::string&) const override {
        return nullptr;
    }
    void StopAll(const std::string&, bool) override {}
    [[nodiscard]] bool IsMuted(const std::string&) const override { return false; }
    void Mute(const std::string&) override {}
    void UnMute(const std::string&) override {}
    [[nodiscard]] double GetVolume(const std::string&) const override { return 1; }
    void SetVolume(double, const std::string&) override {}
    [[nodiscard]] int starts() const {
        int n = 0;
        for (const auto& s : log) {
            // A substring match, so the plain start sound and its numbered variants all count,
            // while the loop "HOGTimer.mp3" does not. It looks at every log entry, whatever the
            // verb.
            n += s.find("HOGTimer_start") != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

// A tile whose clips are built here instead of coming from descriptors.
class ClipTile : public BaseSceneObjectTile {
public:
    // With special false the tile gets no special clip, so specialTileUI() is null and title()
    // must not be called.
    ClipTile(ConstructionKey key, BaseObjectListLayOut* parent, vess::audio::IAudioManager* audio,
             bool special)
        : BaseSceneObjectTile(key, parent, audio), special_(special) {}
    // Runs the arrival step by hand and then reports ready, in that order, since the clips have to
    // exist before the tile is used.
    void arrive() {
        onAssetsArrived();
        setTileReady();
    }
    [[nodiscard]] std::string frame() const { return tileUI()->currentLabel(); }
    // The tile shows a clip by being its parent, so the two checks on parent() tell which of the
    // clips is in place. The null test comes first because a tile may have no special clip.
    [[nodiscard]] bool showsSpecialClip() const {
        return specialTileUI() && specialTileUI()->parent() == this;
    }
    [[nodiscard]] bool showsTileClip() const { return tileUI()->parent() == this; }
    [[nodiscard]] std::string title() const {
        return std::static_pointer_cast<platform::TextField>(
                   specialTileUI()->getChildByName("itemSpecial_tf"))
            ->text();
    }
    // The value the countdown has set: one tick of 20 gives 0.95 at once.
    [[nodiscard]] double fill() const { return specialSlotBar1()->scale(); }
    // Trails fill() by about a second, because the animation of one tick ends on the next.
    [[nodiscard]] double shownFill() const { return specialSlotBar1()->targetScale(); }

protected:
    std::shared_ptr<platform::MovieClip> makeTileUI() override { return tileClip(); }
    std::shared_ptr<platform::MovieClip> makeSpecialTileUI() override {
        return special_ ? specialClip() : nullptr;
    }

private:
    // Set only after the base constructor has finished, so makeSpecialTileUI(), which reads it,
    // may run only on a finished object.
    bool special_;
};

// Uses the real name tile with clips built here, and makes onAssetsArrived() public so that the
// test can call it directly.
class NameTile : public vess::ui::hog::SceneObjectTile {
public:
    NameTile(ConstructionKey key, BaseObjectListLayOut* parent, vess::audio::IAudioManager* audio)
        : SceneObjectTile(key, parent, audio) {}
    using SceneObjectTile::onAssetsArrived;

protected:
    std::shared_ptr<platform::MovieClip> makeTileUI() override { return nameTileClip(); }
    std::shared_ptr<platform::MovieClip> makeSpecialTileUI() override { return specialClip(); }
};

class TileTest : public sceneviewtest::SceneViewTest {
protected:
    void SetUp() override {
        // The base fixture goes first because the scene and the clock used below come from it.
        SceneViewTest::SetUp();
        // Never populated: it serves as parent and as the link to the run for tiles that the tests
        // make themselves.
        list = WaitingForAssetsSprite::create<BaseObjectListLayOut>([] {});
        list->setRun(scene.get(), &scene->hudTarget);
        // Expiry events are raised on the HUD target given to setRun(), so they are caught there,
        // and each one adds its time to the list.
        expiredListener = scene->hudTarget.addEventListener(
            vess::managers::hog::triggers::ISpecialObjectHud::SPECIAL_OBJECT_TIME_EXPIRED,
            [this](platform::Event&) { expiries.push_back(now()); });
        start = time->clock().nowMs();
    }
    void TearDown() override {
        // Order matters: the listener captures the fixture and goes first, the tiles hold a raw
        // pointer to the list and are disposed before it, and the scene is taken down last.
        expiredListener.remove();
        for (auto& t : made) {
            t->dispose();
        }
        list->dispose();
        SceneViewTest::TearDown();
    }
    // Returns a tile that is filled and shown on "idle". The reference stays valid when more tiles
    // are made, because the vector holds shared pointers and the tiles themselves do not move.
    ClipTile& tile(bool special = true, const std::string& name = "lamp3") {
        auto t = WaitingForAssetsSprite::create<ClipTile>(list.get(), &sounds, special);
        t->arrive();
        t->addObjectNameToTile(name);
        t->animIn();
        made.push_back(t);
        return *t;
    }
    // Lets every "anim" child run to its end.
    void frames(int n = 20) { advance(n * 1000.0 / 60); }

    Sounds sounds;
    std::shared_ptr<BaseObjectListLayOut> list;
    std::vector<std::shared_ptr<ClipTile>> made;
    // Times in milliseconds, one entry per event, so the size also shows whether an expiry was
    // raised twice.
    std::vector<long> expiries;
    platform::ListenerHandle expiredListener;
};

TEST_F(TileTest, TheTileTakesItsBordersSizeJoinsItsListAndRegistersItsSounds) {
    auto& t = tile();
    EXPECT_EQ(t.parent(), list.get());
    EXPECT_EQ(t.height(), 50);
    EXPECT_TRUE(t.isActive());
    EXPECT_TRUE(t.showsTileClip());
    EXPECT_FALSE(t.showsSpecialClip());
    const Strings expected = {"sound $CATALOG$/sounds/SFX/BV_SFX_HOGTimer_start.mp3",
                              "sound $CATALOG$/sounds/SFX/BV_SFX_HOGTimer_start_01.mp3",
                              "sound $CATALOG$/sounds/SFX/BV_SFX_HOGTimer_start_02.mp3",
                              "sound $CATALOG$/sounds/SFX/BV_SFX_HOGTimer_start_03.mp3",
                              "soundloop $CATALOG$/sounds/SFX/BV_SFX_HOGTimer.mp3",
                              "sound $CATALOG$/sounds/SFX/BV_SFX_HOGTimer_success.mp3",
                              "sound $CATALOG$/sounds/SFX/BV_SFX_HOGTimer_fail.mp3"};
    EXPECT_EQ(sounds.created, expected);
}

TEST_F(TileTest, TheFoundAnimationEndsEachStepOnTheLastFrameOfAnim) {
    auto& t = tile(false);
    int calls = 0;
    t.animOut([&calls](BaseSceneObjectTile&) { ++calls; });
    EXPECT_EQ(t.frame(), "shine");
    EXPECT_TRUE(t.isAnimating());
    EXPECT_FALSE(t.isActive());
    frames(3);
    EXPECT_EQ(t.frame(), "shine");
    // Eight frames in all, past the six of "shine", so the second step is running; ten more carry
    // it past the end of "exit".
    frames(5);
    EXPECT_EQ(t.frame(), "exit");
    EXPECT_TRUE(t.isFlipping());
    frames(10);
    EXPECT_EQ(t.frame(), "empty");
    EXPECT_TRUE(t.isInactive());
    EXPECT_FALSE(t.visible());
    EXPECT_FALSE(t.isAnimating());
    EXPECT_EQ(calls, 1);
    // Runs well beyond the animation to show that the callback is not repeated.
    frames(30);
    EXPECT_EQ(calls, 1);

    // Cut off midway: hidden, blank, and the callback never comes.
    auto& u = tile(false, "bell1");
    u.animOut([&calls](BaseSceneObjectTile&) { ++calls; });
    // Stops the tile while "exit" is playing, so the cut comes between the start of the flight and
    // its callback.
    frames(8);
    u.hideAfterAnimationComplete();
    EXPECT_EQ(u.frame(), "empty");
    EXPECT_FALSE(u.visible());
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(u.frame(), "empty");

    // The reveal flip lands on "idle".
    u.flipIn();
    // The reveal plays the same "exit" frame as the flight out; what differs is the state it ends
    // on, "idle" here and "empty" there.
    EXPECT_EQ(u.frame(), "exit");
    frames(10);
    EXPECT_EQ(u.frame(), "idle");
    EXPECT_TRUE(u.isActive());
}

TEST_F(TileTest, ATenSecondCountdownStepsItsBarAndExpiresOnceAboutElevenSecondsLater) {
    auto& t = tile();
    t.makeObjectTileSpecial(true, 10, 10);
    EXPECT_TRUE(t.showsSpecialClip());
    EXPECT_FALSE(t.showsTileClip());
    EXPECT_EQ(t.title(), "Title of lamp3");
    EXPECT_DOUBLE_EQ(t.shownFill(), 1);
    std::vector<double> shown;
    for (int s = 1; s <= 10; ++s) {
        advance(1000);
        // Sampled just after each whole second. At 2 s the entry is 0.9 and not 0.8, since it
        // shows the result of the first tick.
        shown.push_back(t.shownFill());
    }
    // Each tick's bar animation ends on the next tick: the shown fill trails by one second.
    EXPECT_NEAR(shown[1], 0.9, 0.02);
    EXPECT_NEAR(shown[5], 0.5, 0.02);
    EXPECT_NEAR(shown[9], 0.1, 0.02);
    EXPECT_TRUE(expiries.empty());
    // The tenth tick comes at 10 s and its bar runs out a second later, so the expiry is due near
    // 11000 ms and this step reaches 11100.
    advance(1100);
    ASSERT_EQ(expiries.size(), 1U);
    EXPECT_NEAR(expiries[0], 11000, 60);
    EXPECT_TRUE(t.showsTileClip());
    EXPECT_FALSE(t.isMarkedSpecial());
    EXPECT_EQ(t.timer(), nullptr);
    advance(5000);
    EXPECT_EQ(expiries.size(), 1U);
    // The ticking loop has to be stopped at the end, or it would go on playing over an ordinary
    // tile.
    EXPECT_EQ(sounds.log.back(), "stop $CATALOG$/sounds/SFX/BV_SFX_HOGTimer.mp3");
}

TEST_F(TileTest, AResumedCountdownContinuesWhereItStoodWithoutSoundOrBanner) {
    auto& t = tile();
    sounds.log.clear();
    t.resumeSpecialTile(true, 12, 20);
    // The fill is measured against the full interval: 12 of 20 gives 0.6, where a fresh start
    // would show 1.
    EXPECT_DOUBLE_EQ(t.fill(), 0.6);
    EXPECT_DOUBLE_EQ(t.specialSlotInterval(), 20);
    EXPECT_TRUE(t.showsSpecialClip());
    EXPECT_FALSE(t.bannerShown());
    EXPECT_TRUE(sounds.log.empty());
    // Twelve ticks and one more second for the bar put the expiry at 13 s: none at 12.5 s, one by
    // 13.2 s.
    advance(12500);
    EXPECT_TRUE(expiries.empty());
    advance(700);
    ASSERT_EQ(expiries.size(), 1U);
    EXPECT_NEAR(expiries[0], 13000, 60);
}

TEST_F(TileTest, EveryMakeSpecialPlaysAStartSoundAndTheLoopAndTheBannerLeavesOnItsRule) {
    auto& t = tile();
    t.makeObjectTileSpecial(true, 30, 30);
    EXPECT_TRUE(t.bannerShown());
    // Calling it again on a tile that is already special is not filtered out: the start sound and
    // the loop are each played a second time.
    t.makeObjectTileSpecial(true, 30, 30);
    EXPECT_EQ(sounds.starts(), 2);
    EXPECT_EQ(
        std::count(sounds.log.begin(), sounds.log.end(), "play $CATALOG$/sounds/SFX/BV_SFX_HOGTimer.mp3"), 2);
    // No banner rule in this fixture: a banner time of 0 s takes it away on the next turn.
    advance(50);
    EXPECT_FALSE(t.bannerShown());
    // A tap takes a banner away too.
    auto& u = tile(true, "bell1");
    u.makeObjectTileSpecial(false, -1);
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    // The click goes straight to the banner child, so the banner has to react to it by itself. No
    // time is advanced before the check, which rules out the timed removal.
    u.specialTileUI()->getChildByName("inkling_banner")->dispatchEvent(click);
    EXPECT_FALSE(u.bannerShown());
}

TEST_F(TileTest, AnUntimedSpecialTileShowsItsTitleAndLeavesItsBarAlone) {
    auto& t = tile();
    const double before = t.fill();
    t.makeObjectTileSpecial(false, -1);
    EXPECT_TRUE(t.isMarkedSpecial());
    EXPECT_TRUE(t.showsSpecialClip());
    EXPECT_EQ(t.title(), "Title of lamp3");
    EXPECT_EQ(t.timer(), nullptr);
    // Long enough for any countdown in these tests to end, so a timer started by mistake would
    // show up as an expiry.
    advance(20000);
    EXPECT_EQ(t.fill(), before);
    EXPECT_TRUE(expiries.empty());
    // Kept as written: the ticking loop plays for an untimed tile too.
    EXPECT_NE(
        std::find(sounds.log.begin(), sounds.log.end(), "play $CATALOG$/sounds/SFX/BV_SFX_HOGTimer.mp3"),
        sounds.log.end());
}

TEST_F(TileTest, RemovingTheLastNameOfASpecialTilePutsTheTileClipBackAndTheFlightEndsBlank) {
    auto& t = tile();
    t.makeObjectTileSpecial(true, 10, 10);
    // Takes away the clip but not the mark: the tile stays marked special until its flight out has
    // ended.
    t.removeItem("lamp3");
    EXPECT_TRUE(t.showsTileClip());
    EXPECT_TRUE(t.isMarkedSpecial());
    int calls = 0;
    t.animOut([&calls](BaseSceneObjectTile&) { ++calls; });
    // Twenty frames cover both six-frame steps of the flight.
    frames(20);
    EXPECT_EQ(t.frame(), "empty");
    EXPECT_FALSE(t.isMarkedSpecial());
    EXPECT_FALSE(t.visible());
    EXPECT_EQ(calls, 1);
}

TEST_F(TileTest, AnObjectFoundInTheLastSecondOfItsCountdownRaisesNoExpiry) {
    for (bool viaName : {true, false}) {
        SCOPED_TRACE(viaName ? "its name removed" : "unmarked");
        // Both rounds share the fixture, so an expiry left from the first must not be counted in
        // the second.
        expiries.clear();
        auto& t = tile(true, viaName ? "lamp3" : "bell1");
        t.makeObjectTileSpecial(true, 3, 3);
        advance(3300); // the last tick is in: its bar runs out at about 4 s
        if (viaName) {
            t.removeItem("lamp3");
        } else {
            t.setIsMarkedSpecial(false);
        }
        // Goes to 6.3 s, well past the 4 s at which the expiry would have been raised.
        advance(3000);
        EXPECT_TRUE(expiries.empty());
    }
}

TEST_F(TileTest, ThePausedCountdownCountsAgainFromItsFirstTickAfterTheRevealFlip) {
    auto& t = tile();
    t.makeObjectTileSpecial(true, 20, 20);
    advance(8000);
    ASSERT_EQ(t.timer()->currentCount(), 8);
    t.pauseTimer();
    // Pausing drops the eight counted ticks instead of holding them, and the count stays at 0
    // while time passes.
    EXPECT_EQ(t.timer()->currentCount(), 0);
    advance(5000);
    EXPECT_EQ(t.timer()->currentCount(), 0);
    t.flipIn();
    frames(10);
    EXPECT_EQ(t.frame(), "idle");
    advance(1000);
    EXPECT_EQ(t.timer()->currentCount(), 1);
    // One tick of 20 since the reveal gives 0.95. Had the count gone on from 8, the fill would be
    // 0.55.
    EXPECT_DOUBLE_EQ(t.fill(), 0.95);
}

TEST_F(TileTest, TheTutorialStepCompletesAtTheFirstTickBelowAQuarterAndTheCountdownStandsStill) {
    // A tutorial plays past its first step; the special-object tutorial's state is the manager's.
    tutorialtest::setReturningPlayersTutorialProgress();
    tutorialtest::TutorialTestRun playing("tile_test_tutorial", "", "", 2);
    auto& manager = vess::tutorial::TutorialManager::instance();
    // The manager is a singleton, so a state left by an earlier test has to be cleared first.
    manager.lsdTutorialState.clear();
    Strings events;
    // Scoped, because the handler refers to a local vector and the manager outlives this test.
    platform::ScopedListener completed = manager.addEventListener(
        "step_completed", [&events](platform::Event& e) { events.push_back(e.type()); });
    auto& t = tile();
    t.makeObjectTileSpecial(true, 10, 10);
    // Eight ticks are in, and the shown fill, one tick behind, stands near 0.3. The ninth tick
    // brings it to about 0.2, the first value under a quarter.
    advance(8050);
    EXPECT_TRUE(events.empty());
    advance(1000);
    EXPECT_EQ(events, Strings{"step_completed"});
    EXPECT_EQ(manager.lsdTutorialState, "TRIGGERED");
    EXPECT_EQ(t.timer()->currentCount(), 9);
    // The timer stops with one tick to go, so the ten seconds that follow bring no expiry and the
    // tile stays special.
    EXPECT_FALSE(t.timer()->running());
    advance(10000);
    EXPECT_TRUE(expiries.empty());
    EXPECT_TRUE(t.isMarkedSpecial());
    EXPECT_EQ(events.size(), 1U);
}

TEST_F(TileTest, GlowIsOneTintOverTheClip) {
    auto& t = tile(false);
    const int children = t.tileUI()->numChildren();
    t.applyGlow(0xFF0000);
    t.applyGlow(0x00FF00);
    // The second colour takes the place of the first: one extra child after two calls, and a
    // single removeGlow() restores the old count.
    EXPECT_EQ(t.tileUI()->numChildren(), children + 1);
    t.removeGlow();
    EXPECT_EQ(t.tileUI()->numChildren(), children);
}

TEST_F(TileTest, TheNameTileShowsTitleAndCountOrWhileSpecialItsClock) {

    tutorialtest::setReturningPlayerWithout({"lsd_scene_tutorial"});
    std::vector<BaseSceneObjectTile*> appeared;
    // This handle is not scoped, so it is removed by hand at the end; the handler writes to a
    // local vector that must not be used after the test.
    auto heard = r51core::managers::GlobalEventManager::instance().addEventListener(
        vess::ui::hog::SceneObjectTile::SPECIAL_TILE_APPEARED, [&appeared](platform::Event& e) {
            appeared.push_back(
                static_cast<vess::ui::hog::SceneObjectTile::SpecialTileAppearedEvent&>(e).tile);
        });
    // Not kept in the fixture's list of tiles, so the test has to dispose it itself.
    auto t = WaitingForAssetsSprite::create<NameTile>(list.get(), &sounds);
    t->onAssetsArrived();
    t->addObjectNameToTile("cup1");
    EXPECT_EQ(t->itemName()->text(), "Title of cup1");
    t->addObjectNameToTile("cup2");
    // The title stays that of the first name and the suffix counts the names held, so one name
    // shows no "x1".
    EXPECT_EQ(t->itemName()->text(), "Title of cup1 x2");
    t->animIn();
    // An ordinary tile coming in raises no event; the same call further down, made while the tile
    // is special, raises one that carries this tile.
    EXPECT_TRUE(appeared.empty());
    EXPECT_TRUE(t->itemName()->visible());
    EXPECT_FALSE(t->clock()->visible());
    t->makeObjectTileSpecial(false, -1);
    EXPECT_FALSE(t->itemName()->visible());
    // The clock stands on the tile clip, which the special clip has replaced for now.
    EXPECT_TRUE(t->clock()->visible());
    t->animIn();
    EXPECT_EQ(appeared, std::vector<BaseSceneObjectTile*>{t.get()});
    heard.remove();
    t->dispose();
}

} // namespace
