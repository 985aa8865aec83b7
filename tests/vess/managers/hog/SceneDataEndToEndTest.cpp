// The scene data of a start-up against the local game server on a loopback port, in real time: the
// generated static data (seed 7) builds the scene tables, P1's "userScenes" fills the player's
// records and hands the totals to the hub, and soft restarts build one set of tables again.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/Random.h"
#include "support/net/LocalServerDataChain.h"
#include "vess/managers/HubScoreRecorder.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/hog/LSDSceneHelper.h"
#include "vess/managers/hog/RandomObjectSelector.h"
#include "vess/managers/hog/SceneInfoCommand.h"

namespace {

namespace vm = vess::managers;
using vm::hog::HogMasteryManager;
using vm::hog::HogStaticDataManager;

class LastHubScores {
public:
    std::map<std::string, std::int32_t> scores;
    vess::testing::HubScoreRecorder recorder{
        [this](const std::string& key, std::int32_t score) { scores[key] = score; }};
};

// What the scene tables hold, one line per figure.
std::map<std::string, std::size_t> figures(const contentgen::ContentGenerator& world) {
    auto& data = HogStaticDataManager::instance();
    std::map<std::string, std::size_t> out;
    std::size_t inLocations = 0;
    std::size_t rewards = 0;
    std::size_t objects = 0;
    std::size_t found = 0;
    for (const auto& row : world.tables().at("SceneVO")) {
        const auto scene = data.getSceneVO(row.str("name"));
        if (!scene) {
            continue;
        }
        ++found;
        rewards += scene->material_rewards.size();
        if (const auto* list = data.getSceneObjectsForScene(row.str("name"))) {
            objects += list->size();
        }
    }
    for (const auto& row : world.tables().at("LocationVO")) {
        inLocations += data.getSceneVOsFromLocation(row.str("name")).size();
    }
    out["scenes"] = found;
    out["scenes in locations"] = inLocations;
    out["reward rows on scenes"] = rewards;
    out["objects"] = objects;
    out["tier-3 scenes"] = data.t3SceneArray().size();
    out["records"] = HogMasteryManager::instance().userScenes().size();
    return out;
}

class SceneDataRun : public testsupport::LocalServerDataChain {
protected:
    std::shared_ptr<LastHubScores> hub = std::make_shared<LastHubScores>();

    void SetUp() override {
        LocalServerDataChain::SetUp();
        hub->recorder.listen();
    }
    void TearDown() override { LocalServerDataChain::TearDown(); }

    // The start-up's data run with the scene rows of its tables: the scene data after the static
    // data and the managers it reads, the records with the start-up data.
    void run() {
        ASSERT_NO_FATAL_FAILURE(useLaunchConfiguration("scene-device"));
        ASSERT_NO_FATAL_FAILURE(runDataChain({
            .withStaticData =
                [] {
                    HogStaticDataManager::instance().initialize();
                    // The registry holds every table: the scene tables are built before `initialize`
                    // returns.
                    EXPECT_TRUE(HogStaticDataManager::instance().initDone());
                },
            .withStartUpData = [] { HogMasteryManager::instance().initialize(); },
            .done = [] { return vm::UserInitialDataManager::instance().isP1Ready(); },
        }));
        EXPECT_TRUE(HogMasteryManager::instance().isReady());
    }
    void softRestart() {
        EXPECT_TRUE(platform::ProcessReset::resetAll(platform::ProcessReset::Scope::Start).empty());
        EXPECT_FALSE(HogStaticDataManager::instance().initDone());
        EXPECT_TRUE(HogMasteryManager::instance().userScenes().empty());
        hub->scores.clear();
    }
};

TEST_F(SceneDataRun, StartUpBuildsTheTablesAndRecordsAndSoftRestartsBuildOneSetAgain) {
    run();
    ASSERT_FALSE(HasFailure());
    const auto first = figures(*world);
    EXPECT_EQ(world->tables().at("SceneVO").size(), first.at("scenes"));
    EXPECT_GT(first.at("scenes in locations"), 0u);
    EXPECT_GT(first.at("objects"), 0u);
    EXPECT_GT(first.at("reward rows on scenes"), 0u);
    // The new player's one record, of the first generated scene, with no score yet.
    ASSERT_EQ(1u, first.at("records"));
    const auto& [name, record] = *HogMasteryManager::instance().userScenes().begin();
    EXPECT_TRUE(HogStaticDataManager::instance().getSceneVO(name));
    EXPECT_EQ(0, record->totalScore);
    EXPECT_EQ((std::map<std::string, std::int32_t>{{"davave_house", 0}, {"davave_theater", 0}}), hub->scores);

    // The generated vocabulary, as the tables read it.
    auto& data = HogStaticDataManager::instance();
    std::size_t expectedRewards = 0;
    for (const auto& row : world->tables().at("SceneRewardVO")) {
        expectedRewards += !row.str("rewardTypeKey").empty() && data.getSceneVO(row.str("scene")) ? 1 : 0;
    }
    EXPECT_EQ(expectedRewards, first.at("reward rows on scenes"));
    EXPECT_LT(expectedRewards, world->tables().at("SceneRewardVO").size());
    std::string chainStart;
    std::set<std::string> kindsOfTheLocation;
    for (const auto& row : world->tables().at("SceneVO")) {
        if (row.str("kind") == "lsd_keyword" && row.str("root_scene").empty()) {
            chainStart = row.str("name");
            for (const auto& s : data.getSceneVOsFromLocation(row.str("location"))) {
                kindsOfTheLocation.insert(*s->kind);
            }
        }
    }
    EXPECT_EQ(
        (std::set<std::string>{"regular", "std", "inkling", "lsd_keyword", "lsd_timed", "lsd_combo_trigger"}),
        kindsOfTheLocation);
    EXPECT_EQ(3u, data.getLSDSceneSequence(chainStart).size());
    ASSERT_EQ(1u, data.t3SceneArray().size());
    EXPECT_EQ(3, data.t3SceneArray().front()->sceneTier);
    EXPECT_LT(data.t3SceneArray().front()->startTime, data.t3SceneArray().front()->endTime);
    // A seeded choice at level 0: the five easy objects (a namesake group of three taken whole and two
    // more), never a "never" object.
    const auto chainScene = data.getSceneVO(chainStart);
    platform::Random::instance().seed(7);
    const auto chosen = vm::hog::RandomObjectSelector::getRandomObjects(*chainScene, {}, 0);
    EXPECT_EQ(5u, chosen.size());
    for (const auto& o : chosen) {
        EXPECT_EQ("easy", *o->difficulty) << *o->name;
    }

    for (int restart = 1; restart <= 2; ++restart) {
        SCOPED_TRACE("soft restart " + std::to_string(restart));
        softRestart();
        run();
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(first, figures(*world));
        EXPECT_EQ(2u, hub->scores.size());
    }
}

TEST_F(SceneDataRun, SceneInfoReadsTheGeneratedChain) {
    run();
    ASSERT_FALSE(HasFailure());
    std::string chainStart;
    for (const auto& row : world->tables().at("SceneVO")) {
        if (row.str("kind") == "lsd_keyword" && row.str("root_scene").empty()) {
            chainStart = row.str("name");
        }
    }
    ASSERT_FALSE(chainStart.empty());
    const auto lines = vm::hog::SceneInfoCommand::describe({chainStart, "3", "7"});
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(0u, lines[0].find("scene " + chainStart + ": kind lsd_keyword, location "));
    // Three modules: two links.
    EXPECT_EQ(0u, lines[1].find("chain: " + chainStart + " > "));
    EXPECT_EQ(2, std::count(lines[1].begin(), lines[1].end(), '>'));
    EXPECT_EQ("mastery: level 0, total score - (no record)", lines[2]);
    EXPECT_EQ(0u, lines[3].find("objects at level 3, seed 7: "));
    EXPECT_EQ(0u, lines.back().find("rewards: "));
    // One line per group, each led by its difficulty: never a "never" object.
    for (std::size_t i = 4; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].starts_with("  easy ") || lines[i].starts_with("  medium ") ||
                    lines[i].starts_with("  hard "))
            << lines[i];
    }
    EXPECT_EQ(lines, vm::hog::SceneInfoCommand::describe({chainStart, "3", "7"}));
}

// The special scenes' settings and the time-factor rules as the generator writes them.
TEST_F(SceneDataRun, TheGeneratedSpecialScenesReadTheirSettings) {
    run();
    ASSERT_FALSE(HasFailure());
    std::map<std::string, std::string> infoByKind;
    std::string timedScene;
    for (const auto& row : world->tables().at("SceneVO")) {
        infoByKind[row.str("kind")] = row.str("lsd_info");
        if (row.str("kind") == "lsd_timed") {
            timedScene = row.str("name");
        }
    }
    const vm::hog::LSDSceneHelper timed(infoByKind["lsd_timed"], "lsd_timed");
    EXPECT_EQ(60, timed.numberParameter("probability"));
    ASSERT_FALSE(timedScene.empty());
    // No record of the scene: level 0, the first rule, which the generator sets to 1.
    const double factor =
        vm::hog::LSDSceneHelper::lsdTimerFactor(*HogStaticDataManager::instance().getSceneVO(timedScene));
    EXPECT_DOUBLE_EQ(1, factor);
    EXPECT_EQ((std::vector<std::int32_t>{30, 45}), timed.timeLimits(factor));
    for (int level = 1; level <= 5; ++level) {
        EXPECT_TRUE(
            vm::RuleManager::instance().getRule("lsd_time", vm::hog::LSDSceneHelper::timerFactorKey(level)))
            << level;
    }
    EXPECT_EQ(2,
              vm::hog::LSDSceneHelper(infoByKind["lsd_keyword"], "lsd_keyword").numberParameter("objCount"));
    EXPECT_EQ(3, vm::hog::LSDSceneHelper(infoByKind["lsd_combo_trigger"], "lsd_combo_trigger")
                     .numberParameter("combo"));
}

} // namespace
