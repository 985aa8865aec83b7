// The lessons a recipe's details page starts, in the running game against the local game server:
// the page is opened as the workshop opens it, and the keys it asks the tutorial manager for are
// read from the manager's answer to keys its table lacks.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/codec/Xml.h"
#include "vess/DesktopGameRun.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/views/CraftDetailsView.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/tutorial/TutorialXmlParser.h"

namespace {

using vess::crafts::ui::CraftViewManager;
using vess::crafts::ui::CraftViewTypeEnum;
using vess::managers::islands::UserIslandManager;

class CraftViewManagerLessons : public desktopgametest::GameOnLocalServer {
protected:
    void SetUp() override {
        GameOnLocalServer::SetUp();
        ASSERT_TRUE(
            runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !game->splashOverlay(); }, 60));
        // Both lessons still to come, and a table without them: each ask is logged by its key.
        tutorialtest::setReturningPlayerWithout({"complex_crafting_tutorial", "play_button_tutorial"});
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(platform::Xml::parse("<tutorials></tutorials>"));
        vess::tutorial::TutorialManager::instance().takeDefinitions(parser);
    }

    // The recipe's details page as the workshop shows it, once its ingredient tiles are made.
    bool openDetailsOf(const std::string& recipeKey) {
        auto& recipes = vess::crafts::managers::CraftManager::instance();
        const auto type = recipes.getCraftTypeByCraftRecipeKey(recipeKey);
        const auto recipe = recipes.getCraftRecipeVOByTypeAndKey(type, recipeKey);
        if (!recipe) {
            return false;
        }
        CraftViewManager::instance().resetAndShowSubView(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW, type,
                                                         vess::crafts::ui::CraftPageRecord::of(recipe));
        const auto page = std::dynamic_pointer_cast<vess::crafts::ui::views::CraftDetailsView>(
            CraftViewManager::instance().activeSubView());
        return page && !page->tiles().empty();
    }
};

// While a hidden side line asks for the stained glass, its page, whose seal can be crafted but
// is won in no scene, asks for the complicated-recipe lesson alone; the small energy drop's page,
// whose scene drop the player holds once of two, asks for the play button lesson alone; the
// basket's page, whose thread the player holds, asks for none.
TEST_F(CraftViewManagerLessons, ADetailsPageAsksForTheLessonsItsIngredientsCallFor) {
    ASSERT_FALSE(vess::quests::managers::QuestManager::instance()
                     .listAllActiveQuestsOfTypeName({"craft_item"})
                     .empty());
    struct Case {
        const char* recipe;
        bool complexAsked;
        bool playAsked;
    };
    for (const Case& c : {Case{"craft_kp_glass", true, false}, Case{"supply_energy_small", false, true},
                          Case{"qel_1_quenna_basket_recipe", false, false}}) {
        tutorialtest::LaunchAsks asks;
        ASSERT_TRUE(openDetailsOf(c.recipe)) << c.recipe;
        const auto asked = [&](const char* key) {
            return std::count(asks.keys.begin(), asks.keys.end(), key);
        };
        EXPECT_EQ(asked("complex_crafting_tutorial"), c.complexAsked ? 1 : 0) << c.recipe;
        EXPECT_EQ(asked("play_button_tutorial"), c.playAsked ? 1 : 0) << c.recipe;
    }
}

} // namespace
