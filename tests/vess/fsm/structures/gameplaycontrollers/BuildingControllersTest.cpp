// The ordinary and character building controllers: what a tap decides in each kind, the unlock and
// upgrade shows in their order, the scene-unlock badge up to its drop, and the character's unlock
// show across a view switch.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/core/LiveCounts.h"
#include "platform/display/Stage.h"
#include "platform/storage/FileStore.h"
#include "r51core/assets/UnreachableCdn.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "support/TempDir.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/popups/CraftingCharacterLockPopup.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"
#include "vess/crafts/ui/tiles/CraftOutputTileDrawer.h"
#include "vess/events/SceneUnlockReadyEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/fsm/structures/gameplaycontrollers/ControllerFixture.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/CharacterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/NormalStructureGameplayController.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/popups/BuildingUnlockPopup.h"
#include "vess/ui/popups/CompleteMoreQuestsToUnlockPopup.h"
#include "vess/ui/popups/PopupsUp.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"

namespace {

using controllertest::Log;
using controllertest::TestStructureEntity;
using platform::amf::Value;
using vess::fsm::gameplaycontrollers::CharacterGameplayController;
using vess::fsm::gameplaycontrollers::NormalStructureGameplayController;

// Adds a small game world to the controller fixture: one location with two scenes, a building
// type, recipes and a paused popup queue. Tests fire the events that a camera move, a picture load
// or a closing menu would send, then read from the log and the queue what the building did.
class BuildingControllersTest : public controllertest::DataControllerTest {
protected:
    void SetUp() override {
        DataControllerTest::SetUp();
        r51core::device::StageReference::setStage(&stage);
        // The unlock popups the buildings open wait in a paused queue, never staged.
        popups().initialize(popupLayer, std::make_shared<r51core::popups::Transition>());
        // A disabled manager keeps what is opened in its queue, and decisions() reads the popups
        // from there.
        popups().disable();
        // The keys must match across tables and helpers: scene "A" is unlocked by "ink_A", which
        // recipe "r_ink_A" makes, and sceneUnlockReady() builds the same item key from the scene's
        // name. No item or recipe is given for scene "Z".
        loadWorld({{"LocationVO", {vess::testing::location("hall", "b")}},
                   {"SceneVO",
                    {vess::testing::scene("A", {{"location", Value("hall")}}),
                     vess::testing::scene("Z", {{"location", Value("hall")}})}},
                   {"StructureBaseTypeVO", {vess::testing::baseType("b", "isle")}},
                   {"StructureTypeVO", vess::testing::levels("b")},
                   // The item that unlocks scene A and its recipe; the recipe of the character "b_0".
                   {"TransactionItemTypeVO",
                    {vess::testing::row("TransactionItemTypeVO",
                                        {{"key", Value("ink_A")}, {"item_type", Value("material")}})}},
                   {"CraftingRecipeQuestVO",
                    {vess::testing::row("CraftingRecipeQuestVO", {{"key", Value("r_ink_A")},
                                                                  {"crafting_output", Value("ink_A*1")},
                                                                  {"crafting_time", Value("60")}})}},
                   {"CraftingRecipeCharacterVO",
                    {vess::testing::row("CraftingRecipeCharacterVO", {{"key", Value("r_b")},
                                                                      {"character", Value("b_0")},
                                                                      {"kingdom", Value("qel")},
                                                                      {"order", Value(1.0)}})}},
                   {"RuleVO", {vess::testing::rule("game", "upgrade_reward", Value("silver*10"))}}});
        // This comes after the world is loaded so that the recipe rows exist when the craft
        // manager starts up.
        vess::crafts::managers::CraftManager::instance().initialize();
    }
    static vess::crafts::ui::tiles::CraftOutputTileDrawer& drawer() {
        return vess::crafts::ui::tiles::CraftOutputTileDrawer::instance();
    }
    // The asset pipeline on a CDN that never answers: an output tile waits for its picture.
    void startArtOnUnreachableCdn() {
        // All four file roots go to one temporary folder, so these tests touch no real application
        // or user files. It has to happen before the pipeline starts on that folder.
        auto& files = platform::FileStore::instance();
        for (auto root : {platform::FileRoot::Application, platform::FileRoot::Storage,
                          platform::FileRoot::Cache, platform::FileRoot::Documents}) {
            files.setRoot(root, artFolders.path());
        }
        assettest::startPipelineOnUnreachableCdn(artFolders.path());
    }
    testsupport::TempDir artFolders;
    // The oldest tile the drawer waits on has its picture: the drawer hands the tile's picture over.
    static void pictureLoads() {
        // The guard is needed because front() on an empty list is undefined. A failed ASSERT
        // leaves just this helper, so the calling test would go on.
        ASSERT_FALSE(drawer().pendingTiles().empty());
        platform::Event loaded(vess::crafts::ui::tiles::CraftOutputTile::EVENT_CRAFT_IMAGE_LOADED);
        drawer().pendingTiles().front()->dispatchEvent(loaded);
    }
    void TearDown() override {
        popups().killAll();
        popups().reset();
        // The stage is a member of this fixture, so the global reference to it is cleared before
        // the fixture is destroyed.
        r51core::device::StageReference::setStage(nullptr);
        DataControllerTest::TearDown();
    }
    // Sends the event that ends a camera move. Whatever a tap has put off until the building is in
    // view runs inside this call.
    static void transitionEnds() {
        r51core::managers::GlobalGpuEventManager::instance().dispatchEventWith(
            vess::events::WorldEvents::STRUCTURE_TRANSITION_COMPLETED);
    }
    static void gpuEvent(const char* type) {
        r51core::managers::GlobalGpuEventManager::instance().dispatchEventWith(type);
    }
    // The quests announce that scene `scene` can be unlocked with a crafted item.
    void sceneUnlockReady(const std::string& scene, std::uint32_t building, bool inking = false) {
        // The player has to hold the building before the quest is announced. An id that matches no
        // entity holds nothing, and the event still goes out.
        for (const auto& e : entities) {
            if (e->vo->structure_id == building) {
                holdBuilding(e);
            }
        }
        auto quest = std::make_shared<backend::VO::QuestTypeVO>();
        quest->key = "unlock_" + scene;
        quest->quest_category = "unlock_scene";
        quest->category_specific_data = scene;
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            vess::events::SceneUnlockReadyEvent(quest, "ink_" + scene, inking));
    }
    static r51core::popups::PopupManager& popups() { return r51core::popups::PopupManager::instance(); }
    // What the log says the building did for the player: popups (the unlock popups it queued since
    // the last look first), menus, camera moves, the drop.
    [[nodiscard]] Log decisions() {
        // Joins two sources: the popup queue and the log. Popups come first whatever the real
        // sequence was, so the result shows the order among log lines but not between a popup and
        // a log line.
        Log opened;
        for (const auto& p : popups().getQueuedPopups()) {
            // Popups stay in the paused queue, so the ones already reported are remembered by
            // address and skipped; a second look returns new ones alone.
            if (!seenPopups.insert(p.get()).second) {
                continue;
            }
            if (auto unlock = std::dynamic_pointer_cast<vess::ui::popups::BuildingUnlockPopup>(p)) {
                opened.push_back("BuildingUnlockPopup " + std::to_string(unlock->building().id));
            } else if (auto more =
                           std::dynamic_pointer_cast<vess::ui::popups::CompleteMoreQuestsToUnlockPopup>(p)) {
                opened.push_back("CompleteMoreQuestsToUnlockPopup " + more->kingdom());
            } else if (auto lock =
                           std::dynamic_pointer_cast<vess::crafts::ui::popups::CraftingCharacterLockPopup>(
                               p)) {
                opened.push_back("CraftingCharacterLockPopup " + lock->kingdom() +
                                 (lock->isKingdomLocked() ? " kingdom locked" : " not yet"));
            }
        }
        static const std::vector<std::string> kinds = {"BuildingUnlockPopup",
                                                       "CompleteMoreQuestsToUnlockPopup",
                                                       "CraftingCharacterLockPopup",
                                                       "showCraftingPopup",
                                                       "showContextOptions",
                                                       "hideContextOptions",
                                                       "entity showMe",
                                                       "ready playDropAnimation"};
        Log out = opened;
        for (const auto& line : log) {
            // Matches by prefix, so a line is kept together with its arguments, as in
            // "showContextOptions 3", while notes such as state changes are dropped.
            if (std::any_of(kinds.begin(), kinds.end(),
                            [&](const std::string& k) { return line.rfind(k, 0) == 0; })) {
                out.push_back(line);
            }
        }
        return out;
    }
    [[nodiscard]] std::string active(const vess::fsm::gameplaycontrollers::BaseGameplayController& c) const {
        auto o = std::dynamic_pointer_cast<controllertest::RecordingOverlay>(c.overlay());
        // "none" covers an empty controller and also an overlay that is not of the recording kind.
        return o ? o->name() : "none";
    }

    // Half of this size, 480,320, is the point expected in the drop line of the first tap table.
    platform::Stage stage{960, 640};
    std::shared_ptr<r51core::ui::Layer> popupLayer =
        std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    std::set<const void*> seenPopups;
};

TEST_F(BuildingControllersTest, WhatATapOnAnOrdinaryBuildingDecides) {
    // A tap acts in two steps. onTap lists what happens at once, afterTheMove what waits for the
    // camera to arrive; the other fields set up the building before the tap.
    struct Row {
        std::string name;
        std::string view;
        std::uint32_t level;
        bool lockShown;
        bool unlockQuest;
        bool sceneReady;
        Log onTap;
        Log afterTheMove;
    };
    // In the world view a tap does nothing, locked or not. On the island a locked building offers
    // its unlock popup only if its lock is shown and a crafting quest exists; missing either one
    // gives the popup asking for more quests. An unlocked building opens its menu, unless a scene
    // is ready: then the menu is hidden after the move and the badge drops.
    const std::vector<Row> rows = {
        {"world view", "world_view", 0, true, true, false, {}, {}},
        {"world view, unlocked", "world_view", 1, false, false, false, {}, {}},
        {"locked, can be unlocked",
         "game_island_view",
         0,
         true,
         true,
         false,
         {"entity showMe noclick effect"},
         {"BuildingUnlockPopup 7"}},
        {"locked, no quest",
         "game_island_view",
         0,
         true,
         false,
         false,
         {"CompleteMoreQuestsToUnlockPopup isle", "entity showMe noclick effect"},
         {}},
        {"locked, lock never shown",
         "game_island_view",
         0,
         false,
         true,
         false,
         {"CompleteMoreQuestsToUnlockPopup isle", "entity showMe noclick effect"},
         {}},
        {"unlocked",
         "game_island_view",
         1,
         false,
         false,
         false,
         {"showContextOptions 3", "entity showMe noclick effect"},
         {}},
        {"unlocked, a scene of it can be unlocked",
         "game_island_view",
         1,
         false,
         false,
         true,
         {"entity showMe noclick effect"},
         {"hideContextOptions", "ready playDropAnimation 480,320 10x10"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A story quest of the island that crafts something lets a locked building be unlocked.
        if (row.unlockQuest) {
            questtest::seedQuests({questtest::task("t_craft", "craft_item", "amber")},
                                  {questtest::macro("q_craft", "isle", "t_craft")},
                                  {questtest::userQuest("t_craft", "q_craft")});
        } else {
            // Seeding empty lists takes away the quests of the row before, which would otherwise
            // make this building unlockable too.
            questtest::seedQuests({}, {}, {});
        }
        std::shared_ptr<TestStructureEntity> e;
        auto c = controllerFor<NormalStructureGameplayController>(e, row.level);
        if (row.lockShown) {
            // The lock is shown by hand because a building of level 0 that is not next to be
            // unlocked shows none by itself.
            c->showLock();
        }
        if (row.sceneReady) {
            sceneUnlockReady("A", 7);
        }
        // The view is set after the building is ready and the log is cleared next, so what follows
        // comes from the tap alone.
        setViewType(row.view);
        log.clear();
        c->performActionOnClick();
        EXPECT_EQ(decisions(), row.onTap);
        log.clear();
        transitionEnds();
        EXPECT_EQ(decisions(), row.afterTheMove);
        log.clear();
        // The first end of a move uses up the wait. A listener left behind would open the popup or
        // drop the badge again here.
        transitionEnds(); // each wait is answered once
        EXPECT_EQ(decisions(), Log{});
    }
}

TEST_F(BuildingControllersTest, TheMarkerLeavesForTheMenuAndComesBackWhenItHides) {
    setViewType("game_island_view");
    std::shared_ptr<TestStructureEntity> e;
    auto c = controllerFor<NormalStructureGameplayController>(e, 1);
    EXPECT_EQ(active(*c), "location");
    c->performActionOnClick();
    // The marker gives way as soon as the menu opens, and the event below, not a timer, brings it
    // back.
    EXPECT_EQ(active(*c), "none");
    gpuEvent(vess::events::WorldEvents::WORLD_HUD_CONTEXT_MENU_HIDDEN);
    EXPECT_EQ(active(*c), "location");
}

TEST_F(BuildingControllersTest, WhatATapOnACharacterBuildingDecides) {
    // The fields steer three separate checks: the island must be completed, the character needs a
    // recipe, and that recipe must either be next in its kingdom's chain or already be in a slot.
    struct Row {
        std::string name;
        std::string view;
        bool islandCompleted;
        std::uint32_t level;
        bool recipe;
        int slot;   // -1: no slot crafts the character
        int status; // 0: an earlier character of the chain comes first
        Log decided;
    };
    // The slot row combines a running craft with status 0, so it shows that a craft in progress
    // opens the recipe even when the chain would still say "not yet". A character without a recipe
    // and one already unlocked decide nothing.
    const std::vector<Row> rows = {
        {"island not completed", "game_island_view", false, 0, true, -1, 1, {}},
        {"world view", "world_view", true, 0, true, -1, 1, {}},
        {"not craftable yet",
         "game_island_view",
         true,
         0,
         true,
         -1,
         0,
         {"CraftingCharacterLockPopup qel not yet"}},
        {"craftable",
         "game_island_view",
         true,
         0,
         true,
         -1,
         1,
         {"showCraftingPopup details_page_view character_unlock recipe"}},
        {"in a slot",
         "game_island_view",
         true,
         0,
         true,
         2,
         0,
         {"showCraftingPopup details_page_view character_unlock recipe"}},
        {"no recipe", "game_island_view", true, 0, false, -1, 1, {}},
        {"unlocked", "game_island_view", true, 1, true, -1, 1, {}},
    };
    // This is the manager's own recipe object, not a copy: the edits in the loop change what the
    // controller finds when it looks the character up.
    const auto recipe =
        vess::crafts::managers::CraftManager::instance().getCraftRecipeObjectForGivenCharacter("b_0");
    ASSERT_TRUE(recipe);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The completed list only grows: the row without completion comes first.
        if (row.islandCompleted &&
            !vess::managers::islands::UserIslandManager::instance().isIslandCompleted("isle")) {
            vess::managers::islands::UserIslandManager::instance().addIslandToCompletedList("isle");
        }
        // The character's recipe: of "b_0", or of nobody; second in qel's chain, where the player
        // has no buildings, or first in the kingdom of the building the player holds.
        recipe->character = row.recipe ? "b_0" : "nobody";
        // The chain is set by kingdom and order. For status 0 the recipe is second in "qel", where
        // nothing has been unlocked; otherwise it is first in "isle", the kingdom of the held
        // building.
        recipe->kingdom = row.status == 0 ? "qel" : "isle";
        recipe->order = row.status == 0 ? 2 : 1;
        // All three slots are written again for each row, which clears the previous one. With slot
        // 2, slot 32 gets "r_b" and the others get "other"; with -1 no index matches and nothing
        // is crafting the character.
        for (int index = 0; index <= 2; ++index) {
            auto slot = std::make_shared<backend::VO::CraftingSlotVO>();
            slot->slot_id = 30 + index;
            slot->crafting_recipe_type_key = index == row.slot ? "r_b" : "other";
            slot->crafting_type_enum_key = "character_unlock";
            slot->crafting_state = backend::VO::CraftingSlotVO::STATE_CRAFTING;
            vess::crafts::managers::CraftSlotManager::instance().setCraftSlotVOByKey(slot, true);
        }
        std::shared_ptr<TestStructureEntity> e;
        auto c = controllerFor<CharacterGameplayController>(e, row.level, "character");
        holdBuilding(e);
        setViewType(row.view);
        log.clear();
        c->performActionOnClick();
        // The move ends before the single look, so a row's list would also catch a decision put
        // off until then.
        transitionEnds();
        EXPECT_EQ(decisions(), row.decided);
    }
}

TEST_F(BuildingControllersTest, TheUnlockShowOpensTheLockThenTheMarkerTakesOver) {
    std::shared_ptr<TestStructureEntity> e;
    auto c = controllerFor<NormalStructureGameplayController>(e, 0);
    EXPECT_EQ(active(*c), "none"); // locked, and not the next building to unlock
    c->showLock();
    ASSERT_EQ(active(*c), "lock");
    // The animation now lasts until finishUnlock() is called. An instant one would be over before
    // the checks between could see the lock still in front.
    made("lock")->instant = false;
    log.clear();

    // The level is set first and then announced, because the unlock show starts from the data
    // change and compares the new level with the old.
    e->setLevel(1);
    e->serverDataChanged();
    EXPECT_EQ(c->currentStateName(), "idle_forever");
    // The lock plays on, in front of the marker registered behind it.
    EXPECT_EQ(active(*c), "lock");
    Log shows;
    // Keeps the two lines that start a show and cuts each to its first word, so the check is about
    // who played and in which order.
    for (const auto& line : log) {
        if (line == "lock playUnlockAnimation" || line == "entity showInkDisperseAnimation") {
            shows.push_back(line.substr(0, line.find(' ')));
        }
    }
    EXPECT_EQ(shows, (Log{"lock", "entity"}));
    const auto stories = subsystems.posts.of("location_unlock");
    ASSERT_EQ(stories.size(), 1u) << "the unlock's story";
    EXPECT_NE(stories.front().find("|b|"), std::string::npos)
        << "with the building's picture: " << stories.front();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.rfind("UpgradeBuildingEffect", 0) == 0; }),
              0); // 0 to 1 is the unlock show only
    // When the lock has finished it leaves the registry, and the marker waiting behind it becomes
    // the active overlay.
    made("lock")->finishUnlock();
    EXPECT_EQ(active(*c), "location");
}

// With no overlay made a building draws nothing, yet its shows run on as if each animation had
// played: the unlock show ends, a tap opens the menu, and a scene ready to unlock changes nothing
// for want of its badge.
TEST_F(BuildingControllersTest, WithoutOverlaysABuildingDrawsNothingAndItsShowsRunOn) {
    // The maker is removed before the controller is built, so no overlay can have been made
    // through it earlier.
    vess::fsm::gameplaycontrollers::GameplayOverlays::set(nullptr);
    setViewType("game_island_view");
    std::shared_ptr<TestStructureEntity> e;
    auto c = controllerFor<NormalStructureGameplayController>(e, 0);
    c->showLock();
    c->showUnlockHint();
    EXPECT_EQ(active(*c), "none");
    EXPECT_TRUE(c->overlayArray().empty());

    log.clear();
    e->setLevel(1);
    e->serverDataChanged();
    // The state still moves on although there is no lock whose animation could report its end. A
    // show that waited for that report would hang here.
    EXPECT_EQ(c->currentStateName(), "idle_forever");
    EXPECT_NE(std::find(log.begin(), log.end(), "entity showInkDisperseAnimation"), log.end());
    EXPECT_EQ(subsystems.posts.of("location_unlock").size(), 1u);

    sceneUnlockReady("A", 7);
    log.clear();
    c->performActionOnClick();
    // With a badge this tap would have skipped the menu, as in the last row of the tap table.
    // Without one the building behaves like any unlocked one.
    EXPECT_EQ(decisions(), (Log{"showContextOptions 3", "entity showMe noclick effect"}));
    log.clear();
    transitionEnds();
    gpuEvent(vess::events::WorldEvents::WORLD_HUD_CONTEXT_MENU_HIDDEN);
    EXPECT_EQ(decisions(), Log{}) << "no drop without the badge";
    EXPECT_TRUE(c->overlayArray().empty());
    EXPECT_TRUE(overlays->made.empty()) << "the recording maker was never asked";
}

TEST_F(BuildingControllersTest, TheUpgradeShowRunsZoomEffectArtBannerThenTheEvent) {
    // Each animated step now waits for endShow(), which lets the test stop the sequence between
    // steps.
    subsystems.instantShows = false;
    std::shared_ptr<TestStructureEntity> e;
    auto c = controllerFor<NormalStructureGameplayController>(e, 1);
    platform::ScopedListener upgraded = r51core::managers::GlobalEventManager::instance().addEventListener(
        "STRUCTURE_UPGRADE_COMPLETE",
        [this](platform::Event&) { log.push_back("STRUCTURE_UPGRADE_COMPLETE"); });
    // Reduces the log to the show's steps by prefix, dropping their arguments. The stories come
    // from a separate record and are appended last, so their place in the list does not prove when
    // they were posted.
    auto steps = [this] {
        Log out;
        for (const auto& line : log) {
            for (const char* k : {"entity showMeForUpgrade", "UpgradeBuildingEffect", "entity changeRenderVO",
                                  "EnergyBanner", "STRUCTURE_UPGRADE_COMPLETE"}) {
                if (line.rfind(k, 0) == 0) {
                    out.push_back(k);
                }
            }
        }
        // The story is the show's last step.
        for (const auto& story : subsystems.posts.of("location_upgrade")) {
            // A story without the building's picture is put in whole, so a mismatch prints the
            // text that was posted.
            out.push_back(story.find("|b|") != std::string::npos ? "vazStructureUpgraded" : story);
        }
        return out;
    };
    log.clear();
    e->setLevel(2);
    e->serverDataChanged();
    EXPECT_EQ(steps(), (Log{"entity showMeForUpgrade", "UpgradeBuildingEffect"}));
    // Ending the effect lets the show go on: the building gets its new art and the banner starts,
    // but the completion event still waits for the banner.
    subsystems.endShow();
    EXPECT_EQ(steps(), (Log{"entity showMeForUpgrade", "UpgradeBuildingEffect", "entity changeRenderVO",
                            "EnergyBanner"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "entity changeRenderVO b_2"), log.end());
    ASSERT_TRUE(subsystems.bannerShown()) << "the banner stands on the GPU root while it plays";
    // The second end belongs to the banner; after it come the completion event and the story.
    subsystems.endShow();
    EXPECT_FALSE(subsystems.bannerShown()) << "and leaves it when it has played";
    EXPECT_EQ(steps(), (Log{"entity showMeForUpgrade", "UpgradeBuildingEffect", "entity changeRenderVO",
                            "EnergyBanner", "STRUCTURE_UPGRADE_COMPLETE", "vazStructureUpgraded"}));

    // Disposed while its effect plays: the rest of the show never reaches it.
    log.clear();
    // steps() also reads the posts, so clearing the log alone would leave the story of the first
    // upgrade in the result.
    subsystems.posts.clear();
    e->setLevel(3);
    e->serverDataChanged();
    c->dispose();
    subsystems.endShow();
    // Both remaining steps began before dispose(). The art change, the banner and the event that
    // would follow the effect are missing.
    EXPECT_EQ(steps(), (Log{"entity showMeForUpgrade", "UpgradeBuildingEffect"}));
}

TEST_F(BuildingControllersTest, TheSceneUnlockBadgeWaitsForItsPictureAndForTheMove) {
    startArtOnUnreachableCdn();
    setViewType("game_island_view");
    std::shared_ptr<TestStructureEntity> e, other;
    auto c = controllerFor<NormalStructureGameplayController>(e, 1);
    auto o = controllerFor<NormalStructureGameplayController>(other, 1);
    // The two buildings need different ids, or the announcement for 7 would concern both of them.
    other->vo->structure_id = 8;
    ASSERT_EQ(active(*c), "location");
    log.clear();

    sceneUnlockReady("A", 7, true);
    // The badge takes the marker's place at once, before its picture has arrived; the animation is
    // what waits.
    EXPECT_EQ(active(*c), "ready");
    EXPECT_EQ(active(*o), "location"); // the quest refers to building 7 only
    EXPECT_NE(std::find(log.begin(), log.end(), "ready inking true"), log.end());
    ASSERT_EQ(drawer().pendingTiles().size(), 1U) << "the output tile of the recipe that makes ink_A";
    log.clear();
    pictureLoads();
    // The image is set first and the animation played second, so the badge does not play without
    // its picture.
    EXPECT_EQ(log, (Log{"ready setCraftTileImage", "ready playAnimation"}));

    // A second announcement does not draw the picture again.
    log.clear();
    sceneUnlockReady("A", 7);
    // No new tile is waiting, which means that the picture already handed over is kept for the
    // second announcement.
    EXPECT_TRUE(drawer().pendingTiles().empty());
}

TEST_F(BuildingControllersTest, NoWaitReachesADisposedController) {
    startArtOnUnreachableCdn();
    setViewType("game_island_view");
    std::shared_ptr<TestStructureEntity> e;
    auto c = controllerFor<NormalStructureGameplayController>(e, 1);
    sceneUnlockReady("A", 7);
    // By now two waits are open: the badge's picture and the end of the camera move started by
    // this tap.
    c->performActionOnClick();
    c->dispose();
    // Cleared after dispose(), so any line found below was caused by one of the late events.
    log.clear();
    transitionEnds();
    gpuEvent(vess::events::WorldEvents::WORLD_HUD_CONTEXT_MENU_HIDDEN);
    // The drawer still holds the tile after the disposal, so the picture really is delivered; the
    // controller must ignore it.
    pictureLoads();
    sceneUnlockReady("A", 7);
    EXPECT_EQ(decisions(), Log{});
    EXPECT_EQ(std::count(log.begin(), log.end(), "ready setCraftTileImage"), 0);
}

TEST_F(BuildingControllersTest, ACharacterOnAnotherIslandPlaysItsEffectOnceItsKingdomViewIsShown) {
    // The switch to the building's island starts the view's transition, which loads its art.
    testsupport::TempDir folders;
    auto& files = platform::FileStore::instance();
    for (auto root : {platform::FileRoot::Application, platform::FileRoot::Storage, platform::FileRoot::Cache,
                      platform::FileRoot::Documents}) {
        files.setRoot(root, folders.path());
    }
    assettest::startPipelineOnUnreachableCdn(folders.path());

    std::shared_ptr<TestStructureEntity> e;
    auto c = controllerFor<CharacterGameplayController>(e, 0, "character");
    // The player starts on another view, so the building's effect cannot be seen yet and has to
    // wait for the switch.
    subsystems.hudMode = "world_view";
    log.clear();
    // The manager is enabled just long enough to put one popup on show, then paused again. The
    // switch needs something open that it can close.
    popups().enable();
    popuptest::putPlainPopupUp();
    popups().disable();
    ASSERT_EQ(popuptest::popupsUp(), Log{"plain"});
    e->setLevel(1);
    e->serverDataChanged();
    EXPECT_EQ(popuptest::popupsUp(), Log{}) << "every popup closed for the switch";
    EXPECT_EQ(std::count(log.begin(), log.end(), "UpgradeCharacterEffect"), 0);

    subsystems.hudMode = "world_view"; // the HUD has not reached the kingdom view yet
    // The event alone is not enough: the controller also looks at the HUD's mode. While that is
    // still the world view it plays nothing and goes on waiting.
    gpuEvent(vess::events::WorldEvents::SWITCHED_VIEW);
    EXPECT_EQ(std::count(log.begin(), log.end(), "UpgradeCharacterEffect"), 0);
    subsystems.hudMode = "game_island_view";
    gpuEvent(vess::events::WorldEvents::SWITCHED_VIEW);
    gpuEvent(vess::events::WorldEvents::SWITCHED_VIEW); // answered once
    // Three events were sent and one effect played: the first came too early and the third found
    // the wait already used up.
    EXPECT_EQ(std::count(log.begin(), log.end(), "UpgradeCharacterEffect"), 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "entity showMe noclick noeffect"), log.end());
    // A level-up switches the character's art and sends no event.
    log.clear();
    e->setLevel(2);
    e->serverDataChanged();
    // The whole log is compared, so a camera move, an effect or a popup added to a later level-up
    // would fail here.
    EXPECT_EQ(log, (Log{"entity changeRenderVO b_2"}));
}

// Every run empties the scene bus, so a building hears a run's "hog_started" (which stops its lock
// loop) only through a registration made after the run before: it makes one again each time the
// player has left a scene, and one only, however many buildings and runs.
TEST_F(BuildingControllersTest, ABuildingHearsTheSceneStartOfEveryRun) {
    std::shared_ptr<TestStructureEntity> e;
    auto c = controllerFor<NormalStructureGameplayController>(e, 0);
    // Counts the live "hog_started" listeners on the scene bus. The holder's name is part of the
    // key, so listeners of other dispatchers are left out.
    auto onSceneBus = [] {
        return platform::LiveCounts::eventListenersByHolder()
            ["vess::managers::hog::HOGEventManager hog_started"];
    };
    // Building the controller makes the first registration without any scene having been left.
    EXPECT_EQ(onSceneBus(), 1u);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        vess::managers::hog::HOGEventManager::instance().reset(); // the run clears its module data
        // Checked inside the loop to show that the run really removed the registration, so the 1
        // that follows must be a new one.
        ASSERT_EQ(onSceneBus(), 0u);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            platform::Event(NormalStructureGameplayController::EXIT_HOG));
        EXPECT_EQ(onSceneBus(), 1u);
    }
    // This time no reset comes first. The controller has to notice that its registration is still
    // there, or the count would rise to 2.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(NormalStructureGameplayController::EXIT_HOG));
    EXPECT_EQ(onSceneBus(), 1u) << "a left scene with the registration still there adds none";
}

} // namespace
