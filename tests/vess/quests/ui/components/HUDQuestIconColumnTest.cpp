#include "vess/quests/ui/components/HUDQuestIconColumn.h"

#include <gtest/gtest.h>

#include "backend/VO/RuleVO.h"
#include "platform/core/Timer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/popups/events/PopupEvent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/managers/RuleManager.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/quests/managers/QuestFixture.h"
#include "vess/quests/managers/QuestFlowUIParts.h"
#include "vess/quests/ui/components/QuestNoticeArrow.h"
#include "vess/quests/ui/icons/HUDQuestIcon.h"
#include "vess/quests/ui/popups/QuestDescriptionPopup.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/base/BaseIconImage.h"

namespace questtest {
namespace {

using Keys = std::vector<std::string>;
using vess::quests::ui::components::HUDQuestIconColumn;
using vess::quests::ui::icons::HUDQuestIcon;

// The HUD's quest column over the real quest manager and islands ("qel", "coldmere", the hub),
// on the virtual clock.
class HudQuestColumn : public QuestFixture {
protected:
    std::shared_ptr<HUDQuestIconColumn> column;
    // The descriptions the icons open go to the popup queue, on a layer of its own.
    std::shared_ptr<r51core::ui::Layer> popupLayer =
        std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");

    void SetUp() override {
        QuestFixture::SetUp();
        putWorld();
        r51core::popups::PopupManager::instance().initialize(popupLayer,
                                                             std::make_shared<r51core::popups::Transition>());
    }
    void TearDown() override {
        r51core::popups::PopupManager::instance().killAll();
        if (column) {
            column->dispose();
        }
        QuestFixture::TearDown();
    }
    // The quest lines, then the rule quest/alert_idle_interval, then the start.
    void start(const std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>>& macros,
               const std::string& idleMs = "5000") {
        putQuests({questTask("t", "play_scene", "s")}, macros);
        setIdleRule(idleMs);
        for (const auto& m : macros) {
            questInfo.push(userQuest("t", *m->key));
        }
        column = r51core::assets::WaitingForAssetsSprite::create<HUDQuestIconColumn>();
        startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "coldmere"}));
    }
    void setIdleRule(const std::string& value) {
        std::vector<std::shared_ptr<backend::VO::RuleVO>> rules;
        for (const auto& [key, v] : std::vector<std::pair<std::string, std::string>>{
                 {"fe_quest_action_trigger", "tapped,ask_gift,play_video,play_story"},
                 {"alert_idle_interval", value}}) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            row->group = "quest";
            row->key = key;
            row->value = v;
            rules.push_back(row);
        }
        putTable("RuleVO", rules);
        vess::managers::RuleManager::instance().initialize();
    }
    // The player on that map, then the quest refresh the map's arrival brings (the quest flow's).
    void enter(const std::optional<std::string>& key) {
        showIsland(key);
        send("QUESTS_REFRESHED");
    }
    // The keys of the icons in the column's order, those off display in brackets.
    [[nodiscard]] Keys icons() const {
        Keys out;
        for (const auto& holder : column->iconHolders()) {
            const auto key = holder->getUniqueKey();
            out.push_back(holder->parent() == column.get() ? key : "(" + key + ")");
        }
        return out;
    }
    [[nodiscard]] std::shared_ptr<HUDQuestIcon> icon(const std::string& key) const {
        return std::dynamic_pointer_cast<HUDQuestIcon>(column->getIcon(key));
    }
    // The key of the icon that holds the arrow, "" for none. Nothing is served here, so no picture
    // has a size and the icon keeps the arrow without showing it.
    [[nodiscard]] std::string arrowAt() const {
        for (const auto& holder : column->iconHolders()) {
            const auto* quest = dynamic_cast<const HUDQuestIcon*>(holder.get());
            if (quest != nullptr && quest->questArrow() == column->questArrow()) {
                return quest->macroQuestKey();
            }
        }
        return "";
    }
    static void tap(const std::shared_ptr<HUDQuestIcon>& icon) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        icon->dispatchEvent(click);
    }
    static void send(const std::string& type) {
        platform::Event e(type);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
    }
};

struct FillCase {
    const char* name;
    std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>> macros;
    Keys qel;
};

class HudQuestColumnFilling : public HudQuestColumn, public ::testing::WithParamInterface<FillCase> {};

TEST_P(HudQuestColumnFilling, TheFirstThreeActiveQuestsOfThePlaceGetIconsInFillingOrder) {
    start(GetParam().macros);
    enter(std::string("qel"));
    const auto& want = GetParam().qel;
    EXPECT_EQ(icons(), want);
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(icon(want[i])->y(), 120.0 * static_cast<double>(i)) << want[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HudQuestColumnFilling,
    ::testing::Values(
        FillCase{
            "FourQuestsThreeIcons",
            {macroQuest("a1", "qel", "t", "", "normal", 1), macroQuest("a2", "qel", "t", "", "normal", 2),
             macroQuest("a3", "qel", "t", "", "normal", 3), macroQuest("a4", "qel", "t", "", "normal", 4)},
            {"a1", "a2", "a3"}},
        FillCase{"ATier4QuestTakesAPlaceWithoutIcon",
                 {macroQuest("a1", "qel", "t", "", "normal", 1), macroQuest("t4", "qel", "t", "", "t4", 2),
                  macroQuest("a3", "qel", "t", "", "normal", 3), macroQuest("a4", "qel", "t", "", "side", 4)},
                 {"a1", "a3"}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// A quest waits off display while its prerequisite's icon stands, and shows at the next layout
// once that icon has gone; a field of two prerequisites never matches one icon.
TEST_F(HudQuestColumn, APrerequisitesIconHidesItsFollowerUntilItLeaves) {
    start({macroQuest("a1", "qel", "t", "", "normal", 1), macroQuest("a2", "qel", "t", "a1", "normal", 2),
           macroQuest("a3", "qel", "t", "a1,a2", "side", 3)});
    enter(std::string("qel"));
    EXPECT_EQ(icons(), (Keys{"a1", "(a2)", "a3"}));
    EXPECT_DOUBLE_EQ(icon("a3")->y(), 120.0) << "the hidden icon takes no place";
    EXPECT_TRUE(column->isContainQuest("a2"));

    column->removeQuestIcon("a1");
    EXPECT_EQ(icons(), (Keys{"a2", "a3"}));
    EXPECT_DOUBLE_EQ(icon("a2")->y(), 0.0);
    EXPECT_DOUBLE_EQ(icon("a3")->y(), 120.0);
}

TEST_F(HudQuestColumn, EveryQuestRefreshRefillsTheColumnWithNewIcons) {
    start({macroQuest("a1", "qel", "t"), macroQuest("c1", "coldmere", "t")});
    enter(std::string("qel"));
    auto before = icon("a1");
    ASSERT_TRUE(before);
    send("QUESTS_REFRESHED");
    EXPECT_TRUE(before->isDisposed());
    ASSERT_TRUE(icon("a1"));
    EXPECT_NE(icon("a1"), before);
    EXPECT_EQ(icons(), Keys{"a1"}) << "only the kingdom shown";
    EXPECT_EQ(column->addMacroQuestIcon(icon("a1")->macroQuestVO()), icon("a1")) << "a known quest's icon";

    auto copy = column->createMacroQuestIcon(icon("a1")->macroQuestVO());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, icon("a1"));
    EXPECT_EQ(copy->parent(), nullptr) << "a copy is neither added";
    EXPECT_EQ(icons(), Keys{"a1"}) << "nor registered";
    copy->dispose();
}

// A quest done while its kingdom is not shown (a hub quest done by arriving in a kingdom) is no
// longer active, yet it keeps an icon wherever its kingdom is shown, ahead of the active quests so
// that the limit of three never pushes it out, and its tap redeems it; a refresh keeps the icon of a
// quest done on screen. A done tier-4 quest stays out of this column.
TEST_F(HudQuestColumn, ADoneQuestKeepsItsIconAheadOfTheActiveOnesUntilRedeemed) {
    start({macroQuest("h1", "davave", "t", "", "normal", 1), macroQuest("h2", "davave", "t", "", "normal", 2),
           macroQuest("h3", "davave", "t", "", "normal", 3), macroQuest("h4", "davave", "t", "", "normal", 4),
           macroQuest("a1", "qel", "t", "", "normal", 1), macroQuest("a2", "qel", "t", "", "normal", 2),
           macroQuest("t4", "qel", "t", "", "t4", 3)});
    enter(std::string("qel"));
    progress({userQuest("t", "h4", 1, 2), userQuest("t", "a2", 1, 2), userQuest("t", "t4", 1, 2)},
             {"h4", "a2", "t4"});
    send("QUESTS_REFRESHED");
    EXPECT_EQ(icons(), (Keys{"a2", "a1"})) << "only the kingdom shown";

    enter(std::nullopt);
    EXPECT_EQ(icons(), (Keys{"h4", "h1", "h2"})) << "the world map shows the hub's quests";
    forgetCalls();
    tap(icon("h4"));
    EXPECT_EQ(redeemCalls(), Keys{"h4"});
}

// The first visit of a kingdom waits the idle interval, a return points at once; side quests and
// other kingdoms' quests never get the arrow.
TEST_F(HudQuestColumn, TheArrowPointsAtTheStoryQuestAfterTheIdleIntervalOrAtOnceOnReturn) {
    start({macroQuest("s1", "qel", "t", "", "side", 1), macroQuest("a1", "qel", "t", "", "normal", 2),
           macroQuest("h1", "davave", "t")});
    enter(std::string("qel"));
    EXPECT_EQ(column->visitCount("qel"), 1);
    EXPECT_EQ(icons(), (Keys{"a1", "s1"})) << "the story quest first";
    EXPECT_EQ(arrowAt(), "");
    time.advance(2900); // the map switch waited 2000 already
    EXPECT_EQ(arrowAt(), "");
    time.advance(200);
    EXPECT_EQ(arrowAt(), "a1");
    EXPECT_EQ(column->pointAtQuestIcon(), icon("a1"));

    enter(std::nullopt);
    EXPECT_EQ(arrowAt(), "") << "the world map stops the alert and takes the arrow back";
    time.advance(10000);
    EXPECT_EQ(arrowAt(), "");

    enter(std::string("qel"));
    EXPECT_EQ(column->visitCount("qel"), 2);
    EXPECT_EQ(arrowAt(), "a1") << "a return visit: at once";
}

// A return visit's arrival refreshes the quests more than once (the outro's end, then the redeem
// flow's own refresh): each refill makes the icons anew, and the arrow stands beside the story
// quest's icon of the last filling, drawn on the column once that icon's picture has come.
TEST_F(HudQuestColumn, AReturnVisitsArrowIsDrawnAfterTheRefreshesOfTheArrival) {
    start({macroQuest("a1", "qel", "t", "", "normal", 1), macroQuest("s1", "qel", "t", "", "side", 2)});
    enter(std::string("qel"));
    enter(std::nullopt);
    enter(std::string("qel"));
    ASSERT_EQ(arrowAt(), "a1");
    const auto first = icon("a1");
    send("QUESTS_REFRESHED");
    send("QUESTS_REFRESHED");
    const auto held = icon("a1");
    ASSERT_TRUE(held);
    EXPECT_NE(held, first) << "the refill made a new icon";
    EXPECT_EQ(arrowAt(), "a1") << "the arrow went to the new icon";
    const auto& arrow = column->questArrow();
    EXPECT_EQ(arrow->parent(), nullptr) << "the picture has no size yet: nothing to stand beside";

    // The picture arrives as the loader hands it over: a 64 x 64 bitmap, then the completion.
    const auto& picture = held->icon();
    ASSERT_TRUE(picture);
    auto bitmap = std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(64, 64));
    picture->addChild(bitmap);
    ASSERT_TRUE(picture->onComplete);
    picture->onComplete(bitmap);
    EXPECT_EQ(arrow->parent(), held.get());
    EXPECT_EQ(held->parent(), column.get()) << "the icon is on the column's display";
    EXPECT_TRUE(arrow->visible());
    EXPECT_DOUBLE_EQ(arrow->x(), picture->width()) << "to the right of the picture";
    EXPECT_GT(arrow->width(), 0);
}

TEST_F(HudQuestColumn, PopupsAndConversationsHoldTheAlertAndRestartItForAFullDelay) {
    start({macroQuest("a1", "qel", "t")});
    enter(std::string("qel")); // 2000 of 5000 gone
    for (const auto& [hold, release] : std::vector<std::pair<std::string, std::string>>{
             {r51core::popups::PopupEvent::POPUP_SHOWN, r51core::popups::PopupEvent::POPUP_REMOVED},
             {"Event_Quest_Converstation_View_Shown", "Event_Quest_Converstation_View_Hidden"}}) {
        SCOPED_TRACE(hold);
        send(hold);
        time.advance(10000);
        EXPECT_EQ(arrowAt(), "");
        send(release);
        time.advance(4900);
        EXPECT_EQ(arrowAt(), "");
        time.advance(100);
        EXPECT_EQ(arrowAt(), "a1");
        send(hold);
        EXPECT_EQ(arrowAt(), "") << "the arrow goes with the stop";
        send(release);
    }
    send("INVOKED");
    EXPECT_EQ(arrowAt(), "a1") << "the application invoked again";
}

TEST_F(HudQuestColumn, NoArrowWhileATutorialPlaysOrWithOnlySideQuests) {
    tutorialtest::setReturningPlayersTutorialProgress();
    tutorialtest::LaunchAsks tried;
    start({macroQuest("s1", "qel", "t", "", "side"), macroQuest("a1", "qel", "t")});
    enter(std::string("qel"));
    EXPECT_NE(std::find(tried.keys.begin(), tried.keys.end(), "a1"), tried.keys.end())
        << "each quest's own tutorial is tried on a map";
    auto playing = std::make_unique<tutorialtest::TutorialTestRun>("quest_column_test_tutorial");
    time.advance(5000);
    send(HUDQuestIconColumn::EVENT_SHOW_QUEST_ARROW);
    EXPECT_EQ(arrowAt(), "");
    playing.reset();
    send(HUDQuestIconColumn::EVENT_SHOW_QUEST_ARROW);
    EXPECT_EQ(arrowAt(), "a1");
}

// Every quest refresh refills the column; a shown quest's own tutorial is asked for once, but again
// at each refill while the tutorial table is not in (its answer then says nothing of the quest).
TEST_F(HudQuestColumn, EachShownQuestsTutorialIsAskedForOnceOverRefills) {
    tutorialtest::setReturningPlayersTutorialProgress();
    tutorialtest::LaunchAsks tried;
    start({macroQuest("a1", "qel", "t"), macroQuest("a2", "qel", "t")});
    auto& tutorial = vess::tutorial::TutorialManager::instance();
    ASSERT_FALSE(tutorial.isReady());
    enter(std::string("qel"));
    send("QUESTS_REFRESHED");
    EXPECT_EQ(tried.keys, (Keys{"a1", "a2", "a1", "a2"})) << "no table yet: asked at each refill";
    auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
    parser->parse(platform::Xml::parse("<tutorials><t key=\"other\"></t></tutorials>"));
    tutorial.takeDefinitions(parser);
    tried.keys.clear();
    enter(std::string("qel"));
    for (int i = 0; i < 3; ++i) {
        send("QUESTS_REFRESHED");
    }
    enter(std::nullopt);
    enter(std::string("qel"));
    EXPECT_EQ(tried.keys, (Keys{"a1", "a2"}));
    EXPECT_EQ(icons(), (Keys{"a1", "a2"})) << "the icons still come at every refill";
}

TEST_F(HudQuestColumn, SideAndWorldQuestsNeverGetTheArrow) {
    start({macroQuest("s1", "qel", "t", "", "side"), macroQuest("w1", "davave", "t")});
    enter(std::string("qel"));
    enter(std::nullopt);
    enter(std::string("qel"));
    time.advance(10000);
    send(HUDQuestIconColumn::EVENT_SHOW_QUEST_ARROW);
    EXPECT_EQ(icons(), Keys{"s1"});
    EXPECT_EQ(arrowAt(), "");
}

TEST_F(HudQuestColumn, TheHubStartsNoAlertAndTheIdleRuleIsReadOnce) {
    start({macroQuest("h1", "davave", "t"), macroQuest("a1", "qel", "t")}, "8000");
    enter(std::string("davave"));
    EXPECT_EQ(column->alertTimer(), nullptr);
    EXPECT_EQ(column->visitCount("davave"), 0);

    enter(std::string("qel"));
    ASSERT_NE(column->alertTimer(), nullptr);
    EXPECT_DOUBLE_EQ(column->alertTimer()->delay(), 8000);
    setIdleRule("1000");
    enter(std::nullopt);
    enter(std::string("qel"));
    EXPECT_DOUBLE_EQ(column->alertTimer()->delay(), 8000) << "the rule as it stood at the timer's creation";
}

TEST_F(HudQuestColumn, TappingAnIconRedeemsACompletedQuestOrPassesOverAnUnseenIntro) {
    start({macroQuest("a1", "qel", "t"), macroQuest("a2", "qel", "t")});
    enter(std::string("qel"));
    forgetCalls();
    // Completed by a progress record after the icon was made: the record the icon holds is stale.
    progress({userQuest("t", "a1", 1, 2)}, {"a1"});
    ASSERT_EQ(icon("a1")->macroQuestVO()->status, 1U);
    tap(icon("a1"));
    EXPECT_EQ(redeemCalls(), Keys{"a1"});

    // The flow opens the description once the intro's conversation has closed: without a host for
    // the conversation it counts as skipped at once.
    vess::quests::managers::QuestFlowUIParts parts;
    parts.showQuestDescription = &vess::quests::helpers::QuestUIHelper::showQuestDescription;
    quests.setQuestFlowUIParts(std::move(parts));
    auto a2 = icon("a2")->macroQuestVO();
    a2->intro_shown(false);
    tap(icon("a2"));
    EXPECT_TRUE(a2->intro_shown()) << "its intro was queued and taken as the next one";
    EXPECT_TRUE(quests.questIntrosQueue().empty());
    EXPECT_TRUE(r51core::popups::PopupManager::instance()
                    .isTypeActive<vess::quests::ui::popups::QuestDescriptionPopup>(true))
        << "and its description opened";
}

TEST_F(HudQuestColumn, DisposalEndsTimerArrowIconsAndListeners) {
    start({macroQuest("a1", "qel", "t")});
    enter(std::string("qel"));
    auto a1 = icon("a1");
    auto arrow = column->questArrow();
    column->dispose();
    EXPECT_TRUE(a1->isDisposed());
    EXPECT_TRUE(arrow->isDisposed());
    EXPECT_EQ(column->alertTimer(), nullptr);
    send("QUESTS_REFRESHED");
    send(HUDQuestIconColumn::EVENT_SHOW_QUEST_ARROW);
    time.advance(10000);
    EXPECT_TRUE(column->iconHolders().empty());
    column.reset();
}

} // namespace
} // namespace questtest
