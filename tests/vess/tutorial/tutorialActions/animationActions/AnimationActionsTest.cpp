// The animation, clip and video steps through the step runner, with their rows as the game root
// installs them. The catalogue here serves none of their art, so every load fails: the steps must
// still end and give input back, and everyone waiting for the ink moment must still be called.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/ui/VideoUI.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/tutorial/TutorialManagerFixture.h"
#include "vess/tutorial/tutorialActions/animationActions/AnimationActionRows.h"
#include "vess/tutorial/tutorialActions/animationActions/PreloadAssetsAction.h"
#include "vess/worldengine/effects/InkMomentAnimation.h"

namespace {

using r51core::utils::MiscUtils;
using tutorialtest::TutorialManagerFixture;
using vess::tutorial::tutorialActions::animationActions::AnimationActionRows;
using vess::tutorial::tutorialActions::animationActions::PreloadAssetsAction;
using vess::worldengine::effects::InkMomentAnimation;

class AnimationSteps : public TutorialManagerFixture {
protected:
    void SetUp() override {
        TutorialManagerFixture::SetUp();
        AnimationActionRows::installStepRows(manager().stepTable());
        r51core::device::StageReference::setStage(stage.get());
    }
    void TearDown() override {
        manager().reset();
        AnimationActionRows::uninstallStepRows(manager().stepTable());
        PreloadAssetsAction::setInklingPreloader(nullptr);
        MiscUtils::enableStage();
        r51core::device::StageReference::setStage(nullptr);
        TutorialManagerFixture::TearDown();
    }
    // The definition of the tutorial `key` of those steps (their inner markup), then a waiting step.
    static std::string tutorial(const std::string& key, const std::vector<std::string>& steps) {
        std::string xml = "<t key=\"" + key + "\">";
        for (const auto& s : steps) {
            xml += "<s>" + s + "</s>";
        }
        return xml + "<s><type>hold</type></s></t>";
    }
    // A start-up on `definitions` (the loader keeps the first it served, so one test serves one
    // set), then the launch of `key`.
    void run(const std::string& definitions, const std::string& key) {
        startUp(definitions);
        ASSERT_TRUE(manager().tryLaunchingTutorial(key));
    }
    void play(const std::vector<std::string>& steps) { run(tutorial("anim", steps), "anim"); }
    [[nodiscard]] bool atTheEnd(int steps) const {
        return manager().isTutorialPlaying() && manager().numberOfStepsCompleted() == steps;
    }
    [[nodiscard]] bool inputOn() const { return stage->mouseChildren() && !MiscUtils::isStageDisabled(); }
    // Until the loads have answered (here: failed).
    void settle() {
        for (int i = 0; i < 50; ++i) {
            pump(20, 10);
        }
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
};

// One callback only would be lost to the later call without one (a preload, the fake islands, the
// upgraded look), leaving the island step waiting with input off.
TEST_F(AnimationSteps, EveryoneWaitingForTheInkMomentIsCalledOnceALaterCallWithoutCallbackDropsNone) {
    std::vector<std::string> calls;
    (void)InkMomentAnimation::createInstance([&] { calls.push_back("island step"); });
    (void)InkMomentAnimation::createInstance();
    (void)InkMomentAnimation::createInstance([&] { calls.push_back("second caller"); });
    EXPECT_TRUE(calls.empty()) << "nothing before the load has answered";
    settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"island step", "second caller"}));
    // A caller after the answer is called at once, and nobody a second time.
    (void)InkMomentAnimation::createInstance([&] { calls.push_back("late caller"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"island step", "second caller", "late caller"}));
}

TEST_F(AnimationSteps, TheIslandInkMomentEndsWithInputBackWithAndWithoutAPreloadAndASecondOneIsNew) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
    } cases[] = {
        {"after the preload",
         {"<type>preload_assets</type><name>qov</name>",
          "<type>shake_crona_animation</type><name>qel</name>"}},
        {"without preload", {"<type>shake_crona_animation</type><name>qel</name>"}},
    };
    std::string definitions;
    for (const auto& c : cases) {
        definitions += tutorial(c.name, c.steps);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run(definitions, c.name);
        const int steps = static_cast<int>(c.steps.size());
        EXPECT_FALSE(atTheEnd(steps)) << "the moment waits for its art";
        EXPECT_FALSE(inputOn());
        settle();
        EXPECT_TRUE(atTheEnd(steps)) << "art that fails to load ends the moment ";
        EXPECT_TRUE(inputOn());
        EXPECT_FALSE(InkMomentAnimation::instance()) << "a played moment is not kept: the next one is new";
        manager().reset();
    }
}

TEST_F(AnimationSteps, APreloadEndsAtOnceWhateverItsNameAndHandsTheInkCharactersToTheirLoader) {
    int inklings = 0;
    PreloadAssetsAction::setInklingPreloader([&] { ++inklings; });
    play({"<type>preload_assets</type><name>inklingintro</name>",
          "<type>preload_assets</type><name>other</name>", "<type>preload_assets</type>"});
    EXPECT_TRUE(atTheEnd(3));
    EXPECT_EQ(inklings, 1);
    EXPECT_TRUE(inputOn());
}

TEST_F(AnimationSteps, TheTheatreSplashWithoutATheatreEndsAtOnceWithInputBack) {
    play({"<type>show_ink_splash_animation</type>"});
    EXPECT_TRUE(atTheEnd(1));
    EXPECT_TRUE(inputOn());
}

// The name comes from downloaded definitions and is joined into file paths.
TEST_F(AnimationSteps, AVideoNameThatIsNotPlainPlaysNothingAndTheStepEnds) {
    const std::vector<std::string> names = {"../../secret", "a/b", "", "intro.mp4", "x y"};
    std::string definitions;
    for (std::size_t i = 0; i < names.size(); ++i) {
        definitions += tutorial("video" + std::to_string(i),
                                {"<type>play_video</type><video_name>" + names[i] + "</video_name>"});
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        run(definitions, "video" + std::to_string(i));
        EXPECT_TRUE(atTheEnd(1));
        EXPECT_FALSE(vess::HOG::ui::VideoUI::videoIsPlaying());
        manager().reset();
    }
}

TEST_F(AnimationSteps, AStoryVideoThatCannotPlayEndsItsStep) {
    play({"<type>play_video</type><video_name>qel_story_1</video_name>"});
    EXPECT_TRUE(vess::HOG::ui::VideoUI::videoIsPlaying());
    EXPECT_FALSE(atTheEnd(1));
    for (int i = 0; i < 100 && !atTheEnd(1); ++i) {
        pump(20, 10);
    }
    EXPECT_TRUE(atTheEnd(1)) << "the player's end after its failure ends the step";
}

// Our desktop build is neither Windows nor Mac: the clip player runs as on devices.
TEST_F(AnimationSteps, TheHandClipHoldsTheSceneInTutorialModeUntilItsGestureIsMade) {
    struct Case {
        const char* clip;
        const char* gesture;
        const char* other;
    } cases[] = {
        {"handZoom", vess::events::hog::HogEvent::RELEASE_ZOOM_EVENT,
         vess::events::hog::HogEvent::SWIPE_ACTION_END_EVENT},
        {"handSwipe", vess::events::hog::HogEvent::SWIPE_ACTION_END_EVENT,
         vess::events::hog::HogEvent::RELEASE_ZOOM_EVENT},
    };
    auto& scene = vess::HOG::managers::HogManager::instance();
    auto& bus = vess::managers::hog::HOGEventManager::instance();
    std::string definitions =
        tutorial("handWave", {"<type>show_movieclip</type><AssetName>handWave</AssetName>"});
    for (const auto& c : cases) {
        definitions += tutorial(
            c.clip, {std::string("<type>show_movieclip</type><AssetName>") + c.clip + "</AssetName>"});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        run(definitions, c.clip);
        settle();
        EXPECT_FALSE(atTheEnd(1));
        EXPECT_TRUE(scene.tutorialMode());
        bus.dispatchEvent(platform::Event(c.other));
        EXPECT_FALSE(atTheEnd(1)) << "the other gesture does not end it";
        bus.dispatchEvent(platform::Event(c.gesture));
        EXPECT_TRUE(atTheEnd(1));
        EXPECT_FALSE(scene.tutorialMode());
        manager().reset();
    }
    run(definitions, "handWave");
    EXPECT_TRUE(atTheEnd(1)) << "a clip the catalogue does not know ends at once";
    EXPECT_FALSE(scene.tutorialMode());
}

TEST_F(AnimationSteps, AResetUnderTheHandClipTakesTutorialModeOff) {
    const std::string definitions =
        tutorial("clip", {"<type>show_movieclip</type><AssetName>handZoom</AssetName>"}) +
        tutorial("next", {});
    run(definitions, "clip");
    settle();
    ASSERT_TRUE(vess::HOG::managers::HogManager::instance().tutorialMode());
    manager().reset();
    EXPECT_FALSE(vess::HOG::managers::HogManager::instance().tutorialMode());
    // The gesture after the reset completes nothing.
    run(definitions, "next");
    vess::managers::hog::HOGEventManager::instance().dispatchEvent(
        platform::Event(vess::events::hog::HogEvent::RELEASE_ZOOM_EVENT));
    EXPECT_EQ(manager().numberOfStepsCompleted(), 0);
}

} // namespace
