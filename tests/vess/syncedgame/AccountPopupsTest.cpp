// The account conflict and welcome popups on the generated art: both accounts' figures, the two
// choices and the close button by the other account's network; the welcome's layout at two heights
// and its Facebook login to success, failure and the restart into another account.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ui/popups/PopupArtFixture.h"
#include "backend/VO/UserStatsVO.h"
#include "backend/VO/UserVO.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/social/AccountEvent.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/nativeExtensions/RecordedAds.h"
#include "vess/syncedgame/AccountConflictPopup.h"
#include "vess/syncedgame/MobileWelcomePopup.h"
#include "vess/syncedgame/MobileWelcomePopupView.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/popups/AlertView.h"
#include "vess/ui/popups/RefreshAppPopup.h"
#include "vess/ui/settings/UserSettingsView.h"

namespace {

using vess::managers::UserSocialNetworksManager;
using vess::syncedgame::AccountConflictPopup;
using vess::syncedgame::MobileWelcomePopup;
using vess::syncedgame::MobileWelcomePopupView;

// Records the logins the welcome asks for; nothing else is asked of it here.
class Logins final : public UserSocialNetworksManager::Logins {
public:
    std::vector<std::uint32_t> asked;
    // Stands in for the login service's own dispatcher: the tests send authentication events
    // through it.
    platform::EventDispatcher events;
    void initialize() override {}
    void reset() override {}
    void authenticate(std::uint32_t bit) override { asked.push_back(bit); }
    // No network is ever logged in or ready, so the welcome has to ask for a login.
    bool isAuthenticated(std::uint32_t) const override { return false; }
    bool isSNReady(std::uint32_t) const override { return false; }
    std::optional<UserSocialNetworksManager::Me> getMe(std::uint32_t) const override { return std::nullopt; }
    void removeAndDispose(std::uint32_t) override {}
    void listen(Handler) override {}
    std::unique_ptr<platform::Event> makeEvent(const std::string& type, std::uint32_t) const override {
        return std::make_unique<platform::Event>(type);
    }
    platform::EventDispatcher& dispatcher() override { return events; }
};

// Runs the popups through the real queue and layers with a fake login service. User state, texts,
// stage and networks are process-wide, so what SetUp puts there TearDown takes out again.
class AccountPopupsTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        // Short labels that differ from one another, so a text in the wrong field makes a
        // comparison fail.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><level>Lv</level><xp>XP</xp><REFRESH>Refresh</REFRESH><start_game>Go</"
            "start_game>"
            "<LOGIN>Log "
            "in</LOGIN></generic><notifications><accountConflict_button1>Keep</accountConflict_button1>"
            "<accountConflict_button2>Switch</accountConflict_button2>"
            "<accountConflict_facebook_cancel_title>FB</accountConflict_facebook_cancel_title>"
            "</notifications></texts>");
        serveArt();
        for (const auto& ad : {vess::datatypes::VessAssetDescriptorEnum::accountConflictPopup(),
                               vess::datatypes::VessAssetDescriptorEnum::mobileWelcomePopup()}) {
            serveAny(ad);
            // A fatal assertion inside a helper only returns from that helper, so SetUp has to
            // look for it and stop by itself.
            if (HasFatalFailure()) {
                return;
            }
        }
        // Both layer stacks, as the game runs them: the refresh popup stands on the top layer.
        r51core::device::StageReference::setStage(gameStage.get());
        gameStage->setFrameRate(60);
        gameStage->addChild(displayRoot);
        // The layers must exist before the queue is initialised below, because the queue is given
        // the popup layer.
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::ui::LayerEnum::stackLayers(displayRoot, gpuRoot);
        queue().initialize(vess::ui::LayerEnum::popupLayer(),
                           std::make_shared<r51core::popups::Transition>());
        // In place before any popup opens, so a click on the login button reaches the recorder.
        UserSocialNetworksManager::instance().setLogins(logins);
        auto user = platform::amf::Value::object();
        user.set("user_id", 77);
        vess::UserState::instance().onUserMeta(user);
        // The figures the conflict's first button is checked against: 120 XP, level 3 and 45 gold.
        vess::UserState::instance().xp(120);
        vess::UserState::instance().level(3);
        vess::UserState::instance().gold(45);
    }
    void TearDown() override {
        // Popups go first and get time to leave while the layers they stand on still exist.
        queue().killAll();
        pump(50);
        vess::ui::LayerEnum::layerManager()->removeAllLayers();
        // The stage was handed over as a raw pointer and dies with the fixture, so the global
        // reference is cleared here.
        r51core::device::StageReference::setStage(nullptr);
        UserSocialNetworksManager::instance().setLogins(nullptr);
        vess::UserState::instance().reset();
        r51core::managers::I18nManager::instance().reset();
        PopupArtFixture::TearDown();
    }
    // Builds the other account. Its figures differ from this account's, and the network name
    // decides what the conflict's close button does. The real_cash value is the one shown as gems.
    static std::shared_ptr<backend::VO::UserVO> other(const std::string& network) {
        auto user = std::make_shared<backend::VO::UserVO>();
        user->user_sn = network;
        user->userStatsVO = std::make_shared<backend::VO::UserStatsVO>();
        user->userStatsVO->level = 9;
        user->userStatsVO->xp = 4500;
        user->userStatsVO->real_cash = 17;
        return user;
    }
    // Returns "(none)" for a missing button, a missing child or a child that is no text field, so
    // a fault in the art shows as a failed comparison instead of a null access.
    static std::string field(const std::shared_ptr<platform::Sprite>& button, const char* name) {
        auto tf =
            button ? std::dynamic_pointer_cast<platform::TextField>(button->getChildByName(name)) : nullptr;
        return tf ? tf->text() : "(none)";
    }
    static void click(const std::shared_ptr<platform::DisplayObject>& target) {
        ASSERT_TRUE(target);
        // Dispatched straight at the target, without a pointer position on the stage.
        target->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
    // A button counts as enabled when it takes the mouse and carries no filter; a locked one fails
    // at least one of the two.
    static bool enabled(const std::shared_ptr<platform::Sprite>& button) {
        return button && button->mouseEnabled() && button->filters().empty();
    }

    std::shared_ptr<platform::Stage> gameStage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> displayRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    std::shared_ptr<Logins> logins = std::make_shared<Logins>();
    // Counts of the callbacks: the conflict's two choices and the welcome's start.
    int switched = 0, stayed = 0, started = 0;
};

TEST_F(AccountPopupsTest, TheConflictShowsThisAccountOnTheFirstButtonAndTheOtherOnTheSecond) {
    auto popup = AccountConflictPopup::show(
        other("facebook"), [this] { ++switched; }, [this] { ++stayed; });
    // The popup is staged over time, so its parts are read only after this pump.
    pump(500);
    ASSERT_TRUE(popup->built()) << "the generated conflict art holds the template's parts";
    const auto& mine = popup->currentButton();
    const auto& theirs = popup->otherButton();
    EXPECT_EQ(field(mine, "button_tf"), "Keep");
    // Joined into one string so that a single comparison covers all three fields. Level and XP
    // carry their label from the texts, while the gems stand alone.
    EXPECT_EQ(field(mine, "level_tf") + "|" + field(mine, "xp_tf") + "|" + field(mine, "gems_tf"),
              "Lv 3|XP 120|45");
    EXPECT_EQ(field(theirs, "button_tf"), "Switch");
    EXPECT_EQ(field(theirs, "level_tf") + "|" + field(theirs, "xp_tf") + "|" + field(theirs, "gems_tf"),
              "Lv 9|XP 4500|17");

    click(theirs);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(stayed, 0);
    pump(500);
    EXPECT_FALSE(queue().isStaged(popup)) << "a choice closes the popup";

    // The first popup is closed by its choice, so the other choice needs a new one.
    auto again = AccountConflictPopup::show(
        other("facebook"), [this] { ++switched; }, [this] { ++stayed; });
    pump(500);
    click(again->currentButton());
    EXPECT_EQ(stayed, 1);
}

// The ad layer's shows as the conflict's first button reaches it: "ZONE X,Y".
std::vector<std::string> shownZones(const nativetest::RecordedAds& ads) {
    std::vector<std::string> out;
    for (const auto& line : ads.log()) {
        if (line.rfind("show ", 0) == 0) {
            // Takes "show ZONE at X,Y", cuts the five characters of "show " and turns the four of
            // " at " into one space, which leaves "ZONE X,Y". A show line without " at " would
            // make replace throw.
            std::string rest = line.substr(5);
            out.push_back(rest.replace(rest.find(" at "), 4, " "));
        }
    }
    return out;
}

// The zone comes back only when the ads gate is open, the settings popup is open and a tile point
// is remembered. The screen density does not decide whether it shows, only where.
TEST_F(AccountPopupsTest, KeepingThisAccountFromTheSettingsShowsTheCrossPromotionZoneAgain) {
    // An iOS device: its dense screens count points, half their pixels.
    nativetest::RecordedAds ads;
    ads.start({"xpromo_tile"}, nativetest::Os::IOS);
    auto& settings = vess::managers::UserSettingsManager::instance();
    auto& device = r51core::managers::DeviceConfigManager::instance();
    const std::string zone = vess::ui::settings::UserSettingsView::xPromoZone();
    // Saved because each case overwrites this process-wide string; it is put back at the end.
    const std::string capabilities = platform::Capabilities::serverString();
    struct Case {
        const char* name;
        bool ads, settingsOpen, tilePlaced;
        const char* dpi;
        std::vector<std::string> shown;
    };
    // The tile point is 301,97 in each case that has one. At density 132 it is used as it is; at
    // 264 it is halved to 150.5 and 48.5, and the fractions are dropped to give 150,48.
    const Case cases[] = {
        {"from the settings", true, true, true, "132", {zone + " 301,97"}},
        // A dense screen's points are half its pixels, except on Android.
        {"on a dense screen", true, true, true, "264", {zone + " 150,48"}},
        {"no ads", false, true, true, "132", {}},
        {"not from the settings", true, false, true, "132", {}},
        {"no tile placed yet", true, true, false, "132", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nativetest::RecordedAds::setGate(c.ads);
        // Emptied so that only the shows of this case are compared.
        ads.calls->clear();
        settings.isSettingsPopupOpen = c.settingsOpen;
        settings.xpromoTilePoint =
            c.tilePlaced ? std::optional<platform::Point>(platform::Point{301, 97}) : std::nullopt;
        // Reset together with the new capabilities string, so the density of the previous case is
        // not carried over.
        device.reset();
        platform::Capabilities::setServerString(std::string("OS=iPhone&DP=") + c.dpi);
        // The counter runs on across the cases, so each one checks a step of one and not a total.
        const int before = stayed;
        auto popup = AccountConflictPopup::show(
            other("facebook"), [this] { ++switched; }, [this] { ++stayed; });
        pump(500);
        click(popup->currentButton());
        EXPECT_EQ(stayed, before + 1) << "the player's choice is kept whatever the ads";
        EXPECT_EQ(shownZones(ads), c.shown);
        // Lets the closing popup leave the queue before the next case opens its own.
        pump(500);
    }
    // The settings manager outlives the test, so the open flag and the tile point are cleared for
    // whatever runs next.
    settings.isSettingsPopupOpen = false;
    settings.xpromoTilePoint.reset();
    platform::Capabilities::setServerString(capabilities);
    // Undoes the iOS setting made when the ads were started.
    nativetest::forceOs(nativetest::Os::Desktop);
}

// The network name decides: "mock" gets no refresh and "facebook" does. The refresh test further
// down gets one for "gamecenter" as well.
TEST_F(AccountPopupsTest, TheCloseButtonOpensTheBlockingRefreshOnlyForAFacebookAccount) {
    // Another network's account: the close button does nothing at all.
    auto popup = AccountConflictPopup::show(
        other("mock"), [] {}, [] {});
    pump(500);
    // Called directly, in place of a click on the art's close button.
    popup->closePopup();
    pump(500);
    EXPECT_TRUE(queue().isStaged(popup)) << "the close button never closes it";
    EXPECT_FALSE(queue().paused());
    // The popup is still staged after its close, so it is removed by force before the second
    // account is tried.
    queue().killAll();
    pump(200);

    // A Facebook account: the blocking refresh, which empties and pauses the queue.
    popup = AccountConflictPopup::show(
        other("facebook"), [] {}, [] {});
    pump(500);
    popup->closePopup();
    pump(500);
    EXPECT_TRUE(queue().paused()) << "the blocking refresh is up";
    EXPECT_EQ(switched + stayed, 0) << "neither choice was made";
}

// The game root, for the restart a refresh asks for.
class Root final : public backend::seams::IGameRoot {
public:
    // Counts the requests in place of a real restart, so the test can go on after the refresh
    // button.
    int restarts = 0;
    bool isGameFullyLoaded() const override { return true; }
    void forceGameRefresh() override { ++restarts; }
    void hideLoadingOverlay() override {}
};

TEST_F(AccountPopupsTest, TheRefreshForgetsTheClosedNetworksLoginAndRestarts) {
    auto root = std::make_shared<Root>();
    // The registry is process-wide and hands back the root it held, which is restored at the end
    // of the test.
    auto previous = backend::seams::SeamRegistry::instance().set<backend::seams::IGameRoot>(root);
    auto& networks = UserSocialNetworksManager::instance();
    struct Case {
        const char* network;
        std::uint32_t bit;
    };
    // Pairs each network name with the bit under which its login is stored.
    for (const Case& c : {Case{"facebook", 1}, Case{"gamecenter", 2}}) {
        SCOPED_TRACE(c.network);
        platform::amf::Value saved = platform::amf::Value::object();
        // Saves three logins. Bit 8 belongs to neither case, so it must survive both.
        for (const char* bit : {"1", "2", "8"}) {
            platform::amf::Value entry = platform::amf::Value::object();
            entry.set("id", std::string("id-") + bit);
            saved.set(bit, entry);
        }
        r51core::utils::SharedObjectUtils::setMultiSharedObject(UserSocialNetworksManager::STORE_KEY, saved,
                                                                false);
        // Runs after the store is written, so that the networks start out from the three saved
        // logins.
        networks.initialize();
        const int before = root->restarts;
        auto popup = AccountConflictPopup::show(
            other(c.network), [] {}, [] {});
        pump(500);
        popup->closePopup();
        pump(500);
        // Closing returns no handle to the refresh popup, so it is looked up in the queue by its
        // type.
        auto refresh = std::dynamic_pointer_cast<vess::ui::popups::RefreshAppPopup>(
            queue().getStagedPopupOfType<vess::ui::popups::RefreshAppPopup>());
        ASSERT_TRUE(refresh) << "the blocking refresh is up";
        auto view = std::dynamic_pointer_cast<vess::ui::popups::AlertView>(refresh->display());
        ASSERT_TRUE(view && !view->buttons().empty());
        // Confirms the refresh with the first button of the alert.
        view->buttons()[0]->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
        EXPECT_EQ(root->restarts, before + 1);
        auto store =
            r51core::utils::SharedObjectUtils::getSharedObject(UserSocialNetworksManager::STORE_KEY, false);
        ASSERT_TRUE(store);
        // For "facebook" the entry 1 must be gone while 2 and 8 stay; for "gamecenter" it is 2
        // that goes.
        for (std::uint32_t bit : {1U, 2U, 8U}) {
            EXPECT_EQ(store->data().get(std::to_string(bit)).isObject(), bit != c.bit)
                << "only the closed network's login is forgotten, bit " << bit;
        }
        networks.reset();
        queue().killAll();
        // The blocking refresh left the queue paused, so it has to be enabled again or the popup
        // of the next case would not be staged.
        queue().enable();
        pump(200);
    }
    backend::seams::SeamRegistry::instance().set<backend::seams::IGameRoot>(previous);
}

TEST_F(AccountPopupsTest, TheWelcomeFillsTheVisibleHeightAtTwoHeights) {
    for (double height : {640.0, 320.0}) {
        SCOPED_TRACE(height);
        // Set before the popup is shown, because the layout is made for the app size of that
        // moment. The width is 1.5 times the height, which gives 960 x 640 and 480 x 320.
        r51core::Game::setAppWidth(height * 1.5);
        r51core::Game::setAppHeight(height);
        auto popup = MobileWelcomePopup::show([] {});
        pump(500);
        auto view = std::dynamic_pointer_cast<MobileWelcomePopupView>(popup->display());
        ASSERT_TRUE(view && view->art());
        EXPECT_NEAR(view->art()->height(), height, 1) << "scaled to the visible height";
        // Equal margins on both sides mean that twice the left edge plus the art's width is the
        // app width. The tolerance of 1 leaves room for rounding.
        EXPECT_NEAR(view->art()->x() * 2 + view->art()->width(), height * 1.5, 1) << "centred";
        EXPECT_EQ(field(view->startButton(), "label_tf"), "Go");
        EXPECT_EQ(field(view->facebookButton(), "label_tf"), "Log in");
        queue().killAll();
        pump(200);
    }
}

TEST_F(AccountPopupsTest, TheWelcomesFacebookLoginWaitsThenSucceedsFailsOrRestarts) {
    auto popup = MobileWelcomePopup::show([this] { ++started; });
    pump(500);
    auto view = std::dynamic_pointer_cast<MobileWelcomePopupView>(popup->display());
    ASSERT_TRUE(view && view->facebookButton());
    click(view->facebookButton());
    // Bit 1 is Facebook's, and it is asked for exactly once.
    EXPECT_EQ(logins->asked, (std::vector<std::uint32_t>{1}));
    EXPECT_TRUE(view->loggingIn());
    // Both buttons are locked while the login is pending, so the player can neither start the game
    // nor ask a second time.
    EXPECT_FALSE(enabled(view->startButton()));
    EXPECT_FALSE(enabled(view->facebookButton()));

    // A failed login gives the buttons back.
    platform::Event failed(UserSocialNetworksManager::SN_AUTHENTICATION_FAILED);
    // A failed login is reported by the login service's dispatcher, whereas the account changes
    // below come from the networks manager itself.
    logins->events.dispatchEvent(failed);
    EXPECT_FALSE(view->loggingIn());
    EXPECT_TRUE(enabled(view->startButton()));

    // A restart into another account leaves the popup to the restart.
    click(view->facebookButton());
    r51core::social::AccountEvent restart(UserSocialNetworksManager::SYNC_ACCOUNT_CHANGED, true);
    UserSocialNetworksManager::instance().dispatchEvent(restart);
    // The flag true announces a restart, so the popup neither starts the game nor closes.
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(queue().isStaged(popup));

    // The login kept on this account starts the game and closes the popup.
    r51core::social::AccountEvent kept(UserSocialNetworksManager::SYNC_ACCOUNT_CHANGED, false);
    // The same event with the flag false. The popup is still waiting from the second click,
    // because the restart event left it untouched.
    UserSocialNetworksManager::instance().dispatchEvent(kept);
    EXPECT_EQ(started, 1);
    pump(500);
    EXPECT_FALSE(queue().isStaged(popup));
    // Sent again after the close to show that the popup no longer listens; otherwise the count
    // would reach 2.
    UserSocialNetworksManager::instance().dispatchEvent(kept);
    EXPECT_EQ(started, 1) << "a later change does not reach a closed welcome";
}

} // namespace
