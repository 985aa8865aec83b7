// The scene flow the world HUD's tiles and the hub's theatre are handed once: each call reaches the
// tutorial's scene manager while the tutorial's scene phase lasts and the normal one otherwise,
// whatever the phase was when it was handed in.
#include "vess/HOG/managers/SceneFlowDoor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/SceneVO.h"
#include "backend/VO/ValueText.h"
#include "platform/display/BitmapData.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/TutorialSceneParts.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/huds/WorldHUD.h"

namespace {

using vess::HOG::managers::HogManager;
using vess::HOG::managers::SceneFlowDoor;
using vess::HOG::managers::TutorialSceneParts;
using vess::managers::hog::ISceneFlow;

// The tutorial's scene manager as the flow's callers see it: busy with its scene, with a slot count,
// a title and a picture no normal manager gives, and every start written down with its arguments.
class TutorialSide final : public HogManager {
public:
    std::vector<std::string> starts;
    std::shared_ptr<platform::BitmapData> snap = std::make_shared<platform::BitmapData>(2, 2);

    void startScene(SceneList scenes, bool switchView, bool checkRequirements,
                    std::optional<platform::amf::Value> extraParams,
                    std::function<void()> setPlaySceneTileStatus) override {
        std::string line = std::to_string(scenes.size());
        for (const auto& scene : scenes) {
            line += " " + (scene ? backend::VO::textOf(scene->name) : std::string("null"));
        }
        line += switchView ? " switch" : " stay";
        line += checkRequirements ? " checked" : " unchecked";
        line += " " + (extraParams ? extraParams->asString() : std::string("no-params"));
        line += setPlaySceneTileStatus ? " tile" : " no-tile";
        starts.push_back(line);
    }
    [[nodiscard]] bool isSceneActive() const override { return true; }
    [[nodiscard]] std::uint32_t getMaxVisibleTiles() const override { return 9; }
    [[nodiscard]] std::optional<std::string>
    getSceneObjectTitle(const std::optional<std::string>& name) const override {
        return "tutorial " + name.value_or("");
    }
    [[nodiscard]] std::shared_ptr<platform::BitmapData>
    getSTDSceneObjectSnap(const std::string&) const override {
        return snap;
    }
};

class SceneFlowDoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = TutorialSceneParts::installed();
        TutorialSceneParts::install({[this]() -> HogManager& { return tutorialSide; }, saved_.fixedInkDrops});
        tutorialtest::setReturningPlayersTutorialProgress();
        // Handed in once, before any tutorial plays, as the game root's and the hub's rows do.
        vess::ui::huds::WorldHUD::setSceneFlow(&SceneFlowDoor::door());
        vess::managers::T3SceneManager::instance().setSceneFlow(&SceneFlowDoor::door());
    }
    void TearDown() override {
        vess::ui::huds::WorldHUD::setSceneFlow(nullptr);
        vess::managers::T3SceneManager::instance().setSceneFlow(nullptr);
        vess::tutorial::TutorialManager::instance().isTutorialScenePlayed(true);
        TutorialSceneParts::install(saved_);
    }

    TutorialSide tutorialSide;

private:
    TutorialSceneParts saved_;
};

TEST_F(SceneFlowDoorTest, EveryCallReachesTheManagerOfTheTutorialsPhaseAtThatCall) {
    const std::vector<std::pair<const char*, ISceneFlow*>> holders = {
        {"the world HUD's tiles", vess::ui::huds::WorldHUD::sceneFlow()},
        {"the theatre", vess::managers::T3SceneManager::instance().sceneFlow()}};
    auto scene = std::make_shared<backend::VO::SceneVO>();
    scene->name = "library";
    std::optional<tutorialtest::TutorialTestRun> tutorial;
    auto& manager = vess::tutorial::TutorialManager::instance();

    struct Phase {
        const char* name;
        bool playing;
        bool scenePlayed;
        bool tutorialsManager;
    };
    // In the order a new player meets them: the tutorial starts, plays its scene, and goes on.
    for (const Phase& phase :
         {Phase{"no tutorial", false, false, false}, Phase{"the tutorial's scene phase", true, false, true},
          Phase{"the tutorial after its scene", true, true, false},
          Phase{"no tutorial again", false, true, false}}) {
        SCOPED_TRACE(phase.name);
        if (phase.playing && !tutorial) {
            tutorial.emplace("door_tutorial");
            ASSERT_TRUE(tutorial->launched);
        } else if (!phase.playing && tutorial) {
            tutorial.reset();
        }
        manager.isTutorialScenePlayed(phase.scenePlayed);
        ASSERT_EQ(&HogManager::instance() == &tutorialSide, phase.tutorialsManager);

        for (const auto& [holder, flow] : holders) {
            SCOPED_TRACE(holder);
            ASSERT_NE(flow, nullptr);
            tutorialSide.starts.clear();
            flow->startScene({scene}, false, false, platform::amf::Value("from a tile"), [] {});
            EXPECT_EQ(flow->isSceneActive(), phase.tutorialsManager);
            EXPECT_EQ(flow->getMaxVisibleTiles() == 9, phase.tutorialsManager);
            EXPECT_EQ(flow->getSceneObjectTitle("cup") == std::optional<std::string>("tutorial cup"),
                      phase.tutorialsManager);
            EXPECT_EQ(flow->getSTDSceneObjectSnap("cup") == tutorialSide.snap, phase.tutorialsManager);
            if (phase.tutorialsManager) {
                EXPECT_EQ(tutorialSide.starts,
                          std::vector<std::string>{"1 library stay unchecked from a tile tile"})
                    << "the start with all it was given";
            } else {
                EXPECT_TRUE(tutorialSide.starts.empty());
                EXPECT_FALSE(HogManager::normalInstance().isSceneActive())
                    << "a module of no kind starts nothing";
            }
        }
    }
}

} // namespace
