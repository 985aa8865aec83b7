// The top HUD and the hint controller on the HUD library the content generator writes, loaded
// through the catalogue and the loader as the game loads it.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SceneHudArt.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/HOG/ui/hud/HOGSceneTopHud.h"
#include "vess/HOG/ui/hud/HogInkPot.h"
#include "vess/HOG/ui/hud/TooManyClicks.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"
#include "vess/ui/hog/BaseSceneObjectTile.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::HOG::ui::hud::BaseHOGSceneTopHud;
using vess::HOG::ui::hud::SceneTopHudInfo;

// The base HUD with nothing added but the name of its background art, so what the tests see is the
// base class at work on the generated library. It passes no ready callback, which is why a test
// asks isAllReady() after pumping.
class GeneratedHud : public BaseHOGSceneTopHud {
public:
    GeneratedHud(ConstructionKey key, SceneTopHudInfo info)
        : BaseHOGSceneTopHud(key, std::move(info), nullptr) {
        setHogHudBGAssetName(VessAssetDescriptorEnum::hogHudBG());
    }
};

class SceneHudArt : public popuptest::PopupArtFixture {
protected:
    // The HUD goes first, while the state it shares with others is still in place, and only then
    // are the statics and singletons put back. Tests that build no HUD leave it null. The UI scale
    // is restored here and not in the test that sets it to 2, because a failed ASSERT leaves a
    // test body early.
    void TearDown() override {
        if (hud) {
            hud->dispose();
        }
        hud.reset();
        BaseHOGSceneTopHud::resetAndroidState();
        vess::ui::ToolkitJuggler::reset();
        r51core::device::StageReference::setStageUIscaleX(1);
        r51core::managers::I18nManager::instance().reset();
        PopupArtFixture::TearDown();
    }
    // Serves the library without delay. The edit is passed on to the generator's art, which lets a
    // test leave parts out. A library that cannot be served fails the test but does not stop it.
    void serveHudArt(const r51core::assets::AssetDescriptorPtr& ad = VessAssetDescriptorEnum::hogHudBG(),
                     const Edit& edit = {}) {
        EXPECT_TRUE(serveGeneratedLibrary(ad, 0, edit)) << "the generator writes no " << ad->assetID();
    }

    // Kept in the fixture so that TearDown disposes of it even when an ASSERT ends the test early.
    std::shared_ptr<GeneratedHud> hud;
};

TEST_F(SceneHudArt, EveryNamedPartIsFoundAndTheCoolDownClipHasItsHundredProgressFrames) {
    serveHudArt();
    startQueue();
    vess::HOG::controllers::HintController hints;
    SceneTopHudInfo info;
    info.title = "The Attic";
    info.totalItems = 12;
    info.sceneType = "lsd_timed";
    info.hints = &hints;
    hud = r51core::assets::WaitingForAssetsSprite::create<GeneratedHud>(info);
    pump(500);
    ASSERT_TRUE(hud->isAllReady());
    EXPECT_EQ(refreshCode(), 0);
    ASSERT_TRUE(hud->headerBG());
    EXPECT_EQ(hud->headerBG()->width(), contentgen::SCENE_HUD_WIDTH);
    EXPECT_TRUE(hud->hintBtn());
    EXPECT_TRUE(hud->comboBar());
    EXPECT_TRUE(hud->closeBtn());
    EXPECT_TRUE(hud->counter());
    EXPECT_TRUE(hud->counter()->visible());
    // Two separate counts: the found count runs against totalItems, 12, while the counter clip of
    // this timed scene starts at 0/1.
    EXPECT_EQ(hud->foundCountText(), "0/12");
    EXPECT_EQ(hud->counterText(), "0/1");
    EXPECT_TRUE(BaseHOGSceneTopHud::checkSceneRunning());

    // The test gives the controller nothing itself, so the clip and the single hint instance have
    // reached it through the HUD it was handed to.
    ASSERT_TRUE(hints.coolDownAnimation());
    // A lower bound only: a clip with more frames after its hundred still passes.
    EXPECT_GE(hints.coolDownAnimation()->totalFrames(), 100);
    EXPECT_FALSE(hints.coolDownAnimation()->visible());
    ASSERT_EQ(hints.hintInstances().size(), 1U);

    // The generated bar has no mask: it scales itself to its fill.
    hud->removeSceneItem("clock");
    hud->addToCombo();
    // One find fills a fifth of the bar. The next check ties the bar's own scale to that same 0.2.
    EXPECT_NEAR(hud->comboFill(), 0.2, 1e-9);
    EXPECT_EQ(hud->comboBar()->getChildByName("progressBar")->scaleX(), hud->comboFill());
}

// The scene HUD of a name scene on the 960 x 640 stage, where the generated header, wider than the
// stage, is centred and cut at both sides. However many names the list holds, none of its tiles
// covers the found count, and the score, which grows to the left, ends inside the stage and shows
// all its digits.
TEST_F(SceneHudArt, TheFoundCountStaysClearOfTheListsTilesAndTheScoreEndsInsideTheStage) {
    serveHudArt();
    serveHudArt(VessAssetDescriptorEnum::sceneObjTile());
    serveHudArt(VessAssetDescriptorEnum::specialSceneObjTile());
    startQueue();
    const std::vector<std::string> names = {"lamp", "glove", "dice", "hat"};
    // The count may not exceed the four names above, since the loop that adds the items indexes
    // that list without a check.
    struct Case {
        int stageHeight; // 600: the 16:10 stage, whose score the HUD places from the combo bar
        std::size_t count;
    };
    // One, two and four names on the 640 high stage (3:2), then the full list again at 600, where
    // 960 / 600 = 1.6 is the 16:10 shape.
    for (const Case c : {Case{640, 1}, Case{640, 2}, Case{640, 4}, Case{600, 4}}) {
        const std::size_t count = c.count;
        SCOPED_TRACE(std::to_string(count) + " names in the list on a 960 x " +
                     std::to_string(c.stageHeight) + " stage");
        // Resized before the HUD is created, so that the HUD is built for this stage.
        stage->resize(960, c.stageHeight);
        SceneTopHudInfo info;
        info.title = "Scene 1";
        info.totalItems = 12;
        info.sceneType = "normal";
        auto nameHud = r51core::assets::WaitingForAssetsSprite::create<vess::HOG::ui::hud::HOGSceneTopHud>(
            info, nullptr);
        // The boxes below are measured in the stage's coordinates, so the HUD has to hang on the
        // stage.
        stage->addChild(nameHud);
        pump(500);
        ASSERT_TRUE(nameHud->isAllReady());
        for (std::size_t i = 0; i < count; ++i) {
            nameHud->addSceneItem({names[i]});
        }
        nameHud->setScore(1280000);
        // Run on well past the additions and the score change, then validated, so that the boxes
        // are read from a settled layout.
        pump(2000, 40);
        validate();
        const auto& counter = nameHud->foundCountField();
        ASSERT_TRUE(counter);
        EXPECT_EQ(counter->text(), "0/12");
        const auto counterBox = counter->getRect(stage.get());
        EXPECT_GE(counterBox.x, 0);
        EXPECT_LE(counterBox.x + counterBox.width, 960);
        // Counts the visible tiles, because the overlap check skips hidden ones and would pass
        // with no tile on show at all.
        int shown = 0;
        for (const auto& tile : nameHud->objListLayOut()->tiles()) {
            if (!tile->visible()) {
                continue;
            }
            ++shown;
            const auto tileBox = tile->getRect(stage.get());
            EXPECT_FALSE(tileBox.intersects(counterBox))
                << "a tile at (" << tileBox.x << ", " << tileBox.y << ", " << tileBox.width << " x "
                << tileBox.height << ") covers the found count at (" << counterBox.x << ", " << counterBox.y
                << ", " << counterBox.width << " x " << counterBox.height << ")";
        }
        EXPECT_EQ(shown, static_cast<int>(count));
        const auto& score = nameHud->scoreField();
        ASSERT_TRUE(score);
        EXPECT_EQ(score->text(), "1,280,000");
        const auto scoreBox = score->getRect(stage.get());
        EXPECT_GE(scoreBox.x, 0);
        EXPECT_LE(scoreBox.x + scoreBox.width, 960) << "the score's right edge is off the stage";
        // The field's box can lie inside the stage while its digits are cut, so the width of the
        // text is held against it as well.
        EXPECT_LE(score->textWidth(), scoreBox.width) << "the score's digits are cut inside its field";
        // Each case leaves the stage empty, so the next HUD is measured alone.
        stage->removeChild(nameHud.get());
        nameHud->dispose();
    }
    stage->resize(960, 640);
}

TEST_F(SceneHudArt, TheSlowDownPanelIsBuiltHiddenWithItsTextsAndSitsCentredBelowTheMiddle) {
    // Texts and UI scale are set before the panel is created, as the panel is expected to come up
    // with both already applied.
    r51core::managers::I18nManager::instance().parse(
        "<texts><scenes><TOO_MANY_CLICKS_NEW>Slow down!</TOO_MANY_CLICKS_NEW></scenes></texts>");
    r51core::device::StageReference::setStageUIscaleX(2);
    serveHudArt(VessAssetDescriptorEnum::tooManyClicks());
    startQueue();
    int ready = 0;
    auto panel =
        r51core::assets::WaitingForAssetsSprite::create<vess::HOG::ui::hud::TooManyClicks>([&] { ++ready; });
    pump(500);
    ASSERT_TRUE(panel->isAllReady());
    EXPECT_EQ(ready, 1);
    ASSERT_TRUE(panel->panel());
    EXPECT_FALSE(panel->panel()->visible());
    ASSERT_TRUE(panel->slowDownText());
    EXPECT_EQ(panel->slowDownText()->text(), "Slow down!");
    EXPECT_TRUE(panel->slowDownText()->wordWrap());
    ASSERT_TRUE(panel->getTimerTxt());
    EXPECT_EQ(panel->scaleX(), 2);
    // The figures take the panel as 720 x 320 at scale 2: x is 240 / 2 = 120, and y is 520 / 2 =
    // 260, which is 100 below the exactly centred 160.
    EXPECT_NEAR(panel->x(), (960 - 720) / 2.0, 1e-6);
    EXPECT_NEAR(panel->y(), (640 + 200 - 320) / 2.0, 1e-6);
    panel->showTooManyClicksSprite();
    EXPECT_TRUE(panel->panel()->visible());
    panel->dispose();
}

// Ready has to be reported exactly once even though the fields are not found; whoever waits for
// the panel would otherwise wait for ever.
TEST_F(SceneHudArt, ASlowDownPanelWhoseArtLacksItsTextsStillReportsReadyWithoutACountdownField) {
    serveHudArt(VessAssetDescriptorEnum::tooManyClicks(), withoutParts());
    startQueue();
    int ready = 0;
    auto panel =
        r51core::assets::WaitingForAssetsSprite::create<vess::HOG::ui::hud::TooManyClicks>([&] { ++ready; });
    pump(500);
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(panel->getTimerTxt());
    // Nothing is expected of the result: the call only has to get through without the text fields.
    panel->showTooManyClicksSprite();
    panel->dispose();
}

// Loads the pot during SetUp, so each test starts with a finished pot at rest, and records every
// "ink_drop" the tutorial manager dispatches.
class InkPot : public SceneHudArt {
protected:
    void SetUp() override {
        SceneHudArt::SetUp();
        tutorialtest::setReturningPlayersTutorialProgress();
        inkDrops = vess::tutorial::TutorialManager::instance().addEventListener(
            "ink_drop", [this](platform::Event& e) { tutorialEvents.push_back(e.type()); });
        serveHudArt(VessAssetDescriptorEnum::hogInkPot());
        startQueue();
        pot = r51core::assets::WaitingForAssetsSprite::create<vess::HOG::ui::hud::HogInkPot>();
        pump(500);
    }
    void TearDown() override {
        // The pot is disposed of before the base class resets the clock that its slides run on.
        pot->dispose();
        SceneHudArt::TearDown();
    }
    // Declared before the listener that writes to it, and so destroyed after it.
    std::vector<std::string> tutorialEvents;
    platform::ScopedListener inkDrops;
    std::shared_ptr<vess::HOG::ui::hud::HogInkPot> pot;
};

TEST_F(InkPot, RestsHiddenBeyondTheRightEdgeAndSlidesInByItsWidthAndBackOutWithTheBottle) {
    ASSERT_TRUE(pot->pot());
    EXPECT_FALSE(pot->pot()->visible());
    // 960 wide visible area, a 120 wide pot: its left edge 0.1 of its width beyond the edge.
    EXPECT_NEAR(pot->restX(), 972, 1e-6);
    EXPECT_NEAR(pot->y(), 0.3 * 640, 1e-6);
    pot->moveLeftAnimation(false);
    EXPECT_TRUE(pot->pot()->visible());
    pump(500, 10);
    // The slide covers the pot's width, from 972 to 852, in about a second; half the time brings
    // it half the way, 972 - 60 = 912.
    EXPECT_NEAR(pot->x(), 912, 2);
    pump(520, 10);
    // The test puts the bottle in itself, under the name the pot knows it by, to see it taken out
    // again at the end of the way back.
    auto bottle = std::make_shared<platform::Sprite>();
    bottle->setName(vess::HOG::ui::hud::HogInkPot::BOTTLE);
    pot->addChild(bottle);
    // A plain slide turns round on its own, so the pot may already be leaving 852 by now; hence an
    // upper bound and not an equality.
    EXPECT_LT(pot->x(), 852 + 4);
    pump(1100, 10);
    EXPECT_NEAR(pot->x(), 972, 1e-6);
    EXPECT_FALSE(pot->pot()->visible());
    EXPECT_FALSE(pot->getChildByName("bottle"));
    EXPECT_TRUE(tutorialEvents.empty());
}

TEST_F(InkPot, TheInkDropMomentHoldsThePotInUntilTheTutorialLetsItGo) {
    pot->moveLeftAnimation(true);
    pump(1100, 10);
    EXPECT_NEAR(pot->x(), 852, 1e-6);
    EXPECT_EQ(tutorialEvents, (std::vector<std::string>{"ink_drop"}));
    EXPECT_TRUE(pot->waitingForTutorial());
    // Three seconds is far longer than a slide out takes, so a pot still at 852 is being held and
    // is not merely slow.
    pump(3000, 10);
    EXPECT_NEAR(pot->x(), 852, 1e-6);
    // The tutorial's "resume_ink_animation" step lets it go; a pot left waiting would keep the
    // scene deaf to taps for the rest of the play.
    auto& tutorial = vess::tutorial::TutorialManager::instance();
    tutorial.dispatchEvent(vess::events::TutorialEvent(std::string("resume_ink_animation")));
    EXPECT_FALSE(pot->waitingForTutorial());
    pump(1100, 10);
    EXPECT_NEAR(pot->x(), 972, 1e-6);
    // Heard once: a later resume moves a pot at rest nowhere.
    tutorial.dispatchEvent(vess::events::TutorialEvent(std::string("resume_ink_animation")));
    pump(1100, 10);
    EXPECT_NEAR(pot->x(), 972, 1e-6);
}

TEST_F(InkPot, APlainSlideDoesNotWaitForTheTutorial) {
    pot->moveLeftAnimation(false);
    // By now the slide in is over and the pot is already on its way out, so the resume event
    // arrives in the middle of that movement and must neither stop nor repeat it.
    pump(1100, 10);
    vess::tutorial::TutorialManager::instance().dispatchEvent(
        vess::events::TutorialEvent(std::string("resume_ink_animation")));
    EXPECT_FALSE(pot->waitingForTutorial());
    pump(1100, 10);
    EXPECT_NEAR(pot->x(), 972, 1e-6) << "it went out on its own and stays at rest";
}

TEST_F(InkPot, RealigningAgainstAnotherAreaRestsItJustAtThatEdge) {
    pot->realignRect(platform::Rectangle{0, 0, 1280, 800});
    // The rest place is 1280 itself, without the tenth of the pot's width that is added at first
    // (960 + 12 = 972). The height follows the new area: 0.3 * 800 = 240.
    EXPECT_NEAR(pot->restX(), 1280, 1e-6);
    EXPECT_NEAR(pot->y(), 240, 1e-6);
}

} // namespace
