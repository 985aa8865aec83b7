#include "vess/managers/hog/SceneInfoCommand.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "r51core/debug/Console.h"
#include "r51core/debug/Logger.h"
#include "vess/managers/hog/HogFixture.h"
#include "vess/viz/VIZManager.h"

namespace vess::testing {
namespace {

using managers::hog::SceneInfoCommand;
using Lines = std::vector<std::string>;

// Scene "s" (chain s > s2) hides 5 objects among namesake groups of each difficulty and one object
// that is never hidden; the silver shares take every hideable object at level 3, so the list does
// not hang on the draws. Four rewards over 5 finds fall one per find from the first.
class SceneInfo : public HogFixture {
protected:
    void SetUp() override {
        HogFixture::SetUp();
        std::vector<Value> rules;
        for (const char* v : {"100", "200", "300", "400", "500"}) {
            rules.push_back(rule("mastery", std::string("t") + v, Value(v)));
        }
        rules.push_back(rule("mission_mastery", "silver", Value("SI_EASY=40,SI_MEDIUM=40,SI_HARD=20")));
        std::vector<Value> objects = {
            sceneObject("s", "cup_a", "easy"),    sceneObject("s", "vase_a", "medium"),
            sceneObject("s", "cup_b", "easy"),    sceneObject("s", "key_x", "hard"),
            sceneObject("s", "vase_b", "medium"), sceneObject("s", "ghost_x", "never"),
        };
        for (int i = 0; i < 20; ++i) {
            objects.push_back(sceneObject("big", "o" + std::to_string(i) + "_x", "easy"));
        }
        std::vector<Value> rewards;
        for (const char* key : {"ink_a", "ink_b", "ink_c", "ink_d"}) {
            rewards.push_back(sceneReward(Value("s"), Value(key)));
        }
        for (const char* key : {"ink_a", "ink_b", "ink_c"}) {
            rewards.push_back(sceneReward(Value("big"), Value(key)));
        }
        load({{"RuleVO", rules},
              {"LocationVO", {location("attic", "house")}},
              {"SceneVO",
               {scene("s", {{"kind", Value("normal")},
                            {"location", Value("attic")},
                            {"transition", Value("s2")},
                            {"hidden_items_amount", Value("5")}}),
                scene("s2", {{"kind", Value("lsd_timed")}, {"location", Value("attic")}}),
                scene("big", {{"kind", Value("normal")}, {"hidden_items_amount", Value("10")}})}},
              {"SceneObjectVO", objects},
              {"SceneRewardVO", rewards}});
        giveRecords({{"s", 300}});
    }
};

const Lines FULL_CHOICE = {"  easy cup (namesakes: cup_a, cup_b)",
                           "  medium vase (namesakes: vase_a, vase_b)", "  hard key (key_x)",
                           "rewards: find 1 ink_a, find 2 ink_b, find 3 ink_c, find 4 ink_d"};
// At levels 0 and 1 every object is easy: only the two namesakes are there, and with four rewards over
// two finds each lands on the first, the last replacing the others.
const Lines EASY_CHOICE = {"  easy cup (namesakes: cup_a, cup_b)", "rewards: find 1 ink_d"};

Lines head(const std::string& level, const std::string& seed, const std::string& count) {
    return {"scene s: kind normal, location attic, tier 1", "chain: s > s2",
            "mastery: level 3, total score 300",
            "objects at level " + level + ", seed " + seed + ": " + count + " of 5"};
}
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(SceneInfo, DescribesTheSceneAndASeededChoice) {
    struct Case {
        const char* name;
        Lines args;
        Lines expected;
    } cases[] = {
        {"level and seed given", {"s", "3", "9"}, head("3", "9", "5") + FULL_CHOICE},
        {"the level defaults to the player's (300 gives 3), the seed to a fixed one",
         {"s"},
         head("3", "1", "5") + FULL_CHOICE},
        {"empty words take the defaults", {"s", "", ""}, head("3", "1", "5") + FULL_CHOICE},
        {"the level is cut to its whole part", {"s", "3.9"}, head("3", "1", "5") + FULL_CHOICE},
        {"level 1: easy objects only", {"s", "1"}, head("1", "1", "2") + EASY_CHOICE},
        {"a level that is no number reads 0", {"s", "high"}, head("0", "1", "2") + EASY_CHOICE},
        {"a seed that is no number reads 0", {"s", "3", "-4"}, head("3", "0", "5") + FULL_CHOICE},
        {"a scene without a record: level 0, no score",
         {"s2"},
         {"scene s2: kind lsd_timed, location attic, tier 1", "chain: s2",
          "mastery: level 0, total score - (no record)", "objects at level 0, seed 1: 0 of 0",
          "rewards: none"}},
        {"unknown scene", {"nowhere", "3", "1"}, {"scene_info: no scene 'nowhere'"}},
        {"the name is case-sensitive", {"S"}, {"scene_info: no scene 'S'"}},
        {"no name", {}, {"usage: scene_info NAME [LEVEL] [SEED]"}},
        {"an empty name", {""}, {"usage: scene_info NAME [LEVEL] [SEED]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, SceneInfoCommand::describe(c.args));
    }
}

TEST_F(SceneInfo, TheSeedReproducesTheChoiceAndTheFinds) {
    const Lines first = SceneInfoCommand::describe({"big", "1", "42"});
    // Draws in between do not leak into the next answer.
    (void)platform::Random::instance().next();
    EXPECT_EQ(first, SceneInfoCommand::describe({"big", "1", "42"}));
    ASSERT_EQ(15u, first.size()); // four lines of the scene, ten objects, the rewards
    EXPECT_EQ("objects at level 1, seed 42: 10 of 10", first[3]);
    // Three rewards over ten finds: s = 3, so one each in finds 1-3, 4-6 and 7-9.
    EXPECT_NE(std::string::npos, first.back().find("ink_a"));
    EXPECT_NE(std::string::npos, first.back().find("ink_c"));
    EXPECT_NE(first, SceneInfoCommand::describe({"big", "1", "43"}));
}

TEST_F(SceneInfo, TheKeyboardConsoleRunsTheCommandOnce) {
    // As in a --console run.
    const bool allowed = vess::viz::VIZManager::gameCommandsAllowed();
    vess::viz::VIZManager::setGameCommandsAllowed(true);
    SceneInfoCommand::registerCommand();
    vess::viz::VIZManager::setGameCommandsAllowed(allowed);
    SceneInfoCommand::registerCommand(); // a soft restart registers again
    const auto& commands = r51core::debug::Console::getCommandList();
    EXPECT_EQ(1, std::count_if(commands.begin(), commands.end(),
                               [](const auto& c) { return c.name == SceneInfoCommand::NAME; }));

    r51core::debug::Console::processLine("scene_info nowhere");
    r51core::debug::Console::processLine("SCENE_INFO s  7");
    Lines printed;
    for (const auto& entry : r51core::debug::Logger::pendingEntries()) {
        printed.push_back(entry.message);
    }
    // Nothing replaced on the second registration, and the words arrive as typed.
    EXPECT_EQ(printed.end(), std::find_if(printed.begin(), printed.end(), [](const std::string& m) {
                  return m.find("Replacing") != std::string::npos;
              }));
    const Lines expected = Lines{"scene_info: no scene 'nowhere'"} + head("3", "7", "5") + FULL_CHOICE;
    ASSERT_GE(printed.size(), expected.size());
    EXPECT_EQ(expected, Lines(printed.end() - static_cast<std::ptrdiff_t>(expected.size()), printed.end()));
}

} // namespace
} // namespace vess::testing
