// The friend picker base and the pickers built on it, on the generated social art: who gets a tile
// (fake people, the request's exclude list, people invited this run, by picker kind), selection and
// select-all, the invitation allowance trimming a send, the gift picker's send and empty states, and
// the ask-friends popup choosing its request by key.
#include <algorithm>
#include <cmath>
#include <limits>

#include "PickerFixture.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/social/SocialEvent.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/messagecenter/popups/RequestFromFriendPopup.h"
#include "vess/messagecenter/popups/RequestFromFriendPopupView.h"
#include "vess/messagecenter/ui/views/friends/FriendPickerSubviews.h"
#include "vess/messagecenter/ui/views/friends/FriendsBaseTabContent.h"
#include "vess/messagecenter/ui/views/friends/SendGiftTabContent.h"
#include "vess/ui/components/TabComponent.h"

namespace pickertest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::messagecenter::friends::FriendPickerSubviews;
using vess::messagecenter::friends::FriendsBaseTabContent;
using vess::messagecenter::friends::FriendTileData;
using vess::messagecenter::friends::SendGiftTabContent;
using vess::messagecenter::popups::RequestFromFriendPopupView;

// A picker of a given kind over every friend, installed or not, sending invitations (the base's
// own send), with the selected people marked as invited when `dispose` is set.
class InvitePicker final : public FriendsBaseTabContent {
public:
    // The kind is a base member, so it is assigned in the body rather than the initializer list.
    // It is in place before create() hands the picker back, and so before the picker is laid out.
    InvitePicker(ConstructionKey key, int kind, bool dispose)
        : FriendsBaseTabContent(key), dispose_(dispose) {
        _tabType = kind;
    }

protected:
    // Nothing is filtered here, so any person missing from this picker's sheet was held back by
    // the base class.
    std::vector<FriendTileData> getFriendsTileData() override {
        return getTileCreationDataForFriends(getCurrentFriends());
    }
    void sendButtonClickedCallBack(platform::Event* event) override {
        // The base does the trimming, the sending and the refresh. The flag only decides whether
        // the people sent to are remembered as invited and leave the sheet.
        scrubTilesAndRefreshContent(event, dispose_);
    }

private:
    bool dispose_;
};

class FriendPickersTest : public PickerFixture {
protected:
    // Gives five people on two networks: "2" is fake, "22" has not installed the game, and the
    // other three are ordinary. Friends are added before login(), the order the other tests follow
    // too.
    void friendsOfBothNetworks() {
        befriend(*community, "2", true, true); // the built-in default friend
        befriend(*community, "21");
        befriend(*community, "22", false);
        befriend(*facebook, "100002");
        befriend(*facebook, "100003");
        login();
    }
    static void exclude(std::int32_t type, const std::string& id) {
        // The reply is built by a lambda called on the spot. Its payload holds two maps, both
        // keyed by the request type written as a string, so an exclusion for type 11 says nothing
        // about type 14.
        Manager::instance().onExcludeIds([&] {
            auto t = std::make_shared<r51core::backend::VO::TransportVO>();
            platform::amf::Value ids = platform::amf::Value::object();
            ids.set(std::to_string(type), platform::amf::Value::string(id));
            platform::amf::Value limits = platform::amf::Value::object();
            limits.set(std::to_string(type), platform::amf::Value::integer(1));
            t->payload = platform::amf::Value::object();
            t->payload.set("excludeIds", ids);
            t->payload.set("maxLimit", limits);
            return t;
        }());
    }
    std::shared_ptr<InvitePicker> invitePicker(int kind, bool dispose = false) {
        // By default the people sent to stay on the sheet, so a test that wants them gone must
        // pass true.
        return build(WaitingForAssetsSprite::create<InvitePicker>(kind, dispose));
    }
    std::shared_ptr<RequestFromFriendPopupView> askView(const std::string& key, std::int32_t type) {
        // The view is constructed and built at the same size, so both numbers must be changed
        // together here.
        return build(WaitingForAssetsSprite::create<RequestFromFriendPopupView>(864.0, 576.0, key, type), 864,
                     576);
    }
};

TEST_F(FriendPickersTest, FakeNotInstalledAndExcludedPeopleGetNoTileInTheGiftAndAskPickers) {
    friendsOfBothNetworks();
    // Set before the pickers are built, since the sheets are read straight after building.
    exclude(11, "100002"); // held back from gifts only
    auto gift = build(WaitingForAssetsSprite::create<SendGiftTabContent>());
    auto ask = askView("social_speedup", 14);
    auto invite = invitePicker(FriendsBaseTabContent::TAB_COMMUNITY);
    // Sheet order does not matter in this test. The sort compares text, so "100002" comes before
    // "21".
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // Five people less the fake "2", the uninstalled "22" and the excluded "100002" leave two.
    EXPECT_EQ(sorted(shownIds(*gift)), (std::vector<std::string>{"100003", "21"}))
        << "installed friends of every network, without the fake one and the gift-excluded one";
    EXPECT_EQ(sorted(shownIds(*ask)), (std::vector<std::string>{"100002", "100003", "21"}))
        << "the gift limit does not hold back a speed-up ask";
    EXPECT_EQ(sorted(shownIds(*invite)), (std::vector<std::string>{"100002", "100003", "2", "21", "22"}))
        << "the base shows fake and uninstalled people unless a picker says otherwise";
}

TEST_F(FriendPickersTest, OnlyFakePeopleLeaveAnEmptySheetAndHideTheBottomBar) {
    befriend(*community, "2", true, true);
    login();
    auto gift = build(WaitingForAssetsSprite::create<SendGiftTabContent>());
    EXPECT_TRUE(shownIds(*gift).empty());
    // The only friend is fake and gets no tile, so the picker must report nobody found even though
    // the friend list itself is not empty.
    EXPECT_FALSE(gift->friendsFound());
    ASSERT_TRUE(gift->bottomBar());
    EXPECT_FALSE(gift->bottomBar()->visible());
}

TEST_F(FriendPickersTest, TapsSelectAndSelectAllActsOnCreatedTiles) {
    friendsOfBothNetworks();
    auto picker = invitePicker(FriendsBaseTabContent::TAB_COMMUNITY);
    // All five count, because this picker keeps the fake and the uninstalled person. Fewer tiles
    // would weaken the select-all checks below.
    ASSERT_EQ(picker->createdTiles().size(), 5u);
    EXPECT_FALSE(picker->sendEnabled()) << "nothing chosen yet";
    tapTile(*picker, "21");
    EXPECT_TRUE(picker->sendEnabled());
    tapTile(*picker, "21");
    EXPECT_FALSE(picker->sendEnabled()) << "a second tap unselects, and nothing else is chosen";

    ASSERT_TRUE(picker->selectAllBtn());
    tap(*picker->selectAllBtn()->sprite());
    EXPECT_TRUE(picker->selectAllBtn()->active());
    for (const auto& tile : picker->createdTiles()) {
        EXPECT_TRUE(tile->selected()) << tile->getFriend()->socialId;
    }
    EXPECT_TRUE(picker->sendEnabled());
    // A tap on a selected tile unselects it. Four of the five stay chosen, so sending remains
    // possible while the toggle goes off.
    tapTile(*picker, "22");
    EXPECT_FALSE(picker->selectAllBtn()->active()) << "one unselected tile turns the toggle off";
    EXPECT_TRUE(picker->sendEnabled());
}

// Send must follow the people actually chosen, not the state of the toggle, or a tap here would
// offer a send to nobody.
TEST_F(FriendPickersTest, SelectAllOnAnEmptySheetKeepsSendDisabled) {
    login();
    auto picker = invitePicker(FriendsBaseTabContent::TAB_COMMUNITY);
    ASSERT_TRUE(picker->selectAllBtn());
    tap(*picker->selectAllBtn()->sprite());
    EXPECT_FALSE(picker->sendEnabled());
    EXPECT_TRUE(sends->log.empty());
}

// Sends through the base against the allowance, in sheet order.
TEST_F(FriendPickersTest, TheAllowanceTrimsASendFromTheBackAndShowsTheLimit) {
    // Gives the ids "310" to "321": twelve people, as many as the largest case chooses.
    for (int i = 0; i < 12; ++i) {
        befriend(*community, "3" + std::to_string(10 + i));
    }
    login();
    struct Case {
        const char* name;
        std::int32_t counted;
        double endFromNow; // seconds from the moment of the send; NaN: no window yet
        std::size_t chosen;
        std::size_t sent;
        bool limit;
        std::int32_t stored;
    };
    // NaN marks "no window" because 0 and negative offsets are real cases here. It never compares
    // equal to anything, itself included, hence the isnan test further down.
    const double none = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c :
         {Case{"45 of 50 counted, 10 chosen", 45, 3600 * 5 + 59, 10, 5, true, 50},
          Case{"50 counted", 50, 600, 3, 0, true, 50}, Case{"a window ended", 50, -1, 10, 10, false, 10},
          Case{"the very second of the end still counts", 48, 0, 3, 2, true, 50},
          Case{"a fresh window", 0, none, 12, 12, false, 12}}) {
        SCOPED_TRACE(c.name);
        sends->log.clear();
        // The count of the previous case would still be in the store. A used-up one would make the
        // new picker show its limit while being built, so the count is emptied first.
        counted(0, 0);
        auto picker = invitePicker(FriendsBaseTabContent::TAB_COMMUNITY);
        // A copy of the list, so the tapped tiles can still be examined after the send has
        // refreshed the picker's own.
        const auto tiles = picker->createdTiles();
        ASSERT_GE(tiles.size(), c.chosen);
        std::string expected;
        for (std::size_t i = 0; i < c.chosen; ++i) {
            tap(*tiles[i]);
            // People are kept in the order of the sheet and dropped from the end: with 45 counted
            // and 10 chosen, only the first 5 ids are expected.
            if (i < c.sent) {
                expected += (expected.empty() ? "" : ",") + tiles[i]->getFriend()->socialId;
            }
        }
        // Counted by other pickers meanwhile; the send below runs in the same second.
        const double now = r51core::dataStore::ClientDataStorage::getSaveCurTime();
        counted(c.counted, std::isnan(c.endFromNow) ? 0 : now + c.endFromNow);
        tap(*picker->sendMessageBtn());
        // With 50 already counted the expected entry is "invite: " with nothing after it, so one
        // entry is logged in each case.
        EXPECT_EQ(sends->log, (std::vector<std::string>{"invite: " + expected}))
            << "the list goes out even when the allowance leaves nobody in it";
        // The count must match what was sent: 45 + 5 and 48 + 2 both store 50, while the ended
        // window starts over and stores 10.
        EXPECT_EQ(r51core::dataStore::ClientDataStorage::instance().getClientDataVO(0).currentCount,
                  c.stored);
        ASSERT_TRUE(picker->limitsBodyTF());
        EXPECT_EQ(picker->limitsBodyTF()->visible(), c.limit);
        if (c.limit) {
            EXPECT_FALSE(picker->bottomBar()->visible()) << "no send button while the limit shows";
        }
        EXPECT_FALSE(picker->sendEnabled()) << "the choice is cleared after a send";
        // This covers every tile, including those of people the allowance dropped, so nobody is
        // left chosen for a later send by accident.
        EXPECT_TRUE(std::none_of(tiles.begin(), tiles.end(), [](const auto& t) { return t->selected(); }));
    }
}

TEST_F(FriendPickersTest, TheLimitMessageNamesTheTimeLeftOnceEach) {
    befriend(*community, "21");
    login();
    // The spare 59 seconds absorb the time that building the picker takes. With exactly three
    // hours, one second gone would already read 2 h 59 min.
    counted(50, NOW + 3 * 3600 + 59);
    auto picker = invitePicker(FriendsBaseTabContent::TAB_COMMUNITY);
    ASSERT_TRUE(picker->limitsBodyTF());
    EXPECT_TRUE(picker->limitsBodyTF()->visible()) << "used up with time left: shown at build time";
    // Only the first "%hours%" is replaced; the second stays in the text as it is.
    EXPECT_EQ(picker->limitsBodyTF()->text(), "More in 3 h 0 min, not %hours%");
    // The count is still used up here, so the hidden message comes from the picker's kind alone.
    auto network = invitePicker(FriendsBaseTabContent::TAB_NETWORK);
    EXPECT_FALSE(network->limitsBodyTF()->visible()) << "network pickers show no limit at build time";
}

TEST_F(FriendPickersTest, PeopleInvitedThisRunLeaveCommunityAndNetworkPickersButNotTheAskPicker) {
    befriend(*community, "21");
    befriend(*community, "22");
    login();
    auto picker = invitePicker(FriendsBaseTabContent::TAB_COMMUNITY, true);
    tapTile(*picker, "21");
    tap(*picker->sendMessageBtn());
    // The refresh after a send takes time, so the sheet is read only once the clock has been
    // pumped on.
    pump(1100);
    EXPECT_EQ(shownIds(*picker), (std::vector<std::string>{"22"})) << "the sent one is gone after the send";
    // The mark lives in the social manager, not in the picker, which is why the fresh network
    // picker below leaves "21" out too. The ask picker ignores it.
    EXPECT_EQ(socialtest::SocialInterfacesManager::instance().strangerInvitesSent.count("21"), 1u);
    auto network = invitePicker(FriendsBaseTabContent::TAB_NETWORK);
    EXPECT_EQ(shownIds(*network), (std::vector<std::string>{"22"}));
    auto ask = invitePicker(FriendsBaseTabContent::TAB_ASK_FRIENDS);
    EXPECT_EQ(shownIds(*ask), (std::vector<std::string>{"21", "22"}));
}

TEST_F(FriendPickersTest, TheGiftPickerAnnouncesItsSendClearsTheChoiceAndOffersFacebookWhenEmpty) {
    befriend(*community, "21");
    befriend(*community, "22");
    login();
    auto gift = build(WaitingForAssetsSprite::create<SendGiftTabContent>());
    EXPECT_TRUE(gift->showsList());
    std::vector<std::string> heard;
    // The listener reads the selection while the event is being delivered. The picker must
    // therefore clear its choice only after dispatching, or whoever handles the send would find
    // nobody to send to.
    auto listener =
        gift->addEventListener(SendGiftTabContent::Event_Send_Button_Clicked, [&](platform::Event&) {
            for (const auto& f : gift->getSelectedFriends()) {
                heard.push_back(f->socialId);
            }
        });
    tapTile(*gift, "22");
    tap(*gift->sendButton());
    EXPECT_EQ(heard, (std::vector<std::string>{"22"}));
    EXPECT_TRUE(sends->log.empty()) << "the gifts tab sends, not the picker";
    EXPECT_FALSE(gift->sendEnabled());
    EXPECT_TRUE(gift->getSelectedFriends().empty());

    // Nobody to gift: the login view until Facebook is ready, then the invite view.
    auto login = std::make_shared<platform::Sprite>();
    // Each factory returns the same plain sprite every time, so its parent tells whether the
    // picker is currently showing that view.
    auto invite = std::make_shared<platform::Sprite>();
    FriendPickerSubviews::registerLoginView([&] { return login; });
    FriendPickerSubviews::registerInviteView([&] { return invite; });
    community->setOutcome(true);
    auto& social = socialtest::SocialInterfacesManager::instance();
    // Dropping the social state removes the two friends made above, so the next picker has nobody
    // to gift.
    social.reset();
    social.initialize(std::make_shared<socialtest::FixedViralStore>(std::vector<std::string>{}));
    auto empty = build(WaitingForAssetsSprite::create<SendGiftTabContent>());
    EXPECT_TRUE(empty->showsLoginView());
    EXPECT_TRUE(login->parent() != nullptr);
    // Both events go through the global dispatcher and differ only in the network number. The one
    // with 8 must leave the login view alone; the one with 1 must swap it for the invite view.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        r51core::social::SocialEvent(r51core::social::SocialEvent::IS_READY, 8));
    EXPECT_TRUE(login->parent() != nullptr) << "another network's readiness changes nothing";
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        r51core::social::SocialEvent(r51core::social::SocialEvent::IS_READY, 1));
    EXPECT_TRUE(empty->loggedIn());
    EXPECT_TRUE(login->parent() == nullptr);
    EXPECT_TRUE(invite->parent() != nullptr);
    // The factories capture local variables by reference, so they must be unregistered before this
    // test returns. The checks since their registration are EXPECTs, which do not end the test
    // early, so this point is reached even when one fails.
    FriendPickerSubviews::registerLoginView(nullptr);
    FriendPickerSubviews::registerInviteView(nullptr);
}

// The key decides the request; the type only filters the sheet.
TEST_F(FriendPickersTest, TheAskPopupSendsTheRequestItsKeyNamesAndCloses) {
    befriend(*community, "21");
    befriend(*community, "22");
    login();
    struct Case {
        const char* key;
        std::int32_t type;
        std::vector<std::string> sent;
    };
    // With a material of the same name on hand, "social_speedup" must still go out as a speed-up,
    // so the special keys take precedence over materials.
    gifts({"amber", "social_speedup"}); // "social_speedup" also names a material
    // "amber" and "energy_gift" share type 12, yet the first sends a material request and the
    // second sends nothing. That is what shows the key deciding. The popup closes in both cases.
    for (const Case& c : {Case{"social_speedup", 14, {"speedup: 22"}}, Case{"ink_social", 15, {"ink: 22"}},
                          Case{"amber", 12, {"material amber: 22"}}, Case{"energy_gift", 12, {}}}) {
        SCOPED_TRACE(c.key);
        sends->log.clear();
        const auto popup = vess::messagecenter::popups::RequestFromFriendPopup::show(c.key, c.type);
        ASSERT_TRUE(popup);
        // The view may not exist yet when show() returns, so it is tested for null on each round,
        // and validate() runs each time to keep the layout moving.
        ASSERT_TRUE(pumpUntil([&] {
            validate();
            return popup->view() && popup->view()->isAllReady();
        }));
        pump(1100);
        const auto& view = popup->view();
        ASSERT_EQ(shownIds(*view), (std::vector<std::string>{"21", "22"}));
        tapTile(*view, "22");
        ASSERT_TRUE(view->sendEnabled());
        tap(*view->sendMessageBtn());
        // Closing is not immediate, so time is pumped before the queue is asked about the popup.
        pump(500);
        EXPECT_EQ(sends->log, c.sent);
        EXPECT_FALSE(queue().isStaged(popup)) << "closed after the send";
    }
}

// A key without a material gets a general title, but its picture address is still formed from the
// key. Nobody is befriended, so title and image do not depend on having tiles.
TEST_F(FriendPickersTest, TheAskPopupNamesAKeyWithoutMaterialAsASpeedUp) {
    login();
    auto view = askView("clock_boost", 14);
    EXPECT_EQ(view->itemTitle(), "A speed-up");
    EXPECT_EQ(view->itemImage(), "$CATALOG$/img/materials/$UISCALE$/clock_boost.jxr");
    auto amber = askView("amber", 12);
    EXPECT_EQ(amber->itemTitle(), "Amber");
}

// The friend has not installed the game, so there is no level to show. The field itself still
// exists and is only hidden.
TEST_F(FriendPickersTest, ThePickerTileShowsTheFullNameAndALevelOnlyForAPlayer) {
    befriend(*community, "21", false);
    login();
    auto picker = invitePicker(FriendsBaseTabContent::TAB_COMMUNITY);
    ASSERT_EQ(picker->createdTiles().size(), 1u);
    const auto tile = picker->createdTiles()[0];
    ASSERT_TRUE(tile->nameField());
    EXPECT_EQ(tile->nameField()->text(), "Friend 21");
    ASSERT_TRUE(tile->levelField());
    EXPECT_FALSE(tile->levelField()->visible());
    EXPECT_EQ(tile->pictureUrl(), FriendTile::DEFAULT_FRIEND_IMAGE);
}

} // namespace
} // namespace pickertest

namespace pickertest {
namespace {

// A picker with more friends than a page holds, at several widths: every tile the sheet's window
// shows is shown whole, so the first page's columns stand in the window and the next page's first
// column stays out of it until a swipe brings it in.
TEST_F(FriendPickersTest, TheSheetsWindowShowsWholeColumnsOnlyAtAnyWidth) {
    // Twenty people with the ids "31" to "50", enough to leave tiles beyond the first page.
    for (int i = 0; i < 20; ++i) {
        befriend(*community, std::to_string(31 + i));
    }
    login();
    for (const double width : {440.0, 700.0, 880.0, 1100.0}) {
        SCOPED_TRACE(width);
        auto gift = build(WaitingForAssetsSprite::create<SendGiftTabContent>(), width, 420);
        const auto& sheet = gift->friendTiles();
        ASSERT_TRUE(sheet);
        const auto& viewport = sheet->container();
        // Must hold before the next step, which dereferences the optional rectangle. ASSERT leaves
        // the test at this point if the sheet has no window.
        ASSERT_TRUE(viewport->scrollRect()) << "the swiped sheet clips to its window";
        const auto& r = *viewport->scrollRect();
        const auto origin = viewport->localToGlobal(platform::Point(0, 0));
        const double left = origin.x;
        // The width is added unscaled, so this holds as long as the sheet is drawn at its natural
        // size.
        const double right = origin.x + r.width;
        int shown = 0;
        for (const auto& tile : gift->createdTiles()) {
            // Bounds are taken relative to the stage, so they can be compared directly with the
            // window's global edges.
            const auto b = tile->getBounds(stage.get());
            // A tile cut by an edge is neither inside nor outside. In a window from 0 to 400, a
            // tile at 380..480 ends past 400.5 and begins before 399.5, so both tests fail. The
            // half unit allows for rounding.
            const bool inside = b.x >= left - 0.5 && b.x + b.width <= right + 0.5;
            const bool outside = b.x >= right - 0.5 || b.x + b.width <= left + 0.5;
            EXPECT_TRUE(inside || outside) << tile->getFriend()->socialId << " at " << b.x << ".."
                                           << b.x + b.width << " in the window " << left << ".." << right;
            shown += inside ? 1 : 0;
        }
        // Two tiles make one full column, the least a page may show. An odd number would mean a
        // column with only one of its two rows inside.
        EXPECT_GE(shown, 2) << "a page of whole columns shows";
        EXPECT_EQ(shown % 2, 0) << "two rows of each column";
        // The left margin must equal the right one: in a picker 440 wide, a window from 20 to 420
        // leaves 20 on each side.
        EXPECT_NEAR(left, width - right, 1.0) << "the window centred in the picker";
    }
}

} // namespace
} // namespace pickertest
