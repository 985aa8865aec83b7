// The story banner: hidden for world and side quests; done of total from the kingdom's chain (the
// listed quests' priority, a revisit's index), the tier-2 backdrop, and a total of 0 leaving the bar.
#include "vess/quests/ui/components/QuestPopupBanner.h"

#include <memory>
#include <string>
#include <vector>

#include "backend/seams/SeamRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/quests/managers/QuestFixture.h"
#include "vess/ui/base/components/ProgressBarFrameComponent.h"

namespace questtest {
namespace {

using vess::quests::ui::components::QuestPopupBanner;

// Builds a quest world of four kingdoms, gives each case's banner fresh art and reads back what is
// shown, the last count and the percent text. SetUp fills in kingdoms, tasks and chains, then
// starts the quest data with one story quest and one revisit quest under way, and starts the
// revisits last. The tests hold the same display objects the banner is given, so its changes can
// be read from the art. The revisits manager is shared by the whole process, so TearDown resets
// it.
class StoryBanner : public QuestFixture {
protected:
    vess::kingdomrevisits::KingdomRevisitsManager& revisits =
        vess::kingdomrevisits::KingdomRevisitsManager::instance();

    void SetUp() override {
        QuestFixture::SetUp();
        auto timed = islandtest::island("sunreach", 2, 3);
        putWorld({islandtest::island("davave", 1, 0), islandtest::island("qel", 1, 2),
                  islandtest::island("coldmere", 1, 1), timed});
        // Ten story quests of qel, the fourth of them under way; a side quest, a world quest, a
        // revisit chain of five, its third under way, and a quest of the timed kingdom.
        std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>> macros;
        // Task t serves the side, world, revisit and timed quests alike, so the macro key is what
        // tells them apart; the story quests have tasks of their own, a1_t to a10_t.
        std::vector<std::shared_ptr<backend::VO::QuestTypeVO>> tasks = {questTask("t", "play_scene", "s")};
        for (int i = 1; i <= 10; ++i) {
            const std::string key = "a" + std::to_string(i);
            tasks.push_back(questTask(key + "_t", "play_scene", "s"));
            // A chain: each after the one before, so that the fourth has priority 4.
            macros.push_back(macroQuest(key, "qel", key + "_t", i == 1 ? "" : "a" + std::to_string(i - 1)));
        }
        macros.push_back(macroQuest("side", "qel", "t", "", "side"));
        macros.push_back(macroQuest("world_quest_1", "davave", "t"));
        for (int i = 1; i <= 5; ++i) {
            macros.push_back(macroQuest("rev" + std::to_string(i), "qel", "t",
                                        i == 1 ? "" : "rev" + std::to_string(i - 1), "revisit"));
        }
        macros.push_back(macroQuest("timed", "sunreach", "t"));
        putQuests(tasks, macros);
        // An entry pairs a task with its macro quest: a4 under way leaves a1 to a3 behind it, rev3
        // leaves rev1 and rev2. Nothing is listed for sunreach.
        questInfo = Value::array({userQuest("a4_t", "a4"), userQuest("t", "rev3")});
        startWith({}, unlocked({"davave", "qel", "coldmere", "sunreach"}));
        revisits.initialize();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the revisits go while the base fixture's quest
        // data still stands.
        revisits.reset();
        QuestFixture::TearDown();
    }

    // The banner's art as the description page holds it.
    struct Art {
        std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
        std::shared_ptr<platform::Sprite> blue = std::make_shared<platform::Sprite>();
        std::shared_ptr<platform::Sprite> purple = std::make_shared<platform::Sprite>();
        std::shared_ptr<platform::MovieClip> bar =
            std::make_shared<platform::MovieClip>(std::vector<platform::MovieClip::Frame>(11));
        // The banner is handed root alone, so the parts have to hang under it by these names;
        // percent() finds its field the same way.
        Art() {
            blue->setName("blue_mc");
            purple->setName("purple_mc");
            bar->setName("progress_mc");
            root->addChild(blue);
            root->addChild(purple);
            root->addChild(bar);
            for (const char* name : {"perc_tf", "label_tf"}) {
                auto tf = std::make_shared<platform::TextField>();
                tf->setName(name);
                tf->setWidth(100);
                root->addChild(tf);
            }
        }
        // "?" equals no expected percent, so a missing field fails as a mismatch and not as a null
        // dereference.
        [[nodiscard]] std::string percent() const {
            auto tf = std::dynamic_pointer_cast<platform::TextField>(root->getChildByName("perc_tf"));
            return tf ? tf->text() : "?";
        }
    };
    [[nodiscard]] std::shared_ptr<QuestPopupBanner> banner(const Art& art, const std::string& macro) const {
        return r51core::assets::WaitingForAssetsSprite::create<QuestPopupBanner>(
            art.root, quests.questStaticData()->getMacroQuestTypeVOByKey(macro));
    }
};

TEST_F(StoryBanner, TheChainsProgressIsDoneOfTotalByTheListedQuestsAndTheRevisitsIndex) {
    struct Case {
        const char* name;
        const char* macro;
        const char* island; // where the player is; "" the world
        bool shown;
        // -1 in both stands for no count taken; the percent text is then not compared.
        int done, total;
        const char* percent;
        bool purple;
    };
    // The timed quest is the sole one of its kingdom and not under way, and is expected as 1 of 1,
    // so 100%. On qel, rev3 has two of five before it: 2 / 5 = 40%.
    const std::vector<Case> cases = {
        {"a world quest: hidden", "world_quest_1", "", false, -1, -1, "", false},
        {"a side quest: hidden", "side", "", false, -1, -1, "", false},
        {"priority 4 active of 10: 3 of 10", "a4", "", true, 3, 10, "30%", false},
        {"a tier-2 kingdom's backdrop", "timed", "", true, 1, 1, "100%", true},
        {"off its island a revisit counts no chain: the bar stays", "rev3", "", true, -1, -1, "", false},
        {"the revisit's index on its island", "rev3", "qel", true, 2, 5, "40%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through the whole loop and nothing here returns to the world, so cases
        // played on the world have to come before the one on qel.
        if (*c.island != '\0') {
            showIsland(std::string(c.island));
        }
        Art art;
        auto b = banner(art, c.macro);
        EXPECT_EQ(art.root->visible(), c.shown);
        EXPECT_EQ(b->lastDone(), c.done);
        EXPECT_EQ(b->lastTotal(), c.total);
        if (c.total > 0) {
            EXPECT_EQ(art.percent(), c.percent);
        }
        if (c.shown) {
            EXPECT_EQ(art.purple->visible(), c.purple);
            EXPECT_EQ(art.blue->visible(), !c.purple);
        }
        b->dispose();
    }
}

} // namespace
} // namespace questtest
