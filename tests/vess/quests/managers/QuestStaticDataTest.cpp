/*
 * Checks the static quest tables that QuestStaticData holds: kingdom chains, unlock lookups,
 * display order and picture paths. The rows are put in place first, startWith follows, and the
 * results are read back through quests.questStaticData(). Both tests share one fixture, which adds
 * a seven-island world to QuestFixture and turns a chain into strings such as "A=1" for
 * comparison. Loops, forks and missing tasks are part of the input, so the expected values also
 * record how the tables settle irregular rows.
 */
#include "vess/quests/managers/QuestStaticData.h"

#include <gtest/gtest.h>

#include "vess/quests/managers/QuestFixture.h"

namespace questtest {
namespace {

using vess::quests::managers::QuestStaticData;

class QuestTables : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        // Each kingdom named by the quest rows below has an island here. Only vault is made with 4
        // where the others have 1, which gives the tier-4 case.
        putWorld({islandtest::island("davave", 1, 0), islandtest::island("qel", 1, 2),
                  islandtest::island("coldmere", 1, 1), islandtest::island("briar", 1, 3),
                  islandtest::island("fen", 1, 4), islandtest::island("vault", 4, 5),
                  islandtest::island("moor", 1, 6)});
    }
    // Joins key and priority, so one comparison checks both the order and the numbering. A kingdom
    // without a chain and one with an empty chain both give an empty list.
    [[nodiscard]] std::vector<std::string> chainOf(const std::string& kingdom) const {
        std::vector<std::string> out;
        if (const auto* chain = quests.questStaticData()->getMacroQuestsByPriorityForKingdom(kingdom)) {
            for (const auto& q : *chain) {
                out.push_back(backend::VO::textOf(q->key) + "=" + std::to_string(q->priority));
            }
        }
        return out;
    }
    // The key must belong to a quest the tables hold, because the lookup result is dereferenced
    // unchecked.
    [[nodiscard]] int priorityOf(const std::string& key) const {
        return quests.questStaticData()->getMacroQuestTypeVOByKey(key)->priority;
    }
};

// A line after a world quest; two quests naming one; a loop that does not pass the first quest; a
// kingdom whose quests are all side quests; a quest naming two prerequisites. Each is reported on
// the console and the build goes on.
TEST_F(QuestTables, EachKingdomsChainRunsFromItsFirstQuestToItsLastUnnamedOne) {
    putQuests({questTask("t", "play_scene", "s")},
              {macroQuest("world_a", "davave", "t"), macroQuest("A", "qel", "t", "world_a"),
               macroQuest("B", "qel", "t", "A"), macroQuest("C", "qel", "t", "B"),
               macroQuest("D", "coldmere", "t"), macroQuest("E", "coldmere", "t", "D"),
               macroQuest("F", "coldmere", "t", "D"), macroQuest("G", "briar", "t"),
               macroQuest("H", "briar", "t", "I"), macroQuest("I", "briar", "t", "H"),
               macroQuest("J", "briar", "t", "H"), macroQuest("side1", "fen", "t", "", "side"),
               macroQuest("X", "moor", "t", "A,D"), macroQuest("no_tasks", "fen", ""),
               macroQuest("T1", "vault", "t", "", "t4")});
    startWith({});
    const auto* tables = quests.questStaticData();
    // An assertion that ends the test, since the lines below dereference tables.
    ASSERT_TRUE(tables && tables->tablesBuilt());

    // A names world_a, which belongs to davave and not to qel, so A still opens qel's chain at 1;
    // B and C follow as 2 and 3.
    EXPECT_EQ(chainOf("qel"), (std::vector<std::string>{"A=1", "B=2", "C=3"}));
    EXPECT_EQ(tables->getLastMacroQuestKeyFromIsland("qel"), std::optional<std::string>("C"));
    // E and F both name D and no quest names either of them. F ends the chain, and E, left off it,
    // keeps -1.
    EXPECT_EQ(chainOf("coldmere"), (std::vector<std::string>{"D=1", "F=2"})) << "the later of the two";
    EXPECT_EQ(priorityOf("E"), -1);
    EXPECT_EQ(chainOf("briar"), (std::vector<std::string>{"I=1", "H=2", "J=3"}));
    EXPECT_EQ(priorityOf("G"), 1) << "the first quest is set to 1 though the walk never reached it";
    EXPECT_TRUE(sawTrace("Error! Kingdom non-side quest chain must be linear H"));
    // side1 is a side quest and no_tasks has an empty task list, so fen has no candidate for
    // either end of a chain.
    EXPECT_EQ(chainOf("fen"), std::vector<std::string>{});
    EXPECT_TRUE(sawTrace("Error! firstMacro == null in kingdom = fen"));
    EXPECT_TRUE(sawTrace("Error! lastMacro  == null in kingdom = fen"));
    EXPECT_TRUE(sawTrace("questPrereqs.length > 1 is unexpected! Please check data/change logic .X"));
    // X names "A,D". A is a quest of qel, so within moor X has no predecessor and starts at 1.
    EXPECT_EQ(chainOf("moor"), std::vector<std::string>{"X=1"}) << "only the first prerequisite counts";
    EXPECT_EQ(chainOf("vault"), std::vector<std::string>{"T1=1"}) << "a tier-4 kingdom's own chain";
    EXPECT_FALSE(tables->getLastMacroQuestKeyFromIsland("davave"));
    EXPECT_FALSE(tables->getNormalMacroQuestsByKingdom()) << "there is never a list for the world";
    // T1 stands in vault's chain, yet vault has no normal list, so one lookup cannot stand in for
    // the other.
    EXPECT_FALSE(tables->getNormalMacroQuestsByKingdom("vault"));
    EXPECT_FALSE(tables->getKingdomRevisitMacroQuestsByKingdom("qel"))
        << "no revisit while the tables were built";
    EXPECT_FALSE(tables->getMacroQuestTypeVOByKey("no_tasks")) << "a quest line without tasks is left out";

    // Every prerequisite counts for the potential unlocks.
    auto sorted = [](std::vector<std::string> v) {
        // Vector comparison depends on order; sorting limits the checks below to which quests are
        // unlocked.
        std::sort(v.begin(), v.end());
        return v;
    };
    // X is listed under A and under D, although its own chain took notice of A alone.
    EXPECT_EQ(sorted(tables->getNextUnlockMacroQuest("A")), (std::vector<std::string>{"B", "X"}));
    EXPECT_EQ(sorted(tables->getNextUnlockMacroQuest("D")), (std::vector<std::string>{"E", "F", "X"}));
    EXPECT_TRUE(tables->getNextUnlockMacroQuest("C").empty());
}

TEST_F(QuestTables, PassiveQuestsDisplayOrderAndPicturePaths) {
    auto passive = questTask("tp", "play_scene", "s");
    // The task objects are changed before putQuests and startWith, so the tables are built from
    // the finished values.
    passive->is_passive = 1;
    auto pictured = questTask("tpic", "play_scene", "s");
    pictured->image_url = "chest";
    auto unsafe = questTask("tbad", "play_scene", "s");
    unsafe->image_url = "../../secret";
    auto withIcon = macroQuest("icon_q", "qel", "tpic");
    withIcon->image_url = "banner_1";
    putQuests(
        {questTask("t", "play_scene", "s"), passive, pictured, unsafe, questTask("tm", "mastery_2", "s"),
         questTask("tc", "upgrade_location", "hero_1"), questTask("tu", "upgrade_location", "mill_1")},
        {macroQuest("p", "qel", "t,tp"), macroQuest("holed", "qel", "missing,tp"), withIcon,
         macroQuest("rest2", "qel", "t", "", "side", 2), macroQuest("rest1", "qel", "t", "", "side", 1),
         macroQuest("upg", "qel", "tu", "", "side"), macroQuest("mast", "qel", "tm", "", "side"),
         macroQuest("char", "qel", "tc", "", "side"), macroQuest("rev", "qel", "t", "", "revisit"),
         macroQuest("norm2", "qel", "t", "", "normal", 2), macroQuest("norm1", "qel", "t", "", "normal", 1)});
    startWith({});
    const auto* tables = quests.questStaticData();
    EXPECT_TRUE(tables->hasPassiveQuest("p"));
    EXPECT_FALSE(tables->hasPassiveQuest("holed")) << "a missing task before the passive one";
    EXPECT_FALSE(tables->hasPassiveQuest("nothing"));

    QuestStaticData::MacroList all;
    // Listed out of order on purpose of the check: norm2 precedes norm1 and rest2 precedes rest1,
    // so the expected result needs sorting within a group as well as between groups.
    for (const char* k : {"rest2", "upg", "mast", "char", "rev", "norm2", "rest1", "norm1"}) {
        all.push_back(tables->getMacroQuestTypeVOByKey(k));
    }
    std::vector<std::string> order;
    for (const auto& q : tables->sortQuests(all)) {
        order.push_back(backend::VO::textOf(q->key));
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"norm1", "norm2", "rev", "char", "mast", "upg", "rest1", "rest2"}));

    // The $CATALOG$ and $UISCALE$ markers stay in the returned path as they are.
    EXPECT_EQ(tables->getIconUrlForQuestTask("tpic"), "$CATALOG$/img/quests/tasks/$UISCALE$/chest.jxr");
    EXPECT_FALSE(tables->getIconUrlForQuestTask("t")) << "no picture, no path ending in /.jxr";
    EXPECT_FALSE(tables->getIconUrlForQuestTask("tbad")) << "a name that leaves the folder";
    EXPECT_EQ(tables->getIconUrlForMacroQuest("icon_q"), "$CATALOG$/img/quests/$UISCALE$/banner_1.jxr");
    EXPECT_FALSE(tables->getIconUrlForMacroQuest("nothing"));
    // The kingdom key itself becomes the file name, so a key with a slash, as in the next check,
    // gives no path.
    EXPECT_EQ(tables->getQuestBookIconUrlForKingdom("qel"),
              "$CATALOG$/img/quests/questBook/$UISCALE$/qel.jxr");
    EXPECT_FALSE(tables->getQuestBookIconUrlForKingdom("a/b"));
    EXPECT_FALSE(tables->getQuestOverlayIcon(""));
    // The overlay path carries $SCALE$ where the quest icon of the same name carries $UISCALE$.
    EXPECT_EQ(tables->getQuestOverlayIcon("banner_1"), "$CATALOG$/img/quests/$SCALE$/banner_1.jxr");

    // A player's quest without a static record has none.
    EXPECT_FALSE(backend::VO::UserMacroQuestVO("ghost", 1).getStaticQuestData());
    EXPECT_EQ(backend::VO::UserMacroQuestVO("p", 1).getStaticQuestData(),
              tables->getMacroQuestTypeVOByKey("p"));
}

} // namespace
} // namespace questtest
