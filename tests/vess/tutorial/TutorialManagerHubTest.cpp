// The way to the player's hub a quest's "tapped" link asks of the tutorial: the world HUD's hub
// button glows at once on the world map, else once the world map has shown after the switch, and
// only that once.
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/events/WorldEvents.h"
#include "vess/quests/managers/QuestFixture.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/ui/consts/UIFilters.h"

namespace {

using vess::tutorial::TutorialManager;

class TutorialHubWay : public questtest::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        putWorld();
        putQuests({questtest::questTask("t", "tapped", "qel")}, {questtest::macroQuest("q", "qel", "t")});
        startWith({}, unlocked({"davave", "qel"}));
        hud->hubButton = std::make_shared<platform::Sprite>();
        TutorialManager::HubSteps steps;
        steps.setQuestGlow = [this] { hud->hubButton->setFilters({vess::ui::UIFilters::GLOW_LIGHT_GOLD()}); };
        TutorialManager::instance().setHubSteps(steps);
    }
    // What the world HUD announces on the GPU bus once a view has switched.
    static void switchedView() {
        platform::Event event(vess::events::WorldEvents::SWITCHED_VIEW);
        r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(event);
    }
    [[nodiscard]] bool glows() const { return hud->hubButton->filterList().size() == 1; }
};

TEST_F(TutorialHubWay, TheHubButtonGlowsAtOnceOnTheWorldMapElseOnceTheWorldMapHasShown) {
    auto& tutorial = TutorialManager::instance();
    showIsland(std::nullopt);
    tutorial.showUserDavaveTutorial();
    EXPECT_TRUE(glows()) << "on the world map";

    hud->hubButton->setFilters({});
    showIsland(std::string("qel"));
    tutorial.showUserDavaveTutorial();
    EXPECT_FALSE(glows()) << "not before the world map shows";
    ASSERT_FALSE(world->worldMaps.empty());
    world->worldMaps.back()->showLoaded();
    switchedView();
    EXPECT_TRUE(glows()) << "once the switch is done";
    hud->hubButton->setFilters({});
    world->worldMaps.back()->showLoaded();
    switchedView();
    EXPECT_FALSE(glows()) << "a later showing of the map glows nothing";
}

TEST_F(TutorialHubWay, WithoutHubStepsNothingGlows) {
    TutorialManager::instance().setHubSteps({});
    showIsland(std::nullopt);
    TutorialManager::instance().showUserDavaveTutorial();
    EXPECT_FALSE(glows());
}

} // namespace
