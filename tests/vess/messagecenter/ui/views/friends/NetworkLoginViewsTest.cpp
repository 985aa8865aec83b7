// The Facebook login view and the Google Play sub-tab on the generated social art, over a double of
// the player's social logins: the login button's background following its label, the spinner kept
// through another network's news, and the Google Play states.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/social/SocialEvent.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/SocialNetworksDouble.h"
#include "vess/messagecenter/ui/views/friends/GooglePlayFriendsTabContent.h"
#include "vess/messagecenter/ui/views/friends/subviews/FacebookLoginView.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace {

using r51core::social::SocialEvent;
using vess::messagecenter::friends::GooglePlayFriendsTabContent;
using vess::messagecenter::friends::subviews::FacebookLoginView;
using State = GooglePlayFriendsTabContent::State;
using Manager = vess::managers::UserSocialNetworksManager;

// Both views ask one installed double about logins, and the tests play the network's part by
// changing that double and sending events. Networks are told apart by a number: 1 for Facebook and
// 128 for Google Play. Each test disposes its own view at its end.
class NetworkLoginViewsTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::facebookLoginView()));
        // The text is long on purpose: the first test needs a label wider than its authored 120,
        // or the button would have no reason to grow.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><LOGIN>Log in to play together with friends</LOGIN></generic></texts>");
        logins = socialtest::SocialNetworksDouble::install();
    }
    // The double goes first, then the work still queued, and the base last, because the queue
    // belongs to it.
    void TearDown() override {
        socialtest::SocialNetworksDouble::uninstall();
        queue().killAll();
        PopupArtFixture::TearDown();
    }
    // Readiness is polled with a validation in every round, so layout moves along with loading.
    // The last validation lays out whatever changed in the 100 after that. A view that is never
    // ready is reported but still returned.
    template <class T> std::shared_ptr<T> build() {
        auto view = r51core::assets::WaitingForAssetsSprite::create<T>();
        stage->addChild(view);
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            return view->isAllReady();
        }));
        pump(100);
        validate();
        return view;
    }
    static void click(platform::DisplayObject& target) {
        target.dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
    // Sends a social event through the global dispatcher, with the network it concerns as its
    // number.
    static void globally(const char* type, int bit) {
        SocialEvent event(type, bit);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
    }

    std::shared_ptr<socialtest::SocialNetworksDouble> logins;
};

// Follows one view from the offer through the login to the logged-in state. The layout is measured
// first, since the click hides the join clip.
TEST_F(NetworkLoginViewsTest, TheFacebookLoginWaitsForFacebookAloneAndItsButtonGrowsWithItsLabel) {
    const auto view = build<FacebookLoginView>();
    ASSERT_TRUE(view->loginBtn());
    auto label = std::dynamic_pointer_cast<platform::TextField>(view->loginBtn()->getChildByName("label_tf"));
    auto background = view->loginBtn()->getChildByName("btnBG");
    ASSERT_TRUE(label && background);
    // The authored label is 120 wide over a background of 160.
    EXPECT_GT(label->width(), 120) << "the long text is not shrunk";
    // The background keeps its authored surplus of 160 - 120 = 40 over the label: a label 200 wide
    // would need a background of 240.
    EXPECT_NEAR(background->width(), 160 + label->width() - 120, 0.5);
    // The join clip is authored 320 wide with the button at its centre.
    EXPECT_NEAR(view->loginBtn()->x() + background->width() / 2, 160, 1) << "grown about its centre";
    // A format without a colour falls back to black here and so fails the check.
    EXPECT_EQ(label->defaultTextFormat().color.value_or(0), 0xFFFFFFu);
    EXPECT_TRUE(view->joinMc()->visible()) << "not logged in: the offer";
    // Hosts centre the view by its width: its parts start at its origin and share one centre.
    const auto bounds = view->getRect(view.get());
    EXPECT_NEAR(bounds.x, 0, 0.5) << "no margin the host's centring would not see";
    ASSERT_TRUE(view->titleTf());
    const auto join = view->joinMc()->getRect(view.get());
    // Compares centres, not left edges, since the title and the join clip may differ in width.
    EXPECT_NEAR(view->titleTf()->x() + view->titleTf()->width() / 2, join.x + join.width / 2, 0.5);

    click(*view->loginBtn());
    EXPECT_EQ(logins->connects, (std::vector<int>{1}));
    EXPECT_TRUE(view->loader()) << "a spinner while the login runs";
    EXPECT_FALSE(view->joinMc()->visible());
    // Sent while Facebook is still not logged in, so the spinner can stay for one reason only: the
    // news is about another network.
    globally(SocialEvent::IS_READY, 128);
    EXPECT_TRUE(view->loader()) << "Google Play's news leaves the spinner up";
    // The double learns of the login before the news goes out, so a view that looks the state up
    // on the event finds the player logged in.
    logins->authenticated.insert(1);
    globally(SocialEvent::IS_READY, 1);
    EXPECT_FALSE(view->loader());
    EXPECT_TRUE(view->loggedIn());
    EXPECT_FALSE(view->joinMc()->visible()) << "a logged-in player sees nothing";
    view->dispose();
}

// Walks through the states with one tab: offer, running, failed, offer again, running, done. The
// parts are put on and taken off the display, so parent() tells what is shown, where the Facebook
// view uses visible().
TEST_F(NetworkLoginViewsTest, GooglePlayGoesFromLoginToLoggingInAndBackOrToLoggedIn) {
    const auto tab = build<GooglePlayFriendsTabContent>();
    EXPECT_EQ(tab->state(), State::Login);
    ASSERT_TRUE(tab->joinMc() && tab->loginBtn());
    EXPECT_TRUE(tab->joinMc()->parent()) << "the login offer on the holder";
    EXPECT_FALSE(tab->loggedInTf()->parent());
    for (const char* hidden : {"cost_tf", "label_tf", "gems"}) {
        EXPECT_FALSE(tab->joinMc()->getChildByName(hidden)->visible()) << hidden;
    }
    EXPECT_TRUE(tab->createdTiles().empty());

    click(*tab->loginBtn());
    EXPECT_EQ(tab->state(), State::LoggingIn);
    EXPECT_EQ(logins->connects, (std::vector<int>{128}));
    EXPECT_TRUE(tab->loader());
    EXPECT_FALSE(tab->joinMc()->parent());
    // Same event type as the success further down but with network 1, so the number alone must
    // keep the tab waiting.
    SocialEvent other(Manager::SN_AUTHENTICATED, 1);
    Manager::instance().dispatchEvent(other);
    EXPECT_EQ(tab->state(), State::LoggingIn) << "another network's login changes nothing";
    SocialEvent failed(Manager::SN_AUTHENTICATION_FAILED, 128);
    // Failure is announced on the dispatcher behind interfaces(), while success comes from the
    // manager itself. The tab has to listen to both.
    Manager::instance().interfaces().dispatchEvent(failed);
    EXPECT_EQ(tab->state(), State::Login) << "a failed login offers it again";
    EXPECT_FALSE(tab->loader());

    // The second click also shows that the button still works after it was taken off the display
    // and put back.
    click(*tab->loginBtn());
    SocialEvent done(Manager::SN_AUTHENTICATED, 128);
    Manager::instance().dispatchEvent(done);
    EXPECT_EQ(tab->state(), State::LoggedIn);
    EXPECT_TRUE(tab->loggedInTf()->parent());
    EXPECT_FALSE(tab->joinMc()->parent());
    EXPECT_FALSE(tab->loader());
    tab->dispose();
}

TEST_F(NetworkLoginViewsTest, GooglePlayOpenedWhileLoggedInShowsOnlyTheLine) {
    // Must come before the build: no event is sent in this test, so the tab has to find the state
    // by itself when it is built.
    logins->authenticated.insert(128);
    const auto tab = build<GooglePlayFriendsTabContent>();
    EXPECT_EQ(tab->state(), State::LoggedIn);
    EXPECT_TRUE(tab->loggedInTf()->parent());
    EXPECT_FALSE(tab->titleTf()->parent());
    EXPECT_FALSE(tab->joinMc()->parent());
    // Passes for a tab without a bottom bar as well as for one whose bar is hidden.
    EXPECT_FALSE(tab->bottomBar() && tab->bottomBar()->visible());
    tab->dispose();
}

} // namespace
