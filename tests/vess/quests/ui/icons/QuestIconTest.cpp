/*
 * Checks what a QuestIcon derives from the quest and the island it is given: its order,
 * prerequisite, unique key and picture. The fixture seeds islands, quest records and the player's
 * quests, then starts the managers, because quest() can only look up what was loaded by then. The
 * single test goes from a quest to an island, swaps one for the other on the same icon, and ends
 * with the cases that have no record or no data at all.
 */
#include "vess/quests/ui/icons/QuestIcon.h"

#include <gtest/gtest.h>

#include "backend/VO/IslandTypeVO.h"
#include "vess/quests/managers/QuestFixture.h"
#include "vess/quests/ui/icons/T2QuestIconImage.h"

namespace questtest {
namespace {

using vess::quests::ui::icons::QuestIcon;
using vess::quests::ui::icons::QuestIconImage;
using vess::quests::ui::icons::T2QuestIconImage;

// Quest icons over the real quest tables and islands, with a tier-2 kingdom ending at 777.
class QuestIcons : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        auto timed = islandtest::island("frostfen", 2, 3);
        // This end time doubles as the order of the icon made for the island alone, so 777 cannot
        // be mistaken for a quest's 4 or 9.
        timed->endTime = 777;
        putWorld({islandtest::island("davave", 1, 0), islandtest::island("qel", 1, 2), timed});
        putQuests({questTask("t", "play_scene", "s")}, {macroQuest("a1", "qel", "t", "", "normal", 4),
                                                        macroQuest("a2", "qel", "t", "a1,a0", "side", 9)});
        // Set before startWith, so that both quests are the player's own when quest() asks for
        // them.
        questInfo = Value::array({userQuest("t", "a1"), userQuest("t", "a2")});
        startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "frostfen"}));
    }
    QuestIcon::MacroQuest quest(const std::string& key) {
        return quests.getUserMacroQuestVOByMacroQuestTypeKey(key);
    }
    static std::shared_ptr<QuestIcon> make(QuestIcon::MacroQuest q, QuestIcon::Island island = nullptr) {
        return r51core::assets::WaitingForAssetsSprite::create<QuestIcon>(std::move(q), std::move(island));
    }
};

TEST_F(QuestIcons, TheRecordGivesOrderAndWholePrerequisiteATier2IslandItsEndTime) {
    auto a2 = make(quest("a2"));
    EXPECT_EQ(a2->priority(), 9U);
    EXPECT_EQ(a2->prereqQuestKey(), std::optional<std::string>("a1,a0")) << "the whole field";
    EXPECT_EQ(a2->getUniqueKey(), "a2");
    EXPECT_EQ(a2->islandKey(), "world");

    // A quest set later drops the island.
    auto icon = make(nullptr, islands.getIslandInfo("frostfen"));
    EXPECT_EQ(icon->priority(), 777U);
    EXPECT_EQ(icon->getUniqueKey(), "frostfen");
    EXPECT_TRUE(std::dynamic_pointer_cast<T2QuestIconImage>(icon->icon())) << "the tier-2 picture";
    // Setting the quest replaces the order 777 by the record's 4 and clears the island, but keeps
    // the picture object, which is only told the new quest key.
    icon->setMacroQuestVO(quest("a1"));
    EXPECT_EQ(icon->priority(), 4U);
    EXPECT_EQ(icon->islandTypeVO(), nullptr);
    EXPECT_EQ(icon->prereqQuestKey(), std::nullopt);
    EXPECT_EQ(icon->getUniqueKey(), "a1");
    // The picture was made before the island went: the tier-2 one, now of the quest.
    auto picture = std::dynamic_pointer_cast<T2QuestIconImage>(icon->icon());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->macroQuestKey(), "a1");
    EXPECT_EQ(picture->islandKey(), "frostfen");
    // Even with the island already null, this call builds the picture anew, now the plain one.
    // `picture` still holds the old object, so its disposal can be checked.
    icon->setIslandTypeVO(nullptr);
    EXPECT_TRUE(picture->isDisposed()) << "a replaced picture is disposed";
    auto plain = std::dynamic_pointer_cast<QuestIconImage>(icon->icon());
    ASSERT_TRUE(plain);
    EXPECT_FALSE(std::dynamic_pointer_cast<T2QuestIconImage>(plain));
    EXPECT_EQ(plain->islandKey(), "world");
    EXPECT_EQ(icon->priority(), 4U) << "a quest keeps its order without island";

    // A quest without record: no order, no prerequisite.
    auto stray = make(std::make_shared<backend::VO::UserMacroQuestVO>("ghost", 1U));
    // The player's entry exists but no record matches "ghost": the key still comes from the entry,
    // while order and prerequisite fall back to 0 and none.
    EXPECT_EQ(stray->priority(), 0U);
    EXPECT_EQ(stray->prereqQuestKey(), std::nullopt);
    EXPECT_EQ(stray->getUniqueKey(), "ghost");

    // Neither: the world's picture, order 0.
    auto none = make(nullptr);
    EXPECT_EQ(none->priority(), 0U);
    EXPECT_EQ(none->getUniqueKey(), "world");
    for (const auto& i : {a2, icon, stray, none}) {
        i->dispose();
    }
}

} // namespace
} // namespace questtest
