// The HUD quest icon on the generated art, in the HUD's quest column, on the virtual clock: the
// status label and its precedence, the tick, one redeem for two taps, the intro before the
// description, the slides, the notice arrow, and the banners that stop at frame 51.
#include "vess/quests/ui/icons/HUDQuestIcon.h"

#include <gtest/gtest.h>

#include "backend/VO/UserQuestProgressVO.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/quests/ui/components/HUDQuestIconColumn.h"
#include "vess/quests/ui/components/QuestNoticeArrow.h"
#include "vess/quests/ui/icons/QuestArrowStatusEnum.h"
#include "vess/quests/ui/icons/QuestIconArtFixture.h"
#include "vess/quests/ui/popups/QuestDescriptionPopup.h"
#include "vess/ui/base/BaseIconImage.h"

namespace questtest {
namespace {

using Keys = std::vector<std::string>;
using vess::quests::ui::components::HUDQuestIconColumn;
using vess::quests::ui::icons::HUDQuestIcon;
using Status = vess::quests::ui::icons::QuestArrowStatusEnum;

// Four quests of "qel" with pictures, in a HUD column on the stage.
class HudQuestIcon : public QuestIconArtFixture {
protected:
    // The column owns the icons under test. It is made in SetUp, and TearDown disposes it while
    // the fixture's managers still stand.
    std::shared_ptr<HUDQuestIconColumn> column;
    std::shared_ptr<r51core::ui::Layer> popupLayer =
        std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");

    // The order matters. The base fixture comes first, then the popup manager gets its layer, then
    // texts, pictures, quests and rules are in place before the column exists and asks for them.
    void SetUp() override {
        QuestIconArtFixture::SetUp();
        putWorld();
        r51core::popups::PopupManager::instance().initialize(popupLayer,
                                                             std::make_shared<r51core::popups::Transition>());
        // "_blank_" stands in the text table but counts as no text: a tap on a3 must queue no
        // intro. a1's title is what its completion banner prints.
        questTexts({{"a1_title", "The First Bell"}, {"a2_intro", "Guide: hello."}, {"a3_intro", "_blank_"}});
        std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>> macros;
        for (const char* key : {"a1", "a2", "a3", "a4"}) {
            // macros grows at the end of each turn, so the last argument runs 1, 2, 3, 4 for a1 to
            // a4.
            auto m = macroQuest(key, "qel", "t", "", "normal", static_cast<int>(macros.size()) + 1);
            m->image_url = std::string("pic_") + key;
            // The picture is served before any icon asks for it, under the name that image_url
            // holds plus the extension.
            servePicture(questPicture(std::string("pic_") + key + ".jxr"));
            macros.push_back(m);
            questInfo.push(userQuest("t", key));
        }
        putQuests({questTask("t", "play_scene", "s")}, macros);
        // The second rule is the arrow's time on display in milliseconds, kept as text. The arrow
        // test counts against these 8000.
        putIconRules(std::string("quest_default.jxr"), std::string("8000"));
        column = r51core::assets::WaitingForAssetsSprite::create<HUDQuestIconColumn>();
        stage->addChild(column);
        startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "coldmere"}));
        showIsland(std::string("qel"));
        // The event makes the column fill itself from the quests seeded above. The 500 ms that
        // follow let art without delay arrive. With the late art of HudQuestIconSlowArt they are
        // too short, so its tests start with icons that are not ready.
        send("QUESTS_REFRESHED");
        run(500);
        // Four quests are seeded but the column takes three, so a4 has no icon and the tests ask
        // for a1 to a3. A failure here keeps the test body from running on a half-filled column.
        ASSERT_EQ(column->iconHolders().size(), 3U);
    }
    void TearDown() override {
        // Popups opened by a tap go first, then the column, and last the base fixture on which
        // both rest.
        r51core::popups::PopupManager::instance().killAll();
        column->dispose();
        QuestIconArtFixture::TearDown();
    }
    // Gives null when the column has no icon of that key. Most callers dereference the result at
    // once, so they may pass only keys still registered.
    [[nodiscard]] std::shared_ptr<HUDQuestIcon> icon(const std::string& key) const {
        return std::dynamic_pointer_cast<HUDQuestIcon>(column->getIcon(key));
    }
    static void send(const std::string& type) {
        platform::Event e(type);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
    }
    // The click is dispatched on the icon itself, so no hit test and no pointer position take
    // part.
    static void tap(const std::shared_ptr<HUDQuestIcon>& icon) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        icon->dispatchEvent(click);
    }
    // A progress record applied as the quest manager takes one, without the column's refill.
    void progressOnly(std::vector<Value> tasks, const Keys& completed, const Keys& unlocked) {
        // The record goes straight to the quest manager and no QUESTS_REFRESHED is sent, so icons
        // keep the quest record they had. A test must hand them the new one with setMacroQuestVO.
        const auto record = backend::VO::UserQuestProgressVO::from(
            QuestFixture::record(std::move(tasks), completed, unlocked));
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(record);
        quests.refreshUserQuests(*record);
    }
    // Frames until the clip is on `frame` (at most two seconds).
    void playUntil(const platform::MovieClip& clip, int frame) {
        // Returns at once if the clip already stands on the frame, and gives up silently after 200
        // steps of 10 ms. Callers therefore check the outcome themselves.
        for (int i = 0; i < 200 && clip.currentFrame() != frame; ++i) {
            time.advance(10);
        }
    }
};

TEST_F(HudQuestIcon, TheStatusLabelTellsCompletedOverUnlockedOverProgressForSixSeconds) {
    // a1 qualifies for all three labels, a2 for unlocked and updated, a3 for updated alone. Each
    // icon thus proves one step of the precedence.
    progressOnly({userQuest("t", "a1", 1, 2), userQuest("t", "a2", 1), userQuest("t", "a3", 1)}, {"a1"},
                 {"a1", "a2"});
    // What each icon's quest record says now: the column's next refill would make them so.
    for (const char* key : {"a1", "a2", "a3"}) {
        // The icon reads its status from the record it holds, so the record has to be replaced
        // before refresh() or the old state would be judged.
        icon(key)->setMacroQuestVO(quests.getUserMacroQuestVOByMacroQuestTypeKey(key));
        icon(key)->refresh();
    }
    EXPECT_EQ(icon("a1")->statusText(), Status::COMPLETED) << "complete, though also unlocked and updated";
    EXPECT_EQ(icon("a2")->statusText(), Status::UNLOCKED) << "unlocked, though also updated";
    EXPECT_EQ(icon("a3")->statusText(), Status::UPDATED);
    EXPECT_TRUE(icon("a1")->tickShown());
    EXPECT_FALSE(icon("a2")->tickShown());

    // The labels of a1 and a2 started at 0 and end at 6000. a3 is refreshed at 3000, so its own
    // end moves to 9000.
    time.advance(3000);
    icon("a3")->refresh(); // a new six seconds
    // The clock now stands at 5999, the last millisecond of a1's label. The next step of 1 reaches
    // 6000 and ends it.
    time.advance(2999);
    EXPECT_EQ(icon("a1")->statusText(), Status::COMPLETED);
    time.advance(1);
    EXPECT_EQ(icon("a1")->statusText(), "");
    EXPECT_EQ(icon("a2")->statusText(), "");
    EXPECT_TRUE(icon("a1")->tickShown()) << "the tick stays";
    EXPECT_EQ(icon("a3")->statusText(), Status::UPDATED);
    // 6000 + 3000 = 9000, six seconds after a3's second refresh.
    time.advance(3000);
    EXPECT_EQ(icon("a3")->statusText(), "");
}

TEST_F(HudQuestIcon, TwoTapsOnACompletedQuestRedeemItOnceAndHideItsLabel) {
    progressOnly({userQuest("t", "a1", 1, 2)}, {"a1"}, {});
    auto a1 = icon("a1");
    a1->setMacroQuestVO(quests.getUserMacroQuestVOByMacroQuestTypeKey("a1"));
    a1->refresh();
    ASSERT_EQ(a1->statusText(), Status::COMPLETED);
    // Calls recorded during set-up are dropped, so that redeemCalls() holds what the two taps
    // caused.
    forgetCalls();
    // No time passes between the two taps, so the second one arrives while the first redeem is
    // still fresh.
    tap(a1);
    EXPECT_EQ(a1->statusText(), "") << "a tap hides the label at once";
    tap(a1);
    EXPECT_EQ(redeemCalls(), Keys{"a1"});
    // The pop: up to 1.05 and back to 1 within half a second.
    run(250);
    EXPECT_NEAR(a1->scaleX(), HUDQuestIcon::POP_SCALE, 0.01);
    // 250 + 300 = 550 ms, just past the half second of the pop. The scale must be exactly 1 again,
    // with no remainder left by the tween.
    run(300);
    EXPECT_DOUBLE_EQ(a1->scaleX(), 1);
}

TEST_F(HudQuestIcon, AnUnseenIntroPlaysBeforeTheDescriptionAnEmptyOneDoesNot) {
    // Both intros are marked unseen, so the two icons differ in their text alone: a2 has one, a3
    // has the blank one.
    icon("a2")->macroQuestVO()->intro_shown(false);
    icon("a3")->macroQuestVO()->intro_shown(false);
    // a3 is tapped first, while the intro queue is still empty, so that the empty queue checked
    // next speaks for a3.
    tap(icon("a3"));
    EXPECT_TRUE(quests.questIntrosQueue().empty()) << "a3 has no intro text: nothing queued";
    EXPECT_FALSE(icon("a3")->macroQuestVO()->intro_shown());
    EXPECT_TRUE(r51core::popups::PopupManager::instance()
                    .isTypeActive<vess::quests::ui::popups::QuestDescriptionPopup>(true));
    // The description opened by a3 is cleared away so that it cannot hold up the intro of a2.
    r51core::popups::PopupManager::instance().killAll();
    tap(icon("a2"));
    EXPECT_TRUE(icon("a2")->macroQuestVO()->intro_shown()) << "its intro was taken as the next one";
}

TEST_F(HudQuestIcon, ANewQuestSlidesTheColumnsIconsInAfterASecondOthersStay) {
    // An icon made by the column but added to the stage: same class and same event, different
    // parent. It shows that the parent decides whether the slide runs.
    auto loose = column->createMacroQuestIcon(icon("a1")->macroQuestVO());
    stage->addChild(loose);
    send("NEW_QUEST_UNLOCKED");
    for (const char* key : {"a1", "a2", "a3"}) {
        // The start position is set while the event is handled. Otherwise the icons would stand in
        // their place for the second of delay and then jump out.
        EXPECT_DOUBLE_EQ(icon(key)->x(), HUDQuestIcon::TWEEN_IN_FROM_X) << key;
    }
    EXPECT_DOUBLE_EQ(loose->x(), 0) << "outside a HUD column nothing moves";
    time.advance(1000);
    EXPECT_NEAR(icon("a1")->x(), HUDQuestIcon::TWEEN_IN_FROM_X, 0.01) << "the second of delay";
    // At 1750 ms the slide has run 750 of its 1500 ms. TWEEN_IN_FROM_X is negative, so "greater
    // than half of it" means nearer to the resting place at 0.
    time.advance(750);
    EXPECT_GT(icon("a1")->x(), HUDQuestIcon::TWEEN_IN_FROM_X / 2) << "ease-out: past half way at half time";
    EXPECT_LT(icon("a1")->x(), 0);
    // 1000 + 750 + 800 = 2550 ms, a little past the end at 2500.
    time.advance(800);
    EXPECT_DOUBLE_EQ(icon("a1")->x(), 0);

    // Out: right a little first, then out to the left, then off the column.
    bool called = false;
    // The local pointer keeps the icon alive for the checks after it has left the column.
    auto a2 = icon("a2");
    a2->removeFromColumn([&called] { called = true; });
    time.advance(100);
    EXPECT_GT(a2->x(), 0);
    // At 1550 ms the way out is over: the icon is at its far left, has no parent, and the callback
    // has run.
    time.advance(1450);
    EXPECT_NEAR(a2->x(), -HUDQuestIcon::TWEEN_OUT_DISTANCE, 0.01);
    EXPECT_EQ(a2->parent(), nullptr);
    EXPECT_TRUE(called);
    // This icon is not a child of the column, so the test disposes it itself.
    loose->dispose();
}

TEST_F(HudQuestIcon, TheArrowStandsBesideThePictureForTheRulesDuration) {
    auto arrow = column->questArrow();
    auto a1 = icon("a1");
    // The arrow belongs to the column and is lent to an icon: it becomes the icon's child for its
    // time and has no parent afterwards.
    a1->showQuestArrow(arrow);
    ASSERT_EQ(arrow->parent(), a1.get());
    EXPECT_DOUBLE_EQ(arrow->x(), a1->icon()->width());
    EXPECT_DOUBLE_EQ(arrow->y(), a1->icon()->height() * 0.5);
    EXPECT_EQ(a1->getChildAt(a1->numChildren() - 1), arrow) << "on top";
    // 7990 is just short of the 8000 of the rule, and the 20 ms that follow lead to 8010, just
    // past it.
    time.advance(7990);
    EXPECT_EQ(arrow->parent(), a1.get());
    time.advance(20);
    EXPECT_EQ(arrow->parent(), nullptr);

    // With no duration the arrow is still added first. It goes with the next step of the clock,
    // not within the call.
    putIconRules(std::string("quest_default.jxr"), std::nullopt);
    a1->showQuestArrow(arrow);
    EXPECT_EQ(arrow->parent(), a1.get());
    time.advance(1);
    EXPECT_EQ(arrow->parent(), nullptr) << "without the rule: gone right after";
}

TEST_F(HudQuestIcon, TheCompletionBannerTakesTheIconOutOfTheColumnAtFrame51) {
    auto a1 = icon("a1");
    // The arrow is put on the icon beforehand, so that there is something for the column to take
    // away when it forwards the banner request.
    a1->showQuestArrow(column->questArrow());
    column->showRewardAnimation("a1");
    EXPECT_EQ(a1->questArrow(), nullptr) << "the column's forwarding hides the arrow";
    // Held by the test, because the banner is checked again after it has left the column.
    const auto banner = a1->banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->parent(), column.get());
    EXPECT_EQ(column->getChildAt(0), banner) << "behind the other icons";
    // The icon leaves the display as the banner starts, but it stays in the column's register
    // until the banner ends. Between the two, getIcon() still finds it.
    EXPECT_EQ(a1->parent(), nullptr);
    EXPECT_EQ(a1->bannerText(), "The First Bell");
    // Frame 50 is awaited first. A call for frame 1 right away could return at once on a clip that
    // has not moved yet.
    playUntil(*banner, 50);
    EXPECT_EQ(banner->parent(), column.get());
    EXPECT_EQ(column->getIcon("a1"), a1);
    // Reaching frame 51 takes the banner off and sends it back to frame 1, so frame 1 is what the
    // wait can see of the end.
    playUntil(*banner, 1);
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_EQ(banner->currentFrame(), 1);
    EXPECT_EQ(column->getIcon("a1"), nullptr) << "out of the register";
    // Three icons less a1: a4 does not move up until the column is refilled.
    EXPECT_EQ(column->iconHolders().size(), 2U);

    // A banner request of an icon off its column does nothing.
    a1->showRewardAnimation("a1");
    EXPECT_EQ(banner->parent(), nullptr);
}

TEST_F(HudQuestIcon, TheProgressBannerPlaysBehindAndLeavesTheIconInPlace) {
    // Unlike the completion banner, this one runs while the icon stays on display and in the
    // register.
    auto a2 = icon("a2");
    column->showProgressAnimation("a2");
    const auto banner = a2->banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->parent(), column.get());
    EXPECT_DOUBLE_EQ(banner->scaleX(), 0.75);
    // The banner starts a tenth of the icon's height below the icon's top.
    EXPECT_DOUBLE_EQ(banner->y(), a2->y() + 0.1 * a2->height());
    playUntil(*banner, 50);
    EXPECT_EQ(banner->parent(), column.get());
    playUntil(*banner, 1);
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_EQ(a2->parent(), column.get());
    EXPECT_EQ(column->getIcon("a2"), a2);
}

// The icons' art arrives two seconds late.
class HudQuestIconSlowArt : public HudQuestIcon {
protected:
    // The delay is set in the constructor because the test framework builds the fixture before it
    // calls SetUp, and SetUp already requests the art.
    HudQuestIconSlowArt() { artDelayMs = 2000; }
};

TEST_F(HudQuestIconSlowArt, AProgressBannerAskedBeforeTheArtPlaysHalfASecondAfterIt) {
    auto a1 = icon("a1");
    ASSERT_FALSE(a1->isAllReady());
    column->showProgressAnimation("a1");
    // Up to 3 seconds in steps of 10 ms, so readiness is noticed at most one step late and the
    // half second below can be measured from it.
    for (int i = 0; i < 300 && !a1->isAllReady(); ++i) {
        run(10);
    }
    ASSERT_TRUE(a1->isAllReady());
    ASSERT_TRUE(a1->banner());
    // 480 ms after readiness is still too early, and 510 ms is past the half second.
    run(480);
    EXPECT_EQ(a1->banner()->parent(), nullptr);
    run(30);
    EXPECT_EQ(a1->banner()->parent(), column.get()) << "half a second after the art";
}

// A new icon is on display before its art is in, and the column asks no status of it then: a
// completed quest gets its label and tick once the art comes, and keeps the tick while it stays.
TEST_F(HudQuestIconSlowArt, ANewIconShowsItsStatusOnceItsArtIsIn) {
    auto a1 = icon("a1");
    ASSERT_FALSE(a1->isAllReady());
    progressOnly({userQuest("t", "a1", 1, 2)}, {"a1"}, {});
    // No refresh() follows here, unlike in the label test: the arrival of the art alone has to
    // bring up label and tick.
    a1->setMacroQuestVO(quests.getUserMacroQuestVOByMacroQuestTypeKey("a1"));
    for (int i = 0; i < 300 && !a1->isAllReady(); ++i) {
        run(10);
    }
    ASSERT_TRUE(a1->isAllReady());
    EXPECT_EQ(a1->statusText(), Status::COMPLETED);
    EXPECT_TRUE(a1->tickShown());
    EXPECT_EQ(icon("a2")->statusText(), "") << "an icon whose quest has nothing to tell stays quiet";
    // The six seconds of the label count from the arrival of the art, not from the moment the
    // record was set.
    time.advance(6000);
    EXPECT_EQ(a1->statusText(), "");
    EXPECT_TRUE(a1->tickShown());
}

TEST_F(HudQuestIcon, DisposalStopsTimersTweensAndBanners) {
    auto a1 = icon("a1");
    progressOnly({userQuest("t", "a1", 1, 2)}, {"a1"}, {});
    a1->setMacroQuestVO(quests.getUserMacroQuestVOByMacroQuestTypeKey("a1"));
    a1->refresh();
    // With the label's six seconds already running, a slide and a banner are started too, so that
    // disposal meets all three at work.
    a1->tweenIn();
    column->showProgressAnimation("a1");
    const auto banner = a1->banner();
    a1->dispose();
    // Ten seconds outlast the label's 6000 ms and the slide's 2500 ms. A callback left behind
    // would fire within them, on a disposed icon.
    run(10000);
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_EQ(a1->statusText(), "");
}

} // namespace
} // namespace questtest
