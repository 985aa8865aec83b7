// A task's Show me by its category: where it leads (a building with its menu, a kingdom entered or
// shown, the workshop's recipe, the hub), which glow task it records and when it announces
// "SHOW_ME_COMPLETE"; the building a task refers to along its chain; and the effects it takes away.
#include "vess/quests/helpers/QuestLinkHelper.h"

#include <memory>
#include <string>
#include <vector>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/crafts/ui/WorkshopRequests.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/quests/managers/QuestFixture.h"
#include "vess/tutorial/TutorialTestRun.h"

namespace questtest {
namespace {

using vess::quests::helpers::QuestLinkHelper;
using Log = std::vector<std::string>;

// Writes its calls, prefixed with its key, into a log it does not own, so that calls on several
// kingdoms keep their order among each other. The pointer is raw: the log is the fixture's member
// and has to outlive the entity.
class Kingdom : public vess::managers::islands::IKingdomEntity {
public:
    Kingdom(std::string key, Log* log) : key_(std::move(key)), log_(log) {}
    [[nodiscard]] std::string islandKey() const override { return key_; }
    // The flag tells entering a kingdom from pointing at it on the world map: "coldmere" asked
    // with false logs "coldmere shown on the map".
    void showMe(bool zoomed) override { log_->push_back(key_ + (zoomed ? " entered" : " shown on the map")); }
    void showSelectionEffectOnEntity() override { log_->push_back(key_ + " selection effect"); }
    void removeSelectionEffect() override { log_->push_back(key_ + " effect removed"); }

private:
    std::string key_;
    Log* log_;
};

class QuestLinks : public QuestFixture {
protected:
    // Kingdoms, workshop, hub button and tutorial launches write here in the order they are
    // called. The buildings do not: they keep their own lists, which moves() appends behind this
    // one.
    Log log;
    // The workshop's pages the links open, into one log with the tutorial's launches and hub button.
    crafttest::WorkshopRequests workshop;
    // Made once the fixture's own trace sink is in, so that it hears the lines first.
    std::unique_ptr<tutorialtest::LaunchAsks> launches;
    // Counted apart from the log, so that a row can expect no move at all and still one
    // announcement, as the "s_lost" row does.
    int completes = 0;
    platform::ScopedListener completeListener_;

    // Fills the tables first, then starts the player, and only then hooks in the hub steps, the
    // launch recorder and the listener, so that whatever starting triggers is not recorded by
    // those three.
    void SetUp() override {
        QuestFixture::SetUp();
        putWorld();
        // The hub's cottage, whose upgrade task points at the upgrade tutorial.
        auto bases = std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>>{
            islandtest::base("mill", "qel", "normal", 2), islandtest::base("tower", "coldmere"),
            islandtest::base("qel_cottage", "davave")};
        putTable("StructureBaseTypeVO", bases);
        auto levels = worldLevels();
        // Two levels, because the player owns "qel_cottage_1" while the upgrade task names the
        // level above it, "qel_cottage_2".
        levels.push_back(islandtest::level("qel_cottage", 1));
        levels.push_back(islandtest::level("qel_cottage", 2));
        putTable("StructureTypeVO", levels);
        staticData.initialize();
        putScenes();
        putQuests({questTask("t", "tapped", "qel")}, {macroQuest("q", "qel", "t")});
        putDyeRecipe();
        // Logs the page's view type and the recipe's key, for example "workshop details_page_view
        // dye_recipe"; a page opened without a recipe reads "none" instead of following a null
        // pointer.
        workshop.onOpened = [this](const crafttest::WorkshopRequests::Opened& o) {
            log.push_back("workshop " + o.viewType + " " +
                          (o.recipe ? backend::VO::textOf(o.recipe->key) : std::string("none")));
        };
        workshop.install();
        // "coldmere" is left out of the unlocked kingdoms although its tower stands: the
        // locked-kingdom row needs it closed, and the mastery row needs its building.
        startWith({islandtest::structure(1, "mill_1"), islandtest::structure(2, "tower_1"),
                   islandtest::structure(3, "qel_cottage_1")},
                  unlocked({"davave", "qel"}));
        // A returning player owed the upgrade tutorial; the tutorial's launches (its table holds
        // none) and the hub button it glows go into the log.
        tutorialtest::setReturningPlayerWithout({QuestLinkHelper::UPGRADE_TUTORIAL});
        vess::tutorial::TutorialManager::HubSteps steps;
        steps.setQuestGlow = [this] { log.push_back("hub button tutorial"); };
        vess::tutorial::TutorialManager::instance().setHubSteps(steps);
        launches = std::make_unique<tutorialtest::LaunchAsks>(
            [this](const std::string& key) { log.push_back("launch " + key); });
        // The building entities get their base type from the static data by their type key, so
        // "mill_1" carries the base "mill". This has to come after startWith, which puts the
        // entities into the world.
        for (const char* type : {"mill_1", "tower_1", "qel_cottage_1"}) {
            auto entity = world->at(type).at(0);
            entity->baseType = staticData.getStructureBaseTypeByStructureTypeKey(type);
        }
        // The loop below calls back(), which is undefined on an empty container. A fatal failure
        // in SetUp also keeps the test body from running.
        ASSERT_FALSE(world->worldMaps.empty());
        // Two kingdoms have an entity on the map, one unlocked and one locked. "nowhere" gets
        // none, and the "collect_dark_ink" row relies on that.
        for (const char* key : {"qel", "coldmere"}) {
            world->worldMaps.back()->kingdoms[key] = std::make_shared<Kingdom>(key, &log);
        }
        completeListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            QuestEvent::SHOW_ME_COMPLETE, [this](platform::Event&) { ++completes; });
    }
    // The hub steps and the workshop's callback capture this fixture, and the tutorial manager is
    // a singleton that lives on after it, so the hooks are taken out before the base fixture is
    // torn down. Assigning an empty listener ends the subscription.
    void TearDown() override {
        workshop.uninstall();
        launches.reset();
        completeListener_ = {};
        vess::tutorial::TutorialManager::instance().setHubSteps({});
        vess::managers::hog::HogStaticDataManager::instance().reset();
        QuestFixture::TearDown();
    }
    // The material "dye" and the recipe "dye_recipe" that makes it.
    void putDyeRecipe() {
        // The items go in before the two managers are initialized, the recipe after. "ash", which
        // a later row asks for, is left without a recipe on purpose of that row's empty result.
        putTable("TransactionItemTypeVO", std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>>{
                                              item("amber", "material"), item("dye", "material")});
        vess::managers::ItemTransactionManager::instance().initialize();
        vess::crafts::managers::CraftManager::instance().initialize();
        auto recipe = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
        recipe->key = "dye_recipe";
        // Item key and amount: one "dye". The lookup by material finds the recipe through this
        // output, not through the recipe's own key.
        recipe->crafting_output = "dye*1";
        putTable("CraftingRecipeGeneralVO",
                 std::vector<std::shared_ptr<backend::VO::CraftingRecipeGeneralVO>>{recipe});
        // Proves the output was indexed before any row depends on it. Inside a helper a fatal
        // check returns from the helper alone; the rest of SetUp still runs, but the test body is
        // then skipped.
        ASSERT_TRUE(vess::crafts::managers::CraftManager::instance().getCraftForMaterial("dye"));
    }
    // Scenes "s_mill" in the mill's location and "s_tower" in the tower's; "amber" drops in
    // "s_tower" first, then in "s_mill"; "s_lost" names a location nobody has.
    void putScenes() {
        auto scene = [](const std::string& name, const std::string& location) {
            auto s = std::make_shared<backend::VO::SceneVO>();
            s->name = name;
            s->location = location;
            return s;
        };
        auto location = [](const std::string& name, const std::string& base) {
            auto l = std::make_shared<backend::VO::LocationVO>();
            l->name = name;
            l->base_structure_key = base;
            return l;
        };
        auto drop = [](const std::string& scene) {
            auto d = std::make_shared<backend::VO::SceneRewardVO>();
            d->scene = scene;
            d->rewardTypeKey = "amber";
            return d;
        };
        auto& hog = vess::managers::hog::HogStaticDataManager::instance();
        hog.initialize();
        // The middle link of the chain from scene to building: "s_mill" names "mill_loc", which
        // names the base "mill", which the player owns as "mill_1".
        putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{
                                   location("mill_loc", "mill"), location("tower_loc", "tower")});
        putTable("SceneVO", std::vector<std::shared_ptr<backend::VO::SceneVO>>{scene("s_mill", "mill_loc"),
                                                                               scene("s_tower", "tower_loc"),
                                                                               scene("s_lost", "nowhere")});
        // The order of the drops matters: "amber" resolves to the first scene listed, so swapping
        // them would lead the item rows to "mill_1" instead of "tower_1".
        putTable("SceneRewardVO",
                 std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>{drop("s_tower"), drop("s_mill")});
    }
    // What the buildings were asked: "mill click,effect" for a show-me with its menu and effect.
    [[nodiscard]] Log moves() const {
        // Works on a copy, so calling it changes nothing. The buildings' entries always come after
        // the log's, in the fixed order mill, tower, cottage; the result therefore does not tell
        // whether a launch came before or after a building was shown.
        Log out = log;
        for (const char* type : {"mill_1", "tower_1", "qel_cottage_1"}) {
            for (const auto& s : world->at(type).at(0)->shown) {
                out.push_back(std::string(type) + " " + s);
            }
        }
        return out;
    }
    // Empties the log, the count and the buildings' lists between rows, which share one fixture.
    // The glow task and the tutorial progress stay as they were, so the test that needs them sets
    // them anew itself.
    void forget() {
        log.clear();
        completes = 0;
        for (const char* type : {"mill_1", "tower_1", "qel_cottage_1"}) {
            world->at(type).at(0)->shown.clear();
        }
    }
};

// Runs one show-me per row and compares three results: the moves, the announcements and the
// kingdom's glow task. The macro quest's kingdom can change the target of the same task: "s_mill"
// under "world" enters "qel", the mill's kingdom, while under "qel" it shows "mill_1" with its
// menu.
TEST_F(QuestLinks, EachCategoryLeadsToItsTargetRecordsItsGlowAndAnnouncesTheMoveAsThePartSays) {
    struct Case {
        const char* name;
        const char* category;
        const char* data;
        const char* kingdom; // the macro quest's
        bool upgradeTutorialPlayed;
        Log moves;
        int completes;
        // True when the task itself must become the kingdom's glow task, false when the one
        // recorded before must stay.
        bool glows;
    };
    const std::vector<Case> cases = {
        {"a world quest's scene: its kingdom entered, not the building",
         "play_scene",
         "s_mill",
         "world",
         false,
         {"qel entered", "qel selection effect"},
         1,
         false},
        {"a kingdom quest's scene: its building with its menu",
         "play_scene",
         "s_mill",
         "qel",
         false,
         {"mill_1 click,effect"},
         1,
         true},
        {"a mastery task like a scene",
         "mastery_2",
         "s_tower",
         "coldmere",
         false,
         {"tower_1 click,effect"},
         1,
         true},
        {"an item two scenes give: the first scene's building",
         "collect_item",
         "amber",
         "qel",
         false,
         {"tower_1 click,effect"},
         1,
         true},
        {"a missing chain link: nothing moves, still announced",
         "unlock_scene",
         "s_lost",
         "qel",
         false,
         {},
         1,
         true},
        {"a locked kingdom is shown on the world map",
         "unlock_kingdom",
         "coldmere",
         "qel",
         false,
         {"coldmere shown on the map", "coldmere selection effect"},
         1,
         false},
        {"an open kingdom is entered",
         "tapped",
         "qel",
         "qel",
         false,
         {"qel entered", "qel selection effect"},
         1,
         false},
        {"a kingdom without an island: nothing, still announced",
         "collect_dark_ink",
         "nowhere",
         "qel",
         false,
         {},
         1,
         false},
        {"the player's own hub: the tutorial points at the hub button",
         "tapped",
         "user_davave",
         "davave",
         false,
         {"hub button tutorial"},
         1,
         false},
        {"the cottage's upgrade launches its tutorial once",
         "upgrade_location",
         "qel_cottage_2",
         "davave",
         false,
         {"launch upgrade_btn_highlight", "qel_cottage_1 click,effect"},
         1,
         true},
        {"the tutorial played: not again",
         "upgrade_location",
         "qel_cottage_2",
         "davave",
         true,
         {"qel_cottage_1 click,effect"},
         1,
         true},
        {"another building's upgrade: no tutorial",
         "upgrade_location",
         "mill_2",
         "qel",
         false,
         {"mill_1 click,effect"},
         1,
         true},
        {"a recipe: the workshop, no announcement",
         "craft_item",
         "dye",
         "qel",
         false,
         {"workshop details_page_view dye_recipe"},
         0,
         true},
        {"a material without recipe: no workshop page", "craft_item", "ash", "qel", false, {}, 0, true},
        {"mastery_5 has no link", "mastery_5", "s_mill", "qel", false, {}, 0, false},
        {"nor do the social tasks", "send_gift", "", "qel", false, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // Set in both branches, since the row before may have left the tutorial played or
        // launched. With it owed, the cottage row expects "launch upgrade_btn_highlight" first;
        // with it played, the building alone.
        if (c.upgradeTutorialPlayed) {
            tutorialtest::setReturningPlayersTutorialProgress();
        } else {
            tutorialtest::setReturningPlayerWithout({QuestLinkHelper::UPGRADE_TUTORIAL});
        }
        // A known glow task is put in before the link is followed. Without it, a row that expects
        // no recording could not be told from one that still sees the previous row's task.
        auto sentinel = questTask("sentinel", "tapped", "");
        quests.setQuestGlowFor(sentinel, c.kingdom);
        // The key is made from the category, for example "task_play_scene". The macro quest below
        // lists only "x", so the link is followed from the task and the kingdom handed in, not
        // from the quest's own task list.
        auto task = questTask(std::string("task_") + c.category, c.category, c.data);
        QuestLinkHelper::onShowLink(task, macroQuest("m", c.kingdom, "x"));
        EXPECT_EQ(moves(), c.moves);
        EXPECT_EQ(completes, c.completes);
        // Compares pointers, so another task object with the same key would not pass.
        EXPECT_EQ(quests.getQuestToGlowInKingdom(c.kingdom), c.glows ? task : sentinel);
    }
}

// Walks each chain to its building and breaks it at different links: a scene that does not exist,
// a scene whose location does not, an item no scene gives, an unknown building type, and a
// building the player does not own.
TEST_F(QuestLinks, TheReferenceBuildingFollowsItsChainAndAnyMissingLinkGivesNone) {
    struct Case {
        const char* category;
        const char* data;
        const char* building; // its type key; "" for none
    };
    // "mill_3" still finds "mill_1": an upgrade task is matched by the building's base, not by the
    // level it asks for. "mastery_4" follows its scene, while "mastery_5" gives none even for the
    // valid scene "s_mill".
    for (const Case& c : std::vector<Case>{{"play_scene", "s_mill", "mill_1"},
                                           {"mastery_4", "s_tower", "tower_1"},
                                           {"collect_item", "amber", "tower_1"},
                                           {"upgrade_location", "mill_3", "mill_1"},
                                           {"play_scene", "no_scene", ""},
                                           {"play_scene", "s_lost", ""},
                                           {"collect_item", "nothing_drops_it", ""},
                                           {"upgrade_location", "no_type", ""},
                                           {"upgrade_location", "davave_house_1", ""},
                                           {"mastery_5", "s_mill", ""},
                                           {"tapped", "qel", ""}}) {
        SCOPED_TRACE(std::string(c.category) + " " + c.data);
        const auto found = QuestLinkHelper::getReferenceStructureEntity(*questTask("t", c.category, c.data));
        if (*c.building == '\0') {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            // The cast brings the fake entity to the interface type of the result, so that the
            // check is on identity: the very building in the world, not one of the same type.
            EXPECT_EQ(found, std::static_pointer_cast<backend::seams::IStructureEntity>(
                                 world->at(c.building).at(0)));
        }
    }
}

// Taking the effects away is not the mirror of finding the building: "collect_item" with "amber"
// refers to "tower_1" in the test above, yet here nothing is removed from it.
TEST_F(QuestLinks, TheLinkEffectsGoFromTheBuildingOrTheKingdomTheLinkMarked) {
    struct Case {
        const char* category;
        const char* data;
        Log moves;
    };
    for (const Case& c : std::vector<Case>{{"play_scene", "s_mill", {"mill_1 effect removed"}},
                                           {"upgrade_location", "mill_2", {"mill_1 effect removed"}},
                                           {"unlock_kingdom", "coldmere", {"coldmere effect removed"}},
                                           {"tapped", "qel", {"qel effect removed"}},
                                           {"collect_item", "amber", {}},
                                           {"unlock_scene", "s_lost", {}},
                                           {"craft_item", "dye", {}}}) {
        SCOPED_TRACE(std::string(c.category) + " " + c.data);
        forget();
        // No link is shown beforehand. The entities record the request whether or not an effect is
        // on, so the rows check who is asked.
        QuestLinkHelper::removeLinkEffects(*questTask("t", c.category, c.data));
        EXPECT_EQ(moves(), c.moves);
    }
}

} // namespace
} // namespace questtest
