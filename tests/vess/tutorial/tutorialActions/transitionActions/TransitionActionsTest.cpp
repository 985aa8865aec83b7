// The view moves through the step runner, with their rows as the game root installs them, over the
// real island switches and cloud transitions on the virtual clock (the world engine a double): the
// island move from the world map, onto the island already shown, refused while the clouds run and
// reset under the clouds; a structure the player lacks; the world move on the world map; the
// message-centre pick without a message centre. Touch input and gestures after each end.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/codec/Xml.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/tutorialActions/transitionActions/TransitionActionRows.h"
#include "vess/tutorial/ui/TutorialInputSwitch.h"

namespace {

using r51core::utils::MiscUtils;
using vess::tutorial::TutorialManager;
using vess::tutorial::tutorialActions::transitionActions::TransitionActionRows;
using vess::tutorial::ui::TutorialInputSwitch;

class TransitionSteps : public islandtest::IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        tutorialtest::setReturningPlayersTutorialProgress();
        putWorld();
        startWith({}, unlocked({"davave", "qel"}), platform::amf::Value::array(), false);
        TransitionActionRows::installStepRows(manager().stepTable());
        manager().stepTable().add("hold", [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
    }
    void TearDown() override {
        manager().reset();
        TransitionActionRows::uninstallStepRows(manager().stepTable());
        manager().stepTable().remove("hold");
        MiscUtils::enableStage();
        IslandFixture::TearDown();
    }
    static TutorialManager& manager() { return TutorialManager::instance(); }

    // A tutorial of one step (its type and action data) and a waiting step after it.
    static void play(const std::string& type, const std::string& data = {}) {
        const std::string xml = "<tutorials><t key=\"moves\"><s><type>" + type + "</type>" + data +
                                "</s><s><type>hold</type></s></t></tutorials>";
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(platform::Xml::parse(xml));
        manager().takeDefinitions(parser);
        ASSERT_TRUE(manager().tryLaunchingTutorial("moves"));
    }
    static void island(const std::string& key) {
        play("transition", "<Entity_type>Island</Entity_type><Entity_name>" + key + "</Entity_name>");
    }
    [[nodiscard]] static int completed() { return manager().numberOfStepsCompleted(); }
    [[nodiscard]] static bool inputOn() {
        return !MiscUtils::isStageDisabled() &&
               TutorialInputSwitch::isOn(TutorialInputSwitch::Kind::gestures);
    }
    void runClouds() {
        ASSERT_FALSE(world->clouds.empty());
        auto clouds = world->clouds.back();
        clouds->emit("clouds_ready");
        clouds->emit("idle_started");
        if (!world->islandMaps.empty()) {
            world->islandMaps.back()->ready();
        }
        clouds->emit("outro_complete");
        time.advance(1500);
    }
};

TEST_F(TransitionSteps, TheIslandMoveWaitsForTheCloudsWithInputOffAndEndsOnTheIsland) {
    ASSERT_FALSE(islands.getActiveIsland()) << "on the world map";
    island("qel");
    EXPECT_EQ(completed(), 0);
    EXPECT_TRUE(MiscUtils::isStageDisabled());
    ASSERT_FALSE(world->clouds.empty()) << "the switch runs";
    runClouds();
    EXPECT_EQ(islands.getActiveIsland().value_or(""), "qel");
    EXPECT_EQ(completed(), 1);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(manager().hasEventListener("island_transition_complete"));

    // Onto the island shown: at once, without clouds.
    manager().reset();
    const auto clouds = world->clouds.size();
    island("qel");
    EXPECT_EQ(completed(), 1);
    EXPECT_EQ(world->clouds.size(), clouds);
    EXPECT_TRUE(inputOn());
}

TEST_F(TransitionSteps, AnIslandMoveRefusedWhileTheCloudsRunEndsAtOnceAndAResetUnderTheCloudsTurnsInputOn) {
    ASSERT_TRUE(islands.switchToIslandView(std::string("davave")));
    island("qel");
    EXPECT_EQ(completed(), 1) << "refused: nothing would end it";
    EXPECT_TRUE(inputOn());
    runClouds();

    manager().reset();
    island("qel");
    ASSERT_EQ(completed(), 0);
    EXPECT_TRUE(MiscUtils::isStageDisabled());
    manager().reset();
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(manager().hasEventListener("island_transition_complete"));
    runClouds();
    EXPECT_EQ(islands.getActiveIsland().value_or(""), "qel") << "the switch itself goes on";
}

// A flow launched as the start-up's island loads meets its clouds still running: the world move
// waits for them to open and then makes its own switch, instead of being refused and leaving the
// player on the island.
TEST_F(TransitionSteps, TheWorldMoveUnderRunningCloudsWaitsForThemAndThenSwitches) {
    ASSERT_TRUE(islands.switchToIslandView(std::string("davave")));
    const auto clouds = world->clouds.size();
    play("transition", "<Entity_type>World</Entity_type>");
    time.advance(1000);
    EXPECT_EQ(completed(), 0) << "waits under the clouds";
    EXPECT_EQ(world->clouds.size(), clouds) << "no second switch while the first runs";
    runClouds();
    ASSERT_GT(world->clouds.size(), clouds) << "the world switch starts once the clouds are open";
    runClouds();
    EXPECT_FALSE(islands.getActiveIsland()) << "on the world map";
    EXPECT_EQ(completed(), 1);
    EXPECT_TRUE(inputOn());

    // Reset while waiting: nothing switches afterwards.
    manager().reset();
    ASSERT_TRUE(islands.switchToIslandView(std::string("davave")));
    play("transition", "<Entity_type>World</Entity_type>");
    manager().reset();
    runClouds();
    const auto after = world->clouds.size();
    time.advance(1000);
    EXPECT_EQ(world->clouds.size(), after);
    EXPECT_EQ(islands.getActiveIsland().value_or(""), "davave");
}

TEST_F(TransitionSteps, MovesWithNothingToDoEndAtOnceWithInputOn) {
    struct Case {
        const char* name;
        const char* type;
        const char* data;
    };
    for (const Case c : {
             Case{"a structure the player lacks", "transition",
                  "<Entity_type>Structure</Entity_type><Entity_name>no_such</Entity_name><click>1</click>"},
             Case{"the world move on the world map", "transition", "<Entity_type>World</Entity_type>"},
             Case{"an unknown move", "transition", "<Entity_type>Moon</Entity_type>"},
             Case{"a friend's structure with no friend shown", "transition",
                  "<Entity_type>FriendStructure</Entity_type><Entity_name>davave_social</Entity_name>"},
             Case{"the friend hub without a ladder", "transition", "<Entity_type>frnd_davave</Entity_type>"},
             Case{"a gift tile without a message centre", "first_tab_select", ""},
         }) {
        SCOPED_TRACE(c.name);
        play(c.type, c.data);
        EXPECT_EQ(completed(), 1);
        EXPECT_TRUE(inputOn());
        manager().reset();
    }
}

} // namespace
