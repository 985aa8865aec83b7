/*
 * Runs the start-up consent chain against scripted dialogs and checks which dialogs appear, in
 * which order, and what the host is told afterwards. The fake dialogs write their answers into the
 * same shared-object stores that the tests preset and read, so an answer given at one simulated
 * start is found at the next. Each simulated start builds a new chain and a blank host record,
 * while the scripted answers and the stores stay as they are. A soft restart, by contrast, calls
 * start() again on the chain that already exists.
 */
#include "vess/device/ConsentChain.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/FileStore.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "support/TempDir.h"

using platform::amf::Value;
using r51core::utils::SharedObjectUtils;
using vess::device::ConsentChain;
using vess::device::DeviceOs;
using Names = std::vector<std::string>;

namespace {

// A missing store, a missing property and a stored null all come back as -1, which keeps them
// apart from the answers 0 and 1.
int storedInt(const char* store, const char* property) {
    const auto so = SharedObjectUtils::getSharedObject(store, false);
    const auto v = so ? so->get(property) : Value();
    return v.isNullish() ? -1 : v.asInt();
}

void store(const char* key, const char* property, int value) {
    SharedObjectUtils::setSharedObject(key, property, Value::integer(value), false);
}

// The dialog service as the chain relies on it: each dialog stores its answer, then calls back; the
// download consent skips its dialog once answered and accepted.
struct FakeDialogs : vess::device::INativeDialogs {
    // Scripted answers, 1 for accepted and 0 for declined. startOn leaves them alone, so a test
    // changes them between starts.
    int pushAnswer = 1;
    int downloadAnswer = 1;
    // Only dialogs that were displayed are listed; a download consent passed over silently leaves
    // no entry.
    Names shown;

    void showInAppPurchaseNotification(Callback cb, const std::string& title, const std::string&,
                                       const std::string&) override {
        shown.push_back("notice " + title);
        store(ConsentChain::IN_APP_STORE, ConsentChain::IN_APP_PROPERTY, 1);
        cb();
    }
    void showPushNotificationConsentPopup(Callback cb, const std::string&, const std::string&,
                                          const std::string& yes, const std::string& no) override {
        shown.push_back("push " + yes + "/" + no);
        store(ConsentChain::PUSH_NOTIFIED_STORE, ConsentChain::PUSH_NOTIFIED_PROPERTY, 1);
        // The callback takes no argument, so the stores are the only way this answer can reach the
        // chain. Written after cb(), it would come too late for a chain that reads it on being
        // called back.
        store(ConsentChain::PUSH_ENABLED_STORE, ConsentChain::PUSH_ENABLED_PROPERTY, pushAnswer);
        cb();
    }
    void showDownloadConsentPopup(Callback cb, const std::string&, const std::string&, const std::string&,
                                  const std::string&) override {
        // Both values must be 1. A stored refusal (notified 1, enabled 0) or an absent value (-1)
        // falls through and shows the dialog. The silent path still calls back, so the chain can
        // go on.
        if (storedInt(ConsentChain::DOWNLOAD_NOTIFIED_STORE, ConsentChain::DOWNLOAD_NOTIFIED_PROPERTY) == 1 &&
            storedInt(ConsentChain::DOWNLOAD_ENABLED_STORE, ConsentChain::DOWNLOAD_ENABLED_PROPERTY) == 1) {
            cb();
            return;
        }
        shown.emplace_back("download");
        store(ConsentChain::DOWNLOAD_NOTIFIED_STORE, ConsentChain::DOWNLOAD_NOTIFIED_PROPERTY, 1);
        store(ConsentChain::DOWNLOAD_ENABLED_STORE, ConsentChain::DOWNLOAD_ENABLED_PROPERTY, downloadAnswer);
        cb();
    }
};

struct RecordingHost : vess::device::IConsentChainHost {
    // Empty until the chain reports a value, so "never told" differs from "told false".
    std::optional<bool> notifications;
    int preInitialized = 0;
    int closed = 0;
    void setNotificationsEnabled(bool enabled) override { notifications = enabled; }
    void forceGameClose() override { ++closed; }
    void onConsentsSettled() override { ++preInitialized; }
};

Value dialogTexts() {
    Value p = Value::object();
    p.set("inApp_purchase_title", Value::string("Purchases"));
    p.set("android_push_notification_yes", Value::string("Yes"));
    p.set("android_push_notification_no", Value::string("No"));
    return p;
}

class ConsentChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::FileStore::instance().setRoot(platform::FileRoot::Storage, dir.path());
    }

    // One process start: a new chain on `os`, run once.
    Names startOn(DeviceOs os) {
        // Only the records are cleared here. The stored answers survive, which is what makes a
        // second call act as a later start.
        dialogs.shown.clear();
        host = RecordingHost{};
        // emplace destroys the previous chain before building the new one, so no step remembered
        // in the old object carries over.
        chain.emplace(os, dialogs, host);
        chain->start(dialogTexts());
        return dialogs.shown;
    }

    testsupport::TempDir dir;
    FakeDialogs dialogs;
    RecordingHost host;
    // Being the last member, the chain is destroyed first, before the dialogs and the host it was
    // given.
    std::optional<ConsentChain> chain;
};

} // namespace

TEST_F(ConsentChainTest, IOSShowsTheNoticeOnceAndRecordsPushAsAsked) {
    EXPECT_EQ(startOn(DeviceOs::IOS), (Names{"notice Purchases"}));
    EXPECT_EQ(storedInt(ConsentChain::PUSH_NOTIFIED_STORE, ConsentChain::PUSH_NOTIFIED_PROPERTY), 1);
    EXPECT_EQ(host.notifications, true);
    EXPECT_EQ(host.preInitialized, 1);

    // The stored notice keeps the second start silent, yet the host is told everything again. Its
    // record was reset, so the count of 1 comes from this start alone.
    EXPECT_EQ(startOn(DeviceOs::IOS), Names{});
    EXPECT_EQ(host.notifications, true);
    EXPECT_EQ(host.preInitialized, 1);
}

TEST_F(ConsentChainTest, AndroidOrderOverStarts) {
    struct Row {
        const char* name;
        int noticeStored, pushNotified, pushEnabled, downloadNotified, downloadEnabled; // -1: absent
        Names expected;
        bool notifications;
    };
    // In the third row the push answer is absent, so that dialog appears, stores the scripted 1
    // and notifications end up true. The download pair 1/1 is passed over inside the fake and adds
    // nothing to the list. In the second row the stored 0 for push is kept and reported as false.
    const Row rows[] = {
        {"first start", -1, -1, -1, -1, -1, {"notice Purchases", "push Yes/No", "download"}, true},
        {"all answered", 1, 1, 0, 1, 1, {}, false},
        {"notice closed, push never answered", 1, -1, -1, 1, 1, {"push Yes/No"}, true},
        {"notice closed, download declined before", 1, 1, 1, 1, 0, {"download"}, true},
        {"notice never closed, rest answered", -1, 1, 1, 1, 1, {"notice Purchases"}, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // An absent answer is written as null, which the chain reads as absent (the stores stay open
        // from row to row).
        auto put = [](const char* s, const char* p, int v) {
            SharedObjectUtils::setSharedObject(s, p, v >= 0 ? Value::integer(v) : Value::null(), false);
        };
        put(ConsentChain::IN_APP_STORE, ConsentChain::IN_APP_PROPERTY, r.noticeStored);
        put(ConsentChain::PUSH_NOTIFIED_STORE, ConsentChain::PUSH_NOTIFIED_PROPERTY, r.pushNotified);
        put(ConsentChain::PUSH_ENABLED_STORE, ConsentChain::PUSH_ENABLED_PROPERTY, r.pushEnabled);
        put(ConsentChain::DOWNLOAD_NOTIFIED_STORE, ConsentChain::DOWNLOAD_NOTIFIED_PROPERTY,
            r.downloadNotified);
        put(ConsentChain::DOWNLOAD_ENABLED_STORE, ConsentChain::DOWNLOAD_ENABLED_PROPERTY, r.downloadEnabled);
        EXPECT_EQ(startOn(DeviceOs::Android), r.expected);
        EXPECT_EQ(host.notifications, r.notifications);
        EXPECT_EQ(host.preInitialized, 1);
        EXPECT_EQ(host.closed, 0);
    }
}

TEST_F(ConsentChainTest, DecliningTheDownloadClosesAtEveryStartUntilAccepted) {
    dialogs.downloadAnswer = 0;
    EXPECT_EQ(startOn(DeviceOs::Android), (Names{"notice Purchases", "push Yes/No", "download"}));
    EXPECT_EQ(host.closed, 1);
    EXPECT_EQ(host.preInitialized, 0);
    EXPECT_FALSE(chain->downloadConsentDone());

    // The notice and push answers were stored by the first start, so only the refused download is
    // asked again. closed is 1 and not 2 because startOn resets the host.
    EXPECT_EQ(startOn(DeviceOs::Android), (Names{"download"}));
    EXPECT_EQ(host.closed, 1);
    EXPECT_EQ(host.preInitialized, 0);

    // The stored refusal still brings up the dialog at this start; the new answer then overwrites
    // it and the chain can settle.
    dialogs.downloadAnswer = 1;
    EXPECT_EQ(startOn(DeviceOs::Android), (Names{"download"}));
    EXPECT_EQ(host.closed, 0);
    EXPECT_EQ(host.preInitialized, 1);
}

TEST_F(ConsentChainTest, AfterASoftRestartNoDialogAndNotificationsFollowTheStoredAnswer) {
    dialogs.pushAnswer = 0;
    startOn(DeviceOs::Android);
    ASSERT_EQ(host.notifications, false);
    // The same process: the chain's steps stay done.
    dialogs.shown.clear();
    // Assigned in place, so the existing chain reports into the fresh record.
    host = RecordingHost{};
    store(ConsentChain::PUSH_ENABLED_STORE, ConsentChain::PUSH_ENABLED_PROPERTY, 1); // changed in settings
    // Called directly because startOn would build a new chain. The true expected below must come
    // from the store, since the dialog answer was 0.
    chain->start(dialogTexts());
    EXPECT_EQ(dialogs.shown, Names{});
    EXPECT_EQ(host.notifications, true);
    EXPECT_EQ(host.preInitialized, 1);
}
