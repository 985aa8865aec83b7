// The request popups on the generated popup art: the three confirmations' texts and single button,
// shown at once over an open popup, and the ask-friends popup naming what is asked for.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/RequestSender.h"
#include "vess/messagecenter/popups/GiftSentPopup.h"
#include "vess/messagecenter/popups/InviteSentPopup.h"
#include "vess/messagecenter/popups/RequestFailedPopup.h"
#include "vess/messagecenter/popups/RequestFromFriendPopup.h"
#include "vess/messagecenter/popups/RequestFromFriendPopupView.h"
#include "vess/messagecenter/popups/RequestSentPopup.h"
#include "vess/ui/base/tilesheet/TileSheet.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/components/PopupCloseButtonSmall.h"

namespace messagecentertest {
namespace {

using namespace vess::messagecenter::popups;

// Puts a plain popup on stage before each test, because the request popups have to come on top of
// it and leave it there when they close.
class RequestPopups : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        // Gift, request and invitation have a body text but no title, while the failure takes both
        // from the generic server error. The craft key is looked up as spelled here.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><OKAY>Okay</OKAY><server_error_title>Oops</server_error_title>"
            "<server_error_body>Try again</server_error_body></generic>"
            "<social><gift_sent>Gift sent!</gift_sent><request_sent>Asked!</request_sent>"
            "<invite_sent>Invited!</invite_sent><invite_fail>Not invited</invite_fail>"
            "<request_from_friend_title>Ask friends</request_from_friend_title></social>"
            "<crafting><ITEM_TITILE_SPEED_UP_CRAFTING>A speed-up</ITEM_TITILE_SPEED_UP_CRAFTING></crafting>"
            "</texts>");
        serveArt();
        // The ask-friends popup's own art: the generic popup, the item panel and the picker's bar.
        using vess::datatypes::VessAssetDescriptorEnum;
        for (const auto& ad :
             {VessAssetDescriptorEnum::genericPopup1(), VessAssetDescriptorEnum::requestFromFriendView(),
              VessAssetDescriptorEnum::friendTileSimple()}) {
            // A fatal failure inside a helper returns only from that helper; this wrapper ends
            // SetUp() as well, so no test runs on missing art.
            ASSERT_NO_FATAL_FAILURE(serveAny(ad));
        }
        startQueue();
        // An open popup the request popups must come on top of.
        auto view = std::make_shared<platform::Sprite>();
        // The filled rectangle gives the bare sprite a size of 300 by 200.
        view->graphics()->beginFill(0x224466);
        view->graphics()->drawRect(0, 0, 300, 200);
        view->graphics()->endFill();
        open_ = host(view);
        queue().displayPopup(open_);
        pump(500);
        // Every test relies on this popup being staged; if it were not, "over the open popup"
        // would prove nothing.
        ASSERT_TRUE(queue().isStaged(open_));
    }
    void TearDown() override {
        queue().killAll();
        // The texts sit in a shared manager and would otherwise stay for the next test.
        r51core::managers::I18nManager::instance().reset();
        PopupArtFixture::TearDown();
    }
    // Dispatches the event straight to the target, so no hit test takes place and a covered button
    // would react too.
    static void click(platform::DisplayObject& target) {
        target.dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
    std::shared_ptr<popuptest::HostPopup> open_;
};

TEST_F(RequestPopups, AConfirmationShowsAtOnceOverTheOpenPopupAndItsOneButtonClosesIt) {
    using Confirmation = vess::messagecenter::RequestSender::Confirmation;
    struct Case {
        const char* name;
        std::function<void(vess::messagecenter::RequestSender&)> show;
        // A function and not a pointer, since the popup exists only after `show` has run.
        std::function<std::shared_ptr<vess::ui::popups::OneButtonPopupBase>()> staged;
        const char* title;
        const char* body;
    };
    // The argument is a null pointer used only for its type: it picks the popup class to look for
    // and is never dereferenced. The result is cast to the common base so that one loop can check
    // all four.
    auto staged = [](auto* tag) {
        using Popup = std::remove_pointer_t<decltype(tag)>;
        return [] {
            return std::dynamic_pointer_cast<vess::ui::popups::OneButtonPopupBase>(
                queue().getStagedPopupOfType<Popup>());
        };
    };
    // The three confirmations have an empty title; the failure is the one case with a title of its
    // own.
    const Case cases[] = {
        {"gift", [](auto& s) { s.showConfirmation(Confirmation::GiftSent); }, staged((GiftSentPopup*)nullptr),
         "", "Gift sent!"},
        {"request", [](auto& s) { s.showConfirmation(Confirmation::RequestSent); },
         staged((RequestSentPopup*)nullptr), "", "Asked!"},
        {"invite", [](auto& s) { s.showConfirmation(Confirmation::InviteSent); },
         staged((InviteSentPopup*)nullptr), "", "Invited!"},
        {"refused", [](auto& s) { s.showFailure(); }, staged((RequestFailedPopup*)nullptr), "Oops",
         "Try again"},
    };
    vess::messagecenter::RequestSender sender(vess::messagecenter::MessageCenterManager::instance());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show(sender);
        // Time for the popup to come on stage, and after the click below for it to leave again.
        pump(500);
        const auto popup = c.staged();
        ASSERT_TRUE(popup) << "not queued behind the open popup";
        EXPECT_TRUE(queue().isStaged(open_));
        ASSERT_TRUE(popup->built());
        EXPECT_EQ(popup->title(), c.title);
        EXPECT_EQ(popup->message(), c.body);
        // Holds both for a popup without a close button and for one whose button is hidden.
        EXPECT_FALSE(popup->closeButton() && popup->closeButton()->visible()) << "no close button";
        ASSERT_TRUE(popup->defaultButton());
        click(*popup->defaultButton());
        pump(500);
        // Each case closes its popup before the next opens one, so the loop never has two request
        // popups on stage.
        EXPECT_FALSE(queue().isStaged(popup));
    }
}

TEST_F(RequestPopups, TheInviteConfirmationHasAFailureForm) {
    // The false selects the failure text. The popup is made and displayed directly here, not
    // through the sender as in the test above.
    auto failed = r51core::ui::UIComponent::create<InviteSentPopup>(nullptr, false);
    queue().displayIndependantPopup(failed, true);
    pump(500);
    ASSERT_TRUE(failed->built());
    EXPECT_EQ(failed->message(), "Not invited");
}

TEST_F(RequestPopups, TheAskFriendsPopupNamesAKeyOfNoMaterialAndCloses) {
    // The key names no material, so the title comes from the crafting texts and the image path is
    // built from the key itself. The 14 comes back unchanged as the request type.
    const auto popup = RequestFromFriendPopup::show("social_speedup", 14);
    ASSERT_TRUE(popup);
    pump(500);
    ASSERT_TRUE(queue().isStaged(popup)) << "shown at once over the open popup";
    EXPECT_TRUE(queue().isStaged(open_));
    const auto& view = popup->view();
    ASSERT_TRUE(view);
    // The art loads after the popup is shown, so the title, image and width are read only once the
    // view reports itself ready.
    ASSERT_TRUE(pumpUntil([&] {
        validate();
        return view->isAllReady();
    }));
    ASSERT_TRUE(view->closeButton()) << "the generic popup's close button";
    EXPECT_EQ(view->title(), "Ask friends");
    EXPECT_EQ(view->itemTitle(), "A speed-up");
    // The catalogue and scale placeholders are still unresolved in the path the view reports.
    EXPECT_EQ(view->itemImage(), "$CATALOG$/img/materials/$UISCALE$/social_speedup.jxr");
    EXPECT_EQ(view->requestType(), 14);
    // Nine tenths of the 960 point screen width, which is 864.
    EXPECT_DOUBLE_EQ(view->width(), 0.9 * 960);
    // The popup counts as high as the screen, 640 points, whatever the height of its view.
    EXPECT_DOUBLE_EQ(popup->popupHeight(), 640);
    click(*view->closeButton());
    pump(500);
    EXPECT_FALSE(queue().isStaged(popup));
    EXPECT_TRUE(queue().isStaged(open_)) << "only the ask-friends popup closed";
}

// Shares the checks of showPlaced() between two versions of the panel art. A test that needs other
// art serves it before calling showPlaced().
class AskFriendsLayout : public RequestPopups {
protected:
    // The popup for a speed-up, laid out, with the checks every art must pass: the background
    // centred on the screen (not on the view, which is less high), the close button on the screen
    // and the grid below the panel.
    std::shared_ptr<RequestFromFriendPopupView> showPlaced() {
        // Failures here are not fatal, as the function returns a value. It returns null instead,
        // and each test asserts on the result before using it.
        const auto popup = RequestFromFriendPopup::show("social_speedup", 14);
        EXPECT_TRUE(popup);
        if (!popup) {
            return nullptr;
        }
        const auto view = popup->view();
        // Waits for the item panel as well, since everything below is measured against it.
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            return view->isAllReady() && view->itemPanel();
        }));
        validate();
        if (!view->itemPanel() || !view->tilesheet() || !view->closeButton()) {
            ADD_FAILURE() << "the view was not built";
            return nullptr;
        }
        // Measured in stage coordinates, so it can be compared with the middle of a 960 by 640
        // screen, 480 and 320, wherever the view stands.
        bg = view->background()->getRect(stage.get());
        EXPECT_NEAR(bg.x + bg.width / 2, 480, 1);
        EXPECT_NEAR(bg.y + bg.height / 2, 320, 1) << "centred on the screen, not on the view";
        const auto close = view->closeButton()->getRect(stage.get());
        EXPECT_GE(close.y, 0) << "the close button stands on the screen";
        EXPECT_LE(close.x + close.width, 960);
        const auto& panel = view->itemPanel();
        EXPECT_GT(view->tilesheet()->y(), panel->y() + panel->height()) << "the grid under the panel";
        return view;
    }
    // The background in stage coordinates, filled by showPlaced() and empty before that.
    platform::Rectangle bg;
};

TEST_F(AskFriendsLayout, OnTheGeneratedArtThePanelShowsItsTextsAboveAGridAsWideAsThePanel) {
    const auto view = showPlaced();
    ASSERT_TRUE(view);
    const auto& panel = view->itemPanel();
    // A part that is missing or is no text field gives "(none)", so the comparison fails with a
    // readable value instead of a null access.
    auto shown = [&](const char* part) {
        auto field = std::dynamic_pointer_cast<platform::TextField>(panel->getChildByName(part));
        return field ? field->text() : std::string("(none)");
    };
    EXPECT_EQ(shown("title_text"), "Ask friends");
    EXPECT_EQ(shown("name_text"), "A speed-up");
    ASSERT_TRUE(panel->getChildByName("iconHolder"));
    const auto& grid = view->tilesheet();
    EXPECT_DOUBLE_EQ(grid->explicitWidth(), panel->width());
    // Six tiles of 120 points need at least 720.
    EXPECT_GE(grid->explicitWidth(), 6 * 120) << "six picker tiles a row";
    EXPECT_DOUBLE_EQ(grid->x(), panel->x());
}

// Art whose panel lacks its parts: the grid spans the background less its margins instead of
// shrinking to the placeholder, and the view says what is missing.
TEST_F(AskFriendsLayout, OnAPanelWithoutItsPartsTheGridSpansTheBackgroundAndTheViewSaysWhy) {
    // Serves the panel's art again in a changed form, replacing the version from SetUp(). It has
    // to happen before showPlaced() makes the popup.
    ASSERT_NO_FATAL_FAILURE(serveAny(vess::datatypes::VessAssetDescriptorEnum::requestFromFriendView(),
                                     [](contentgen::ClipLibrarySpec& spec) {
                                         for (auto& symbol : spec.symbols) {
                                             if (symbol.name == "AskForItemPanelView") {
                                                 // Keeps the symbol's name and drops everything
                                                 // inside it, so the panel is still found but has
                                                 // none of its parts.
                                                 symbol = contentgen::ClipSymbolSpec{symbol.name};
                                             }
                                         }
                                     }));
    // Set before the popup opens, because the message is logged while the view is being built.
    auto logged = std::make_shared<assettest::CapturingLogger>();
    r51core::R51::setLogger(logged);
    const auto view = showPlaced();
    // Taken off before the first assertion, as a failing one would leave the test with the logger
    // still installed.
    r51core::R51::setLogger(nullptr);
    ASSERT_TRUE(view);
    const auto& grid = view->tilesheet();
    // The margins are a twentieth on each side: on a background 800 wide the grid is 720 wide and
    // starts 40 in.
    EXPECT_NEAR(grid->explicitWidth(), 0.9 * bg.width, 1);
    // The grid's x belongs to the view, so it is compared with the background's own x and not with
    // bg.x, which is on the stage. Only the width is taken from bg.
    EXPECT_NEAR(grid->x(), view->background()->x() + 0.05 * bg.width, 1);
    EXPECT_TRUE(logged->has("the item panel lacks title_text, name_text, desc_text, iconHolder"));
}

} // namespace
} // namespace messagecentertest
