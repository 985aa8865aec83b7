// The system dialogs on a scripted facility: the consents through the start-up's chain on Android
// (what each start asks and the stores' exact keys), the age gate, callbacks remembered across two
// calls, the texts' fallbacks, the leave-app gate's addresses and the text input.
#include "vess/managers/NativeDialogsManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/NativeDialogFacility.h"
#include "platform/core/ScriptedDialogFacility.h"
#include "platform/core/UrlOpener.h"
#include "platform/display/Capabilities.h"
#include "platform/display/NativeApplication.h"
#include "platform/storage/FileStore.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "support/TempDir.h"
#include "vess/device/ConsentChain.h"
#include "vess/managers/ITextInputDialog.h"
#include "vess/managers/NativeConsentDialogs.h"
#include "vess/managers/notifications/GameNotificationManager.h"

namespace {

using platform::ScriptedDialogFacility;
using r51core::utils::SharedObjectUtils;
using vess::managers::NativeDialogsManager;
using Names = std::vector<std::string>;

// -1 for a store or property never written.
int stored(const char* store, const char* property) {
    // The result keeps three states apart: -1 for not asked yet, 0 for refused and 1 for accepted.
    // A missing store and a missing property both count as not asked.
    const auto so = SharedObjectUtils::getSharedObject(store, false);
    const auto v = so ? so->get(property) : platform::amf::Value();
    return v.isNullish() ? -1 : v.asInt();
}

// Records what the chain tells its host. `notifications` stays empty until the chain reports an
// answer, so "not reported" differs from "off".
struct Host : vess::device::IConsentChainHost {
    std::optional<bool> notifications;
    int settled = 0;
    int closed = 0;
    void setNotificationsEnabled(bool enabled) override { notifications = enabled; }
    void forceGameClose() override { ++closed; }
    void onConsentsSettled() override { ++settled; }
};

// The leave-app message is the word null on purpose: the gate treats that text as missing and
// shows its built-in message. The other entries supply button labels, the replacement title and
// the prompt of the text input.
const char* const TEXTS = R"(<texts>
  <generic>
    <FREE_PLAY>Free to play</FREE_PLAY>
    <LEAVE_APP_GATE_MESSAGE>null</LEAVE_APP_GATE_MESSAGE>
    <YES>Yes</YES><NO>No</NO><OKAY>Okay</OKAY><GIVE_INPUT>Type</GIVE_INPUT>
  </generic>
  <social><YOUR_NEW_ID>new id</YOUR_NEW_ID></social>
</texts>)";

// Stands in for the game's own input window. It collects the titles it was asked to show and keeps
// the callback without calling it, so a title can be checked without any typing.
class TextInput final : public vess::managers::ITextInputDialog {
public:
    Names titles;
    std::function<void(const std::string&)> callback;
    void showInputTextDialog(const std::string& title, std::function<void(const std::string&)> cb) override {
        titles.push_back(title);
        callback = std::move(cb);
    }
};

class NativeDialogsManagerTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::shared_ptr<ScriptedDialogFacility> facility = std::make_shared<ScriptedDialogFacility>();
    NativeDialogsManager& dialogs = NativeDialogsManager::instance();
    Names opened;
    // Remembered because one test changes the manufacturer to pass for a device; TearDown writes
    // it back for the tests that follow.
    std::string manufacturer = platform::Capabilities::manufacturer();

    void SetUp() override {
        platform::FileStore::instance().setRoot(platform::FileRoot::Storage, dir.path());
        platform::NativeDialogFacility::install(facility);
        // Addresses are collected instead of being opened, and true reports each of them as
        // opened.
        platform::UrlOpener::setBackend([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // Clears callbacks and addresses the manager remembers from one call to the next, which
        // would otherwise reach into this test.
        dialogs.reset();
        // Leaves the text store empty, so a test that doesn't parse TEXTS sees the placeholder for
        // a missing text.
        r51core::managers::I18nManager::instance().reset();
    }
    void TearDown() override {
        platform::NativeDialogFacility::install(nullptr);
        // The installed function captures this fixture, so it has to go before the fixture does.
        platform::UrlOpener::setBackend(nullptr);
        platform::Capabilities::setManufacturer(manufacturer);
        vess::managers::notifications::GameNotificationManager::instance().forgetProcessState();
        // The manager's reset keeps the modal, so it has to be taken out by hand.
        dialogs.setTextInputDialog(nullptr);
    }

    // One start of the Android consent chain, each alert answered as `answers` says in turn.
    Names startAndroid(Host& host, const std::vector<std::string>& answers) {
        // The facility's list keeps growing over several starts; counting from here returns the
        // dialogs of this start alone.
        const std::size_t before = facility->shown().size();
        vess::managers::NativeConsentDialogs consent;
        vess::device::ConsentChain chain(vess::device::DeviceOs::Android, consent, host);
        chain.start(platform::amf::Value::object());
        // Each alert appears in response to the answer before it, so the buttons are pressed one
        // by one in the order of the chain.
        for (const auto& a : answers) {
            EXPECT_TRUE(facility->pressButton(a)) << "a dialog waits for " << a;
        }
        // A dialog still open would mean that the start asked more than the test gave answers for.
        EXPECT_EQ(facility->open(), 0U);
        Names titles;
        for (std::size_t i = before; i < facility->shown().size(); ++i) {
            titles.push_back(facility->shown()[i].title.value_or(""));
        }
        return titles;
    }
};

TEST_F(NativeDialogsManagerTest, TheFirstAndroidStartAsksThreeTimesAndStoresTheExactKeysASecondAsksNothing) {
    Host first;
    // "0" is the first button, which accepts. The three answers go to the purchase notice, the
    // push consent and the download consent.
    const Names asked = startAndroid(first, {"0", "0", "0"});
    ASSERT_EQ(asked.size(), 3U);
    EXPECT_EQ(asked[0], "In-App Purchases");
    // The texts are not loaded during the start-up chain: the text store's own placeholder.
    EXPECT_EQ(asked[1], "Text not found: android_push_notification_title");
    EXPECT_EQ(asked[2], "Text not found: android_download_consent_title");
    EXPECT_EQ(facility->shown()[1].buttons, (Names{"Text not found: android_push_notification_yes",
                                                   "Text not found: android_push_notification_no"}));
    EXPECT_FALSE(facility->shown()[1].displayFlag) << "the consents are shown with the facility's flag off";
    EXPECT_TRUE(facility->shown()[0].displayFlag) << "the notice takes the defaults";
    EXPECT_EQ(first.settled, 1);
    EXPECT_EQ(first.notifications, true);
    EXPECT_TRUE(vess::managers::notifications::GameNotificationManager::instance().enabled());

    // The names are compared letter by letter, odd spellings included. They are the keys of what
    // is kept on the device: under another spelling an answer given earlier would not be found and
    // the player would be asked again.
    for (const auto& [store, property] : std::vector<std::pair<const char*, const char*>>{
             {"inAppPurchaseNotified", "inAppPurchase"},
             {"androidNotifiationsNotified", "androidPushNotified"},
             {"androidNotificationsEnabled", "androidPushEnabled"},
             {"androidDownlaodNotified", "androidDownloadNotified"},
             {"androidDownloadEnabled", "androidDownloadEnabled"}}) {
        SCOPED_TRACE(store);
        EXPECT_EQ(stored(store, property), 1);
    }
    EXPECT_EQ(SharedObjectUtils::storeName("androidDownlaodNotified", false), "androidDownlaodNotified_null");

    Host second;
    // No answers are passed, so a single dialog would remain open and fail the check inside
    // startAndroid().
    EXPECT_EQ(startAndroid(second, {}), Names{});
    EXPECT_EQ(second.settled, 1);
    EXPECT_EQ(second.closed, 0);
}

TEST_F(NativeDialogsManagerTest, ARefusedDownloadAsksAgainAtEveryStartAndARefusedPushTurnsNotificationsOff) {
    Host first;
    // The notice is accepted, then push and download are refused. The refused download closes the
    // game, and the chain does not settle.
    EXPECT_EQ(startAndroid(first, {"0", "1", "1"}).size(), 3U);
    EXPECT_EQ(first.closed, 1);
    EXPECT_EQ(first.settled, 0);
    // The value is 0 and not -1: a refusal is stored as an answer, which is why the push question
    // is not repeated.
    EXPECT_EQ(stored("androidNotificationsEnabled", "androidPushEnabled"), 0);
    EXPECT_EQ(stored("androidDownloadEnabled", "androidDownloadEnabled"), 0);
    EXPECT_FALSE(vess::managers::notifications::GameNotificationManager::instance().enabled());

    Host second;
    // The notice and the push consent were dealt with in the first start, so the download is the
    // one question left.
    EXPECT_EQ(startAndroid(second, {"1"}), Names{"Text not found: android_download_consent_title"});
    EXPECT_EQ(second.closed, 1);
    Host third;
    EXPECT_EQ(startAndroid(third, {"0"}).size(), 1U);
    EXPECT_EQ(third.settled, 1);
    EXPECT_EQ(third.notifications, false) << "the push answer stays 0";
}

TEST_F(NativeDialogsManagerTest, TheAgeGateVerifiesThirteenAndUpAndRefusesBelowOrWithoutAChoice) {
    struct Case {
        std::optional<int> age;
        bool verified;
    };
    // 12 and 13 lie on either side of the limit, 99 is the last entry of the list, and the empty
    // age is a list closed without a choice.
    for (const auto& c : {Case{12, false}, Case{13, true}, Case{99, true}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.age ? std::to_string(*c.age) : "none");
        (void)SharedObjectUtils::setSharedObject("ageVerified", "ageVerified",
                                                 platform::amf::Value::integer(0), false);
        int calls = 0;
        bool exited = false;
        // Catches the exit so that the refusal can be observed without ending the test process.
        platform::NativeApplication::instance().setExitHook([&exited](int) { exited = true; });
        dialogs.showAgeGatePopup([&calls] { ++calls; });
        ASSERT_EQ(facility->shown().back().kind, ScriptedDialogFacility::Kind::SingleChoice);
        // 100 entries ending in "99" leave room for the ages from 0 on.
        EXPECT_EQ(facility->shown().back().items.size(), 100U);
        EXPECT_EQ(facility->shown().back().items.back(), "99");
        ASSERT_TRUE(facility->chooseItem(c.age));
        EXPECT_EQ(calls, c.verified ? 1 : 0);
        EXPECT_EQ(stored("ageVerified", "ageVerified"), c.verified ? 1 : 0);
        if (!c.verified) {
            // A refusal replaces the list with a second dialog whose one button leaves the
            // application.
            EXPECT_EQ(facility->shown().back().title, "Sorry");
            EXPECT_EQ(facility->shown().back().buttons, Names{"Close"});
            ASSERT_TRUE(facility->pressButton("0"));
            EXPECT_TRUE(exited) << "Close ends the application";
        }
        EXPECT_EQ(facility->open(), 0U);
        // The hook refers to `exited`, a variable of this loop pass, so it must be removed before
        // the pass ends.
        platform::NativeApplication::instance().setExitHook(nullptr);
    }
}

TEST_F(NativeDialogsManagerTest, AVerifiedAgeSkipsTheListAndCallsBackExactlyOnce) {
    (void)SharedObjectUtils::setSharedObject("ageVerified", "ageVerified", platform::amf::Value::integer(1),
                                             false);
    int calls = 0;
    dialogs.showAgeGatePopup([&calls] { ++calls; });
    // Passes no callback. If the one from the call before were still remembered, the count would
    // reach 2 here.
    dialogs.showAgeGatePopup();
    EXPECT_EQ(calls, 1) << "the callback is forgotten once called";
    EXPECT_TRUE(facility->shown().empty());
}

TEST_F(NativeDialogsManagerTest, TwoCallsBeforeTheFirstAnswerShowTwoDialogsAndBothAnswerTheLastCallback) {
    Names calls;
    // The manager has one place for this callback, so the second call overwrites the first while
    // both dialogs stay open. Either answer then finds "second". Unlike the age gate's callback,
    // this one is still there for the next answer.
    dialogs.showInAppPurchaseNotification([&calls] { calls.push_back("first"); });
    dialogs.showInAppPurchaseNotification([&calls] { calls.push_back("second"); });
    ASSERT_EQ(facility->open(), 2U);
    EXPECT_TRUE(facility->pressButton("0"));
    EXPECT_TRUE(facility->pressButton("0"));
    EXPECT_EQ(calls, (Names{"second", "second"}));
    dialogs.showInAppPurchaseNotification([&calls] { calls.push_back("third"); });
    EXPECT_EQ(facility->open(), 0U) << "answered once: no dialog and no callback";
    EXPECT_EQ(calls.size(), 2U);
}

TEST_F(NativeDialogsManagerTest, TheLeaveAppGateShowsTheBuiltInMessageForNullAndOpensOnlyWebAddresses) {
    // Loads the texts with the literal null as the gate's message, which leads to the built-in
    // one; the button labels come from the same texts.
    r51core::managers::I18nManager::instance().parse(TEXTS);
    dialogs.showNavigateURLGate("");
    EXPECT_TRUE(facility->shown().empty()) << "an empty address shows nothing";

    dialogs.showNavigateURLGate("https://example.com/terms");
    ASSERT_EQ(facility->shown().size(), 1U);
    const auto& gate = facility->shown().back();
    EXPECT_FALSE(gate.title);
    EXPECT_EQ(gate.message, NativeDialogsManager::LEAVE_APP_DEFAULT_MESSAGE);
    EXPECT_EQ(gate.buttons, (Names{"Yes", "No"}));
    EXPECT_TRUE(facility->pressButton("1"));
    EXPECT_TRUE(opened.empty()) << "the second button stays";
    struct Case {
        const char* url;
        bool opens;
    };
    for (const auto& c : {Case{"https://example.com/terms", true}, Case{"HTTP://example.com/a", true},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"market://details?id=x", false}, Case{"httpx://example.com", false},
                          Case{"http:example.com", false}}) {
        SCOPED_TRACE(c.url);
        opened.clear();
        dialogs.showNavigateURLGate(c.url);
        // The gate appears for a refused address too, and the press succeeds. What is withheld is
        // the opening.
        EXPECT_TRUE(facility->pressButton("0"));
        EXPECT_EQ(opened, c.opens ? Names{c.url} : Names{});
    }
    // One address is remembered, not one for each dialog. With two gates open, the second call has
    // replaced the first address, so a press opens the last one.
    dialogs.showNavigateURLGate("https://example.com/first");
    dialogs.showNavigateURLGate("https://example.com/last");
    opened.clear();
    EXPECT_TRUE(facility->pressButton("0"));
    EXPECT_EQ(opened, Names{"https://example.com/last"}) << "the address remembered last";
}

TEST_F(NativeDialogsManagerTest, AMissingGateTextShowsTheTextStoresPlaceholderNotTheBuiltInMessage) {
    dialogs.showNavigateURLGate("https://example.com");
    // The texts are not parsed here. The placeholder is a text like any other and not the word
    // null, so the built-in message does not step in.
    EXPECT_EQ(facility->shown().back().message, "Text not found: LEAVE_APP_GATE_MESSAGE");
}

TEST_F(NativeDialogsManagerTest, TheTextInputIsTheGamesModalOnTheDesktopAndTheSystemsOnADevice) {
    r51core::managers::I18nManager::instance().parse(TEXTS);
    auto modal = std::make_shared<TextInput>();
    dialogs.setTextInputDialog(modal);
    Names typed;
    auto keep = [&typed](const std::string& t) { typed.push_back(t); };

    dialogs.showInputTextDialog(std::string("Pick a name"), keep);
    // Both the word null and an absent title are replaced by the GIVE_INPUT text, here "Type".
    dialogs.showInputTextDialog(std::string("null"), keep);
    dialogs.showInputTextDialog(std::nullopt, keep);
    EXPECT_EQ(modal->titles, (Names{"Pick a name", "Type", "Type"}));
    EXPECT_TRUE(facility->shown().empty());

    // From here the manager takes the platform for a device and turns to the system's dialog,
    // although the modal is still set.
    platform::Capabilities::setManufacturer("Android test device");
    dialogs.showInputTextDialog(std::string("Pick a name"), keep);
    ASSERT_EQ(facility->shown().size(), 1U);
    // The button label and the field's prompt come from the loaded texts. The field's name,
    // "name", is the key under which the typed text is handed back below.
    const auto& input = facility->shown().back();
    EXPECT_EQ(input.kind, ScriptedDialogFacility::Kind::TextInput);
    EXPECT_TRUE(input.cancelable);
    EXPECT_EQ(input.buttons, Names{"Okay"});
    ASSERT_EQ(input.fields.size(), 1U);
    EXPECT_EQ(input.fields[0].name, "name");
    EXPECT_TRUE(input.fields[0].editable);
    EXPECT_EQ(input.fields[0].prompt, "new id");
    EXPECT_TRUE(facility->confirmText({{"name", ""}}));
    EXPECT_EQ(typed, Names{""}) << "an empty field is handed on; checking it is the caller's";

    dialogs.showInputTextDialog(std::string("Pick a name"), keep);
    // `typed` still holds the one empty entry from the confirmation before.
    EXPECT_TRUE(facility->cancelText());
    EXPECT_EQ(typed.size(), 1U) << "a cancel calls nothing";
}

// The modal is wiring the game root hands in: a new start's reset keeps it, and a desktop without
// it says what it dropped.
TEST_F(NativeDialogsManagerTest, TheDesktopsModalOutlivesTheResetAndItsAbsenceIsLogged) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one is kept and put back at the end of
    // the test.
    auto previous = platform::DebugOutput::setSink([&lines](std::string_view l) { lines.emplace_back(l); });
    bool called = false;
    dialogs.showInputTextDialog(std::string("Pick a name"), [&called](const std::string&) { called = true; });
    // Compares the whole list, so the dropped title has to be reported in one line with nothing
    // else logged beside it.
    EXPECT_EQ(lines,
              std::vector<std::string>{"VERBOSE: [NativeDialogsManager] no text input; dropped Pick a name"});
    EXPECT_FALSE(called);
    EXPECT_TRUE(facility->shown().empty()) << "the desktop has no system text input to fall back on";

    auto modal = std::make_shared<TextInput>();
    dialogs.setTextInputDialog(modal);
    dialogs.reset();
    // The callback is null because the recording modal just stores it; what counts is that the
    // title arrives after the reset.
    dialogs.showInputTextDialog(std::string("Pick a name"), nullptr);
    EXPECT_EQ(modal->titles, Names{"Pick a name"});
    platform::DebugOutput::setSink(std::move(previous));
}

} // namespace
