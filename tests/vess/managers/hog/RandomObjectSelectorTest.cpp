/*
 * Checks the random choice of a scene's objects by level, by their difficulty and by shared title.
 * Since the picks are random, most checks compare counts per difficulty, which follow from the
 * loaded shares and stock, and not names. The fixture loads the rules and scene "s" first, and
 * then choose() passes a level and an optional chain of scenes to the selector. Where a certain
 * draw matters, the shared random generator is seeded right before the call. Special objects take
 * another path: their level comes from the player's records, and a percentage roll picks the
 * difficulty.
 */
#include "vess/managers/hog/RandomObjectSelector.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "vess/managers/hog/HogFixture.h"

namespace vess::testing {
namespace {

using datatypes::hog::SceneRun;
using managers::hog::RandomObjectSelector;

// A tally per difficulty, compared member by member. The stream operator lets a failed check print
// the four numbers.
struct Counts {
    int easy = 0, medium = 0, hard = 0, never = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
};
std::ostream& operator<<(std::ostream& os, const Counts& c) {
    return os << "{easy " << c.easy << ", medium " << c.medium << ", hard " << c.hard << ", never " << c.never
              << "}";
}
// The last counter takes every text other than the three named difficulties, so an object of an
// unknown difficulty would show up there too.
Counts countsOf(const RandomObjectSelector::SceneObjectList& objects) {
    Counts c;
    for (const auto& o : objects) {
        const std::string& d = backend::VO::textOf(o->difficulty);
        (d == "easy" ? c.easy : d == "medium" ? c.medium : d == "hard" ? c.hard : c.never)++;
    }
    return c;
}
// Keeps the order of the selection, which the namesake test relies on. Each object must have its
// name set, as it is dereferenced here.
std::vector<std::string> objectNames(const RandomObjectSelector::SceneObjectList& objects) {
    std::vector<std::string> out;
    for (const auto& o : objects) {
        out.push_back(*o->name);
    }
    return out;
}

// Objects "<prefix><i>_x" of one difficulty: distinct titles.
void addObjects(std::vector<Value>& rows, const std::string& sceneName, const std::string& prefix, int n,
                const std::string& difficulty) {
    // The index stands before the underscore, so "e0_x" and "e1_x" have different titles, unlike
    // "cup_1" and "cup_2" further down. Each object is then a group of its own, and picked groups
    // and picked objects are the same number.
    for (int i = 0; i < n; ++i) {
        rows.push_back(sceneObject(sceneName, prefix + std::to_string(i) + "_x", difficulty));
    }
}

// A seed whose first draw gives a percentage roll inside [lo, hi].
std::uint64_t seedRolling(int lo, int hi) {
    // The search has no upper bound, so the band must be one that a roll can reach. The draw made
    // here is already used up on return, and the caller has to seed again with the result.
    for (std::uint64_t seed = 1;; ++seed) {
        platform::Random::instance().seed(seed);
        // Rounding up gives the bands their edges: a draw of 0.503 becomes 50.3 and then 51, the
        // first roll past a share of 50. This must stay the same calculation as the selector's own
        // roll.
        const int roll = static_cast<int>(std::ceil(100 * platform::Random::instance().next()));
        if (roll >= lo && roll <= hi) {
            return seed;
        }
    }
}

class ObjectChoice : public HogFixture {
protected:
    // Mastery thresholds 100..500: a total score of 100 x L gives level L.
    void loadScene(std::vector<Value> objects, const char* amount, std::vector<Value> rules = {},
                   std::vector<Value> scenes = {}) {
        // The same thresholds go in for both groups of rules, so a total means the same level in a
        // plain scene and in a special one.
        for (const char* v : {"100", "200", "300", "400", "500"}) {
            rules.push_back(rule("mastery", std::string("t") + v, Value(v)));
            rules.push_back(rule("mastery_lsd", std::string("t") + v, Value(v)));
        }
        // The amount is passed as text, which allows a test to give one that is no number.
        scenes.push_back(scene("s", {{"hidden_items_amount", Value(amount)}}));
        load({{"RuleVO", std::move(rules)},
              {"LocationVO", {location("attic", "house")}},
              {"SceneVO", std::move(scenes)},
              {"SceneObjectVO", std::move(objects)}});
    }
    // With the default empty run there is no chain, and the level passed is the one that counts.
    RandomObjectSelector::SceneObjectList choose(double level, const SceneRun& run = {}) {
        return RandomObjectSelector::getRandomObjects(*data.getSceneVO("s"), run, level);
    }
};

// Medium and hard are worked out from their shares and capped by stock, and easy takes what is
// left of the amount, not its own share. Silver with an amount of 10 asks for 4 medium and 2 hard;
// only 1 hard exists, so easy gets 10 - 4 - 1 = 5 although its share says 4. Below level 2 no tier
// applies and all 10 are easy.
TEST_F(ObjectChoice, TierSharesSetTheCountsOfEachDifficulty) {
    std::vector<Value> objects;
    addObjects(objects, "s", "e", 12, "easy");
    addObjects(objects, "s", "m", 5, "medium");
    addObjects(objects, "s", "h", 1, "hard");
    addObjects(objects, "s", "n", 3, "never");
    loadScene(objects, "10",
              {rule("mission_mastery", "bronze", Value("SI_EASY=40,SI_MEDIUM=40,SI_HARD=20")),
               rule("mission_mastery", "silver", Value("SI_EASY=40,SI_MEDIUM=40,SI_HARD=20")),
               rule("mission_mastery", "gold", Value("SI_EASY=0,SI_MEDIUM=60,SI_HARD=60")),
               rule("mission_mastery", "platinum", Value("SI_MEDIUM=20.9,SI HARD=50")),
               rule("mission_mastery", "none", Value("SI_HARD=100"))});
    struct Case {
        const char* name;
        double level;
        Counts counts;
    } cases[] = {
        {"the worked example: silver at 3.6", 3.6, {5, 4, 1, 0}},
        {"level 0: no tier, and never the none rule", 0, {10, 0, 0, 0}},
        {"level 1", 1.99, {10, 0, 0, 0}},
        {"bronze does not read its hard share", 2, {6, 4, 0, 0}},
        // Medium and hard capped by what there is (5 and 1): easy fills n.
        {"gold at 4.99", 4.99, {4, 5, 1, 0}},
        {"a fraction of a share is cut and a misspelt item reads 0", 5, {8, 2, 0, 0}},
        {"a level above 5 picks nothing", 6, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No seed is set, because the counts must come out the same whatever is drawn.
        EXPECT_EQ(c.counts, countsOf(choose(c.level)));
    }
}

TEST_F(ObjectChoice, MediumShortfallMovesToEasy) {
    std::vector<Value> objects;
    addObjects(objects, "s", "e", 12, "easy");
    addObjects(objects, "s", "m", 2, "medium");
    // 40 percent of 10 asks for 4 medium objects, but 2 exist, so the other 2 places go to easy: 6
    // + 2 = 8.
    loadScene(objects, "10", {rule("mission_mastery", "bronze", Value("SI_MEDIUM=40"))});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Counts{8, 2, 0, 0}), countsOf(choose(2)));
}

// Both shares ask for 6 of 10, which leaves 10 - 12 = -2 for easy, and that counts as none. The
// two picks are not cut back, so 12 objects come out for an amount of 10.
TEST_F(ObjectChoice, SharesAboveAHundredPercentLeaveNoEasyObject) {
    std::vector<Value> objects;
    addObjects(objects, "s", "e", 12, "easy");
    addObjects(objects, "s", "m", 8, "medium");
    addObjects(objects, "s", "h", 8, "hard");
    loadScene(objects, "10",
              {rule("mission_mastery", "silver", Value("SI_EASY=40,SI_MEDIUM=60,SI_HARD=60"))});
    EXPECT_EQ((Counts{0, 6, 6, 0}), countsOf(choose(3)));
}

TEST_F(ObjectChoice, NamesakesArePickedWholeAndNeverObjectsNever) {
    // Three cups share a title, the first in load order decides the group's difficulty.
    loadScene({sceneObject("s", "cup_1", "easy"), sceneObject("s", "cup_2", "hard"),
               sceneObject("s", "cup_3", "easy"), sceneObject("s", "vase_1", "never"),
               sceneObject("s", "key_1", "unknown")},
              "1");
    // The amount is 1, yet three objects come back, since a title is never split. "cup_2" is hard
    // on its own but comes along in the easy group.
    const auto chosen = choose(0);
    EXPECT_EQ((std::vector<std::string>{"cup_1", "cup_2", "cup_3"}), objectNames(chosen));

    // The fixture is reset before it loads a second set of records. In that set 5 are asked for
    // and one can be picked, so the result is just shorter.
    resetAll();
    readyCount = 0;
    loadScene({sceneObject("s", "cup_1", "easy"), sceneObject("s", "vase_1", "never")}, "5");
    EXPECT_EQ((std::vector<std::string>{"cup_1"}), objectNames(choose(0)));
}

TEST_F(ObjectChoice, ASeedReproducesTheChoice) {
    std::vector<Value> objects;
    addObjects(objects, "s", "e", 20, "easy");
    loadScene(objects, "6");
    platform::Random::instance().seed(7);
    const auto first = objectNames(choose(0));
    // The first choice has used up draws, so the generator must be seeded again to repeat it.
    platform::Random::instance().seed(7);
    EXPECT_EQ(first, objectNames(choose(0)));
    // Without this check two empty lists would also pass as equal.
    EXPECT_EQ(6u, first.size());
}

TEST_F(ObjectChoice, EmptyOrUnreadableAmountsAndScenesWithoutObjectsChooseNothing) {
    std::vector<Value> objects;
    addObjects(objects, "s", "e", 3, "easy");
    // "many" can't be read as an amount, so "s" gives nothing although it has three objects.
    // "bare" is the reverse case, with a valid amount and no objects.
    loadScene(objects, "many", {}, {scene("bare", {{"hidden_items_amount", Value("4")}})});
    EXPECT_TRUE(choose(0).empty());
    EXPECT_TRUE(RandomObjectSelector::getRandomObjects(*data.getSceneVO("bare"), {}, 0).empty());
}

TEST_F(ObjectChoice, AChainStartingWithASpecialSceneUsesTheFirstScenesLevel) {
    std::vector<Value> objects;
    addObjects(objects, "s", "e", 12, "easy");
    addObjects(objects, "s", "m", 5, "medium");
    loadScene(objects, "10", {rule("mission_mastery", "silver", Value("SI_MEDIUM=50"))},
              {scene("first", {{"kind", Value("lsd_keyword")}}), scene("plain_first")});
    // Both possible first scenes get level 3 and "s" stays at 0, so the counts show whose level
    // was used: 5 medium for level 3 with a share of 50, none for level 0.
    giveRecords({{"first", 300}, {"s", 0}, {"plain_first", 300}});
    SceneRun chain;
    chain.modules = {data.getSceneVO("first"), data.getSceneVO("s")};
    chain.index = 1;
    // The level passed and the module's own level (0) give way to the first scene's 3.
    EXPECT_EQ((Counts{5, 5, 0, 0}), countsOf(choose(0, chain)));
    EXPECT_EQ((Counts{5, 5, 0, 0}), countsOf(choose(-1, chain)));
    // Here the first scene is not special, so its level 3 is ignored. A level of -1 stands for
    // none given and falls back to the module's own level 0, while a passed 3 is used as it is.
    SceneRun plain;
    plain.modules = {data.getSceneVO("plain_first"), data.getSceneVO("s")};
    plain.index = 1;
    EXPECT_EQ((Counts{10, 0, 0, 0}), countsOf(choose(-1, plain)));
    EXPECT_EQ((Counts{5, 5, 0, 0}), countsOf(choose(3, plain)));
}

// The shares are laid end to end over 1 to 100, so 50, 30 and 20 put the edges at 50 and 80, and a
// roll past both asks for hard. If that difficulty has run out, the next easier one is tried,
// never a harder one, which is why an easy roll without easy objects takes nothing. Tiers begin
// one level lower than in the object choice: level 2 reads silver here, where silver needs level 3
// there.
TEST_F(ObjectChoice, SpecialObjectsFollowTheRollBandsAndFallBack) {
    loadScene({}, "1",
              {rule("lsd_object", "silver", Value("SI_EASY=50,SI_MEDIUM=30,SI_HARD=20")),
               rule("lsd_object", "platinum", Value("SI_EASY=100")), rule("lsd_object", "none", Value(""))},
              {scene("lsd2"), scene("lsd4")});
    giveRecords({{"lsd2", 200}, {"lsd4", 499}});
    const auto e = std::make_shared<backend::VO::SceneObjectVO>();
    e->name = "e";
    e->difficulty = "easy";
    // A copy of the record, not of the pointer, so the changes below leave the easy object as it
    // was.
    auto m = std::make_shared<backend::VO::SceneObjectVO>(*e);
    m->name = "m";
    m->difficulty = "medium";
    auto h = std::make_shared<backend::VO::SceneObjectVO>(*e);
    h->name = "h";
    h->difficulty = "hard";
    struct Case {
        const char* name;
        const char* scene;
        int lo, hi;
        RandomObjectSelector::SceneObjectList eligible;
        std::vector<std::string> taken;
    } cases[] = {
        {"1 to 50 ask for easy", "lsd2", 1, 50, {e, m, h}, {"e"}},
        {"51 to 80 for medium", "lsd2", 51, 80, {e, m, h}, {"m"}},
        {"81 to 100 for hard", "lsd2", 81, 100, {e, m, h}, {"h"}},
        {"no hard left: medium", "lsd2", 81, 100, {e, m}, {"m"}},
        {"no hard or medium left: easy", "lsd2", 81, 100, {e}, {"e"}},
        {"no medium left: easy", "lsd2", 51, 80, {e, h}, {"e"}},
        {"no easy left: nothing", "lsd2", 1, 50, {m, h}, {}},
        // 4.99 is platinum here (gold for the object choice): every roll asks for easy.
        {"platinum at 4.99", "lsd4", 81, 100, {e, m, h}, {"e"}},
        // Level 0 reads "none", all shares 0: hard, falling back.
        {"an unplayed scene reads none", "unplayed", 1, 50, {e, m}, {"m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding again puts back the draw that seedRolling used up, so the selector's first draw
        // is the roll wanted.
        platform::Random::instance().seed(seedRolling(c.lo, c.hi));
        EXPECT_EQ(c.taken, objectNames(RandomObjectSelector::getSpecialObjects(c.scene, c.eligible, 1)));
    }
    // More asked than eligible: each record once, the list shorter.
    EXPECT_EQ(1u, RandomObjectSelector::getSpecialObjects("lsd4", {e, m, h}, 3).size());
    // With nothing eligible the result is empty, however many are asked for.
    EXPECT_TRUE(RandomObjectSelector::getSpecialObjects("lsd2", {}, 2).empty());
}

// The list passed in is changed: picked groups are taken out and their objects added to the
// result, so no object is lost or taken twice.
TEST(SelectRandomFromList, PickedGroupsLeaveTheList) {
    auto object = [](const char* n) {
        auto o = std::make_shared<backend::VO::SceneObjectVO>();
        o->name = n;
        return o;
    };
    RandomObjectSelector::GroupList list = {{object("a")}, {object("b1"), object("b2")}, {object("c")}};
    RandomObjectSelector::SceneObjectList result;
    RandomObjectSelector::selectRandomFromList(list, 2, result);
    std::size_t left = 0;
    // Objects are counted here, not groups, because one group holds two.
    for (const auto& g : list) {
        left += g.size();
    }
    EXPECT_EQ(4u, result.size() + left);
    // Two are asked for, but drawing "a" and then the "b" pair gives three, so only a lower bound
    // holds.
    EXPECT_GE(result.size(), 2u);
    // Asking for more than is left empties the list. The objects join those already in the result,
    // which ends with all four.
    RandomObjectSelector::selectRandomFromList(list, 10, result);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(4u, result.size());
}

} // namespace
} // namespace vess::testing
