// The three logout confirmations on the generated popup art, with the social networks manager over
// doubles whose logouts wait for the test to answer them, and the ads and account notices recorded.
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "korvex/KorvexHub.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/I18nManager.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/ui/popups/AccountNotices.h"
#include "vess/ui/popups/FacebookLogoutPopup.h"
#include "vess/ui/popups/GameCenterLogoutPopup.h"
#include "vess/ui/popups/GooglePlusLogoutPopup.h"
#include "vess/ui/popups/components/PopupCloseButtonSmall.h"
#include "vess/ui/settings/SettingsArtFixture.h"

namespace {

using vess::managers::UserSettingsManager;
using vess::ui::popups::FacebookLogoutPopup;
using vess::ui::popups::GameCenterLogoutPopup;
using vess::ui::popups::GooglePlusLogoutPopup;
using Reply = socialtest::SocialNetworksDouble::Reply;

// Each test gets its texts, art and popup queue in SetUp and opens a popup on the queue. The
// social networks double collects the logouts asked for, and the test calls the stored reply
// itself, so the state while waiting can be checked without racing a real answer.
class LogoutPopupsTest : public settingstest::SettingsArtFixture {
protected:
    void SetUp() override {
        SettingsArtFixture::SetUp();
        // The expected titles and messages come from this XML. Facebook has no title of its own
        // here, so its popup is expected to show the generic "Sure?".
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><are_you_sure>Sure?</are_you_sure><LOGOUT>Log out</LOGOUT><EXIT>Exit</EXIT>"
            "<OKAY>Okay</OKAY></generic><social><facebook_logout_body>Leave Facebook?</facebook_logout_body>"
            "<gamecenter_logout_title>Game Center</gamecenter_logout_title>"
            "<gamecenter_logout_body>Leave Game Center?</gamecenter_logout_body>"
            "<googleplus_logout_title>Google Plus</googleplus_logout_title>"
            "<googleplus_logout_body>Log out in the settings of the device.</googleplus_logout_body>"
            "</social></texts>");
        serveArt();
        startQueue();
    }
    void TearDown() override {
        // The queue is emptied before the managers are reset, so the popups leave while the texts
        // and settings they were opened with are still in place.
        queue().killAll();
        UserSettingsManager::instance().reset();
        platform::Capabilities::setServerString("");
        r51core::managers::I18nManager::instance().reset();
        SettingsArtFixture::TearDown();
    }
    // The returned pointer keeps the popup alive after the queue lets go of it, which is what
    // allows a test to ask isStaged about a popup that has closed.
    template <class Popup> std::shared_ptr<Popup> open() {
        auto popup = r51core::ui::UIComponent::create<Popup>();
        queue().displayIndependantPopup(popup, true);
        pump(500);
        return popup;
    }
    // A fatal assertion in a helper returns from the helper alone: with a null target the test is
    // marked failed and goes on, without the dereference.
    static void click(const std::shared_ptr<platform::Sprite>& target) {
        ASSERT_TRUE(target);
        target->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
    // Usable means both that the button takes the mouse and that no filter is left on it. One that
    // takes clicks again but still carries a filter counts as disabled, and so does a missing one.
    static bool enabled(const std::shared_ptr<platform::Sprite>& button) {
        return button && button->mouseEnabled() && button->filters().empty();
    }
    // No logout asked yet, and the player logged in to network `bit` or to none.
    void startLoggedIn(int bit, bool loggedIn) {
        // Several rows share one fixture, so the double must forget the logouts of the row before.
        // Otherwise the size checks and logouts[0] would see an earlier row's request.
        social->startOver();
        if (loggedIn) {
            social->logIn(bit);
        }
    }
};

// A press of a logout button: whether the network was logged in, the reply (if one comes) and
// whether the buttons are usable afterwards.
struct LogoutCase {
    const char* name;
    bool loggedIn;
    // No value covers two situations, told apart by loggedIn: nothing was sent, so there is
    // nothing to answer, or the request was sent and is still waiting.
    std::optional<Reply> reply;
    bool enabledAfter;
};

TEST_F(LogoutPopupsTest, FacebookLogoutWaitsWithDisabledButtonsUntilTheReplyDecides) {
    const LogoutCase cases[] = {
        {"refused: nothing sent, nothing changes", false, std::nullopt, true},
        {"sent, no reply yet", true, std::nullopt, false},
        {"failed: usable again", true, Reply::Failed, true},
        {"success without payload: usable again", true, Reply::SucceededWithoutPayload, true},
        {"success: the restart removes it", true, Reply::Restarting, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startLoggedIn(1, c.loggedIn);
        auto popup = open<FacebookLogoutPopup>();
        ASSERT_TRUE(popup->built());
        EXPECT_EQ(popup->title(), "Sure?");
        EXPECT_EQ(popup->message(), "Leave Facebook?");
        EXPECT_FALSE(popup->closeButton() && popup->closeButton()->visible()) << "no close button";
        click(popup->logoutButton());
        click(popup->logoutButton()); // the second press finds the buttons disabled
        // This must be fatal because logouts[0] is indexed below. Two presses give one request
        // when logged in and none when the network refuses.
        ASSERT_EQ(social->logouts.size(), c.loggedIn ? 1u : 0u);
        if (c.reply) {
            // The second element is the reply callback. It runs inside this call, so the buttons
            // are checked straight afterwards without pumping.
            social->logouts[0].second(*c.reply);
        }
        EXPECT_EQ(enabled(popup->logoutButton()), c.enabledAfter);
        EXPECT_EQ(enabled(popup->exitButton()), c.enabledAfter);
        EXPECT_TRUE(queue().isStaged(popup)) << "the popup stays until the restart or EXIT";
        // The popup stays staged in every row, so it has to be removed here before the next row
        // opens its own.
        queue().killAll();
        pump(300);
    }
}

TEST_F(LogoutPopupsTest, FacebookExitShowsTheSettingsAdTileAgainWhereThePageHadIt) {
    struct Case {
        const char* name;
        const char* os;
        const char* manufacturer;
        bool settingsOpen;
        // The expected ad calls as zone, x and y; an empty list means that EXIT shows no ad.
        std::vector<std::tuple<std::string, double, double>> shows;
    };
    const Case cases[] = {
        {"iOS at 320 dpi: halved", "iPhone OS 9.3 iPhone7,2", "Apple", true, {{"xpromo_tile", 200, 150}}},
        {"Android: as measured", "Linux", "Android Linux", true, {{"goo_xpromo_tile", 400, 300}}},
        {"settings page closed: no zone", "iPhone OS 9.3 iPhone7,2", "Apple", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Capabilities::setOs(c.os);
        platform::Capabilities::setManufacturer(c.manufacturer);
        platform::Capabilities::setServerString("A=t&DP=320");
        // The reset follows the three device settings and precedes the popup, so that nothing held
        // from the previous row's device decides the zone or the scale.
        r51core::managers::DeviceConfigManager::instance().reset();
        ads->setEnabled(true);
        auto& settings = UserSettingsManager::instance();
        settings.isSettingsPopupOpen = c.settingsOpen;
        // The same point is set in every row. The first row expects 200, 150 from it and the
        // second 400, 300; in the third the point is there too, so the closed page alone accounts
        // for the missing call.
        settings.xpromoTilePoint = platform::Point{400, 300};
        auto popup = open<FacebookLogoutPopup>();
        click(popup->exitButton());
        pump(300);
        EXPECT_EQ(ads->shows(), c.shows);
        EXPECT_FALSE(queue().isStaged(popup));
        EXPECT_TRUE(social->logouts.empty()) << "EXIT logs nothing out";
    }
}

TEST_F(LogoutPopupsTest, GameCenterKeepsItsButtonDisabledAfterAFailureButItsCloseButtonWorks) {
    // The Failed row is where this popup differs from the Facebook one: there a failure gives the
    // buttons back, here it does not.
    const LogoutCase cases[] = {
        {"refused", false, std::nullopt, true},
        {"failed: stays disabled", true, Reply::Failed, false},
        {"success without payload: enabled again", true, Reply::SucceededWithoutPayload, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startLoggedIn(2, c.loggedIn);
        auto popup = open<GameCenterLogoutPopup>();
        ASSERT_TRUE(popup->built());
        EXPECT_EQ(popup->title(), "Game Center");
        EXPECT_EQ(popup->message(), "Leave Game Center?");
        click(popup->defaultButton());
        click(popup->defaultButton());
        ASSERT_EQ(social->logouts.size(), c.loggedIn ? 1u : 0u);
        if (c.reply) {
            social->logouts[0].second(*c.reply);
        }
        EXPECT_EQ(enabled(popup->defaultButton()), c.enabledAfter);
        EXPECT_TRUE(queue().isStaged(popup)) << "OKAY does not close it";
        ASSERT_TRUE(popup->closeButton() && popup->closeButton()->visible());
        // The close goes through the popup's own method, also in the row where the default button
        // is still disabled, so a failed logout does not trap the player.
        popup->closeThisPopup();
        pump(300);
        EXPECT_FALSE(queue().isStaged(popup));
    }
}

TEST_F(LogoutPopupsTest, GooglePlusOkayOnlyClosesIt) {
    // The player is logged in to this network first; otherwise an empty logout list would prove
    // nothing about OKAY.
    social->authenticated.insert(128);
    auto popup = open<GooglePlusLogoutPopup>();
    ASSERT_TRUE(popup->built());
    EXPECT_EQ(popup->title(), "Google Plus");
    click(popup->defaultButton());
    pump(300);
    EXPECT_FALSE(queue().isStaged(popup));
    EXPECT_TRUE(social->logouts.empty()) << "the player stays logged in";
}

TEST_F(LogoutPopupsTest, TheAccountNoticesOpenEachNetworksConfirmationOverOtherPopups) {
    using Notices = vess::ui::popups::AccountNotices;
    EXPECT_FALSE(Notices::tryShowAndroidRestrictedAccessPopup()) << "not an Android device";
    auto& q = queue();
    Notices::showLogoutPopup(1);
    pump(300);
    EXPECT_TRUE(q.getStagedPopupOfType<FacebookLogoutPopup>());
    // The earlier confirmation is left up on purpose: each new one has to appear while others are
    // staged.
    Notices::showLogoutPopup(2);
    pump(300);
    EXPECT_TRUE(q.getStagedPopupOfType<GameCenterLogoutPopup>()) << "independent: beside the first";
    Notices::showLogoutPopup(128);
    pump(300);
    EXPECT_TRUE(q.getStagedPopupOfType<GooglePlusLogoutPopup>());
    // Counted with the three confirmations up, so any popup opened for network 64 would change the
    // number.
    const int staged = q.numStaged();
    Notices::showLogoutPopup(64);
    pump(300);
    EXPECT_EQ(q.numStaged(), staged) << "no confirmation for a network without one";
}

} // namespace
