// The console's `message_centre` line over the device's invite counters (a temporary cache folder):
// the invitations counted in the running window and what the allowance leaves.
#include "vess/messagecenter/MessageCentreCommand.h"

#include <gtest/gtest.h>

#include "platform/storage/FileStore.h"
#include "r51core/dataStore/ClientDataStorage.h"
#include "support/TempDir.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/ui/views/friends/FriendInviteAllowance.h"

namespace vess::testing {
namespace {

using r51core::dataStore::ClientDataStorage;

// Points the cache root at a temporary folder and resets the storage and the manager around each
// test, so the counters start at zero whatever ran before.
class MessageCentreCommandTest : public StaticDataFixture {
protected:
    void SetUp() override {
        StaticDataFixture::SetUp();
        previousCache = platform::FileStore::instance().root(platform::FileRoot::Cache);
        platform::FileStore::instance().setRoot(platform::FileRoot::Cache, cache.path());
        // Reset after the root has moved, so that no value held from the previous folder is
        // counted.
        ClientDataStorage::instance().reset();
        messagecenter::MessageCenterManager::instance().reset();
    }
    void TearDown() override {
        messagecenter::MessageCenterManager::instance().reset();
        ClientDataStorage::instance().reset();
        platform::FileStore::instance().setRoot(platform::FileRoot::Cache, previousCache);
        resetAll();
        StaticDataFixture::TearDown();
    }
    // As a member it lives until the fixture is destroyed, which is after TearDown() has put the
    // previous root back.
    testsupport::TempDir cache;
    std::filesystem::path previousCache;
};

TEST_F(MessageCentreCommandTest, TheLineCountsTheRunsAcceptsGiftsAndTheWindowsInvitations) {
    using messagecenter::MessageCentreCommand;
    // With nothing counted the whole allowance of 50 is left.
    EXPECT_EQ(MessageCentreCommand::report(), "message centre: accepted 0, gifts 0, invites 0, left 50");
    auto& manager = messagecenter::MessageCenterManager::instance();
    manager.reportAccepted(3);
    manager.reportGiftsSent(1);
    static_cast<void>(messagecenter::ui::views::friends::FriendInviteAllowance::count(2));
    // Only invitations use up the allowance: 50 less 2 leaves 48, while the three accepts and the
    // gift do not touch it.
    EXPECT_EQ(MessageCentreCommand::report(), "message centre: accepted 3, gifts 1, invites 2, left 48");
}

} // namespace
} // namespace vess::testing
