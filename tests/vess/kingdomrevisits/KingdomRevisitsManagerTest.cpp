// The revisit answers derived from the real quest manager on the islands' fixture: "qel" is a
// completed kingdom revisited along the chain hub -> r1 -> r2 -> r3 -> r4 (r2 crafts the light, r4
// collects the character "hero"), with revisit scenes in its mill and its barn. The island map and
// the banner are a recording double.
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/LocationVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/kingdomrevisits/IRevisitIslandScreen.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/quests/managers/QuestFixture.h"

namespace questtest {
namespace {

using vess::kingdomrevisits::KingdomRevisitsManager;
using Keys = std::vector<std::string>;

class RecordingIslandScreen : public vess::kingdomrevisits::IRevisitIslandScreen {
public:
    std::optional<std::string> shown;
    Keys log;
    std::map<std::string, Keys> lit;
    Callback bannerEnd;
    [[nodiscard]] std::optional<std::string> islandOnScreen() const override { return shown; }
    void setNight(bool night, bool animate, Callback onDone) override {
        log.push_back(std::string(night ? "night" : "day") + (animate ? " fade" : ""));
        if (onDone) {
            onDone();
        }
    }
    void setLights(const std::string& islandKey, const Keys& litBaseKeys) override {
        lit[islandKey] = litBaseKeys;
    }
    void zoomOutToMinScale() override { log.push_back("zoom out"); }
    void playRevisitCompleteBanner(Callback onEnd) override {
        log.push_back("banner");
        bannerEnd = std::move(onEnd);
    }
};

class RevisitFixture : public QuestFixture {
protected:
    KingdomRevisitsManager& revisits = KingdomRevisitsManager::instance();
    RecordingIslandScreen screen;

    void SetUp() override {
        QuestFixture::SetUp();
        putWorld();
        putChain();
        putRevisitScenes();
        revisits.initialize();
        revisits.setIslandScreen(&screen);
    }
    void TearDown() override {
        revisits.setIslandScreen(nullptr);
        revisits.reset();
        QuestFixture::TearDown();
    }

    void putChain() {
        putQuests({questTask("th", "tapped", "qel"), questTask("t1a", "play_scene", "rs_mill"),
                   questTask("t1b", "collect_item", "feather"), questTask("t1c", "unlock_scene", "rs_barn"),
                   questTask("t2a", "play_scene", "rs_barn"), questTask("t2b", "craft_item", "lamp"),
                   questTask("t3a", "collect_item", "pearl"), questTask("t3b", "play_scene", "rs_mill"),
                   questTask("t4", "upgrade_location", "hero_1"), questTask("tc", "tapped", "coldmere")},
                  {macroQuest("hub", "davave", "th"),
                   macroQuest("r1", "qel", "t1a,t1b,t1c", "hub", "revisit"),
                   macroQuest("r2", "qel", "t2a,t2b", "r1", "revisit"),
                   macroQuest("r3", "qel", "t3a,t3b", "r2", "revisit"),
                   macroQuest("r4", "qel", "t4", "r3", "revisit"), macroQuest("c1", "coldmere", "tc")});
        // The light craft's recipe, next to the rules the quests need.
        std::vector<std::shared_ptr<backend::VO::RuleVO>> rules;
        for (const auto& [group, key, value] : std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"game", "upgrade_reward", "silver*10"},
                 {"quest", "fe_quest_action_trigger", "tapped,ask_gift,play_video,play_story"},
                 {"revisit", "revisit_light_recipe", "lamp"}}) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            row->group = group;
            row->key = key;
            row->value = value;
            rules.push_back(row);
        }
        putTable("RuleVO", rules);
        vess::managers::RuleManager::instance().initialize();
    }
    void putRevisitScenes() {
        auto scene = [](const std::string& name, const std::string& location, const std::string& theme) {
            auto s = std::make_shared<backend::VO::SceneVO>();
            s->name = name;
            s->location = location;
            s->theme = theme;
            return s;
        };
        std::vector<std::shared_ptr<backend::VO::LocationVO>> locations;
        for (const char* key : {"mill", "barn"}) {
            auto l = std::make_shared<backend::VO::LocationVO>();
            l->name = key;
            l->base_structure_key = key;
            locations.push_back(l);
        }
        putTable("LocationVO", locations);
        putTable("SceneVO", std::vector<std::shared_ptr<backend::VO::SceneVO>>{
                                scene("rs_mill", "mill", "revisit"), scene("rs_barn", "barn", "revisit"),
                                scene("plain", "mill", "")});
        putTable("SceneRewardVO", std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>{});
        putTable("SceneObjectVO", std::vector<std::shared_ptr<backend::VO::SceneObjectVO>>{});
        vess::managers::hog::HogStaticDataManager::instance().initialize();
    }

    // The player in qel with the chain standing at `active` ("" for every revisit redeemed);
    // the quests before it are redeemed, and with `barnUnlocked` the revisit scene of the barn is.
    void startAt(const std::string& active, bool barnUnlocked = false) {
        const std::vector<std::pair<std::string, Keys>> chain = {{"hub", {"th"}},
                                                                 {"r1", {"t1a", "t1b", "t1c"}},
                                                                 {"r2", {"t2a", "t2b"}},
                                                                 {"r3", {"t3a", "t3b"}},
                                                                 {"r4", {"t4"}}};
        bool reached = active.empty();
        for (const auto& [macro, tasks] : chain) {
            const bool isActive = macro == active;
            reached = reached || isActive;
            for (const auto& t : tasks) {
                questInfo.push(userQuest(t, macro, 0, isActive ? 1 : reached && !active.empty() ? 4 : 3));
            }
        }
        Value unlocks = unlocked({"davave", "qel", "coldmere"});
        if (barnUnlocked) {
            Value scene = Value::object();
            scene.set("item_type_enum_id", Value(2.0));
            scene.set("item_type_key", Value("rs_barn"));
            unlocks.push(scene);
        }
        startWith({islandtest::structure(1, "mill_1"), islandtest::structure(2, "barn_1"),
                   islandtest::structure(3, "hero_0"), islandtest::structure(4, "tower_1")},
                  unlocks);
        showIsland("qel");
    }
    [[nodiscard]] std::string statusOf(const std::string& sceneName) const {
        const auto scene = vess::managers::hog::HogStaticDataManager::instance().getSceneVO(sceneName);
        return scene ? revisits.getSceneStatus(*scene).value_or("(none)") : "(no scene)";
    }
};

// What each stage of the chain answers, on the island it runs on.
struct Stage {
    const char* active; // the active revisit quest; "" when the revisit is over
    bool barnUnlocked;
    bool running;
    const char* millScene;
    const char* barnScene;
    Keys lit;   // the normal buildings whose lights burn at night
    bool night; // the island shows night
    const char* character;
    int questIndex;
    int craftIndex;
    const char* drop;
};

class RevisitStages : public RevisitFixture, public ::testing::WithParamInterface<Stage> {};

TEST_P(RevisitStages, AnswerForTheActiveQuest) {
    const Stage& s = GetParam();
    startAt(s.active, s.barnUnlocked);
    EXPECT_EQ(revisits.isRevisitActive(std::string("qel")), s.running);
    EXPECT_EQ(revisits.isRevisitActive(), s.running) << "the island on screen by default";
    EXPECT_FALSE(revisits.isRevisitActive(std::string("coldmere")));
    EXPECT_EQ(statusOf("rs_mill"), s.millScene);
    EXPECT_EQ(statusOf("rs_barn"), s.barnScene);
    EXPECT_EQ(statusOf("plain"), "(none)") << "not a revisit scene";
    const auto& info = revisits.activeRevisitIslandInfo();
    EXPECT_EQ(info.count("qel") ? info.at("qel") : Keys{"(no night context)"}, s.lit);
    EXPECT_EQ(revisits.canSetNightMode("qel"), s.night);
    EXPECT_EQ(revisits.canSetNightMode("qel", "mill"),
              s.night && std::find(s.lit.begin(), s.lit.end(), "mill") != s.lit.end());
    EXPECT_FALSE(revisits.canSetNightMode("qel", "hero")) << "a character never burns a light";
    EXPECT_EQ(revisits.getUnlockableCharacter().value_or("(none)"), s.character);
    EXPECT_EQ(revisits.getActiveQuestIndex(), s.questIndex);
    EXPECT_EQ(revisits.getActiveCraftQuestIndex(), s.craftIndex);
    EXPECT_EQ(revisits.getActiveRevisitSceneDrop().value_or("(none)"), s.drop);
    EXPECT_EQ(revisits.getMacroQuestTotalCountForKingdomRevisits(), 4);
    EXPECT_EQ(revisits.getCollectTypeMacroQuestCountForKingdomRevisits(), 2) << "r1 and r3 collect";
}

INSTANTIATE_TEST_SUITE_P(
    Chain, RevisitStages,
    ::testing::Values(
        // The first quest plays the mill's scene and unlocks the barn's: only the mill is lit.
        Stage{"r1", false, true, "scene_locked", "scene_unlockable", {"mill"}, true, "hero", 0, 0, "feather"},
        // The light craft is the active quest's: every normal building is lit, still at night.
        Stage{"r2",
              true,
              true,
              "scene_locked",
              "scene_unlocked",
              {"mill", "barn"},
              true,
              "hero",
              1,
              1,
              "(none)"},
        // After the light craft: daylight, though the revisit runs; the lights follow the scenes played.
        Stage{"r3",
              true,
              true,
              "scene_locked",
              "scene_unlocked",
              {"mill", "barn"},
              false,
              "hero",
              2,
              1,
              "pearl"},
        Stage{"r4",
              true,
              true,
              "scene_locked",
              "scene_unlocked",
              {"mill", "barn"},
              false,
              "hero",
              3,
              2,
              "(none)"},
        // Over: an unlocked revisit scene keeps its status, the others are invisible.
        Stage{"",
              true,
              false,
              "scene_invisible",
              "scene_unlocked",
              {"(no night context)"},
              false,
              "(none)",
              -1,
              -1,
              "(none)"}));

// The lights are set for the island on screen, and all go out while another map is shown.
TEST_F(RevisitFixture, RefreshedQuestsLightTheIslandOnScreenAndDarkenItElsewhere) {
    startAt("r1");
    screen.shown = "qel";
    screen.log.clear();
    r51core::managers::GlobalEventManager::instance().dispatchEvent(QuestEvent(QuestEvent::QUESTS_REFRESHED));
    EXPECT_EQ(screen.log, Keys{"night"}) << "at once, no fade";
    EXPECT_EQ(screen.lit["qel"], Keys{"mill"});

    screen.shown.reset();
    screen.log.clear();
    revisits.initRevisitInfoForIsland("qel", true);
    EXPECT_TRUE(screen.log.empty()) << "no map of the island to turn";
    EXPECT_EQ(screen.lit["qel"], Keys{});
    EXPECT_TRUE(revisits.canSetNightMode("qel")) << "the night context stays for the next visit";
}

// A hub quest that leads into a kingdom's revisit lets its buildings prepare their lights.
TEST_F(RevisitFixture, AHubQuestLeadingToARevisitIsItsPrerequisite) {
    startAt("hub");
    EXPECT_TRUE(revisits.isRevisitPrereqActive("qel"));
    EXPECT_FALSE(revisits.isRevisitPrereqActive("coldmere"));
    EXPECT_FALSE(revisits.isRevisitActive(std::string("qel")));
}

// The character stays cached until a redeem names a quest that collects it, wherever that key
// stands in the event's list.
TEST_F(RevisitFixture, TheCharacterIsCachedUntilAnyRedeemedKeyCollectsIt) {
    startAt("r1");
    ASSERT_EQ(revisits.getUnlockableCharacter(), std::optional<std::string>("hero"));
    // Seen only when the chain is walked again.
    quests.questStaticData()->getQuestTypeVOByKey("t4")->category_specific_data = "heroine_1";
    EXPECT_EQ(revisits.getUnlockableCharacter(), std::optional<std::string>("hero"));
    auto redeem = [](Keys keys) {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(QuestEvent(
            QuestEvent::QUESTS_REDEEMED, QuestEvent::KeyList(std::make_shared<Keys>(std::move(keys)))));
    };
    redeem({"r2"});
    EXPECT_EQ(revisits.getUnlockableCharacter(), std::optional<std::string>("hero"))
        << "r2 collects no character";
    redeem({"c1", "r4"});
    EXPECT_EQ(revisits.getUnlockableCharacter(), std::optional<std::string>("heroine"));
}

// The daylight comes back on the island on screen, its lights go out, the night context goes and
// the banner's end is the caller's.
TEST_F(RevisitFixture, TheRevisitsCompletionBringsTheDaylightBackBeforeItsBanner) {
    startAt("r2", true);
    screen.shown = "qel";
    screen.log.clear();
    int ends = 0;
    revisits.showRevisitCompleteEffect("qel", [&] { ++ends; });
    EXPECT_EQ(screen.log, (Keys{"day fade", "zoom out", "banner"}));
    EXPECT_EQ(screen.lit["qel"], Keys{});
    EXPECT_FALSE(revisits.canSetNightMode("qel"));
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(screen.bannerEnd);
    screen.bannerEnd();
    EXPECT_EQ(ends, 1);
}

// A chain that comes back to a quest is a data error: the walk back stops at the repeat.
TEST_F(RevisitFixture, AChainThatLoopsEndsTheWalkInsteadOfHanging) {
    startAt("r1");
    // Walking back from r1 would reach r4, r3, r2 and r1 again.
    quests.questStaticData()->getMacroQuestTypeVOByKey("r1")->quest_prereq_keys = "r4";
    revisits.initRevisitInfoForIsland("qel");
    EXPECT_EQ(revisits.activeRevisitIslandInfo().at("qel"), (Keys{"mill", "barn"}));
}

} // namespace
} // namespace questtest
