/*
 * Runs the controller against a fake native side and checks both directions of the bridge.
 * Outgoing calls are recorded by the fake with their name, id and arguments; incoming reports are
 * raised as a code with a text and come back as typed events, log lines or reported errors. A
 * callback waits under the id of its call until the native side finishes that call. Reports and
 * finishes arrive only when virtual time advances, so a test must move the clock before it checks
 * them.
 */
#include "vxk/BaseController.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/display/InvokeEvent.h"
#include "platform/display/NativeApplication.h"
#include "support/EncodeURI.h"
#include "support/FakeVxkNative.h"
#include "support/VirtualTime.h"
#include "vxk/VXKController.h"
#include "vxk/events/GetCurrentUserCompleteEvent.h"
#include "vxk/events/GetFacebookFriendsCompleteEvent.h"
#include "vxk/events/GetFriendsCompleteEvent.h"
#include "vxk/events/GetGameCenterFriendsCompleteEvent.h"
#include "vxk/events/GetRequestsCompleteEvent.h"

using namespace vxk;
using vxktest::FakeVxkNative;
using Strings = std::vector<std::string>;

namespace {

// Appears as "16" in the recorded native arguments.
const VXKSocialNetwork GP(VXKSocialNetwork::GOOGLEPLUS);

// Collects what the controller lets out: trace lines, cloned events and reported errors. Each test
// picks its platform through start(), because the manufacturer string decides which implementation
// is used.
class Bridge : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    Strings traced;
    platform::DebugOutput::Sink old;
    std::shared_ptr<FakeVxkNative> fake;
    std::vector<std::unique_ptr<platform::Event>> events;
    std::vector<std::string> reported;
    // Declared last and so destroyed first: the listeners write into events and must be gone
    // before it is.
    std::vector<platform::ScopedListener> listeners;

    void SetUp() override {
        // The sink captures this fixture, so the previous one is kept and put back in TearDown.
        old = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
        BaseController::setErrorReport(
            [this](const std::exception&, const std::string& message) { reported.push_back(message); });
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(old)); }

    VXKController& sdk() { return *VXKController::instance(); }
    // Spends call id 0 on initializeLibrary, so the first call a test makes itself has id 1.
    void start(const std::string& manufacturer) {
        fake = FakeVxkNative::install(manufacturer);
        fake->answers["initializeLibrary"] = platform::amf::Value(0);
        ASSERT_EQ(sdk().initializeLibrary(std::make_shared<VXKDictionary>()).value(), VXKStatus::SUCCESS);
    }
    void listen(const std::string& type) {
        // Cloned, because the reference is only good during the dispatch and the tests look at the
        // events later.
        listeners.emplace_back(
            sdk().addEventListener(type, [this](platform::Event& e) { events.push_back(e.clone()); }));
    }
    // Raises a report and moves the clock one step, so its effects can be checked on return.
    void report(const std::string& code, const std::string& text) {
        fake->raise(code, text);
        time.advance(1);
    }
    [[nodiscard]] bool tracedLine(const std::string& line) const {
        return std::find(traced.begin(), traced.end(), line) != traced.end();
    }
};

// Both parts are pasted in as raw JSON, so a status sent as text needs its own quotes: "\"7\""
// becomes {"status":"7",...}. The whole is then URI-encoded, the form in which reports of this
// kind are read.
std::string envelope(const std::string& status, const std::string& result) {
    return vxktest::encodeURI(R"({"status":)" + status + R"(,"result":)" + result + "}");
}

} // namespace

TEST_F(Bridge, CallIdsCountFromZeroForEveryNativeCallTheQueriesIncluded) {
    start("Android Linux");
    fake->answers["isSNLoggedIn"] = platform::amf::Value(true);
    fake->answers["getSessionToken"] = platform::amf::Value("tok-secret");
    EXPECT_TRUE(sdk().isSNLoggedIn(GP));
    EXPECT_EQ(sdk().getSessionToken(GP), "tok-secret");
    (void)sdk().getFriends(GP, VXKFriendFilter(0), nullptr, 0, 100);
    // initializeLibrary, isSNLoggedIn, getSessionToken and getFriends.
    ASSERT_EQ(fake->calls.size(), 4u);
    EXPECT_EQ(fake->calls[0].function, "initializeLibrary");
    EXPECT_EQ(fake->calls[0].id, "0");
    EXPECT_EQ(fake->calls[0].args, Strings{R"({"type":"VXKDictionary"})"});
    EXPECT_EQ(fake->calls[1].id, "1");
    EXPECT_EQ(fake->calls[1].args, Strings{"16"});
    // Network, filter, a null, the range 0 and 100, and a last null for the callback that was not
    // given.
    EXPECT_EQ(fake->calls[3].args, (Strings{"16", "0", "null", "0", "100", "null"}));
    EXPECT_EQ(sdk().nativeCalls(), 4u);
    // The call line names the function only: a session token never reaches the log.
    EXPECT_TRUE(
        tracedLine("VERBOSE: [VXKController] Calling com.tovrin.vxk, null. getSessionToken(<2 arguments>)"));
    // Searches every traced line, so a token logged at any other point would be found as well.
    for (const auto& line : traced) {
        EXPECT_EQ(line.find("tok-secret"), std::string::npos) << line;
    }
}

TEST_F(Bridge, ExecuteAsyncCallbackHandsTheCallbackOverThroughRetrieveResult) {
    start("Android Linux");
    fake->results["openSession"] = vxktest::gpResult(0);
    std::vector<std::shared_ptr<VXKResult>> got;
    (void)sdk().openSession(GP, nullptr, [&](std::shared_ptr<VXKResult> r) { got.push_back(r); });
    // The callback travels to the native side as a function argument and is also kept under the
    // call's id, here "1".
    EXPECT_EQ(fake->last("openSession")->args, (Strings{"16", "null", "function"}));
    EXPECT_TRUE(BaseController::hasCallbackForKey("1"));
    // The fake now finishes the call: the controller passes the stored callback to retrieveResult,
    // which runs it with the result, and forgets the key.
    time.advance(1);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->getStatusForNetwork(GP).value(), VXKStatus::SUCCESS);
    const auto* finish = fake->last("retrieveResult");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->id, "1") << "retrieveResult carries the call's id, no new one";
    EXPECT_EQ(finish->args, (Strings{"function", "null"}));
    EXPECT_FALSE(BaseController::hasCallbackForKey("1"));

    // A second finish for the id finds nothing: the callback does not run again.
    report("executeAsyncCallback", "1");
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(fake->last("retrieveResult")->args, (Strings{"null", "null"}));

    // A call without a callback still finishes: (id, none, none).
    (void)sdk().getCurrentUser(GP);
    time.advance(1);
    // Id 2 directly follows openSession's 1, so neither the two retrieveResult calls nor the
    // repeated finish used up an id.
    EXPECT_EQ(fake->last("getCurrentUser")->id, "2");
    EXPECT_EQ(fake->last("retrieveResult")->id, "2");
    EXPECT_EQ(fake->last("retrieveResult")->args, (Strings{"null", "null"}));
}

TEST_F(Bridge, AFinishedFunctionCannotBeRunAgainByTheNativeSide) {
    start("Android Linux");
    fake->results["closeSession"] = "none";
    int runs = 0;
    // Starts as a real object, so the null seen later must have come from the callback.
    std::shared_ptr<VXKResult> last = std::make_shared<VXKResult>();
    (void)sdk().closeSession(GP, [&](std::shared_ptr<VXKResult> r) {
        ++runs;
        last = r;
    });
    time.advance(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(last, nullptr) << "the native side sent no result";
    std::vector<platform::amf::Value> answer;
    // raw[0] is the call id, so raw[1] is the function handle that retrieveResult was given; it is
    // replayed here after its one run.
    CallbackHelper(fake->last("retrieveResult")->raw[1], answer, {});
    CallbackHelper(platform::amf::Value("closeSession"), answer, {});
    EXPECT_EQ(runs, 1) << "a stale handle and a name run nothing";
}

TEST_F(Bridge, CompletionReportsBecomeTypedEvents) {
    start("Android Linux");
    listen("getFriendsComplete");
    listen("getFacebookFriendsComplete");
    const std::string friends = vxktest::gpResult(0, vxktest::gpUser("42", "Ada"));
    report("getFriendsComplete", envelope("0", friends));
    // A status sent as text is read like a number: "7" gives NOT_AUTHORIZED.
    report("getFriendsComplete", envelope("\"7\"", friends));
    report("getFacebookFriendsComplete", envelope("0", friends));
    // An empty text still produces an event, with no status and an empty result, so a listener has
    // to check status before using it.
    report("getFriendsComplete", "");
    ASSERT_EQ(events.size(), 4u) << "no listener of getFacebookFriendsComplete ever hears";
    auto* first = dynamic_cast<GetFriendsCompleteEvent*>(events[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->status->value(), VXKStatus::SUCCESS);
    EXPECT_EQ(first->result->getVXKArrayForNetwork(GP)->getUserValueAt(0)->getUserName(GP), "Ada");
    EXPECT_EQ(dynamic_cast<GetFriendsCompleteEvent*>(events[1].get())->status->value(),
              VXKStatus::NOT_AUTHORIZED);
    auto* facebook = dynamic_cast<GetFacebookFriendsCompleteEvent*>(events[2].get());
    ASSERT_NE(facebook, nullptr);
    // The event has its own class but is sent under the general type. That is why four reports
    // give four events although both types are listened to.
    EXPECT_EQ(facebook->type(), "getFriendsComplete");
    auto* empty = dynamic_cast<GetFriendsCompleteEvent*>(events[3].get());
    EXPECT_FALSE(empty->status.has_value());
    EXPECT_TRUE(empty->result->dictionary().isEmpty());
    EXPECT_TRUE(tracedLine("JSON is null or empty at splitIntoStatusAndData"));
}

TEST_F(Bridge, TheCurrentUserComesFromTheFacebookArrayOnly) {
    start("Android Linux");
    listen("getCurrentUserComplete");
    report("getCurrentUserComplete", envelope("0", vxktest::gpResult(0, vxktest::gpUser("42", "Ada"))));
    // The same envelope, with the user filed under SN_FACEBOOK instead of Google Plus.
    const std::string facebook =
        R"({"type":"VXKResult","snMask":1,"status":{"type":"VXKAggregateStatus","SN_FACEBOOK":0},)"
        R"("dictionary":{"type":"VXKDictionary","SN_FACEBOOK":{"type":"VXKArray","data":[{"type":"VXKUser","vxkID":"me"}]}}})";
    report("getCurrentUserComplete", envelope("0", facebook));
    // Carries the same user as the report before; the status alone makes the difference.
    report("getCurrentUserComplete", envelope("10", facebook));
    ASSERT_EQ(events.size(), 3u);
    auto user = [&](std::size_t i) {
        // A cast to a reference throws on a wrong event type, so the test fails there instead of
        // reading through a null pointer.
        return dynamic_cast<GetCurrentUserCompleteEvent&>(*events[i]).currentUser;
    };
    EXPECT_EQ(user(0), nullptr) << "Google Plus alone gives no current user";
    ASSERT_NE(user(1), nullptr);
    EXPECT_EQ(user(1)->vxkID(), "me");
    EXPECT_EQ(user(2), nullptr) << "not SUCCESS";
}

TEST_F(Bridge, RequestListsFollowTheRequestTypesOrder) {
    start("Android Linux");
    listen("getRequestsComplete");
    // The invite list is written first, but requestTypes names 1 before 0. The expected gift1,
    // gift2, invite shows that requestTypes sets the order of the lists, while each list keeps its
    // own order inside.
    const std::string dictionary =
        R"({"type":"VXKDictionary","requestTypes":[1,0],)"
        R"("REQUEST_TYPE_INVITE":{"type":"VXKArray","data":[{"type":"VXKRequest","requestID":"invite"}]},)"
        R"("REQUEST_TYPE_GIFT":{"type":"VXKArray","data":[{"type":"VXKRequest","requestID":"gift1"},)"
        R"({"type":"VXKRequest","requestID":"gift2"}]}})";
    report("getRequestsComplete", envelope("0", dictionary));
    report("getRequestsComplete", envelope("1", dictionary));
    ASSERT_EQ(events.size(), 2u);
    const auto& ok = dynamic_cast<GetRequestsCompleteEvent&>(*events[0]).requests;
    ASSERT_EQ(ok.size(), 3u);
    EXPECT_EQ(ok[0]->requestID, "gift1");
    EXPECT_EQ(ok[1]->requestID, "gift2");
    EXPECT_EQ(ok[2]->requestID, "invite");
    // The failed report held the same three requests: the event is still sent, but with an empty
    // list.
    EXPECT_TRUE(dynamic_cast<GetRequestsCompleteEvent&>(*events[1]).requests.empty());
    EXPECT_TRUE(tracedLine("status for getRequests response is: GENERIC_ERROR"));
}

TEST_F(Bridge, UnknownCodesLogLinesAndUnreadableReportsDispatchNothing) {
    start("Android Linux");
    listen("getFriendsComplete");
    report("somethingElse", "x");
    EXPECT_TRUE(tracedLine("ERROR unsupported statusEvent type, code = somethingElse!"));
    // The percent sign comes through unchanged: log text is taken as it is, not as URI-encoded
    // text.
    report("EXT_LOG_INFO", "native says 50% done");
    EXPECT_TRUE(tracedLine("INFO: [NATIVE com.tovrin.vxk, null] native says 50% done"));
    EXPECT_FALSE(tracedLine("ERROR unsupported statusEvent type, code = EXT_LOG_INFO!"));
    // Decodes to {"status and breaks off there.
    report("getFriendsComplete", "%7B%22status");           // cut JSON
    // E0 A4 are the first two bytes of a three-byte UTF-8 character.
    report("getFriendsComplete", "%E0%A4");                 // cut UTF-8 escape
    report("getUserPhotoThumbnailComplete", "not base64!"); // no Base64
    EXPECT_TRUE(events.empty());
    // One entry for each of the three unreadable reports. The errors go to the handler and do not
    // escape into the main loop.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NE(reported[0].find("getFriendsComplete"), std::string::npos);
    // The channel still works afterwards.
    report("getFriendsComplete", envelope("0", vxktest::gpResult(0)));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(Bridge, AndroidRefusesGameCenterAndGooglePlusSessionsWithoutTakingAnId) {
    start("Android Linux");
    bool ran = false;
    auto callback = [&](std::shared_ptr<VXKResult>) { ran = true; };
    // The refusal is the return value itself; no native call is made and the callback is not run
    // later either.
    EXPECT_EQ(sdk().getGameCenterFriends(VXKFriendFilter(0), nullptr, 0, 10, callback).value(),
              VXKStatus::OPERATION_NOT_SUPPORTED);
    EXPECT_EQ(sdk().openGooglePlusSession(nullptr, callback).value(), VXKStatus::OPERATION_NOT_SUPPORTED);
    EXPECT_EQ(sdk().closeGameCenterSession(callback).value(), VXKStatus::OPERATION_NOT_SUPPORTED);
    EXPECT_EQ(fake->calls.size(), 1u) << "only initializeLibrary went out";
    (void)sdk().isSNAuthorized(GP);
    // Takes id 1, right after initializeLibrary's 0, so the three refusals used none.
    EXPECT_EQ(fake->calls.back().id, "1");
    // Callbacks run only as time advances, so without this step the check on ran would prove
    // nothing.
    time.advance(1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(sdk().implementationName(), "AndroidController");
}

TEST_F(Bridge, IOSForwardsUrlOpensActivationsAndGameCenterFriends) {
    start("iOS 17");
    EXPECT_EQ(sdk().implementationName(), "IOSController");
    auto& app = platform::NativeApplication::instance();
    // The invoke reason selects the native call: "openUrl" leads to handleOpenURL, "standard" to
    // didBecomeActive. With only the URL given, the two missing arguments are sent as null.
    platform::InvokeEvent one({"vess://open"}, "", "openUrl");
    app.dispatchEvent(one);
    ASSERT_NE(fake->last("handleOpenURL"), nullptr);
    EXPECT_EQ(fake->last("handleOpenURL")->args, (Strings{R"("vess://open")", "null", "null"}));
    platform::InvokeEvent three({"vess://x", "com.source", "note"}, "", "openUrl");
    app.dispatchEvent(three);
    EXPECT_EQ(fake->last("handleOpenURL")->args, (Strings{R"("vess://x")", R"("com.source")", R"("note")"}));
    platform::InvokeEvent standard({}, "", "standard");
    app.dispatchEvent(standard);
    ASSERT_NE(fake->last("didBecomeActive"), nullptr);
    EXPECT_EQ(fake->last("didBecomeActive")->id, "1") << "handleOpenURL took no id";

    EXPECT_EQ(sdk().openGooglePlusSession(nullptr).value(), VXKStatus::OPERATION_NOT_SUPPORTED);
    (void)sdk().getGameCenterFriends(VXKFriendFilter(0), nullptr, 0, 10);
    // didBecomeActive had id 1 and the refused Google Plus session took none, so this is 2.
    EXPECT_EQ(fake->last("getGameCenterFriends")->id, "2");

    listen("getFriendsComplete");
    // This report is a bare result without the status envelope, and its event is heard under
    // getFriendsComplete like the other friend lists.
    report("getGameCenterFriendsComplete", vxktest::gpResult(0, vxktest::gpUser("7", "Gc")));
    ASSERT_EQ(events.size(), 1u);
    auto* gc = dynamic_cast<GetGameCenterFriendsCompleteEvent*>(events[0].get());
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->result->getVXKArrayForNetwork(GP)->getUserValueAt(0)->getID(GP), "7");
    EXPECT_FALSE(tracedLine("ERROR unsupported statusEvent type, code = getGameCenterFriendsComplete!"));
}

TEST_F(Bridge, OperationsBeforeInitializeLibraryAndAMissingExtensionThrow) {
    // Installs the fake directly, because start() would already initialize the library.
    fake = FakeVxkNative::install("Android Linux");
    EXPECT_THROW((void)sdk().isSNLoggedIn(GP), platform::Error);
    platform::ExtensionContext::setAvailable(false);
    EXPECT_THROW((void)sdk().initializeLibrary(nullptr), platform::Error);
    // The failed attempt leaves no implementation chosen.
    EXPECT_EQ(sdk().implementationName(), "none");
    platform::ExtensionContext::setAvailable(true);
    // No answer is set for initializeLibrary, so the status is INTERNAL_ERROR; the Android
    // implementation has been chosen all the same, as the last check shows.
    EXPECT_EQ(sdk().initializeLibrary(nullptr).value(), VXKStatus::INTERNAL_ERROR)
        << "the fake answers nothing";
    EXPECT_EQ(sdk().implementationName(), "AndroidController");
}
