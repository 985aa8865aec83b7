// The building and scene unlock views and the complete-more-quests popup over the real gateway on
// the fake transport, without art: which item unlocks, what the texts say and what the workshop's
// tile is handed, when the unlock goes to the server, the scene's announcement after a successful
// "scene.unlock", the body's quest and where SHOW_ME leads.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/utils/TimeWindowUtils.h"
#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/RewardVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/events/hog/SceneUnlockEvent.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/ui/popups/CompleteMoreQuestsToUnlockPopup.h"
#include "vess/ui/popups/components/RewardIcon.h"
#include "vess/ui/popups/components/RewardIconRow.h"
#include "vess/ui/popups/views/BuildingUnlockView.h"
#include "vess/ui/popups/views/SceneUnlockView.h"
#include "vess/ui/tiles/UITile.h"
#include "vess/vaz/PostedStories.h"

namespace islandtest {
namespace {

using vess::ui::popups::BuildingUnlockView;
using vess::ui::popups::CompleteMoreQuestsToUnlockPopup;
using vess::ui::popups::SceneUnlockView;
using vess::ui::popups::UnlockTileRequest;
using vess::ui::popups::UnlockViewBase;

// Puts a small world of kingdoms, buildings, scenes and one recipe into the data tables. A test
// then calls startHolding() with an amount of amber, makes a view and reads the newest entry of
// `tiles`: the request the view handed to the tile maker. Calling that request's callbacks stands
// for tapping the tile, so no art or workshop is needed. The calls that result are read from the
// fake transport with callsOf(), which flushes first.
class UnlockViews : public IslandFixture {
protected:
    vaztest::PostedStories posts;
    int closes = 0;
    // What each view handed the workshop's tile maker, newest last.
    std::vector<UnlockTileRequest> tiles;

    void SetUp() override {
        IslandFixture::SetUp();
        // Again over the launch parameters the islands' fixture has set.
        posts = vaztest::PostedStories();
        // Set before a test makes a view, since the view asks for its tile while it is being
        // created. The returned tile is an empty one; only the recorded request matters.
        UnlockViewBase::setUnlockTileMaker([this](UnlockTileRequest request) {
            tiles.push_back(std::move(request));
            return r51core::assets::WaitingForAssetsSprite::create<vess::ui::UITile>();
        });
        // Each text starts differently, so a description shows both which text was chosen and
        // which variable received the title: "craft for" means the item is short, "scene held" and
        // "building held" that it is there.
        r51core::managers::I18nManager::instance().parse(
            "<texts><scenes><SCENE_UNLOCK_TEXT_PART1>scene held %scene%</SCENE_UNLOCK_TEXT_PART1>"
            "<SCENE_UNLOCK_TEXT_PART2>building held %building%</SCENE_UNLOCK_TEXT_PART2>"
            "<SCENE_UNLOCK_TEXT_PART3>craft for %scene%</SCENE_UNLOCK_TEXT_PART3></scenes>"
            "<generic><cant_unlock_yet_body>finish %questName%</cant_unlock_yet_body></generic>"
            "<macro_quest_type><q_story_title>The Story</q_story_title></macro_quest_type></texts>");
        putUnlockWorld();
    }
    void TearDown() override {
        // The maker captures this fixture, so it must not stay set after the test. The listeners
        // below go for the same reason: they write to the fixture or to a test's local variables.
        UnlockViewBase::setUnlockTileMaker(nullptr);
        r51core::managers::GlobalEventManager::instance().removeEventListener(arrowListener);
        r51core::managers::GlobalEventManager::instance().removeEventListener(unlockedListener);
        IslandFixture::TearDown();
    }

    // The mill's unlock item comes three at a time with silver beside it; the barn's first item is
    // silver, no material; the tower's is one amber.
    void putUnlockWorld() {
        putRules({{"upgrade_reward", "silver*10"}});
        auto amber = std::make_shared<backend::VO::MaterialTypeVO>();
        amber->key = "amber";
        amber->item_type = "material";
        putTable("MaterialTypeVO", std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>>{amber});
        // The item type decides whether a requirement can have a craft tile: amber is a material,
        // silver a server stat.
        putTable("TransactionItemTypeVO", std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>>{
                                              item("amber", "material"), item("silver", "server_stat")});
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
        // The recipe that makes amber.
        vess::crafts::managers::CraftManager::instance().initialize();
        auto recipe = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
        recipe->key = "recipe_amber";
        recipe->crafting_output = "amber*1";
        putTable("CraftingRecipeGeneralVO",
                 std::vector<std::shared_ptr<backend::VO::CraftingRecipeGeneralVO>>{recipe});
        putTable("StructureBaseTypeVO", std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>>{
                                            base("mill", "qel", "normal", 2), base("barn", "qel"),
                                            base("tower", "coldmere"), base("shed", "lost_kingdom")});
        // Level 0 is the locked building and carries the unlock requirements; level 1 is what the
        // unlock upgrades it to. The first requirement is the unlock item, so "amber*3,silver*10"
        // asks for three amber on the tile, with the silver checked only when the unlock is sent.
        putTable("StructureTypeVO", std::vector<std::shared_ptr<backend::VO::StructureTypeVO>>{
                                        level("mill", 0, 1, "amber*3,silver*10"), level("mill", 1, 1),
                                        level("barn", 0, 1, "silver*10"), level("barn", 1, 1),
                                        level("tower", 0, 1, "amber*1"), level("tower", 1, 1)});
        putTable("IslandTypeVO", std::vector<std::shared_ptr<backend::VO::IslandTypeVO>>{
                                     island("davave", 1, 0), island("qel", 1, 2), island("coldmere", 1, 1)});
        // Run after the structure and kingdom tables are put, so that buildingView() can look the
        // buildings up by key.
        staticData.initialize();
        auto location = std::make_shared<backend::VO::LocationVO>();
        location->name = "mill";
        location->base_structure_key = "mill";
        // The shed's kingdom is in no kingdom table.
        auto shed = std::make_shared<backend::VO::LocationVO>();
        shed->name = "shed";
        shed->base_structure_key = "shed";
        putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{location, shed});
        auto scene = std::make_shared<backend::VO::SceneVO>();
        scene->name = "open";
        scene->kind = "regular";
        scene->location = "mill";
        scene->unlock_requirements = "amber*1";
        // A copy that differs from "open" in name and location alone, so whatever goes differently
        // for it comes from the shed's missing kingdom.
        auto stray = std::make_shared<backend::VO::SceneVO>(*scene);
        stray->name = "stray";
        stray->location = "shed";
        putTable("SceneVO", std::vector<std::shared_ptr<backend::VO::SceneVO>>{scene, stray});
        vess::managers::hog::HogStaticDataManager::instance().initialize();
    }
    void startHolding(int amber) {
        // The ids 3, 4 and 5 are the ones buildingView() gives its buildings, so an unlock names a
        // structure the player owns. No silver is handed out, which leaves the mill's second
        // requirement short whatever the amount of amber.
        startWith({structure(3, "mill_0"), structure(4, "tower_0"), structure(5, "barn_0")},
                  unlocked({"davave", "qel", "coldmere"}), held("amber", amber));
    }
    std::shared_ptr<BuildingUnlockView> buildingView(const std::string& baseKey) {
        BuildingUnlockView::Building b;
        b.base = staticData.getStructureBaseTypeByKey(baseKey);
        b.type = staticData.getStructureTypeByKey(baseKey + "_0");
        // The ids match the structures in startHolding(); a key other than "mill" or "tower" is
        // taken for the barn's 5.
        b.id = baseKey == "mill" ? 3 : baseKey == "tower" ? 4 : 5;
        return r51core::assets::WaitingForAssetsSprite::create<BuildingUnlockView>(b, [this] { ++closes; });
    }
    [[nodiscard]] std::vector<gamedata2::SentCall> callsOf(const std::string& command) {
        // Calls wait in a batch until it is flushed; without this a call just made would be
        // missing from the result.
        flush();
        std::vector<gamedata2::SentCall> out;
        for (const auto& c : sent()) {
            if (c.command == command) {
                out.push_back(c);
            }
        }
        return out;
    }
    // Plays the newest clouds through: bundle, intro, destination loaded, outro.
    void runClouds() {
        // Needs a switch already under way, as back() takes the newest clouds. The events follow
        // the order of a real switch, and the island map is reported ready between intro and
        // outro, if there is one.
        auto clouds = world->clouds.back();
        clouds->emit("clouds_ready");
        clouds->emit("idle_started");
        if (!world->islandMaps.empty()) {
            world->islandMaps.back()->ready();
        }
        clouds->emit("outro_complete");
    }
    void listenForArrow() {
        // The handle is kept so that TearDown can take the listener off the process-wide event
        // bus.
        arrowListener = r51core::managers::GlobalEventManager::instance().addEventListener(
            CompleteMoreQuestsToUnlockPopup::EVENT_SHOW_QUEST_ARROW, [this](platform::Event&) { ++arrows; });
    }

    platform::ListenerHandle arrowListener;
    platform::ListenerHandle unlockedListener;
    int arrows = 0;
};

TEST_F(UnlockViews, TheUnlockItemsAmountDecidesTheTextsVariableAndWhetherTheTileUnlocks) {
    startHolding(2);
    auto& inventory = vess::managers::UserInventoryManager::instance();
    ASSERT_EQ(2, inventory.getMaterialCountInInventory("amber"));
    {
        SCOPED_TRACE("two of the three");
        auto view = buildingView("mill");
        EXPECT_FALSE(view->checkRequirementsMet());
        EXPECT_EQ("craft for " + view->getTextTitle(), view->getDescription()) << "the title as `scene`";
        ASSERT_TRUE(view->craftTile());
        ASSERT_EQ(1u, tiles.size());
        ASSERT_TRUE(tiles.back().recipe);
        EXPECT_EQ("recipe_amber", backend::VO::textOf(tiles.back().recipe->key));
        EXPECT_FALSE(tiles.back().unlockRequirementsMet) << "no UNLOCK below the amount";
        view->dispose();
    }
    // The record carries the new total, not an addition: 2 held and 3 put in gives 3, not 5, as
    // the next line confirms.
    inventory.addInventory(held("amber", 3));
    ASSERT_EQ(3, inventory.getMaterialCountInInventory("amber"));
    {
        SCOPED_TRACE("all three");
        auto view = buildingView("mill");
        // Met although no silver is held: this check looks at the unlock item alone, 3 of 3 amber.
        EXPECT_TRUE(view->checkRequirementsMet());
        EXPECT_EQ("building held " + view->getTextTitle(), view->getDescription())
            << "the title as `building`";
        ASSERT_TRUE(view->craftTile());
        EXPECT_TRUE(tiles.back().unlockRequirementsMet);
        view->dispose();
    }
}

// An unlock item no recipe makes still gets its tile: it has nothing to craft, but unlocks.
TEST_F(UnlockViews, TheCraftTileNeedsTheItemsMaterialButNoRecipe) {
    struct Case {
        const char* name;
        const char* building;
        int held;       // amber in the inventory
        bool tile;      // a craft tile is made
        bool unlocking; // it reads UNLOCK
    };
    // The recipe service knows no recipe.
    vess::crafts::managers::CraftManager::instance().reset();
    // The barn gets no tile even with amber in the inventory, because its first requirement is
    // silver. The tower needs one amber: with 1 held the tile unlocks, with 0 it is still made but
    // does not.
    for (const Case c : {Case{"a first requirement naming no material", "barn", 1, false, false},
                         Case{"no recipe, the item held", "tower", 1, true, true},
                         Case{"no recipe, the item short", "tower", 0, true, false}}) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the size check below counts only the tile of this case's view.
        tiles.clear();
        startHolding(c.held);
        auto view = buildingView(c.building);
        EXPECT_FALSE(view->getDescription().empty());
        ASSERT_EQ(c.tile, view->craftTile() != nullptr);
        ASSERT_EQ(c.tile ? 1u : 0u, tiles.size());
        if (c.tile) {
            EXPECT_FALSE(tiles.back().recipe);
            EXPECT_EQ(c.unlocking, tiles.back().unlockRequirementsMet);
        }
        if (c.unlocking) {
            tiles.back().unlockCallback();
            EXPECT_EQ(1u, callsOf("structure.upgrade").size()) << "the unlock goes out without a recipe";
        }
        view->dispose();
    }
}

// The tile closes its popup through the view; a view made without the workshop's maker has no tile.
TEST_F(UnlockViews, TheTileClosesThroughTheViewAndNoMakerMeansNoTile) {
    // No amber is held: closing through the tile does not depend on the requirements.
    startHolding(0);
    auto view = buildingView("tower");
    ASSERT_EQ(1u, tiles.size());
    ASSERT_TRUE(tiles.back().closePopupCallback);
    tiles.back().closePopupCallback();
    EXPECT_EQ(1, closes);
    // A copy that outlives the view, as a tile could still hold one when its popup is gone.
    const auto close = tiles.back().closePopupCallback;
    view->dispose();
    close();
    EXPECT_EQ(1, closes) << "a disposed view closes nothing";

    // The view reads the maker when it is created, so the views made earlier are not affected;
    // this one has to come up without a tile.
    UnlockViewBase::setUnlockTileMaker(nullptr);
    auto bare = buildingView("tower");
    EXPECT_FALSE(bare->craftTile());
    bare->dispose();
}

TEST_F(UnlockViews, TheBuildingsUpgradeIsSentOnlyWithEveryRequirementHeldAndOnceAtATime) {
    // Three amber make the mill's tile read as unlockable, but its ten silver are missing. The
    // tile's flag and the check before sending thus disagree, and the second one decides whether a
    // call goes out.
    startHolding(3);
    auto mill = buildingView("mill");
    ASSERT_TRUE(mill->craftTile() && tiles.back().unlockRequirementsMet) << "the item is held";
    tiles.back().unlockCallback();
    EXPECT_TRUE(callsOf("structure.upgrade").empty()) << "the silver beside it is short";
    EXPECT_EQ(0, closes);
    EXPECT_FALSE(mill->isDisposed());

    // Clears the record, so the single call counted below can only be the tower's.
    forgetCalls();
    auto tower = buildingView("tower");
    const auto unlock = tiles.back().unlockCallback;
    // No reply comes between the two calls, so the second one meets an upgrade that is still out.
    unlock();
    unlock();
    const auto calls = callsOf("structure.upgrade");
    ASSERT_EQ(1U, calls.size()) << "a second tap while the first is out sends nothing";
    EXPECT_EQ(7, calls.front().args.at(0).asNumber());
    // The tower's structure id, as given in startHolding() and buildingView().
    EXPECT_EQ(4, calls.front().args.at(1).asNumber());
    mill->dispose();
    tower->dispose();
}

TEST_F(UnlockViews, ASceneUnlockAnnouncesTheSceneAfterTheReplyAndAFailureLeavesTheViewAsItWas) {
    // One amber is exactly what the scene "open" requires.
    startHolding(1);
    std::vector<std::string> unlocked;
    unlockedListener = r51core::managers::GlobalEventManager::instance().addEventListener(
        vess::events::hog::SceneUnlockEvent::SCENE_UNLOCKED, [&](platform::Event& e) {
            unlocked.push_back(static_cast<vess::events::hog::SceneUnlockEvent&>(e).name);
        });
    auto view =
        r51core::assets::WaitingForAssetsSprite::create<SceneUnlockView>("open", [this] { ++closes; });
    ASSERT_TRUE(view->sceneVO());
    EXPECT_TRUE(view->checkRequirementsMet());
    EXPECT_EQ("scene held " + view->getTextTitle(), view->getDescription());
    ASSERT_TRUE(view->craftTile() && tiles.back().unlockRequirementsMet);
    // The same callback is used again after the failure, as a player would tap the same tile
    // twice.
    const auto unlock = tiles.back().unlockCallback;

    unlock();
    auto calls = callsOf("scene.unlock");
    ASSERT_EQ(1U, calls.size());
    EXPECT_EQ("open", calls.front().args.at(0).asString());
    // A failed unlock must leave the view open and announce nothing, and must also end the wait
    // that blocks a second request; the repeated unlock below depends on that.
    answerFailure(calls.front());
    time.advance(1);
    EXPECT_FALSE(view->isDisposed());
    EXPECT_TRUE(unlocked.empty());

    forgetCalls();
    unlock();
    calls = callsOf("scene.unlock");
    ASSERT_EQ(1U, calls.size()) << "after a failure the unlock can be asked again";
    // Taken before the reply, so the check after it measures only what the reply queued: the
    // announcement, one entry more.
    const auto queued = assets::utils::TimeWindowUtils::queueLength();
    answer(calls.front(), Value::object());
    time.advance(1);
    EXPECT_TRUE(unlocked.empty()) << "announced in a later frame, not inside the reply";
    EXPECT_EQ(queued + 1, assets::utils::TimeWindowUtils::queueLength());
    const auto posted = posts.lines();
    ASSERT_EQ(1U, posted.size());
    // rfind() with position 0 matches only at the start of the line, so 0 means that the posted
    // story begins with "scene_unlock ".
    EXPECT_EQ(0U, posted.front().rfind("scene_unlock ", 0)) << posted.front();
    EXPECT_NE(std::string::npos, posted.front().find("|open")) << "the scene's picture: " << posted.front();
    // Called directly, so the event can be checked without running the queue; the queued
    // announcement has not run, hence the single name.
    SceneUnlockView::announceSceneUnlocked("open");
    EXPECT_EQ(std::vector<std::string>{"open"}, unlocked);
    // Drops the announcement still queued, which would otherwise be left for a later test.
    assets::utils::TimeWindowUtils::reset();
}

// The unlock of a scene whose building names a kingdom the data lacks still unlocks; only the
// story, which would carry no kingdom title, is skipped, and that is logged.
TEST_F(UnlockViews, ASceneUnlockWhoseKingdomIsMissingUnlocksWithoutAPost) {
    startHolding(1);
    std::vector<std::string> lines;
    // The sink writes to a local vector, so the previous one is put back as soon as the reply has
    // been handled.
    auto previous = platform::DebugOutput::setSink([&](std::string_view l) { lines.emplace_back(l); });
    auto view =
        r51core::assets::WaitingForAssetsSprite::create<SceneUnlockView>("stray", [this] { ++closes; });
    ASSERT_TRUE(view->sceneVO());
    ASSERT_TRUE(view->craftTile() && tiles.back().unlockRequirementsMet);
    tiles.back().unlockCallback();
    const auto calls = callsOf("scene.unlock");
    ASSERT_EQ(1U, calls.size());
    answer(calls.front(), Value::object());
    time.advance(1);
    platform::DebugOutput::setSink(previous);
    EXPECT_TRUE(vess::managers::hog::HogMasteryManager::instance().getUserSceneVOByName("stray"))
        << "the unlock stands";
    EXPECT_EQ(posts.lines(), Keys{});
    // One line has to hold both the scene's name and the reason; two separate lines would not tell
    // which scene went without its story.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("stray") != std::string::npos && l.find("no story post") != std::string::npos;
    }));
    assets::utils::TimeWindowUtils::reset();
}

TEST_F(UnlockViews, TheBodyNamesTheFirstStoryQuestSkippingSideAndWorldQuests) {
    // The side quest stands first, so simply taking the kingdom's first quest would give the wrong
    // name. The quest in "davave" is of kind "normal" and still does not count there, and
    // "coldmere" has no quest; both end in the fixed text.
    putQuests({questTask("t_side", "tapped", "x"), questTask("t_story", "tapped", "y"),
               questTask("t_hub", "tapped", "z")},
              {macroQuest("q_side", "qel", "t_side", "", "side", 1),
               macroQuest("q_story", "qel", "t_story", "", "normal", 2),
               macroQuest("q_hub", "davave", "t_hub", "", "normal", 3)});
    // In place before startHolding() starts the game, so the player has these three quests open
    // from the beginning.
    questInfo = Value::array(
        {userQuest("t_side", "q_side"), userQuest("t_story", "q_story"), userQuest("t_hub", "q_hub")});
    startHolding(0);
    struct Case {
        const char* kingdom;
        std::string body;
    };
    for (const Case& c :
         {Case{"qel", "finish The Story"}, Case{"davave", CompleteMoreQuestsToUnlockPopup::NO_STORY_QUESTS},
          Case{"coldmere", CompleteMoreQuestsToUnlockPopup::NO_STORY_QUESTS}}) {
        SCOPED_TRACE(c.kingdom);
        EXPECT_EQ(c.body, CompleteMoreQuestsToUnlockPopup::bodyFor(c.kingdom));
    }
}

TEST_F(UnlockViews, ShowMeSwitchesToTheKingdomFirstFromElsewhereAndPointsAtOnceInsideIt) {
    startHolding(0);
    listenForArrow();
    // Another kingdom on screen: the world map's case, as the popup decides both alike.
    ASSERT_TRUE(islands.switchToIslandView(std::string("coldmere")));
    runClouds();
    time.advance(1500);
    ASSERT_EQ("coldmere", islands.getActiveIsland().value_or(""));
    // The number of clouds made so far serves as a count of switches: one more means that a switch
    // began, the same number that none did.
    const auto before = world->clouds.size();
    auto fromWorld = r51core::ui::UIComponent::create<CompleteMoreQuestsToUnlockPopup>("qel");
    fromWorld->pressShowMe();
    ASSERT_EQ(before + 1, world->clouds.size()) << "a switch to the kingdom";
    EXPECT_EQ(0, arrows) << "the arrow waits for the kingdom's quest icons";
    runClouds();
    time.advance(1500);
    ASSERT_EQ("game_island_view", r51core::ui::ViewManager::instance().currentViewType().value_or(""));
    auto& bus = r51core::managers::GlobalEventManager::instance();
    // The second event shows that the popup listens for one only: the arrow must not return each
    // time another icon loads.
    bus.dispatchEvent(platform::Event(CompleteMoreQuestsToUnlockPopup::QUEST_ICON_LOADED));
    bus.dispatchEvent(platform::Event(CompleteMoreQuestsToUnlockPopup::QUEST_ICON_LOADED));
    EXPECT_EQ(1, arrows) << "at the first icons only";

    const auto switches = world->clouds.size();
    auto inside = r51core::ui::UIComponent::create<CompleteMoreQuestsToUnlockPopup>("qel");
    inside->pressShowMe();
    // One arrow from the first popup and one from this one, sent during the press itself, with no
    // time advanced in between.
    EXPECT_EQ(2, arrows) << "inside the kingdom: at once";
    EXPECT_EQ(switches, world->clouds.size()) << "without a switch";
}

TEST(RewardIconRow, HoldsAtMostTenIconsAndRefusesMoreWithoutChange) {
    using vess::ui::popups::RewardIconRow;
    auto row = r51core::assets::WaitingForAssetsSprite::create<RewardIconRow>();
    std::vector<RewardIconRow::Reward> twelve;
    for (int i = 0; i < 12; ++i) {
        // Separate objects, so comparing pointers later tells exactly which reward an icon holds.
        twelve.push_back(std::make_shared<backend::VO::RewardVO>());
    }
    row->setRewards(twelve);
    ASSERT_EQ(RewardIconRow::MAX_ITEMS, row->icons().size());
    // The icon list and the display list are checked apart: a refused reward must leave neither of
    // them longer.
    EXPECT_EQ(10, row->numChildren());
    EXPECT_EQ(twelve[9], row->icons().back()->rewardVO()) << "in order, the first ten";
    EXPECT_FALSE(row->addReward(twelve[10]));
    EXPECT_EQ(10, row->numChildren());
    // Starts from a full row, so one icon afterwards proves that the ten old ones were taken out
    // of both lists.
    row->setRewards({twelve[0]});
    EXPECT_EQ(1U, row->icons().size()) << "set anew, not added to";
    EXPECT_EQ(1, row->numChildren());
    row->dispose();
}

} // namespace
} // namespace islandtest
