// The HUD's location buttons and web options on the libraries the content generator writes: the
// inner button's slide, the hub button's ready event and glow, the icon column's level gate and
// its promotion icon's expiry, the options drop-down's toggles, auto-close and taps elsewhere.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/LevelTypeVO.h"
#include "backend/VO/T3SceneVO.h"
#include "backend/VO/UserProfileVO.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/components/hud/BackFrmFriendDavaveButton.h"
#include "vess/ui/components/hud/MiscIconsColumn.h"
#include "vess/ui/components/hud/T3PromoIcon.h"
#include "vess/ui/components/hud/ToDavaveButton.h"
#include "vess/ui/components/hud/WorldButton.h"
#include "vess/ui/components/hud/web/OptionsButtonWeb.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::components::hud::BackFrmFriendDavaveButton;
using vess::ui::components::hud::OptionsButtonWeb;
using vess::ui::components::hud::ToDavaveButton;
using vess::ui::components::hud::WorldButton;

// Puts HUD widgets on a test stage with generated art, drives them through direct calls, mouse
// events and pumped time, and checks what they show. SetUp serves the libraries before a test
// creates a widget, and ready() hands back one whose art has loaded. The widgets read the user's
// state, the scene manager and the global event bus, which are shared by the whole process, so
// TearDown disposes of the widgets and then clears the state the tests put there. The web options
// tests build on the same fixture and add a user profile.
class HudNavigationButtonsTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        // The juggler is shared by the whole process, so it is reset to keep one test's animations
        // out of the next.
        vess::ui::ToolkitJuggler::reset();
        r51core::device::StageReference::setStage(stage.get());
        for (const auto& ad : {VessAssetDescriptorEnum::toDavaveButton(),
                               VessAssetDescriptorEnum::optionsBtn(), VessAssetDescriptorEnum::t3Icon()}) {
            // A fatal failure in SetUp keeps the test body from running, so a library that cannot
            // be served is reported here by its id and not as a missing widget later.
            ASSERT_TRUE(serveGeneratedLibrary(ad)) << ad->assetID();
        }
    }
    void TearDown() override {
        // The widgets go first, while the stage and the managers they may refer to still exist.
        for (const auto& w : widgets) {
            w->dispose();
        }
        widgets.clear();
        vess::UserState::instance().reset();
        // The promotion test's clock captures a local variable by reference, and that variable is
        // gone once the test body returns, so the clock must not outlive the test.
        vess::managers::T3SceneManager::instance().setServerClock(nullptr);
        // The reference was given a raw pointer, so it is cleared before the base class takes the
        // stage down.
        r51core::device::StageReference::setStage(nullptr);
        PopupArtFixture::TearDown();
    }
    // Registers the widget for disposal before anything can fail, then gives its art 2000 ms to
    // load. The readiness check is not fatal, because a function that returns a value cannot use
    // the ASSERT macros.
    template <class T> std::shared_ptr<T> ready() {
        auto w = vess::ui::UIComponentSprite::create<T>();
        widgets.push_back(w);
        stage->addChild(w);
        pump(2000);
        EXPECT_TRUE(w->isAllReady());
        return w;
    }
    std::vector<std::shared_ptr<vess::ui::UIComponentSprite>> widgets;
};

TEST_F(HudNavigationButtonsTest, TheInnerButtonWaitsHalfASecondThenSlidesOutAndBackIn) {
    auto hub = ready<ToDavaveButton>();
    const auto& inner = hub->button();
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->name(), "DavaveButton") << "the name the scripts tap";
    const double width = inner->width();
    ASSERT_GT(width, 0);
    hub->hide();
    EXPECT_FALSE(inner->mouseEnabled()) << "taps stop at once";
    // 400 ms is still within the half second of waiting, so the button must not have moved, though
    // it already ignores taps.
    pump(400);
    EXPECT_DOUBLE_EQ(inner->x(), 0) << "still waiting";
    EXPECT_TRUE(inner->visible());
    // 1600 ms have now passed since hide(), enough for the wait and the slide. The button turns
    // invisible only at the end of the slide out, but visible again at the very start of the slide
    // in.
    pump(1200);
    EXPECT_DOUBLE_EQ(inner->x(), width);
    EXPECT_FALSE(inner->visible());
    hub->hide(); // already out: nothing moves
    hub->show();
    EXPECT_TRUE(inner->visible());
    EXPECT_TRUE(inner->mouseEnabled());
    pump(1600);
    EXPECT_DOUBLE_EQ(inner->x(), 0);
    // No time is pumped after this call: the immediate form must put the button in its final place
    // before it returns.
    hub->hide(true);
    EXPECT_DOUBLE_EQ(inner->x(), width) << "immediate";
    EXPECT_FALSE(inner->visible());
}

TEST_F(HudNavigationButtonsTest, AVisibilityAskedBeforeTheArtIsAppliedWhenItComes) {
    auto hub = vess::ui::UIComponentSprite::create<ToDavaveButton>();
    widgets.push_back(hub);
    // Uses create directly and not ready(), so the request arrives while there is no inner button
    // to apply it to.
    hub->hide(true);
    EXPECT_FALSE(hub->button());
    stage->addChild(hub);
    pump(200);
    ASSERT_TRUE(hub->button());
    // Leaves time for a whole slide, so a button that wrongly slid in after its art came would be
    // caught.
    pump(1600);
    EXPECT_FALSE(hub->button()->visible());
    EXPECT_FALSE(hub->slidIn());
}

TEST_F(HudNavigationButtonsTest, TheHubButtonAnnouncesEverySlideInAndItsGlowFollowsTheQuests) {
    auto hub = ready<ToDavaveButton>();
    int readyEvents = 0;
    // Attached after ready(), so announcements from the first showing are not counted. The
    // returned listener is kept in a variable because it ends with its scope.
    auto heard = r51core::managers::GlobalEventManager::instance().addEventListener(
        ToDavaveButton::DAVAVE_BUTTON_READY, [&](platform::Event&) { ++readyEvents; });
    hub->onShown();
    // Clearing the flag shows that onShown sends its event whether the flag is set or not, and
    // sets it again.
    hub->btnReady = false;
    hub->onShown();
    EXPECT_EQ(readyEvents, 2);
    EXPECT_TRUE(hub->btnReady);

    auto& bus = r51core::managers::GlobalEventManager::instance();
    bus.dispatchEvent(platform::Event(vess::events::QuestEvent::QUESTS_REFRESHED));
    EXPECT_TRUE(hub->filters().empty()) << "without a glow the refresh changes nothing";
    // The glow is set by hand, with no quest behind it, so that the next refresh has something to
    // take away.
    hub->setQuestGlow();
    EXPECT_EQ(hub->filters().size(), 1U) << "the gold glow";
    // No "tapped" task is active: the quest glow is none.
    bus.dispatchEvent(platform::Event(vess::events::QuestEvent::QUESTS_REFRESHED));
    EXPECT_TRUE(hub->filters().empty());
}

TEST_F(HudNavigationButtonsTest, TheFlagIsHiddenWhileNothingWaitsOnTheHub) {
    auto hub = ready<ToDavaveButton>();
    ASSERT_TRUE(hub->noticeFlag()) << "the art has its \"notice_flag\"";
    // Asking for the button to be visible must not bring the flag out with it.
    hub->setButtonVisible(true);
    EXPECT_FALSE(hub->noticeFlag()->visible());
}

TEST_F(HudNavigationButtonsTest, ThePromoIconComesAtLevelFourAndSlidesOutWhenItsSceneExpires) {
    using vess::managers::T3SceneManager;
    using vess::ui::components::hud::MiscIconsColumn;
    constexpr double HOUR = 3600000.0;
    // 2013-12-26T12:00:00Z: within "a" (12/25 and 12/26) in any zone; "b" starts the day after.
    double server = 1388016000000.0 + 12 * HOUR;
    auto& t3 = T3SceneManager::instance();
    // The clock reads the variable by reference, so adding to it later moves the manager's time
    // forward.
    t3.setServerClock([&server] { return server; });
    auto row = [](const char* key, const char* start, double days) {
        auto r = std::make_shared<backend::VO::T3SceneVO>();
        r->key = key;
        r->start_date = start;
        r->scene_duration = days;
        return r;
    };
    // "a" covers 12/25 and 12/26 and "b" starts on 12/27, so one follows the other with no gap and
    // no overlap.
    t3.onRows({row("a", "12/25/2013", 2), row("b", "12/27/2013", 3)});
    ASSERT_TRUE(t3.initDone());

    auto& user = vess::UserState::instance();
    std::vector<vess::UserState::LevelRow> levels;
    for (int level = 1; level <= 5; ++level) {
        auto l = std::make_shared<backend::VO::LevelTypeVO>();
        l->level = level;
        // Level n starts at (n - 1) * 10 points: level 3 at 20 and level 4 at 30. The 25 points
        // below therefore mean level 3, and 35 mean level 4.
        l->xp_to_lvl = (level - 1) * 10;
        levels.push_back(l);
    }
    user.onLevelTable(levels);
    auto stats = platform::amf::Value::object();
    stats.set("xp", 25);
    stats.set("level", 3);
    auto record = platform::amf::Value::object();
    record.set("user_id", 77);
    record.set("userStatsVO", stats);
    user.onUserMeta(record);
    ASSERT_TRUE(user.isReady());
    ASSERT_EQ(user.level(), 3);

    auto column = ready<MiscIconsColumn>();
    EXPECT_FALSE(column->icon()) << "below level 4";
    // Nothing is pumped between this and the check for the icon, so the column must react to the
    // level-up during the call itself.
    user.xp(35);
    ASSERT_EQ(user.level(), 4);
    ASSERT_TRUE(column->icon()) << "at the level-up, the running scene's icon";
    EXPECT_EQ(column->icon()->sceneKey(), "a");
    pump(500);
    EXPECT_TRUE(column->icon()->badgeShown()) << "not played yet";

    // "a" ends with the day; "b" runs from then on: its icon comes once the slide is over.
    const auto first = column->icon();
    const double from = first->x();
    // Noon on 12/26 plus 26 hours is 14:00 UTC on 12/27. That is 02:00 on 12/27 even twelve hours
    // behind UTC, so "a" is over in every zone.
    server += 12 * HOUR + 14 * HOUR;
    // The scenes' timer ticks once a second: step until the slide begins.
    for (int i = 0; i < 110 && column->icon() == first && first->x() == from; ++i) {
        pump(10);
    }
    ASSERT_EQ(column->icon(), first) << "it slides out before it goes";
    EXPECT_GT(first->x(), from);
    pump(600);
    ASSERT_TRUE(column->icon());
    EXPECT_EQ(column->icon()->sceneKey(), "b");
    EXPECT_EQ(first->parent(), nullptr) << "the expired icon is gone";
}

// --- web options ---------------------------------------------------------------------------

class WebOptionsTest : public HudNavigationButtonsTest {
protected:
    // The profile is in place before a test creates the widget, because the toggles take their
    // first state from it: sound off, music on, high quality off.
    void SetUp() override {
        HudNavigationButtonsTest::SetUp();
        auto p = platform::amf::Value::object();
        p.set("sound_on", 0);
        p.set("music_on", 1);
        p.set("quality_high", 0);
        auto user = platform::amf::Value::object();
        user.set("user_id", 77);
        user.set("userProfileVO", p);
        vess::UserState::instance().onUserMeta(user);
    }
};

TEST_F(WebOptionsTest, TogglesStartFromTheProfileAndEachChoiceClosesTheDropDown) {
    auto options = ready<OptionsButtonWeb>();
    ASSERT_TRUE(options->dropDown());
    EXPECT_FALSE(options->active());
    struct Case {
        const char* part;
        int frame;
        const char* tooltip;
    };
    // For music, sound and quality, frame 2 means on and its tooltip offers to turn the setting
    // off; frame 1 is the reverse. Full screen runs the other way: frame 2 is the normal window,
    // with the offer to fill the screen.
    for (const auto& c :
         {Case{"music_btn", 2, "TOOLTIP_TEXT_MUSIC_OFF"}, Case{"sound_btn", 1, "TOOLTIP_TEXT_SFX_ON"},
          Case{"quality_btn", 1, "TOOLTIP_TEXT_HQ_ON"},
          Case{"fullScreen_btn", 2, "TOOLTIP_TEXT_FULL_SCREEN"}}) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(options->toggleFrame(c.part), c.frame);
        EXPECT_EQ(options->tooltipKey(c.part), c.tooltip);
    }
    options->showSettings();
    EXPECT_TRUE(options->active());
    // One tap does three things: the frame goes from 2 to 1, music_on in the profile goes from 1
    // to 0, and the drop-down closes.
    options->tapPart("music_btn");
    EXPECT_EQ(options->toggleFrame("music_btn"), 1);
    EXPECT_EQ(options->tooltipKey("music_btn"), "TOOLTIP_TEXT_MUSIC_ON");
    EXPECT_EQ(vess::UserState::instance().userProfile()->music_on, 0) << "saved off";
    EXPECT_FALSE(options->active());
    options->showSettings();
    options->tapPart("zoomIn_btn");
    EXPECT_TRUE(options->active()) << "the zoom buttons leave the drop-down alone";
}

TEST_F(WebOptionsTest, TheDropDownClosesTenSecondsAfterItsLastOpening) {
    auto options = ready<OptionsButtonWeb>();
    options->showSettings();
    pump(6000);
    // Opened again at 6 s, which moves the closing from 10 s to 16 s. The second call in a row
    // shows that opening an open drop-down does not close it.
    options->showSettings();
    options->showSettings();
    EXPECT_TRUE(options->active());
    pump(6000);
    EXPECT_TRUE(options->active()) << "the first opening's timeout was cancelled";
    // 6000 + 6000 + 4100 is 16.1 s, just past ten seconds after the last opening.
    pump(4100);
    EXPECT_FALSE(options->active());
}

TEST_F(WebOptionsTest, APressElsewhereClosesItAPressInsideDoesNot) {
    auto options = ready<OptionsButtonWeb>();
    options->showSettings();
    auto inside =
        std::dynamic_pointer_cast<platform::Sprite>(options->dropDown()->getChildByName("music_btn"));
    ASSERT_TRUE(inside);
    // The second argument makes the press bubble, so it climbs from the pressed sprite up to the
    // stage, as a real press does.
    platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN, true);
    inside->dispatchEvent(down);
    EXPECT_TRUE(options->active());
    // This sprite is a direct child of the stage, so its press reaches the stage without passing
    // through the drop-down.
    auto elsewhere = std::make_shared<platform::Sprite>();
    stage->addChild(elsewhere);
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN, true);
    elsewhere->dispatchEvent(press);
    EXPECT_FALSE(options->active());
}

TEST_F(WebOptionsTest, TheFullScreenToggleFollowsEveryChangeTheStageReports) {
    auto options = ready<OptionsButtonWeb>();
    for (const auto& [frame, tooltip] :
         {std::pair{1, "TOOLTIP_TEXT_MINIMIZE_SCREEN"}, std::pair{2, "TOOLTIP_TEXT_FULL_SCREEN"}}) {
        // The event does not say which state the stage is in, and the same one is sent twice: the
        // toggle goes from 2 to 1 on the first and back to 2 on the second.
        stage->dispatchEvent(platform::Event("fullScreen"));
        EXPECT_EQ(options->toggleFrame("fullScreen_btn"), frame);
        EXPECT_EQ(options->tooltipKey("fullScreen_btn"), tooltip);
    }
}

} // namespace
