#include <map>

#include "PngWriter.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/AssetDownloadFixture.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/stage3Doverlays/DooberComponent.h"

namespace vess::testing {
namespace {

using vess::events::QuestEvent;
using quests::helpers::QuestUIHelper;
using ui::stage3Doverlays::DooberComponent;

// The quest flow's flying flag, as each landing finds it.
bool flowIsWaiting() {
    const auto* flow = quests::managers::QuestManager::instance().questFlowUIController();
    return flow != nullptr && flow->isWaitingAnimation();
}

class QuestUIHelperFlightsTest : public AssetDownloadFixture {
protected:
    ui::VessUIManager& blocker = ui::VessUIManager::instance();
    // The flying flag as each "QUEST_DOOBER_FINISHED" found it.
    std::vector<bool> finishedWhileFlying;
    int refreshed = 0;
    platform::ScopedListener onFinished;
    platform::ScopedListener onRefreshed;

    QuestUIHelperFlightsTest() {
        for (const char* key : {"xp", "silver"}) {
            const auto png = contentgen::encodePng(contentgen::drawPlaceholder(key, 48, 40));
            served[std::string(key) + ".jxr"] = {10, 200, std::string(png.begin(), png.end())};
        }
        const auto theme = contentgen::encodePng(contentgen::drawPlaceholder("theme", 100, 50));
        served["t4isle.jxr"] = {10, 200, std::string(theme.begin(), theme.end())};
        ui::ToolkitJuggler::reset();
        blocker.removeUIBlocker();
        auto& bus = r51core::managers::GlobalEventManager::instance();
        onFinished = bus.addEventListener(QuestEvent::QUEST_DOOBER_FINISHED, [this](platform::Event&) {
            finishedWhileFlying.push_back(flowIsWaiting());
        });
        onRefreshed =
            bus.addEventListener(QuestEvent::QUESTS_REFRESHED, [this](platform::Event&) { ++refreshed; });
        questtest::seedQuests({questtest::task("t", "tapped", "")}, {questtest::macro("m", "qel", "t")}, {});
    }
    ~QuestUIHelperFlightsTest() override {
        DooberComponent::disposeAll();
        blocker.removeUIBlocker();
        managers::T4KingdomManager::instance().reset();
        managers::islands::UserIslandManager::instance().forgetProcessState();
    }
    // The hidden kingdom "t4isle" with a quest under way and the scene "t4_scene" of its theme, as
    // the tier-4 kingdom works them out from the islands, scenes and quests.
    void activateTierFour() {
        auto island = std::make_shared<backend::VO::IslandTypeVO>();
        island->key = "t4isle";
        island->tier = 4;
        island->sort = 1;
        questtest::putTable("IslandTypeVO", std::vector<std::shared_ptr<backend::VO::IslandTypeVO>>{island});
        auto scene = std::make_shared<backend::VO::SceneVO>();
        scene->name = "t4_scene";
        scene->theme = "t4isle";
        questtest::putTable("SceneVO", std::vector<std::shared_ptr<backend::VO::SceneVO>>{scene});
        managers::hog::HogStaticDataManager::instance().initialize();
        // The scenes are read once the locations are in, none here.
        questtest::putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{});
        questtest::seedQuests(
            {questtest::task("t", "tapped", "")},
            {questtest::macro("m", "qel", "t"), questtest::macro("q4", "t4isle", "t", "", "t4")},
            {questtest::userQuest("t", "q4")});
        managers::islands::UserIslandManager::instance().setCurrentCityId(7, false);
        run(10);
        auto& t4 = managers::T4KingdomManager::instance();
        t4.initialize();
        ASSERT_EQ(t4.activeT4IslandKey(), "t4isle");
    }
    static backend::VO::VessMacroQuestTypeVO quest(const std::string& key, const std::string& kingdom,
                                                   const std::string& rewards,
                                                   const std::string& type = "normal") {
        backend::VO::VessMacroQuestTypeVO q;
        q.key = key;
        q.kingdom = kingdom;
        q.reward_key = rewards;
        q.type = type;
        return q;
    }
    void run(double ms) { pump(ms, 10); }
};

// Each flying item takes the blocker once and gives it back once when it lands; one event per item,
// the flying flag cleared before each; a missing picture lands at once.
TEST_F(QuestUIHelperFlightsTest, EachRewardFliesOnceAndLandsOnce) {
    blocker.enableUIBlocker(true); // someone else's hold, which the flights must leave alone
    QuestUIHelper::showQuestRewardDoobers(quest("q_ash", "qel", "xp*50,silver*100,ink_black*3"));
    EXPECT_EQ(DooberComponent::inFlight(), 2U) << "no item for ink_black";
    EXPECT_EQ(blocker.enabledCount(), 3);
    EXPECT_TRUE(flowIsWaiting());
    run(4000);
    EXPECT_EQ(finishedWhileFlying, (std::vector<bool>{false, false}));
    EXPECT_EQ(blocker.enabledCount(), 1);
    EXPECT_EQ(DooberComponent::inFlight(), 0U);

    finishedWhileFlying.clear();
    QuestUIHelper::showDoobers("no_such_item", 2, {0, 0}, platform::Point{100, 100});
    EXPECT_EQ(blocker.enabledCount(), 2);
    run(500);
    EXPECT_EQ(finishedWhileFlying, std::vector<bool>{false}) << "the missing picture still lands";
    EXPECT_EQ(blocker.enabledCount(), 1);
}

// Nothing but ink: the banner, no item, one event at once without touching the blocker. A world
// quest without an icon on screen gets the refresh (and, with the world HUD up, the quest book's
// banner, which the HUD's tests show); a side quest neither.
TEST_F(QuestUIHelperFlightsTest, AQuestOfInkOnlyFinishesAtOnceAndAWorldQuestUsesTheBook) {
    struct Case {
        const char* what;
        backend::VO::VessMacroQuestTypeVO quest;
        int refreshes;
    };
    const std::vector<Case> cases = {
        {"kingdom quest", quest("k", "qel", "ink_black*5"), 0},
        {"world quest", quest("w", "world", "ink_black*5"), 1},
        {"hub story quest", quest("h", "davave", ""), 1},
        {"hub side quest", quest("s", "davave", "ink_black*1", "side"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        finishedWhileFlying.clear();
        refreshed = 0;
        quests::managers::QuestManager::instance().questFlowUIController()->setWaitingAnimation(
            true); // left over: the event must find it cleared
        QuestUIHelper::showQuestRewardDoobers(c.quest);
        EXPECT_EQ(finishedWhileFlying, std::vector<bool>{false});
        EXPECT_EQ(blocker.enabledCount(), 0);
        EXPECT_EQ(DooberComponent::inFlight(), 0U);
        EXPECT_EQ(refreshed, c.refreshes);
    }
}

// The theme picture follows the active tier-4 kingdom's scenes: added into the ink holder, covering
// its box, for one of them; taken away for any other scene; nothing without an ink holder.
TEST_F(QuestUIHelperFlightsTest, TheThemePictureFollowsTheTierFourScenes) {
    activateTierFour();
    auto tile = std::make_shared<platform::Sprite>();
    auto ink = std::make_shared<platform::Sprite>();
    ink->setName(QuestUIHelper::INK_HOLDER);
    ink->graphics()->beginFill(0x000000);
    ink->graphics()->drawRect(0, 0, 80, 100);
    ink->graphics()->endFill();
    tile->addChild(ink);

    QuestUIHelper::showT4QuestThemeIcon("t4_scene", *tile);
    run(200);
    auto theme = ink->getChildByName(QuestUIHelper::QUEST_THEME);
    ASSERT_TRUE(theme);
    // 100 x 50 covering 80 x (100 - 20): the larger ratio, 80 / 50.
    EXPECT_NEAR(theme->height(), 80, 0.5);
    EXPECT_NEAR(theme->width(), 160, 0.5);
    QuestUIHelper::showT4QuestThemeIcon("t4_scene", *tile);
    run(200);
    EXPECT_EQ(ink->numChildren(), 1) << "shown again, the picture is not doubled";

    QuestUIHelper::showT4QuestThemeIcon("plain_scene", *tile);
    EXPECT_FALSE(ink->getChildByName(QuestUIHelper::QUEST_THEME));

    auto bare = std::make_shared<platform::Sprite>();
    QuestUIHelper::showT4QuestThemeIcon("t4_scene", *bare);
    run(200);
    EXPECT_EQ(bare->numChildren(), 0);

    // A tile disposed before its picture arrives gets nothing, and nothing breaks.
    {
        auto gone = std::make_shared<platform::Sprite>();
        auto goneInk = std::make_shared<platform::Sprite>();
        goneInk->setName(QuestUIHelper::INK_HOLDER);
        gone->addChild(goneInk);
        QuestUIHelper::showT4QuestThemeIcon("t4_scene", *gone);
    }
    EXPECT_NO_THROW(run(200));
}

} // namespace
} // namespace vess::testing
