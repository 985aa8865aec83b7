// The settings page on generated art: the platform's network switches, its lines, the ad zone,
// the links, the Facebook highlight and its closing steps.
#include "vess/ui/settings/UserSettingsView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "SettingsArtFixture.h"
#include "platform/display/Sprite.h"
#include "platform/net/NetworkInfo.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/tutorial/ui/DismissableArrow.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/settings/SettingsLabelButton.h"
#include "vess/ui/settings/SettingsPages.h"
#include "vess/ui/settings/SettingsPopupSubview.h"
#include "vess/ui/settings/toggles/NetworkToggle.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using namespace vess::ui::settings;

// The tests share one pattern: open() puts a real page on the fixture's stage, pass() forces a
// layout, and the checks read the page's parts or what the ads, analytics, popups, social and
// pages doubles recorded. Device identity, texts, the stage reference, the settings manager and
// the audio are shared state that outlives a page, so a test that loops over cases sets them again
// for the next one.
class UserSettingsViewTest : public settingstest::SettingsArtFixture {
protected:
    // The base set-up comes first because the stage used below belongs to it. The texts must be
    // parsed before a page opens, since the tests compare whole lines built from them, such as
    // "Version: 1.2.3" from the VERSION text and the application version.
    void SetUp() override {
        SettingsArtFixture::SetUp();
        serveSettingsArt();
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><VERSION>Version</VERSION><USER_ID>User ID</USER_ID><SETTINGS_TITLE>Settings"
            "</SETTINGS_TITLE><TERMS>Terms</TERMS><PRIVACY>Privacy</PRIVACY>"
            "<NETWORK_CHANGE_POPUP_TITLE>No connection</NETWORK_CHANGE_POPUP_TITLE>"
            "<NETWORK_CHANGE_POPUP_MESSAGE>Check your "
            "network.</NETWORK_CHANGE_POPUP_MESSAGE></generic></texts>");
        platform::Capabilities::setApplicationVersion("1.2.3", "1.2.3");
        // This hands over a plain pointer that does not keep the stage alive, which is why
        // TearDown clears it before the base class tears down.
        r51core::device::StageReference::setStage(stage.get());
    }
    void TearDown() override {
        r51core::device::StageReference::setStage(nullptr);
        r51core::managers::I18nManager::instance().reset();
        platform::Capabilities::setServerString("");
        SettingsArtFixture::TearDown();
    }
    // Sets the platform's identity for the pages opened after it. The strings are changed first
    // and the device configuration is reset last, so that nothing the manager worked out for the
    // previous device remains. Call it before open().
    static void device(const char* os, const char* manufacturer, int dpi = 0) {
        platform::Capabilities::setOs(os);
        platform::Capabilities::setManufacturer(manufacturer);
        // A density of 326 gives "A=t&DP=326". Zero empties the string, so a density set by an
        // earlier case does not carry over.
        platform::Capabilities::setServerString(dpi > 0 ? "A=t&DP=" + std::to_string(dpi) : "");
        r51core::managers::DeviceConfigManager::instance().reset();
    }
    // Gives the page its size before it joins the stage, then pumps the loop and runs a frame so
    // that its art can load and be laid out. The stage holds the page too, so letting go of the
    // returned pointer does not close it; tests that open several call dispose() on one before
    // opening the next.
    std::shared_ptr<UserSettingsView> open() {
        auto page = WaitingForAssetsSprite::create<UserSettingsView>();
        page->setSize(960, 560);
        stage->addChild(page);
        pump();
        frame();
        return page;
    }
    // One layout pass of the page.
    void pass(const std::shared_ptr<UserSettingsView>& page) {
        page->invalidate();
        validate();
    }
};

TEST_F(UserSettingsViewTest, TheSecondNetworkSwitchIsThePlatformsOwn) {
    struct Case {
        const char* name;
        const char* os;
        const char* manufacturer;
        // Null stands for a platform without a second switch. A pointer is enough because
        // type_info objects live as long as the program.
        const std::type_info* second;
    };
    const Case cases[] = {
        {"iOS", "iPhone OS 9.3 iPhone7,2", "Apple", &typeid(GameCenterToggle)},
        {"Android", "Linux", "Android Linux", &typeid(GooglePlusToggle)},
        {"desktop", "Linux", "Vess desktop", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device(c.os, c.manufacturer);
        auto page = open();
        ASSERT_TRUE(page->isAllReady());
        const auto& column = page->column();
        ASSERT_TRUE(column->FBButton());
        if (c.second == nullptr) {
            EXPECT_EQ(column->platformToggle(), nullptr);
        } else {
            ASSERT_TRUE(column->platformToggle());
            // Applied to the dereferenced pointer, typeid gives the class the object was created
            // as, so a toggle of a derived class would fail as well. The ASSERT before it matters:
            // typeid on a null pointer's target throws std::bad_typeid.
            EXPECT_EQ(typeid(*column->platformToggle()), *c.second);
        }
        page->dispose();
    }
}

TEST_F(UserSettingsViewTest, ShowsItsLinesAndLogsOneImpressionPerPage) {
    // The impression reaches the analytics library where it runs: on a device.
    androidDevice(false);
    // One page is opened and closed per locale and the analytics record is not cleared between
    // them, so the count after the loop must be two and the last entry must carry ja_jp. The
    // version and user id lines stay the same in both rounds, as the texts parsed in SetUp do not
    // change.
    for (const char* locale : {"en_us", "ja_jp"}) {
        SCOPED_TRACE(locale);
        setAppLocale(locale);
        auto page = open();
        EXPECT_EQ(page->versionLine()->text(), "Version: 1.2.3");
        EXPECT_EQ(page->userIdLine()->text(), "User ID: P100042");
        // The user id line stands below the version line; the links side by side.
        EXPECT_GE(page->userIdLine()->y(), page->versionLine()->y() + page->versionLine()->height());
        EXPECT_GE(page->privacyLink()->x(), page->termsLink()->x() + page->termsLink()->width());
        EXPECT_EQ(page->getTitle(), "SETTINGS");
        EXPECT_EQ(page->column()->languageButton()->title(),
                  std::string(locale) == "en_us" ? "English" : "日本語");
        ASSERT_TRUE(page->column()->languageButton()->label());
        EXPECT_EQ(page->column()->languageButton()->label()->text(),
                  page->column()->languageButton()->title());
        page->dispose();
    }
    ASSERT_EQ(analytics->count("logAnalyticsEventWithContext"), 2);
    const auto& last = analytics->calls.back();
    EXPECT_EQ(last.function, "logAnalyticsEventWithContext");
    // The second argument names the fields and the third gives their values in the same order,
    // both parted by bars: six names, six values, with P100042 under player_id and ja_jp under
    // locale.
    EXPECT_EQ(last.args, (std::vector<std::string>{
                             "ad_action", "[player_id|creative|placement|type|locale|EventDesc]",
                             "[P100042|Main_Button|More_Orvane|Impression|ja_jp|This event tracks the "
                             "impressions on More Orvane Button]"}));

    // The desktop runs no analytics library: its page logs nothing.
    platform::Capabilities::setManufacturer("Vess desktop");
    // The temporary pointer lives until the end of the statement, so the page is fully opened and
    // closed here. The count below stays at two, the figure the two earlier pages left.
    open()->dispose();
    EXPECT_EQ(analytics->count("logAnalyticsEventWithContext"), 2);
}

TEST_F(UserSettingsViewTest, TheAdZoneShowsOnlyOnceTheTileKeptItsPlace) {
    struct Case {
        const char* name;
        const char* os;
        const char* manufacturer;
        const char* zone;
        double x, y;
    };
    // The odd 401 shows how halving treats a fraction: 401 / 2 is 200.5 and the zone is expected
    // at 200, while 300 / 2 gives 150. Both cases run at 326 dpi, so the differing result comes
    // from the platform and not from the density.
    const Case cases[] = {
        {"iOS at 326 dpi: halved", "iPhone OS 9.3 iPhone7,2", "Apple", "xpromo_tile", 200, 150},
        {"Android: as measured", "Linux", "Android Linux", "goo_xpromo_tile", 401, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device(c.os, c.manufacturer, 326);
        ads->setEnabled(true);
        // The settings manager keeps the tile's point after a page closes. Without this reset the
        // second case would begin with the point measured in the first.
        settingsManager().xpromoTilePoint.reset();
        auto page = open();
        ASSERT_TRUE(page->isAllReady());
        // These two passes let the page settle at its opening place, where it may already show the
        // ad. The records and the stored point are then cleared, so that index 0 below is the
        // showing at the new place.
        pass(page);
        pass(page);
        ads->clear();
        settingsManager().xpromoTilePoint.reset();
        // The page moved so that the tile's corner stands at (401, 300) of the stage.
        const auto at = page->xPromoTile()->localToGlobal({0, 0});
        // Shifts the page by the distance still missing. With the page at 0 and the tile's corner
        // at 120, the page goes to 281 and the corner to 401. The corner was read once, before
        // either move, so the two shifts do not affect each other.
        page->setX(page->x() + 401 - at.x);
        page->setY(page->y() + 300 - at.y);
        pass(page);
        EXPECT_TRUE(ads->shows().empty()) << "the first pass at a new place only measures";
        pass(page);
        ASSERT_EQ(ads->shows().size(), 1u);
        EXPECT_EQ(std::get<0>(ads->shows()[0]), c.zone);
        EXPECT_DOUBLE_EQ(std::get<1>(ads->shows()[0]), c.x);
        EXPECT_DOUBLE_EQ(std::get<2>(ads->shows()[0]), c.y);
        ASSERT_TRUE(settingsManager().xpromoTilePoint) << "kept for the popups that show the ad again";
        // The stored point is the measured one on both platforms: on iOS it stays (401, 300)
        // although the zone was shown at (200, 150). Whoever uses it again has to do the halving
        // itself.
        EXPECT_DOUBLE_EQ(settingsManager().xpromoTilePoint->x, 401);
        EXPECT_DOUBLE_EQ(settingsManager().xpromoTilePoint->y, 300);
        page->dispose();
        // The list must be known to hold something before back() is called, as back() on an empty
        // vector is undefined.
        ASSERT_FALSE(ads->hides().empty());
        EXPECT_EQ(ads->hides().back(), c.zone);
    }
}

TEST_F(UserSettingsViewTest, LinksAskTheLeaveAppGateUnlessTheProfileIsRestricted) {
    startQueue();
    auto page = open();
    // Each confirmed before the next: the gate opens the address it was given last.
    tap(page->termsLink());
    (void)gate->urls();
    // The expected list keeps the order of the taps: terms, privacy, support. Reading the
    // addresses after a tap is what confirms the gate, so the results dropped here still matter.
    tap(page->privacyLink());
    (void)gate->urls();
    tap(page->column()->supportButton()->art());
    EXPECT_EQ(gate->urls(),
              (std::vector<std::string>{UserSettingsView::TERMS_URL, UserSettingsView::PRIVACY_URL,
                                        UserSettingsView::SUPPORT_URL}));
    EXPECT_NE(UserSettingsView::PRIVACY_URL.find("/corporate/pp.html"), std::string::npos);
    EXPECT_NE(UserSettingsView::SUPPORT_URL.find("/hidden-faq.php"), std::string::npos);
    EXPECT_EQ(restrictedNotices(), 0);
    // From here the profile is restricted. The same terms link now leaves the gate's list at three
    // addresses and raises the notice count from 0 to 1; the pump gives the notice time to arrive
    // before it is counted.
    androidDevice(true);
    tap(page->termsLink());
    pump(300);
    EXPECT_EQ(gate->urls().size(), 3u);
    EXPECT_EQ(restrictedNotices(), 1);

    // Through the settings manager, to the pages the game root handed it.
    tap(page->column()->languageButton()->art());
    // Both page buttons are tapped while the profile is still restricted, so this also shows that
    // the restriction holds back outside links but not the game's own pages.
    tap(page->column()->creditsButton()->art());
    EXPECT_EQ(pages->log, (std::vector<std::string>{"language page", "credits page"}));
}

// The cross-promotion button on the device's network state: without a network the no-network
// popup and nothing else; with one, nothing without a bundle id, else the store with the game
// inactive and all audio muted.
TEST_F(UserSettingsViewTest, TheCrossPromotionButtonNeedsANetworkAndABundle) {
    struct Case {
        const char* name;
        bool network;
        const char* bundle;
        std::size_t noNetworkPopups;
        bool storeAudio; // the game inactive and every kind muted
        std::size_t stores;
    };
    const Case cases[] = {
        {"no network", false, "com.example.vess", 1, false, 0},
        {"a network, no bundle id", true, "", 0, false, 0},
        {"a network and a bundle id", true, "com.example.vess", 0, true, 1},
    };
    // The bundle id is a device platform's: an Android phone.
    device("Linux", "Android Linux");
    // One page serves all three cases, so whatever a tap changes has to be put back at the top of
    // the loop. The device is set before the page opens.
    auto page = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is copied into the closure, because the source stays installed after this
        // round's case is gone. The list has one interface in either case: "no network" is an
        // inactive interface, not an empty list.
        platform::net::NetworkInfo::instance().setSource([up = c.network] {
            platform::net::NetworkInterface lo;
            lo.name = "lo";
            lo.active = up;
            return std::vector<platform::net::NetworkInterface>{lo};
        });
        ads->setBundle(c.bundle);
        // Puts the audio in its playing state before the tap, so that muting afterwards can only
        // come from the store case.
        audioManager().isGameActive(true);
        audioManager().UnMute();
        analytics->calls.clear();
        popups->refreshes.clear();
        tap(page->orvaneButton());
        ASSERT_EQ(popups->refreshes.size(), c.noNetworkPopups);
        if (c.noNetworkPopups > 0) {
            EXPECT_EQ(popups->refreshes[0].title, "No connection");
            EXPECT_EQ(popups->refreshes[0].body, "Check your network.");
        }
        EXPECT_EQ(audioManager().isGameActive(), !c.storeAudio);
        // The string has one letter per kind of audio, M for muted and a dash for playing. Opening
        // the store must give "MMMM"; the other two cases must leave "----".
        EXPECT_EQ(mutes(), c.storeAudio ? "MMMM" : "----");
        EXPECT_EQ(audioManager().IsMuted(), c.storeAudio);
        // A failed count ends the test here, which keeps the reads of calls[0] below from running
        // on an empty list. The record was cleared before the tap, so the first entry belongs to
        // this case.
        ASSERT_EQ(static_cast<std::size_t>(analytics->count("showReferralStore")), c.stores);
        if (c.stores > 0) {
            EXPECT_EQ(analytics->calls[0].args[0], "com.example.vess");
            EXPECT_EQ(analytics->calls[0].args[1],
                      r51core::managers::DeviceConfigManager::instance().deviceUid());
        }
    }
}

TEST_F(UserSettingsViewTest, TheHighlightsCatcherActsOnTheToggleOnlyWhenTappedOnIt) {
    struct Case {
        const char* name;
        bool onToggle;
        std::vector<int> connects;
    };
    const Case cases[] = {{"a tap outside", false, {}}, {"a tap on the toggle", true, {1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        social->connects.clear();
        // Set before open(), and again in the second round, because closing a page clears the
        // flag.
        settingsManager().showFBHighlight = true;
        auto page = open();
        pass(page);
        ASSERT_TRUE(page->highlightArrow());
        // Kept in a local, since the page gives up its catcher on the tap and the test still has
        // to ask whether it left the screen.
        auto catcher = page->tapCatcher();
        ASSERT_TRUE(catcher);
        ASSERT_TRUE(catcher->parent()) << "over the whole screen";
        EXPECT_DOUBLE_EQ(page->highlightArrow()->rotation(), -90);
        const auto bounds = page->column()->FBButton()->getBounds(stage.get());
        // The outside point lies 50 to the right of the toggle's right edge at the same height, so
        // the two cases differ in x alone.
        const double x = c.onToggle ? bounds.x + bounds.width / 2 : bounds.right() + 50;
        const double y = c.onToggle ? bounds.y + bounds.height / 2 : bounds.y + bounds.height / 2;
        // The catcher covers the stage from its origin at UI scale 1: its own point is the stage's.
        platform::MouseEvent click(platform::MouseEvent::CLICK, true, false, x, y);
        // The click goes straight to the catcher instead of through the stage, so the stage
        // coordinates have to be filled in by hand.
        click.stageX = x;
        click.stageY = y;
        catcher->dispatchEvent(click);
        EXPECT_EQ(page->tapCatcher(), nullptr);
        EXPECT_EQ(catcher->parent(), nullptr);
        EXPECT_FALSE(page->highlightArrow()->visible());
        // A tap outside removes the catcher and hides the arrow just as a tap on the toggle does;
        // the difference is that it leaves the list of connects empty.
        EXPECT_EQ(social->connects, c.connects);
        page->dispose();
    }
}

// The player's switches (music on, sound off) apply again; voices follow the sound.
TEST_F(UserSettingsViewTest, ClosingRestoresAudioAndClearsTheFlagsAndTakesTheCatcherAlong) {
    settingsManager().showFBHighlight = true;
    settingsManager().isSettingsPopupOpen = true;
    ads->setEnabled(true);
    auto page = open();
    auto catcher = page->tapCatcher();
    ASSERT_TRUE(catcher && catcher->parent());
    // As the referral store left the audio.
    audioManager().isGameActive(false);
    audioManager().Mute();
    page->dispose(); // as the back key closes it, the arrow still up
    EXPECT_EQ(catcher->parent(), nullptr) << "no catcher left over the screen";
    EXPECT_TRUE(audioManager().isGameActive());
    // Two kinds play again and two stay muted. Closing therefore applies the player's own switches
    // and does not simply unmute everything, which would give "----".
    EXPECT_EQ(mutes(), "M--M");
    EXPECT_FALSE(settingsManager().isSettingsPopupOpen);
    EXPECT_FALSE(settingsManager().showFBHighlight);
    EXPECT_FALSE(page->isOpen());
    // The audio is muted once more before the second dispose(). If the closing steps ran again
    // they would restore it, so the muted state after the call proves that they run once.
    audioManager().isGameActive(false);
    audioManager().Mute();
    page->dispose();
    EXPECT_FALSE(audioManager().isGameActive()) << "once";
    EXPECT_EQ(mutes(), "MMMM");
}

TEST_F(UserSettingsViewTest, TheShellsCleanUpClosesTheSettingsPageItsHistoryHolds) {
    startQueue();
    SettingsPages shellPages; // the real pages, opened here directly
    auto& front = vess::ui::popups::PopupManagerBV::instance();
    // The audio as the referral store leaves it, until the page's closing steps restore it.
    auto muteAll = [] {
        audioManager().isGameActive(false);
        audioManager().Mute();
    };
    // Asks for the active game and the player's pattern together. Since muteAll() spoils both
    // beforehand, a true result means that the page's closing steps have run.
    auto restored = [] { return audioManager().isGameActive() && mutes() == "M--M"; };
    struct Case {
        const char* name;
        // A pointer to the member function that opens a page over the settings page. Null means
        // that nothing is put on top, and the steps for going back are skipped.
        void (SettingsPages::*over)();
    };
    const Case cases[] = {{"the language page on top", &SettingsPages::showLanguageSelectionView},
                          {"the credits page on top", &SettingsPages::showCreditsView},
                          {"the settings page on top", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        muteAll();
        settingsManager().isSettingsPopupOpen = true;
        shellPages.showSettingsView();
        pump(500);
        frame();
        auto shell = front.activePopup();
        ASSERT_TRUE(shell);
        // The cast gives null when the shell shows another kind of view. The pointer also keeps
        // the page object alive, so that it can be asked about its disposal after the shell has
        // closed.
        auto page = std::dynamic_pointer_cast<UserSettingsView>(shell->view()->subView());
        ASSERT_TRUE(page);
        if (c.over != nullptr) {
            (shellPages.*c.over)();
            pump(500);
            frame();
            ASSERT_NE(shell->view()->subView(), page);
            // Going back keeps the settings page: nothing closes.
            shell->view()->showLastView();
            EXPECT_EQ(shell->view()->subView(), page);
            EXPECT_FALSE(page->isDisposed());
            EXPECT_FALSE(restored());
            (shellPages.*c.over)();
            pump(500);
            frame();
        }
        shell->closePopup();
        pump(500);
        EXPECT_TRUE(page->isDisposed());
        EXPECT_TRUE(restored()) << "its closing steps";
        EXPECT_FALSE(settingsManager().isSettingsPopupOpen);
        // Mutes again after the close and lets time pass. A late second run of the closing steps
        // would restore the audio and fail the check.
        muteAll();
        pump(500);
        EXPECT_FALSE(restored()) << "once";
    }
    vess::ui::popups::PopupManagerBV::dispose();
}

// The theatre's Facebook log-in (its login popup's button calls this): the real pages put the
// settings page up with the arrow drawn at the Facebook toggle's top edge, and the page does not
// count as opened by the settings button.
TEST_F(UserSettingsViewTest, TheTheatresFacebookLoginOpensThePageWithTheArrowAtTheFacebookToggle) {
    startQueue();
    // The real pages replace the recording double, because the log-in reaches the settings page
    // through the settings manager. The manager outlives the test, so the pages are taken out
    // again at the end.
    settingsManager().setSettingsPages(std::make_shared<SettingsPages>());
    vess::managers::T3SceneManager::instance().openFbLoginPage();
    pump(500);
    frame();
    auto& front = vess::ui::popups::PopupManagerBV::instance();
    auto shell = front.activePopup();
    ASSERT_TRUE(shell);
    auto page = std::dynamic_pointer_cast<UserSettingsView>(shell->view()->subView());
    ASSERT_TRUE(page);
    // The arrow is placed during layout, so a pass comes before its position is read.
    pass(page);
    const auto& arrow = page->highlightArrow();
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->visible());
    EXPECT_NE(arrow->stage(), nullptr) << "drawn with the page";
    const auto toggle = page->column()->FBButton()->getBounds(stage.get());
    // The arrow's own origin is its tip. Converted to the stage, it must lie within one unit of
    // the middle of the toggle's top edge: a toggle at x 100 and 60 wide puts it at x 130.
    const platform::Point tip = arrow->localToGlobal(platform::Point(0, 0));
    EXPECT_NEAR(tip.x, toggle.x + toggle.width / 2, 1);
    EXPECT_NEAR(tip.y, toggle.y, 1);
    EXPECT_FALSE(settingsManager().isSettingsPopupOpen);
    shell->closePopup();
    pump(500);
    EXPECT_FALSE(settingsManager().showFBHighlight) << "the next opening has no arrow";
    settingsManager().setSettingsPages(nullptr);
    vess::ui::popups::PopupManagerBV::dispose();
}

} // namespace
