// The friends tab on the generated social art with scripted networks and scripted friends' details
// and help statuses, on virtual time: the rows the networks' friends give (only the default friend,
// none, a friend on two networks, the default friend listed last), and "friends_tab_ready", which
// the tutorial waits for, sent once.
#include "vess/messagecenter/ui/views/friends/help/FriendHelpTabContent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/events/FriendsEvent.h"
#include "vess/managers/FriendStatusHelper.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/messagecenter/ui/views/friends/PickerFixture.h"
#include "vess/messagecenter/ui/views/friends/help/FriendsHelpTile.h"
#include "vess/tutorial/TutorialTestRun.h"

namespace helptabtest {
namespace {

using platform::amf::Value;
using vess::managers::UserSocialNetworksManager;
using vess::messagecenter::friends::help::FriendHelpTabContent;
using vess::messagecenter::friends::help::FriendsHelpTile;

// Fixture that keeps the networks' outgoing calls in `sent` instead of answering them, so that a
// test decides when the friends' help statuses arrive. A test first makes its friends, logs in and
// adds their details, then calls openTab, and only then answerStatuses, which needs a status call
// that is still waiting.
class FriendHelpTab : public pickertest::PickerFixture {
protected:
    struct Sent {
        std::string command;
        r51core::backend::VO::ReplyCallback ok;
    };
    // Grows with each command and is never trimmed; an answered status call is told from a waiting
    // one by its null `ok`.
    std::vector<Sent> sent;
    int readySignals = 0;
    platform::ScopedListener readyListener;

    void SetUp() override {
        PickerFixture::SetUp();
        using vess::datatypes::VessAssetDescriptorEnum;
        // The art has to be served before a tab is built, because openTab waits until the rows
        // report that they are ready.
        for (const auto& ad :
             {VessAssetDescriptorEnum::messageCenterFriendsHelpContent(),
              VessAssetDescriptorEnum::friendHelpTile(), VessAssetDescriptorEnum::horizontalDivider()}) {
            serveAny(ad);
        }
        auto& networks = UserSocialNetworksManager::instance();
        // The failure callback is left unnamed and dropped, so no call fails in these tests: it
        // stays pending until a test answers it.
        networks.setSender([this](const std::string& command, r51core::backend::VO::ReplyCallback ok,
                                  r51core::backend::VO::ReplyCallback, std::vector<Value>) {
            sent.push_back({command, std::move(ok)});
        });
        networks.initialize();
        readyListener = r51core::managers::GlobalEventManager::instance().addEventListener(
            FriendHelpTabContent::FRIENDS_TAB_READY, [this](platform::Event&) { ++readySignals; });
    }
    void TearDown() override {
        // The listener and the sender both capture this fixture while the singletons that hold
        // them live on between tests, so both are let go here before the fixture is destroyed.
        readyListener = platform::ScopedListener();
        UserSocialNetworksManager::instance().setSender(nullptr);
        UserSocialNetworksManager::instance().reset();
        PickerFixture::TearDown();
    }

    // Game details of a friend of the network `type` ("mock" or "fb").
    static void details(const char* type, const std::string& socialId, int userId, int level) {
        auto record = std::make_shared<backend::VO::VessUserServerInfoForNeighborsVO>();
        record->snfType = std::string(type);
        record->snfId = socialId;
        record->userId = userId;
        // The user id serves as the server id too; the rows are checked by user id alone.
        record->serverId = userId;
        record->level = level;
        UserSocialNetworksManager::instance().friendsData()->addFriendDetails({record});
    }
    // Both helps are allowed unless stated otherwise: {2} lets user 2 be helped both ways, {3100,
    // true, false} allows only the craft help.
    struct Status {
        int userId;
        bool craft = true;
        bool meter = true;
    };
    // The pending status call answered with these statuses.
    void answerStatuses(const std::vector<Status>& statuses) {
        // Searched from the newest call backwards, passing over other commands and status calls
        // already answered, so the latest waiting one gets the reply.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->command != "friends.fetchHelpStatus" || !it->ok) {
                continue;
            }
            Value list = Value::object();
            for (const auto& status : statuses) {
                Value entry = Value::object();
                entry.set("canAssistCraft", status.craft);
                entry.set("canAssistMeter", status.meter);
                // The list is an object keyed by the user id as text: {3100, true, false} becomes
                // the entry "3100" with canAssistCraft true and canAssistMeter false. A friend
                // left out of `statuses` gets no entry at all.
                list.set(std::to_string(status.userId), entry);
            }
            Value payload = Value::object();
            payload.set("friendStatusList", list);
            auto reply = std::make_shared<r51core::backend::VO::TransportVO>();
            reply->payload = payload;
            // The callback is taken out and its slot cleared before it runs. The reply may lead to
            // another command, whose push_back can move the vector's elements and leave `it`
            // dangling. The explicit null is needed because a moved-from function is not sure to
            // be empty.
            auto ok = std::move(it->ok);
            it->ok = nullptr;
            ok(reply);
            return;
        }
        ADD_FAILURE() << "no status call pending";
    }
    std::shared_ptr<FriendHelpTabContent> openTab() {
        auto tab = build(r51core::assets::WaitingForAssetsSprite::create<FriendHelpTabContent>());
        // Layout is run by hand in each round of the wait, as the rows' readiness is judged on a
        // tab that has been laid out. A timeout is only an EXPECT, since this helper returns a
        // value, and the test goes on with the tab as it is.
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            return tab->checkIfReady();
        })) << "the rows never got ready";
        validate();
        return tab;
    }
    static std::vector<int> userIds(const FriendHelpTabContent& tab) {
        std::vector<int> ids;
        for (const auto& row : tab.friendTiles()) {
            ids.push_back(row->userID());
        }
        return ids;
    }
};

TEST_F(FriendHelpTab, OnlyTheDefaultFriendGivesOneRowWithoutADividerReadyWithIt) {
    befriend(*community, "2");
    login();
    auto tab = openTab();
    // No details were added for this friend, yet its row exists and carries user id 2. The check
    // is fatal because front() on an empty list would be undefined.
    ASSERT_EQ(userIds(*tab), std::vector<int>{2}) << "the default friend always has details";
    const auto& row = tab->friendTiles().front();
    // The last row still owns a divider object; it is hidden, not left out.
    ASSERT_TRUE(row->divider());
    EXPECT_FALSE(row->divider()->visible()) << "the last row has no divider";
    EXPECT_TRUE(row->isAllReady());
    EXPECT_TRUE(tab->checkIfReady());
    EXPECT_TRUE(tab->checkForDefaultFriend());
    EXPECT_EQ(readySignals, 0) << "no tutorial plays";
}

// Social id "500" is given two user ids, 5000 on one network and 5001 on the other, so that its
// two rows can be told apart.
TEST_F(FriendHelpTab, TheDefaultFriendComesFirstAndAFriendOnTwoNetworksHasTwoRows) {
    // The same person on both networks, with details on each; the default friend last in order.
    befriend(*facebook, "500");
    befriend(*community, "500");
    befriend(*community, "31");
    befriend(*community, "2");
    befriend(*community, "40"); // no details: no row
    login();
    details("fb", "500", 5000, 12);
    details("mock", "500", 5001, 12);
    details("mock", "31", 3100, 4);
    auto tab = openTab();
    const auto ids = userIds(*tab);
    // Five friends are made and "40" gives no row, which leaves four.
    ASSERT_EQ(ids.size(), 4U) << "the default friend, 500 twice and 31";
    EXPECT_EQ(ids.front(), 2) << "the default friend first";
    // Counted rather than looked up by position, because only the first place is fixed here; the
    // order of the other rows is left open.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 5000), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 5001), 1);
    // Written as i + 1 < size() because size() - 1 would wrap round on an empty list. With four
    // rows it visits 0, 1 and 2 and leaves the last for the check below.
    for (std::size_t i = 0; i + 1 < tab->friendTiles().size(); ++i) {
        EXPECT_TRUE(tab->friendTiles()[i]->divider()->visible()) << i;
    }
    EXPECT_FALSE(tab->friendTiles().back()->divider()->visible());
    answerStatuses({{2}, {5000}, {5001}, {3100}});
    for (const auto& row : tab->friendTiles()) {
        EXPECT_TRUE(row->isFillMeterBtnActive()) << row->userID();
    }
}

TEST_F(FriendHelpTab, StatusesSetTheRowsAndAllButtonsAndAFriendWithoutStatusKeepsItsButtonsOff) {
    befriend(*community, "2");
    befriend(*community, "31");
    befriend(*community, "32");
    login();
    details("mock", "31", 3100, 4);
    details("mock", "32", 3200, 9);
    auto tab = openTab();
    ASSERT_EQ(tab->friendTiles().size(), 3U);
    EXPECT_TRUE(tab->fillAllEnabled() && tab->speedAllEnabled()) << "both on until statuses are known";
    // The single buttons start the opposite way to the all-buttons: off until a status allows
    // them.
    for (const auto& row : tab->friendTiles()) {
        EXPECT_FALSE(row->isFillMeterBtnActive() || row->isSpeedCraftActive()) << row->userID();
    }
    // Nobody's meter may be filled, one friend's craft may be sped up; 3200 has no status.
    answerStatuses({{2, false, false}, {3100, true, false}});
    // One friend who may be helped is enough for an all-button. Meter is false for both answered
    // friends, so fill all goes off; craft is true for 3100, so speed all stays on.
    EXPECT_FALSE(tab->fillAllEnabled());
    EXPECT_TRUE(tab->speedAllEnabled());
    for (const auto& row : tab->friendTiles()) {
        EXPECT_FALSE(row->isFillMeterBtnActive()) << row->userID();
        // Only 3100 is expected to be active: user 2 was answered with craft false, and 3200 has
        // no entry in the reply.
        EXPECT_EQ(row->isSpeedCraftActive(), row->userID() == 3100) << row->userID();
    }
}

TEST_F(FriendHelpTab, WithoutAnyFriendTheTabIsReadyAtOnce) {
    login();
    auto tab = openTab();
    EXPECT_TRUE(tab->friendTiles().empty());
    // Sent even though no tutorial plays, unlike a tab with rows, which stays silent in that case.
    EXPECT_EQ(readySignals, 1) << "a display without rows says so";
    EXPECT_FALSE(tab->checkForDefaultFriend());
    // This look sends a signal of its own on top of the display's, so the limit of one does not
    // hold across the two when there are no rows.
    EXPECT_EQ(readySignals, 2) << "and so does the tutorial's look for the default friend";
}

TEST_F(FriendHelpTab, WhileATutorialPlaysTheTabIsReadyOnceWhateverLaterLayoutsAndStatuses) {
    befriend(*community, "2");
    befriend(*community, "31");
    login();
    details("mock", "31", 3100, 4);
    // Has to be started before the tab opens and stay alive to the end of the test, since a tab
    // with rows sends the signal only while a tutorial plays.
    tutorialtest::TutorialTestRun playing("m_social");
    ASSERT_TRUE(playing.launched);
    auto tab = openTab();
    ASSERT_EQ(tab->friendTiles().size(), 2U);
    // Gives the signal time to go out after the rows got ready, with one more layout, before it is
    // counted.
    pump(100);
    validate();
    EXPECT_EQ(readySignals, 1) << "once all rows are ready";
    // Three things that could each set off a second signal follow: new statuses, a forced layout,
    // and more time with another layout.
    answerStatuses({{2}, {3100}});
    tab->invalidate();
    validate();
    pump(500);
    validate();
    EXPECT_EQ(readySignals, 1) << "not again on later layouts";
}

} // namespace
} // namespace helptabtest
