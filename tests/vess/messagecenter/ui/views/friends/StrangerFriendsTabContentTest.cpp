// The community sub-tab on the generated social art, over the real gateway, social manager and the
// device's invite counters (a temporary cache folder): strangers listed and invited until nobody is
// left, the community-friend limit kept for good, the allowance used up at the first build, and a
// new play id through a text dialog double, refused with the first failed check or sent.
#include "vess/messagecenter/ui/views/friends/StrangerFriendsTabContent.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/storage/FileStore.h"
#include "r51core/dataStore/ClientDataStorage.h"
#include "r51core/managers/GlobalEventManager.h"
#include "support/TempDir.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/messagecenter/MessageCenterSendFixture.h"
#include "vess/ui/base/tilesheet/TileSheet.h"

namespace messagecentertest {
namespace {

using r51core::dataStore::ClientDataStorage;
using vess::messagecenter::friends::StrangerFriendsTabContent;
using Tab = std::shared_ptr<StrangerFriendsTabContent>;

// The community network with strangers the server suggested.
class CommunityWithStrangers : public socialtest::ScriptedNetwork {
public:
    // addStranger writes straight into this map, so it has to exist before the first stranger is
    // added.
    CommunityWithStrangers() : ScriptedNetwork(8) {
        strangers_ = std::make_shared<r51core::social::SocialUserMap>();
    }
    // Strangers are kept apart from the network's friends, so adding one does not count towards
    // the community-friend limit. The same id given twice replaces the earlier record.
    void addStranger(const std::string& id, const std::string& name) {
        auto user = std::make_shared<r51core::social::SocialUserVO>();
        user->socialId = id;
        user->name = name;
        user->snType = 8;
        (*strangers_)[id] = user;
    }
};

// The sending side, recording the invitations the picker hands it.
class RecordingInvites final : public vess::messagecenter::MessageCenterSending {
public:
    // Ids from all the calls in one list: two sends of one person look the same as one send of
    // two.
    std::vector<std::string> invited;
    void sendNotification(const RequestPtr&) override {}
    void sendMultipleNotifications(const std::vector<RequestPtr>&) override {}
    void showRequestFromFriendPopup(const std::string&, std::int32_t) override {}
    void reset() override {}
    void sendInviteRequest(const Friends& to) override {
        for (const auto& person : to) {
            invited.push_back(person->socialId);
        }
    }
};

// Opens the real tab over a scripted network and replaces its two ways out, the command sender and
// the text dialog, with recorders. What must shape the first build, such as strangers, the limit
// or the counters, has to be set before open().
class StrangerFriendsTabContentTest : public MessageCenterSendFixture {
protected:
    void SetUp() override {
        MessageCenterSendFixture::SetUp();
        previousCache_ = platform::FileStore::instance().root(platform::FileRoot::Cache);
        // Moved before the reset, so the counters start from the empty temporary folder.
        platform::FileStore::instance().setRoot(platform::FileRoot::Cache, cache_.path());
        ClientDataStorage::instance().reset();
        ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::socialCommunityTop()));
        r51core::managers::I18nManager::instance().parse(
            "<texts><social><MESSAGE_CENTER_COMMUNITY_NOT_AVAIL>Nobody</MESSAGE_CENTER_COMMUNITY_NOT_AVAIL>"
            "<MESSAGE_CENTER_COMMUNITY_LIMIT>Too many</MESSAGE_CENTER_COMMUNITY_LIMIT>"
            "<MESSAGE_CENTER_INVITE_LIMIT>Wait %hours% h %mins% min</MESSAGE_CENTER_INVITE_LIMIT>"
            "<StrangerFriendTab_Give_NewID>YOUR_NEW_ID</StrangerFriendTab_Give_NewID>"
            "<StrangerFriendTab_NewID_AlphaNumeric>Letters only</StrangerFriendTab_NewID_AlphaNumeric>"
            "<invite>Invite</invite></social></texts>");
        strangers->setOutcome(true);
        strangers->setReady(true);
        // Two friends, Ann and Ben. MoreCommunityFriendsThanTheLimitShowTheLimitForGood relies on
        // there being more than one.
        strangers->addFriend("21", "Ann");
        strangers->addFriend("22", "Ben");
        socialtest::SocialInterfacesManager::instance().authenticateSocialNetwork(8, {}, strangers);
        // Keeps the command and its first argument as one line, such as
        // "user.changePlayId(River_Otter7)". Neither reply callback is called, so a command stays
        // unanswered.
        vess::managers::UserSocialNetworksManager::instance().setSender(
            [this](const std::string& command, r51core::backend::VO::ReplyCallback,
                   r51core::backend::VO::ReplyCallback, std::vector<platform::amf::Value> args) {
                sentByNetworks.push_back(command + "(" + (args.empty() ? "" : args[0].asString()) + ")");
            });
        // The double opens nothing. It keeps the title and the callback, and the test answers in
        // the player's place when it chooses.
        StrangerFriendsTabContent::setTextInputDialog(
            [this](const std::string& title, std::function<void(const std::string&)> callback) {
                dialogTitles.push_back(title);
                confirm = std::move(callback);
            });
    }
    void TearDown() override {
        // Both hooks hold a pointer to this fixture and are kept outside it, so they are cleared
        // first, before anything they write to goes away.
        StrangerFriendsTabContent::setTextInputDialog(nullptr);
        vess::managers::UserSocialNetworksManager::instance().setSender(nullptr);
        // Empty when a test ended before it opened the tab.
        if (tab_) {
            tab_->dispose();
        }
        // Left filled, this set would mark strangers 31 and 32 as already invited for the next
        // test, which uses the same ids.
        socialtest::SocialInterfacesManager::instance().strangerInvitesSent.clear();
        ClientDataStorage::instance().reset();
        platform::FileStore::instance().setRoot(platform::FileRoot::Cache, previousCache_);
        MessageCenterSendFixture::TearDown();
    }
    // Puts a single rule into static data and starts the rule manager afresh on it. The value is
    // text, as in the rule record, and the table holds no other rule afterwards.
    void communityLimit(const std::string& value) {
        auto rule = std::make_shared<backend::VO::RuleVO>();
        rule->group = "request";
        rule->key = "max_community_friends";
        rule->value = value;
        vess::managers::RuleManager::instance().reset();
        putTable("RuleVO", std::vector<std::shared_ptr<backend::VO::RuleVO>>{rule});
        vess::managers::RuleManager::instance().initialize();
    }
    // Builds the tab at a fixed size and waits for two things, the view's assets and the top bar,
    // since tests use the bar's button at once. The tab is kept in tab_ for TearDown.
    Tab open() {
        tab_ = r51core::assets::WaitingForAssetsSprite::create<StrangerFriendsTabContent>();
        tab_->setSizeFrom(platform::Rectangle{0, 0, 860, 440});
        stage->addChild(tab_);
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            return tab_->isAllReady() && tab_->topBar();
        })) << "the tab was never built";
        pump(1200); // the sheet's pages
        validate();
        return tab_;
    }
    // A field that is missing or hidden gives "(none)", so text left over in a hidden field does
    // not pass for a message.
    static std::string message(const Tab& tab) {
        const auto& body = tab->limitsBodyTF();
        return body && body->visible() ? body->text() : std::string("(none)");
    }
    // Sends the news that friends' details have come, on which the tab fills its sheet again. It
    // does not wait, so the callers pump afterwards.
    static void rebuild() {
        platform::Event details("friends_details_received");
        r51core::managers::GlobalEventManager::instance().dispatchEvent(details);
    }

    std::shared_ptr<CommunityWithStrangers> strangers = std::make_shared<CommunityWithStrangers>();
    std::vector<std::string> sentByNetworks;
    std::vector<std::string> dialogTitles;
    // The callback of the latest dialog. It is empty until the change button has been clicked.
    std::function<void(const std::string&)> confirm;
    Tab tab_;

private:
    testsupport::TempDir cache_;
    std::filesystem::path previousCache_;
};

// Goes from two listed strangers to an empty sheet, then follows the one send into the places it
// must reach: the set of invited strangers, the device's counter and the sending side.
TEST_F(StrangerFriendsTabContentTest, InvitingEveryStrangerShownLeavesNobodyAndSaysSo) {
    strangers->addStranger("31", "Cas");
    strangers->addStranger("32", "Dee");
    auto invites = std::make_shared<RecordingInvites>();
    Manager::instance().setSending(invites);
    const auto tab = open();
    const auto tiles = tab->createdTiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(message(tab), "(none)");
    for (const auto& tile : tiles) {
        tile->setSelected(true);
    }
    tab->onSendMessageClicked(nullptr);
    // The sheet is built again after the send, so time has to pass before the tiles and the
    // message are read.
    pump(1200);
    validate();
    const auto& invited = socialtest::SocialInterfacesManager::instance().strangerInvitesSent;
    EXPECT_EQ(invited.count("31") + invited.count("32"), 2u) << "both marked for this run";
    EXPECT_TRUE(tab->createdTiles().empty()) << "the sheet is built again without them";
    EXPECT_EQ(tab->showFriendLimitTF(), StrangerFriendsTabContent::SHOW_NO_COMMUNITY_MEMBERS);
    EXPECT_EQ(message(tab), "Nobody");
    EXPECT_EQ(ClientDataStorage::instance().getClientDataVO(0).currentCount, 2) << "counted on the device";
    EXPECT_EQ(invites->invited, (std::vector<std::string>{"31", "32"})) << "handed to the sending side";
}

TEST_F(StrangerFriendsTabContentTest, MoreCommunityFriendsThanTheLimitShowTheLimitForGood) {
    // The network has two friends and the limit is 1, so the tab is over it from its first build.
    // Cas could still be invited, which shows that the empty sheet comes from the limit and not
    // from a lack of strangers.
    communityLimit("1");
    strangers->addStranger("31", "Cas");
    const auto tab = open();
    EXPECT_EQ(tab->showFriendLimitTF(), StrangerFriendsTabContent::SHOW_COMMUNITY_LIMIT);
    EXPECT_TRUE(tab->createdTiles().empty());
    EXPECT_EQ(message(tab), "Too many");
    ASSERT_TRUE(tab->bottomBar());
    EXPECT_FALSE(tab->bottomBar()->visible());
    // A rebuild without the limit in force would list Cas, so this shows that the limit outlasts
    // the first build.
    rebuild();
    pump(100);
    EXPECT_EQ(tab->showFriendLimitTF(), StrangerFriendsTabContent::SHOW_COMMUNITY_LIMIT)
        << "after details again";
    EXPECT_EQ(message(tab), "Too many");
    EXPECT_TRUE(tab->changeButton()) << "the top bar stays usable";
}

TEST_F(StrangerFriendsTabContentTest, AnAllowanceUsedUpShowsTheLimitAtFirstAndNobodyAfterARebuild) {
    strangers->addStranger("31", "Cas");
    static_cast<void>(ClientDataStorage::instance().getClientDataVO(0));
    // A count of 50 whose end lies 3 * 3600 + 120 = 10,920 seconds ahead, which the message gives
    // as 3 h 2 min. It has to be stored before open(), because the first build decides what is
    // shown.
    ASSERT_EQ(ClientDataStorage::instance().updateFriendInviteData(
                  50, ClientDataStorage::getSaveCurTime() + 3 * 3600 + 120, 0),
              1);
    const auto tab = open();
    EXPECT_TRUE(tab->createdTiles().empty());
    EXPECT_EQ(message(tab), "Wait 3 h 2 min");
    rebuild();
    pump(100);
    // Nothing about the counter has changed in between: the waiting time belongs to the first
    // build, and the rebuilt sheet, still empty, gives the plain message.
    EXPECT_EQ(message(tab), "Nobody");
}

TEST_F(StrangerFriendsTabContentTest, ANewPlayIdGoesThroughTheDialogAndItsChecks) {
    const auto tab = open();
    ASSERT_TRUE(tab->changeButton());
    tab->changeButton()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    ASSERT_EQ(dialogTitles, (std::vector<std::string>{"YOUR_NEW_ID"}));
    ASSERT_TRUE(confirm);
    // Called through a copy, because a dialog opened again from within the call would assign to
    // confirm while it was still running.
    auto answer = confirm;
    // Five characters, so the length is accepted and the dash is what gets the id refused. Four,
    // as in "ab-c", would fail on the length first.
    answer("ab-cd");
    pump(500);
    EXPECT_TRUE(sentByNetworks.empty()) << "a refused id is not sent";
    // The same callback is answered a second time, now with letters, an underscore and a digit,
    // which pass the checks. The command is expected at once, without any pumping, and as the only
    // one sent.
    answer("River_Otter7");
    EXPECT_EQ(sentByNetworks, (std::vector<std::string>{"user.changePlayId(River_Otter7)"}));
}

} // namespace
} // namespace messagecentertest
