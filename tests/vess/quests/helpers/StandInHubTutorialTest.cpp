// The hub button's glow of a "tapped" link to the player's own hub, until the tutorial does it: at
// once on the world map, else once the world map has shown after the switch, and only that once;
// every other question goes to the probe beneath.
#include "vess/quests/helpers/StandInHubTutorial.h"

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "vess/quests/managers/QuestFixture.h"
#include "vess/ui/consts/UIFilters.h"

namespace questtest {
namespace {

using vess::quests::helpers::StandInHubTutorial;

class Beneath : public backend::seams::ITutorialProbe {
public:
    [[nodiscard]] bool isFirstTutorialPlayed() const override { return true; }
    [[nodiscard]] bool isTutorialPlayed(const std::string& name) const override { return name == "played"; }
    void setHubSteps(HubSteps handed) override { steps = std::move(handed); }
    HubSteps steps;
};

class HubTutorial : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        putWorld();
        putQuests({questTask("t", "tapped", "qel")}, {macroQuest("q", "qel", "t")});
        startWith({}, unlocked({"davave", "qel"}));
        hud->hubButton = std::make_shared<platform::Sprite>();
    }
    [[nodiscard]] bool glows() const {
        // The list holds copies, as the runtime's filters do.
        const auto& filters = hud->hubButton->filterList();
        return filters.size() == 1 && filters[0] &&
               filters[0]->kind() == vess::ui::UIFilters::GLOW_LIGHT_GOLD()->kind();
    }
};

TEST_F(HubTutorial, TheHubButtonGlowsAtOnceOnTheWorldMapElseOnceTheWorldMapHasShown) {
    auto beneath = std::make_shared<Beneath>();
    StandInHubTutorial probe(beneath);
    showIsland(std::nullopt);
    probe.showUserDavaveTutorial();
    EXPECT_FALSE(glows()) << "no hub steps handed in: nothing to glow";
    int toggles = 0;
    backend::seams::ITutorialProbe::HubSteps steps;
    steps.setQuestGlow = [this] { hud->hubButton->setFilters({vess::ui::UIFilters::GLOW_LIGHT_GOLD()}); };
    steps.setHubOverlaysVisible = [&toggles](bool) { ++toggles; };
    probe.setHubSteps(steps);
    ASSERT_TRUE(beneath->steps.setHubOverlaysVisible) << "handed on to the probe beneath";
    beneath->steps.setHubOverlaysVisible(false);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(probe.isTutorialPlayed("played"));
    EXPECT_FALSE(probe.isTutorialPlayed("other")) << "asked of the probe beneath";

    showIsland(std::nullopt);
    probe.showUserDavaveTutorial();
    EXPECT_TRUE(glows()) << "on the world map";

    hud->hubButton->setFilters({});
    showIsland(std::string("qel"));
    probe.showUserDavaveTutorial();
    EXPECT_FALSE(glows()) << "not before the world map shows";
    ASSERT_FALSE(world->worldMaps.empty());
    world->worldMaps.back()->showLoaded();
    EXPECT_TRUE(glows()) << "once the switch is done";
    hud->hubButton->setFilters({});
    world->worldMaps.back()->showLoaded();
    EXPECT_FALSE(glows()) << "a later showing of the map glows nothing";
}

} // namespace
} // namespace questtest
