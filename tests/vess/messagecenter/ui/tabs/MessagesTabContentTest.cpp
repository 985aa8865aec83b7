// The messages tab on the generated social art over the real message centre: the categories by
// level, the empty view with the refresh button under it, gifts and gifts in return in one holder,
// a tile's accept and ignore through the server (and a refused one), accepting the last message,
// the gifts holder's accept-all (gifts in return first) with its batched replies, the refresh with
// its spinner, and the messages header's flag.
#include "vess/messagecenter/ui/tabs/MessagesTabContent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/ui/MessagesArtFixture.h"
#include "vess/messagecenter/ui/tabs/MessageTab.h"
#include "vess/messagecenter/ui/tiles/MessageTile.h"
#include "vess/messagecenter/ui/views/messages/MessagesHolder.h"
#include "vess/ui/components/hud/core/MessageNotificationComponent.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace {

using messagecentertest::pending;
using messagecentertest::request;
using r51core::assets::WaitingForAssetsSprite;
using vess::messagecenter::MessagesHolder;
using vess::messagecenter::MessagesTabContent;
using vess::messagecenter::MessageTab;
using Tab = std::shared_ptr<MessagesTabContent>;
using platform::amf::Value;

// Runs the tab against the real message centre with a scripted server. A test puts requests in the
// model with hold(), builds the tab with open(), clicks, compares the calls waiting in
// pendingCalls(), and lets the server reply with answer(). The results show in three places:
// events for what was announced, sending->log for the replies sent, and titles() for what the tab
// displays. After an answer the tab needs settle() before its holders are read.
class MessagesTabContentTest : public messagesarttest::MessagesArtFixture {
protected:
    // The level is set before the tab is created because it decides which categories are shown.
    // The requests have to be held before this call for the first build to show them. tab_ keeps
    // the latest tab alone, so a test that opens two disposes the first by hand.
    Tab open(int level) {
        setLevel(level);
        tab_ = WaitingForAssetsSprite::create<MessagesTabContent>();
        stage->addChild(tab_);
        tab_->setSizeFrom(platform::Rectangle(0, 0, 700, 520));
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            return tab_->isAllReady();
        })) << "the tab was never built";
        settle();
        return tab_;
    }
    // Two rounds, because the first validation can itself cause more work, such as a rebuilt list
    // that still has to be laid out.
    void settle() {
        pump(100);
        validate();
        pump(100);
        validate();
    }
    // Sums up each holder as its title and its number of messages, in display order, as in "Gifts
    // 2". One comparison then checks categories, order and counts together.
    static std::vector<std::string> titles(const Tab& tab) {
        std::vector<std::string> out;
        for (const auto& h : tab->holders()) {
            out.push_back(h->categoryStr() + " " + std::to_string(h->messages().size()));
        }
        return out;
    }
    void TearDown() override {
        if (tab_) {
            tab_->dispose();
        }
        MessagesArtFixture::TearDown();
    }
    Tab tab_;
};

TEST_F(MessagesTabContentTest, TheCategoriesFollowThePlayersLevel) {
    using T = vess::messagecenter::AppRequestTypeEnum;
    // One level from each band: at 1 gifts alone, at 3 the social categories join them, at 5 the
    // game notifications as well. The order inside each list is part of the check.
    const struct {
        int level;
        std::vector<std::int32_t> shown;
    } cases[] = {
        {1, {T::GIFT}},
        {3, {T::INVITE, T::MATERIAL, T::SPEEDUP, T::INKHELP, T::GIFT, T::HELPNOTIF}},
        {5, {T::INVITE, T::MATERIAL, T::SPEEDUP, T::INKHELP, T::GIFT, T::HELPNOTIF, T::GAME_NOTIFICATION}},
    };
    for (const auto& c : cases) {
        setLevel(c.level);
        EXPECT_EQ(MessagesTabContent::categoriesToShow(), c.shown) << "level " << c.level;
    }
    // One request each of three types: 10 shows as "Invitations", 11 as "Gifts" and 12 as "Asks".
    // The same three are used for both levels, so the difference in titles comes from the level
    // alone. The gift is held before the ask but shown after it, because the holders follow the
    // category order and not the order of arrival.
    hold(pending({request("i1", 10, "1"), request("g1", 11, "2", "nail"), request("m1", 12, "3", "nail")}));
    auto low = open(1);
    EXPECT_EQ(titles(low), (std::vector<std::string>{"Gifts 1"})) << "below both rules: the gifts alone";
    // Disposed here because the next open() overwrites tab_, and TearDown would no longer reach
    // this one.
    low->dispose();
    auto high = open(3);
    EXPECT_EQ(titles(high), (std::vector<std::string>{"Invitations 1", "Asks 1", "Gifts 1"}))
        << "the manager's order; categories without requests get no holder";
}

TEST_F(MessagesTabContentTest, WithNothingToShowTheEmptyViewStandsAboveTheRefreshButton) {
    // Pending invitations do not show below the notice level.
    hold(pending({request("i1", 10, "1")}));
    auto tab = open(1);
    ASSERT_TRUE(tab->emptyViewShown());
    EXPECT_TRUE(tab->holders().empty());
    const auto& view = tab->emptyView();
    const auto& refresh = tab->refreshButton();
    ASSERT_TRUE(refresh);
    // With no messages the button is a child of the tab itself; with messages it moves into the
    // list, as the next test checks.
    EXPECT_EQ(refresh->parent(), tab.get()) << "outside the list";
    EXPECT_DOUBLE_EQ(refresh->y(), view->y() + view->height() + MessagesTabContent::REFRESH_GAP);
    // Compares the horizontal centres of button and view, allowing one unit for rounding, so the
    // check holds whatever widths the art has.
    EXPECT_NEAR(refresh->x() + refresh->width() / 2, view->x() + view->width() / 2, 1);
    EXPECT_NEAR(view->x() + view->width() / 2, tab->width() / 2, 1)
        << "centred on the tab's width, not right of it by the content padding";
    auto message = std::dynamic_pointer_cast<platform::TextField>(view->getChildByName("message_tf"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), "None\nhere") << "the variable br is a line break";
}

TEST_F(MessagesTabContentTest, GiftsAndGiftsInReturnShareOneHolderAndTheRefreshButtonEndsTheList) {
    // Types 11 and 17 are a gift and a gift in return. They stay separate types on the server, yet
    // the tab is expected to count them under one title.
    hold(pending({request("g1", 11, "1", "nail"), request("r1", 17, "2", "silver*25")}));
    auto tab = open(1);
    ASSERT_EQ(titles(tab), (std::vector<std::string>{"Gifts 2"}));
    EXPECT_FALSE(tab->emptyViewShown());
    const auto& list = tab->list();
    ASSERT_GT(list->numChildren(), 0);
    // The button's parent is the last row's container and not the list itself, so the test takes
    // the list's last child and compares the parent with that. The check above keeps the index
    // from being -1 on an empty list.
    auto last = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        list->getChildAt(list->numChildren() - 1));
    ASSERT_TRUE(last);
    EXPECT_EQ(tab->refreshButton()->parent(), last.get()) << "the refresh button is the list's last row";
    const auto& holder = tab->holders().front();
    EXPECT_EQ(holder->countField()->text(), "2");
    const auto tiles = holder->tiles();
    ASSERT_EQ(tiles.size(), 2U);
    EXPECT_TRUE(tiles.front()->divider()->visible());
    EXPECT_FALSE(tiles.back()->divider()->visible()) << "the last tile's divider is hidden";
}

// Takes two invitations through three outcomes in turn: an ignore that is refused, the same ignore
// accepted, and then the accept of the one left. Events, titles and replies are checked after the
// steps to show that the model changes on a successful reply and not on the click.
TEST_F(MessagesTabContentTest, ATilesAcceptAndIgnoreGoThroughTheServerAndTheLastOneLeavesTheEmptyView) {
    hold(pending({request("i1", 10, "1"), request("i2", 10, "2")}, {"1", "2"}));
    auto tab = open(3);
    auto tiles = tab->holders().at(0)->tiles();
    ASSERT_EQ(tiles.size(), 2U);
    click(*tiles[1]->declineButton());
    EXPECT_EQ(pendingCalls(),
              (std::vector<std::string>{"appRequest.processRequest(ACCEPT_SEND_ALL,IGNORE,10,i2)"}));
    // The 1 makes this a refusal, whereas the plain answer() further down is a success.
    answer(Value::object(), 1);
    EXPECT_TRUE(events.empty()) << "a refused ignore announces nothing";
    EXPECT_EQ(titles(tab), (std::vector<std::string>{"Invitations 2"})) << "and the request stays";

    // The same tile is clicked again without fetching it anew: a refusal has to leave it on
    // display and its button working.
    click(*tiles[1]->declineButton());
    answer();
    EXPECT_EQ(events, (std::vector<std::string>{"MessageIgnored i2"}));
    settle();
    ASSERT_EQ(titles(tab), (std::vector<std::string>{"Invitations 1"})) << "the tab rebuilt from the model";

    // Fetched again because the tab was rebuilt after the ignore, so the tiles held from before no
    // longer stand for what is shown.
    auto only = tab->holders().at(0)->tiles().at(0);
    click(*only->acceptButton());
    EXPECT_EQ(pendingCalls(),
              (std::vector<std::string>{"appRequest.processRequest(ACCEPT_SEND_ALL,ACCEPT,10,i1)"}));
    answer();
    settle();
    EXPECT_EQ(events.back(), "MessageAccepted i1");
    EXPECT_EQ(sending->log, (std::vector<std::string>{"reply i1"})) << "the accepted request's reply";
    EXPECT_TRUE(tab->emptyViewShown()) << "accepting the last message shows the empty view";
    // The count is 1 although two requests were dealt with: the ignored i2 is not counted as
    // accepted.
    EXPECT_EQ(centre.status(), "requests: accepted 1, replies 0, gifts sent 0");
}

// Two gifts and two gifts in return share the one holder, so a single click has to deal with both
// types. The senders overlap on purpose: A sent one of each and must appear in both batches.
TEST_F(MessagesTabContentTest, AcceptAllOfGiftsSendsTheGiftsInReturnFirstAndRepliesInBatches) {
    hold(pending({request("g1", 11, "A", "nail"), request("g2", 11, "B", "nail"),
                  request("r1", 17, "A", "silver*25"), request("r2", 17, "C", "silver*25")}));
    auto tab = open(1);
    ASSERT_EQ(titles(tab), (std::vector<std::string>{"Gifts 4"}));
    click(*tab->holders().at(0)->acceptAllButton());
    // The requests go out grouped by type, one call for each type with its ids joined, and type 17
    // comes first even though the gifts were held first.
    EXPECT_EQ(pendingCalls(),
              (std::vector<std::string>{"appRequest.processRequest(ACCEPT_SEND_ALL,ACCEPT,17,r1,r2)",
                                        "appRequest.processRequest(ACCEPT_SEND_ALL,ACCEPT,11,g1,g2)"}));
    answer();
    settle();
    // Replies are grouped by item and name every sender once: r1 and r2 came from A and C, g1 and
    // g2 from A and B. Four requests thus make two sends rather than four.
    EXPECT_EQ(sending->log,
              (std::vector<std::string>{"reverse_gift silver*25 reverse_gift: A,C", "Gift nail gift: A,B"}))
        << "the first reply repays from the model's lists; the second finds them empty";
    // Each of the two server replies announces both types of the holder, 11 and then 17, which
    // makes four events. A listener therefore hears of the same type twice for one click.
    EXPECT_EQ(events, (std::vector<std::string>{"AllMessagesAccepted 11", "AllMessagesAccepted 17",
                                                "AllMessagesAccepted 11", "AllMessagesAccepted 17"}));
    EXPECT_TRUE(tab->emptyViewShown());
    EXPECT_EQ(centre.status(), "requests: accepted 4, replies 0, gifts sent 0");
}

TEST_F(MessagesTabContentTest, RefreshEmptiesTheListUnderASpinnerUntilTheReply) {
    hold(pending({request("i1", 10, "1")}));
    auto tab = open(3);
    ASSERT_EQ(titles(tab).size(), 1U);
    click(*tab->refreshButton());
    EXPECT_EQ(pendingCalls(), (std::vector<std::string>{"appRequest.getAllPendingRequests()"}));
    // Checked before the reply is given: the list is emptied by the click itself, and the spinner
    // is placed in the list to stand in for the holders.
    EXPECT_TRUE(tab->holders().empty());
    ASSERT_TRUE(tab->spinner());
    EXPECT_EQ(tab->spinner()->parent(), tab->list().get());
    // The reply brings a second request that was not there before, so the new title shows that the
    // list was rebuilt from the reply and not restored from the old state.
    answer(pending({request("i1", 10, "1"), request("s1", 14, "2")}));
    settle();
    EXPECT_FALSE(tab->spinner());
    EXPECT_EQ(titles(tab), (std::vector<std::string>{"Invitations 1", "Speed 1"}));
}

// Levels 2 and 3 lie on either side of the notice level, with the same two requests held. The flag
// exists at both levels and its clip alone is hidden below the limit, so the count is read just
// where it is shown.
TEST_F(MessagesTabContentTest, TheMessagesHeadersFlagShowsTheCountFromTheNoticeLevel) {
    hold(pending({request("i1", 10, "1"), request("g1", 11, "2", "nail")}));
    for (const auto& [level, shown] : {std::pair{2, false}, std::pair{3, true}}) {
        setLevel(level);
        auto header = WaitingForAssetsSprite::create<MessageTab>("Messages");
        stage->addChild(header);
        ASSERT_TRUE(pumpUntil([&] { return header->isAllReady(); }));
        ASSERT_TRUE(header->flag()) << "the art's notice_flag carries the flag";
        const auto& flag = header->flag();
        EXPECT_EQ(flag->clip()->visible(), shown) << "level " << level;
        if (shown) {
            EXPECT_EQ(flag->label()->text(), "2");
        }
        // The header is local to the loop and not held in tab_, so TearDown would not dispose it.
        header->dispose();
    }
}

// Follows the whole way through the popup queue: the message centre opens on an empty messages
// tab, the send button closes that page, and a second message centre has to appear on its gifts
// tab.
TEST_F(MessagesTabContentTest, TheEmptyViewsSendClosesThePageAndReopensTheCentreOnTheGifts) {
    using vess::messagecenter::MessageCenterTabView;
    using Shell = std::shared_ptr<vess::ui::popups::FullScreenPopupPageHolder>;
    // This test opens the full page and not the bare tab, so the page's paper and tab art have to
    // be served too.
    for (const auto& ad : {vess::datatypes::VessAssetDescriptorEnum::paperType2(),
                           vess::datatypes::VessAssetDescriptorEnum::paperTab()}) {
        serveAny(ad);
    }
    // Gives the message sub-tab its real content. The registration is static, which is why the
    // last line of the test takes it back.
    MessageCenterTabView::registerContentClass(MessageCenterTabView::MESSAGE_TAB, [] {
        return std::static_pointer_cast<vess::messagecenter::MessageCenterBaseTabContent>(
            WaitingForAssetsSprite::create<MessagesTabContent>());
    });
    // No requests at all, so the empty view with its send button appears even at level 3, where
    // most categories are allowed.
    hold(pending({}));
    setLevel(3);
    // Null as long as the shell's sub-view is missing or is not a message centre page, so the
    // loops below can poll with it while the page is still loading.
    auto pageOf = [](const Shell& shell) {
        return std::dynamic_pointer_cast<MessageCenterTabView>(shell->view()->subView());
    };
    const Shell first = centre.showPopup(MessageCenterTabView::MESSAGE_TAB, true);
    std::shared_ptr<MessagesTabContent> content;
    // content is looked up afresh in each round, because the page and its active content appear
    // some time after the popup is asked for. It keeps the last value found, which the rest of the
    // test uses.
    ASSERT_TRUE(pumpUntil([&] {
        validate();
        content = pageOf(first)
                      ? std::dynamic_pointer_cast<MessagesTabContent>(pageOf(first)->activeContent())
                      : nullptr;
        return content && content->isAllReady();
    }));
    settle();
    ASSERT_TRUE(content->emptyViewShown());
    auto send = content->emptyView()->getChildByName("send_btn");
    ASSERT_TRUE(send);
    click(*send);
    pump(200);
    const auto& staged = queue().stagedPopUps();
    const auto queued = queue().getQueuedPopups();
    EXPECT_EQ(std::find(staged.begin(), staged.end(), first), staged.end()) << "the page's shell is closed";
    Shell second;
    // The new centre may already be on stage or still be waiting in the queue, so both lists are
    // searched. The first shell is left out, or it could be mistaken for the new one.
    for (const auto& list : {staged, queued}) {
        for (const auto& p : list) {
            if (auto shell = std::dynamic_pointer_cast<vess::ui::popups::FullScreenPopupPageHolder>(p);
                shell && shell != first) {
                second = shell;
            }
        }
    }
    ASSERT_TRUE(second) << "a new message centre";
    ASSERT_TRUE(pumpUntil([&] {
        // A ready page may not have chosen its tab yet, so the wait also asks for a tab id before
        // the next check compares it.
        validate();
        return pageOf(second) && pageOf(second)->isAllReady() && !pageOf(second)->activeTabID().empty();
    }));
    EXPECT_EQ(pageOf(second)->activeTabID(), MessageCenterTabView::GIFTS_TAB);
    MessageCenterTabView::registerContentClass(MessageCenterTabView::MESSAGE_TAB, nullptr);
}

} // namespace
