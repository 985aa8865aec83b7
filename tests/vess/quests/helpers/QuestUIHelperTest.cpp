/*
 * Checks when quest objects glow and where quest links and newspaper banners take the player. The
 * glow test puts four tasks under way and walks a table of tutorial, shown island and glow task,
 * reading back both the filter list and the flag. The link test follows ClickLinkHandler directly;
 * the banner test reaches the same handler through the newspaper manager's link opener. Opened
 * pages go into one list shared by the message centre and the workshop, while buildings and
 * kingdoms keep lists of their own. The tests fill the world, then start the player, then show an
 * island, in that order.
 */
#include "vess/quests/helpers/QuestUIHelper.h"

#include <optional>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/NewspaperVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/core/Error.h"
#include "vess/crafts/ui/WorkshopRequests.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/ScopedMessageCenter.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/quests/helpers/ClickLinkHandler.h"
#include "vess/quests/managers/QuestFixture.h"
#include "vess/tutorial/TutorialTestRun.h"

namespace questtest {
namespace {

using vess::quests::helpers::ClickLinkHandler;
using vess::quests::helpers::QuestUIHelper;

// The message centre's pages and the workshop's, in the order opened.
class Pages : public vess::managers::IMessageCenter {
public:
    // Not cleared during a test, so an expectation has to name everything opened since the test
    // began.
    std::vector<std::string> opened;
    [[nodiscard]] std::int32_t getNumRequest() const override { return 0; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return 0; }
    // The prefix keeps these entries apart from the workshop's, which start with the view type.
    void showPopup(const std::string& page) override { opened.push_back("message centre " + page); }
};

// Keeps its calls to itself, so a test can check the open and the locked kingdom separately; the
// order between two kingdoms is not recorded.
class Kingdom : public vess::managers::islands::IKingdomEntity {
public:
    explicit Kingdom(std::string key) : key_(std::move(key)) {}
    std::vector<std::string> calls;
    [[nodiscard]] std::string islandKey() const override { return key_; }
    void showMe(bool zoomed) override { calls.push_back(zoomed ? "enter" : "show on map"); }
    void showSelectionEffectOnEntity() override { calls.emplace_back("selection effect"); }
    void removeSelectionEffect() override { calls.emplace_back("effect removed"); }

private:
    std::string key_;
};

class QuestUIHelperTest : public QuestFixture {
protected:
    // Declared before the member that installs it: members are built in this order and destroyed
    // in reverse, so the message centre is in place for the whole time it is installed.
    std::shared_ptr<Pages> pages = std::make_shared<Pages>();
    messagecentertest::ScopedMessageCenter installed{*pages};
    crafttest::WorkshopRequests workshop;

    void SetUp() override {
        QuestFixture::SetUp();
        // With the tutorials already played, no tutorial of its own accord gets in the way; the
        // glow test starts one itself for the rows that need it.
        tutorialtest::setReturningPlayersTutorialProgress();
        // Writes into the message centre's list, so that one comparison covers both kinds of page
        // and the order between them.
        workshop.onOpened = [this](const crafttest::WorkshopRequests::Opened& o) {
            pages->opened.push_back(o.viewType + " " +
                                    (o.recipe ? backend::VO::textOf(o.recipe->key) : std::string("none")));
        };
        workshop.install();
    }
    // The workshop's callback captures this fixture and is taken out first. The scene data belongs
    // to a singleton and is reset here also for tests that did not fill it, so nothing carries
    // over to the next one.
    void TearDown() override {
        workshop.uninstall();
        vess::managers::hog::HogStaticDataManager::instance().reset();
        QuestFixture::TearDown();
    }

    // "amber" drops first in "s_child", whose root scene is "s_root".
    void putScenes() {
        auto scene = [](const std::string& name, const std::string& root) {
            auto s = std::make_shared<backend::VO::SceneVO>();
            s->name = name;
            // The root is set only when there is one, so "s_root" keeps the field as it was made
            // instead of holding an empty name.
            if (!root.empty()) {
                s->root_scene = root;
            }
            return s;
        };
        auto drop = std::make_shared<backend::VO::SceneRewardVO>();
        drop->scene = "s_child";
        drop->rewardTypeKey = "amber";
        vess::managers::hog::HogStaticDataManager::instance().initialize();
        // An empty location table is put in all the same, ahead of the scenes.
        putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{});
        putTable("SceneVO", std::vector<std::shared_ptr<backend::VO::SceneVO>>{scene("s_root", ""),
                                                                               scene("s_child", "s_root")});
        putTable("SceneRewardVO", std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>{drop});
        // Makes sure that "amber" leads to exactly one scene, so the collected-item rows can
        // depend only on how its root is followed.
        ASSERT_EQ(
            vess::managers::hog::HogStaticDataManager::instance().getSceneFromRewardTypeKey("amber")->size(),
            1U);
    }
};

// The decision in its order: the tutorial's own quest, the world view's craft and tap, the island's
// glow task (its category, then its data, a collected item by its first scene's root scene). Only
// the island's glow task sets the flag; GLOW_LIGHT_GOLD and TUTORIAL_FILTER are one filter.
TEST_F(QuestUIHelperTest, TheGlowFollowsTheTutorialTheWorldViewAndTheIslandsGlowTask) {
    putWorld();
    putScenes();
    putQuests({questTask("t_craft", "craft_item", "dye"), questTask("t_play", "play_scene", "s1"),
               questTask("t_collect", "collect_item", "amber"), questTask("t_tap", "tapped", "coldmere")},
              {macroQuest("q_craft", "qel", "t_craft"), macroQuest("q_play", "qel", "t_play"),
               macroQuest("q_collect", "qel", "t_collect"), macroQuest("q_tap", "coldmere", "t_tap")});
    // All four tasks are made active before the player starts. The rows then differ by tutorial,
    // island and glow task alone, not by what is under way.
    questInfo = Value::array({userQuest("t_craft", "q_craft"), userQuest("t_play", "q_play"),
                              userQuest("t_collect", "q_collect"), userQuest("t_tap", "q_tap")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "coldmere"}));
    // The rows compare with GLOW_LIGHT_GOLD whichever branch decided; that covers the tutorial's
    // branch too only as long as the two are equal.
    ASSERT_TRUE(vess::ui::UIFilters::GLOW_LIGHT_GOLD() == vess::ui::UIFilters::TUTORIAL_FILTER());

    // The two null pointers and the empty string mean different things: a null tutorial key is no
    // tutorial, an empty one is a tutorial playing without a key, which still keeps the island's
    // matching task from glowing.
    struct Case {
        const char* what;
        const char* tutorialKey; // null: no tutorial plays
        const char* island;      // null: the world map
        const char* glowTask;    // the island's glow task; null: none
        std::vector<std::string> categories;
        std::string data;
        bool glows;
        bool flagged;
    };
    // The collected item shows the chain: "t_collect" asks for "amber", which drops in "s_child",
    // whose root is "s_root". So "s_root" glows and "s_child" does not, although the item lies
    // there. Empty data matches the glow task whatever its own data is.
    const std::vector<Case> cases = {
        {"tutorial of the task's quest", "q_play", nullptr, nullptr, {"play_scene"}, "s1", true, false},
        {"tutorial of another quest", "q_craft", nullptr, nullptr, {"play_scene"}, "s1", false, false},
        {"tutorial without a key", "", "qel", "t_play", {"play_scene"}, "s1", false, false},
        {"world view, craft of another kingdom", nullptr, nullptr, nullptr, {"craft_item"}, "", true, false},
        {"world view, tap whatever the data", nullptr, nullptr, nullptr, {"tapped"}, "coldmere", true, false},
        {"world view, a scene", nullptr, nullptr, nullptr, {"play_scene"}, "s1", false, false},
        {"island glow task matching",
         nullptr,
         "qel",
         "t_play",
         {"play_scene", "mastery_2"},
         "s1",
         true,
         true},
        {"island glow task, empty data", nullptr, "qel", "t_play", {"play_scene"}, "", true, true},
        {"no active task of that data", nullptr, "qel", "t_play", {"play_scene"}, "s2", false, false},
        {"island glow task of another category", nullptr, "qel", "t_play", {"craft_item"}, "", false, false},
        {"island without a glow task", nullptr, "qel", nullptr, {"play_scene"}, "s1", false, false},
        {"collected item, its root scene",
         nullptr,
         "qel",
         "t_collect",
         {"collect_item"},
         "s_root",
         true,
         true},
        {"collected item, the scene with a root",
         nullptr,
         "qel",
         "t_collect",
         {"collect_item"},
         "s_child",
         false,
         false},
        {"no categories", nullptr, "qel", "t_play", {}, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one row: its destructor ends the run before the next row, which may expect no
        // tutorial.
        std::optional<tutorialtest::TutorialTestRun> playing;
        if (c.tutorialKey != nullptr) {
            // The run is started under a substitute key when the row's key is empty, and the real
            // key is set right after, so the empty one is reached with the tutorial already
            // playing.
            playing.emplace(*c.tutorialKey != 0 ? c.tutorialKey : "ui_helper_test_tutorial");
            // A key set aside while the tutorial plays.
            vess::tutorial::TutorialManager::instance().setKey(c.tutorialKey);
        }
        showIsland(c.island ? std::optional<std::string>(c.island) : std::nullopt);
        ASSERT_EQ(islands.getActiveIsland(), c.island ? std::optional<std::string>(c.island) : std::nullopt);
        if (c.island) {
            // Null is passed on as well, because the rows share one quest manager: the row without
            // a glow task would otherwise still see "t_play" from the rows before it.
            quests.setQuestGlowFor(
                c.glowTask ? quests.questStaticData()->getQuestTypeVOByKey(c.glowTask) : nullptr, c.island);
        }
        // Made anew for each row, so a flag raised by one row cannot pass for the result of the
        // next.
        QuestUIHelper::FlagHolder flag;
        const auto filters = QuestUIHelper::getGlowFilter(c.categories, c.data, &flag);
        if (c.glows) {
            ASSERT_EQ(filters.size(), 1U);
            EXPECT_EQ(filters.front(), vess::ui::UIFilters::GLOW_LIGHT_GOLD());
        } else {
            EXPECT_TRUE(filters.empty());
        }
        EXPECT_EQ(flag.value, c.flagged);
        EXPECT_EQ(QuestUIHelper::getGlowFilter(c.categories, c.data).size(), filters.size())
            << "the flag holder is optional";
    }
}

// Each action with its kind of target; a building or kingdom link without one does nothing; an
// unknown action is refused when followed, not when made.
TEST_F(QuestUIHelperTest, LinksTakeThePlayerToTheirTargets) {
    putWorld();
    startWith({islandtest::structure(1, "davave_house_1"), islandtest::structure(2, "mill_1")},
              islandtest::IslandFixture::unlocked({"davave", "qel"}));
    // Shows "qel" first, so that the hub link further down has a switch to make.
    showIsland(std::string("qel"));
    auto hubHouse =
        std::dynamic_pointer_cast<islandtest::FakeEntity>(buildings.getStructureByBaseId("davave_house"));
    auto mill = std::dynamic_pointer_cast<islandtest::FakeEntity>(buildings.getStructureByBaseId("mill"));
    ASSERT_TRUE(hubHouse && mill);
    // The keys decide the outcome: "qel" is among the unlocked kingdoms above, "coldmere" is not.
    // The entities are handed to the links directly and need no place on the world map.
    auto open = std::make_shared<Kingdom>("qel");
    auto locked = std::make_shared<Kingdom>("coldmere");
    auto recipe = std::make_shared<backend::VO::CraftingRecipeBaseVO>();
    recipe->key = "dye_recipe";

    ClickLinkHandler("take_to_craft", recipe).show();
    ClickLinkHandler("take_to_social_lobby", std::string("gifts")).show();
    // The link carries the bare tab name; the handler puts "message_center_category_" in front, so
    // "gifts" opens "message_center_category_gifts".
    EXPECT_EQ(pages->opened, (std::vector<std::string>{"details_page_view dye_recipe",
                                                       "message centre message_center_category_gifts"}));

    // The pointer is cast to the interface, so the link is made with that type and not with the
    // fake's own.
    ClickLinkHandler("take_to_location", std::shared_ptr<backend::seams::IStructureEntity>(mill)).show(true);
    ClickLinkHandler("take_to_location", std::shared_ptr<backend::seams::IStructureEntity>(mill)).show();
    // The argument of show() decides on the click, and leaving it out means no click; the effect
    // comes both times.
    EXPECT_EQ(mill->shown, (std::vector<std::string>{"click,effect", "no click,effect"}));

    // Entered when open, shown on the map when locked, whatever the click says.
    ClickLinkHandler("take_to_kingdom", std::shared_ptr<vess::managers::islands::IKingdomEntity>(open))
        .show(false);
    ClickLinkHandler("take_to_kingdom", std::shared_ptr<vess::managers::islands::IKingdomEntity>(locked))
        .show(true);
    EXPECT_EQ(open->calls, (std::vector<std::string>{"enter", "selection effect"}));
    EXPECT_EQ(locked->calls, (std::vector<std::string>{"show on map", "selection effect"}));

    // Asked with a click, yet the building is shown with neither click nor effect: the hub link
    // does not pass the flag on.
    ClickLinkHandler("take_to_davave", std::string("davave_house")).show(true);
    EXPECT_EQ(islands.getActiveIsland(), std::optional<std::string>("davave")) << "the hub is switched to";
    EXPECT_EQ(hubHouse->shown, (std::vector<std::string>{"no click,no effect"}));

    // Missing targets: nothing happens, nothing throws.
    ClickLinkHandler("take_to_location").show(true);
    // A null entity counts as a missing target, just like the link above that was made with none.
    ClickLinkHandler("take_to_kingdom", std::shared_ptr<vess::managers::islands::IKingdomEntity>()).show();
    ClickLinkHandler("take_to_davave", std::string("no_such_building")).show();
    // Still the two entries and the one entry from the links above, so none of the three fell back
    // to another building.
    EXPECT_EQ(mill->shown.size(), 2U);
    EXPECT_EQ(hubHouse->shown.size(), 1U);

    // The names are matched exactly: an empty action and the known one in capitals are refused
    // like an unknown one.
    for (const char* action : {"take_to_moon", "", "TAKE_TO_CRAFT"}) {
        SCOPED_TRACE(action);
        const ClickLinkHandler link(action, std::string("x")); // made without complaint
        // Caught by hand to compare the message as well as the type. The failure inside is not
        // fatal, so the remaining actions are still tried.
        try {
            link.show();
            ADD_FAILURE() << "expected an error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid action passed to ClickLinkHandler");
        }
    }
}

// The newspaper's four banner types, as the game root hands it the link handler: the hub building by
// its base key, the message-centre tab, the world map's island entity, the location's building.
TEST_F(QuestUIHelperTest, NewspaperBannersFollowTheirLinksThroughTheHandler) {
    putWorld();
    startWith({islandtest::structure(1, "davave_house_1"), islandtest::structure(2, "mill_1")},
              islandtest::IslandFixture::unlocked({"davave", "qel"}));
    showIsland(std::string("qel"));
    auto& paper = vess::managers::NewspaperManager::instance();
    // The manager knows the handler only through this function. It is shared by the process, so
    // the opener is taken out again at the end of the test.
    paper.setLinkOpener(&ClickLinkHandler::open);
    auto location = std::make_shared<backend::VO::LocationVO>();
    location->name = "mill_location";
    // A location banner names the location, not the building: "mill_location" leads to the base
    // "mill" and from there to the player's "mill_1".
    location->base_structure_key = "mill";
    vess::managers::hog::HogStaticDataManager::instance().initialize();
    putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{location});
    auto mill = std::dynamic_pointer_cast<islandtest::FakeEntity>(buildings.getStructureByBaseId("mill"));
    auto hubHouse =
        std::dynamic_pointer_cast<islandtest::FakeEntity>(buildings.getStructureByBaseId("davave_house"));
    ASSERT_TRUE(mill && hubHouse);
    // Goes in by the manager's own click handling, so the rows also check how a banner's type and
    // data are turned into a link's action and target.
    auto banner = [&paper](const char* type, const char* data) {
        backend::VO::NewspaperVO b;
        b.action_type = type;
        b.action_data = data;
        paper.handleShowMeClick(b);
    };
    banner("take_to_social_lobby", "invites");
    EXPECT_EQ(pages->opened, std::vector<std::string>{"message centre message_center_category_invites"});
    banner("take_to_location", "mill_location");
    // Banners come without a click, so the building is marked but its menu stays closed.
    EXPECT_EQ(mill->shown, std::vector<std::string>{"no click,effect"});
    // The fake world map shows no island entities: the kingdom link carries none and does nothing.
    EXPECT_NO_THROW(banner("take_to_kingdom", "qel"));
    // The hub banner carries the building's base key itself, so unlike the location banner it
    // needs no entry in the location table.
    banner("take_to_davave", "davave_house");
    EXPECT_EQ(hubHouse->shown, std::vector<std::string>{"no click,no effect"});
    paper.setLinkOpener(nullptr);
}

} // namespace
} // namespace questtest
