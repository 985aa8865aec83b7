/*
 * Runs the slow connection, refresh and storage alerts from their trigger to the popup on its
 * layer. The fixture registers a real popup front and a counting game root as seams, puts the
 * popup queue on the popup layer and the data manager on a fake transport. A test then leaves a
 * blocking call unanswered, or asks the error reporter or the front directly, pumps time forward,
 * and reads the result from the queue, the layers and the list of blocking popups the front keeps.
 * Queue, layers, seams and managers are process-wide, so SetUp wires them in a fixed order and
 * TearDown empties the queue and layers before the stage goes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PopupArtFixture.h"
#include "backend/VessClientErrorReportManager.h"
#include "backend/VessDataManager.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/managers/ProcessManager.h"
#include "support/net/FakeRemotingTransport.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/popups/AlertView.h"
#include "vess/ui/popups/GamePopupFront.h"
#include "vess/ui/popups/GameUpdatePopup.h"
#include "vess/ui/popups/RefreshAppPopup.h"
#include "vess/ui/popups/SlowConnectionPopup.h"
#include "vess/ui/popups/StorageWarningPopup.h"

namespace {

using platform::amf::Value;
using platform::net::FakeRemotingReply;
using r51core::backend::NetController;
using vess::ui::LayerEnum;
using vess::ui::popups::RefreshAppPopup;
using vess::ui::popups::SlowConnectionPopup;
using vess::ui::popups::StorageWarningPopup;

// The game root's side of the alerts: how often a restart was asked for.
class CountingRoot : public backend::seams::IGameRoot {
public:
    // Constant, so every alert here meets a game that has finished loading.
    [[nodiscard]] bool isGameFullyLoaded() const override { return true; }
    void forceGameRefresh() override { ++restarts; }
    // Counted because a blocking popup has to take the loading overlay away; two such popups in a
    // row give 2.
    void hideLoadingOverlay() override { ++splashHides; }
    int restarts = 0;
    int splashHides = 0;
};

// The generated popup art, both layer stacks on a stage, the game's popup front on the real
// queue, and the data manager on a scripted gateway whose "scene.start" is a blocking call.
class SystemAlertsTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        auto& seams = backend::seams::SeamRegistry::instance();
        seams.set<backend::seams::IPopupFront>(front);
        seams.set<backend::seams::IGameRoot>(root);
        // StageReference gets the plain pointer while the fixture keeps ownership, which is why
        // TearDown sets it back to null before the stage is destroyed.
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        stage->addChild(displayRoot);
        // The layers have to exist before the lines below use them: stackLayers() puts them into
        // the two roots, and the queue is initialized on popupLayer().
        LayerEnum::initialize(nullptr);
        LayerEnum::initializeStage3D(gpuRoot);
        LayerEnum::stackLayers(displayRoot, gpuRoot);
        queue.initialize(LayerEnum::popupLayer(), std::make_shared<r51core::popups::Transition>());
        serveArt();
        // The slow popup shows this symbol as its display, so without it the display check in the
        // first test would fail for want of art, not for a fault in the popup.
        EXPECT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::LOADING_SYMBOL()))
            << "the generator writes no loading symbol";

        gatewaytest::setGatewayLaunchVars();
        http->serve("http://127.0.0.1:1/files/ping.php", platform::net::FakeHttpResponse::ok("ok"));
        (void)backend::VessDataManager::instance();
        NetController::instance().setRemotingTransport(remote);
        r51core::managers::ProcessManager::instance().init();
        std::vector<gatewaytest::MetaRow> meta = {{"scene.start"}, {"level.update"}};
        // Only "scene.start" is marked as blocking; "level.update" keeps the row's default. The
        // slow connection tests therefore send "scene.start".
        meta[0].showBlocker = true;
        // Scripted before initialize(), so the metadata reply is ready when the data manager
        // starts; the pump afterwards gives it time to arrive.
        remote->replyTo(NetController::META_DATA_COMMAND,
                        FakeRemotingReply::result(gatewaytest::metaReply(meta)));
        backend::VessDataManager::instance().initialize(NetController::instance());
        pump(10);
    }
    void TearDown() override {
        // The queue outlives the fixture, so a popup left in it would still count as active in the
        // next test. It is emptied while its layer is still there.
        queue.killAll();
        LayerEnum::layerManager()->removeAllLayers();
        r51core::device::StageReference::setStage(nullptr);
        PopupArtFixture::TearDown();
    }

    void sendBlocking() {
        // The reply has to be put on hold before the send; the call then stays open until
        // answerAll(), and the waiting time runs meanwhile.
        remote->replyTo("service_gateway.callServices", FakeRemotingReply::hold());
        backend::VessDataManager::instance().send(
            "scene.start", [](const r51core::backend::VO::TransportVOPtr&) {}, nullptr);
    }
    void answerAll() {
        // Takes the request ids from the transport's own record, so a test need not remember which
        // calls it sent.
        for (const auto& b : remote->requestsFor("service_gateway.callServices")) {
            remote->respond(b.id, FakeRemotingReply::result(gatewaytest::okBatchReply(b)));
        }
    }
    // Null when no popup of type T is staged, so asserting the result also proves that the popup
    // is up.
    template <class T> [[nodiscard]] std::shared_ptr<T> staged() const {
        return std::dynamic_pointer_cast<T>(queue.getStagedPopupOfType<T>());
    }
    // The assertions need a function returning void, and a failed one leaves only this helper, not
    // the calling test. The size is checked before the index is used: pressing button 0 needs at
    // least one button.
    static void pressButton(const std::shared_ptr<vess::ui::popups::AlertPopup>& alert, std::size_t i) {
        auto view = std::dynamic_pointer_cast<vess::ui::popups::AlertView>(alert->display());
        ASSERT_TRUE(view);
        ASSERT_GT(view->buttons().size(), i);
        view->buttons()[i]->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }

    // Shared with the seam registry: the alerts reach the front through the seam, and the tests
    // read blockingPopups() from the same object.
    std::shared_ptr<vess::ui::popups::GamePopupFront> front =
        std::make_shared<vess::ui::popups::GamePopupFront>();
    std::shared_ptr<CountingRoot> root = std::make_shared<CountingRoot>();
    std::shared_ptr<platform::net::FakeRemotingTransport> remote =
        std::make_shared<platform::net::FakeRemotingTransport>();
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> displayRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    // The process-wide queue and not one made per test, so its paused state and contents carry
    // over unless they are cleared.
    r51core::popups::PopupManager& queue = r51core::popups::PopupManager::instance();
};

TEST_F(SystemAlertsTest, AReplyBeforeThreeSecondsShowsNothingAndOneAfterTenClosesTheSlowPopup) {
    sendBlocking();
    // The reply comes at 2990 ms, 10 ms short of the limit, and the next pump reaches 3000 ms. The
    // popup staying away there shows that the reply ended the wait.
    pump(2990, 10);
    answerAll();
    pump(10, 10);
    EXPECT_FALSE(queue.isTypeActive<SlowConnectionPopup>(true));

    sendBlocking();
    pump(10000, 50);
    auto slow = staged<SlowConnectionPopup>();
    ASSERT_TRUE(slow) << "up after 3000 ms";
    EXPECT_TRUE(slow->display()) << "its loading symbol";
    answerAll();
    pump(200, 10);
    EXPECT_FALSE(queue.isTypeActive<SlowConnectionPopup>(true));
    // Longer than the whole wait for the refresh alert (3000 + 30000 ms), so a timer still running
    // after the slow popup closed would show itself here.
    pump(40000, 500);
    EXPECT_TRUE(front->blockingPopups().empty()) << "a closed slow popup never leads to the refresh alert";
}

TEST_F(SystemAlertsTest, ThirtySecondsWithoutReplyEndInTheRefreshAlertAboveEverything) {
    sendBlocking();
    pump(3100, 50);
    ASSERT_TRUE(staged<SlowConnectionPopup>());
    // The 30 seconds count from the slow popup, not from the send: 3100 + 29800 = 32900 ms is
    // still short of 3000 + 30000 = 33000 ms, and the next 400 ms pass it.
    pump(29800, 200);
    EXPECT_TRUE(front->blockingPopups().empty());
    pump(400, 50);
    ASSERT_EQ(front->blockingPopups().size(), 1u);
    EXPECT_EQ(front->blockingPopups()[0].code, 3);
    EXPECT_EQ(front->blockingPopups()[0].title, "Refresh!") << "built-in, the texts are not loaded";
    EXPECT_EQ(front->blockingPopups()[0].body,
              "We are not able to connect to our servers.  Please check your "
              "Internet connection and refresh the game.");
    pump(500);
    EXPECT_FALSE(queue.isTypeActive<SlowConnectionPopup>(true));
    auto alert = staged<RefreshAppPopup>();
    ASSERT_TRUE(alert);
    // The queue itself was set up on the popup layer. The alert sits on another one, so it can
    // stay up while the queue is paused and holds everything else back.
    EXPECT_EQ(alert->parent(), LayerEnum::superPriorityLayer().get());
    EXPECT_TRUE(queue.paused());

    // Other popups now only wait, under it.
    auto other = r51core::ui::UIComponent::create<vess::ui::popups::VessPopup>(
        std::nullopt, std::make_shared<platform::Sprite>());
    queue.displayPopup(other);
    pump(200);
    EXPECT_FALSE(queue.isStaged(other));

    // Each press asks for the restart; the game root runs one of them (its own test).
    pressButton(alert, 0);
    pressButton(alert, 0);
    EXPECT_EQ(root->restarts, 2);
    EXPECT_EQ(alert->parent(), LayerEnum::superPriorityLayer().get())
        << "it stays until the restart removes it";
    EXPECT_FALSE(alert->markedForKill());
}

// The order of the cases matters: texts parsed in the last one stay loaded and would hide the
// built-in titles. The first and last share the locale "de-DE", so "Netz" in place of
// "Aktualisieren!" proves that loaded texts win; the unknown locale "xx-YY" falls back to English.
TEST_F(SystemAlertsTest, TheTimeOutTextsFollowTheTablesOrTheDeviceLocale) {
    struct Case {
        const char* deviceLocale;
        const char* texts; // null: not loaded
        const char* title;
    };
    const Case cases[] = {
        {"de-DE", nullptr, "Aktualisieren!"},
        {"xx-YY", nullptr, "Refresh!"},
        {"de-DE",
         "<texts><generic><NET_ISSUE_HEADER>Netz</NET_ISSUE_HEADER><NET_ISSUE_BODY>Langsam</NET_ISSUE_BODY>"
         "<REFRESH>Neu</REFRESH></generic></texts>",
         "Netz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviceLocale + std::string(c.texts ? " with texts" : ""));
        platform::Capabilities::setLanguages({c.deviceLocale});
        if (c.texts) {
            r51core::managers::I18nManager::instance().parse(c.texts);
        }
        // Drops the previous case's entry, so the size of 1 below counts this case's alert alone.
        front->clear();
        sendBlocking();
        // 200 ms past the 33000 ms at which the refresh alert is due.
        pump(33200, 200);
        ASSERT_EQ(front->blockingPopups().size(), 1u);
        EXPECT_EQ(front->blockingPopups()[0].title, c.title);
        answerAll();
        pump(100);
        // The refresh alert leaves the queue paused; without this the next case would start with a
        // queue that shows nothing.
        queue.enable();
    }
}

TEST_F(SystemAlertsTest, ASecondBlockingFailureReplacesTheFirstAndNoneShowsOverAnUpdatePopup) {
    auto& reporter = backend::VessClientErrorReportManager::instance();
    reporter.showGenericBlockingPopup(2, "first", "one");
    pump(300);
    auto first = staged<RefreshAppPopup>();
    ASSERT_TRUE(first);
    reporter.showGenericBlockingPopup(2, "second", "two");
    pump(300);
    auto second = staged<RefreshAppPopup>();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // Replaced means taken off the layer, not covered: the first popup has no parent any more.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), LayerEnum::superPriorityLayer().get());
    EXPECT_EQ(root->splashHides, 2);

    front->showUpdatePopup("Update###now", "a###b", false, false);
    pump(300);
    ASSERT_TRUE(queue.isTypeActive<vess::ui::popups::GameUpdatePopup>(true));
    EXPECT_EQ(second->parent(), nullptr) << "the blocking update popup empties the queue";
    // The update popup already blocks the game, so this request must not put a refresh popup over
    // it.
    reporter.showGenericBlockingPopup(3, "third", "three");
    pump(300);
    EXPECT_FALSE(queue.isTypeActive<RefreshAppPopup>(true));
}

// A game popup whose art fails ends in the blocking refresh popup (code 1); the refresh popup's own
// failed art asks for nothing, or it would replace itself for ever.
TEST_F(SystemAlertsTest, FailedArtEndsInTheRefreshPopupUnlessItIsTheRefreshPopupsOwn) {
    auto other = r51core::ui::UIComponent::create<vess::ui::popups::VessPopup>(
        std::nullopt, std::make_shared<platform::Sprite>());
    queue.displayPopup(other);
    pump(100);
    other->onArtIncomplete();
    pump(300);
    ASSERT_EQ(front->blockingPopups().size(), 1U);
    EXPECT_EQ(front->blockingPopups()[0].code, 1);
    auto refresh = staged<RefreshAppPopup>();
    ASSERT_TRUE(refresh);

    // Both the count and the pointer are checked below: a replacement popup would change the
    // pointer even if the list were to stay at one entry.
    refresh->onArtIncomplete();
    pump(300);
    EXPECT_EQ(front->blockingPopups().size(), 1U) << "no refresh popup for the refresh popup";
    EXPECT_EQ(staged<RefreshAppPopup>(), refresh);
    EXPECT_EQ(refresh->parent(), LayerEnum::superPriorityLayer().get());
}

TEST_F(SystemAlertsTest, TheStorageWarningShowsOncePerProcess) {
    auto& reporter = backend::VessClientErrorReportManager::instance();
    reporter.showStorageSpacePostPopup();
    pump(300);
    auto warning = staged<StorageWarningPopup>();
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->title(), "Insufficient Storage Space!");
    // Closed before asking again, so the second check cannot mistake the first popup, still up,
    // for a new one.
    warning->closePopup();
    pump(300);
    reporter.showStorageSpacePostPopup();
    pump(300);
    EXPECT_FALSE(queue.isTypeActive<StorageWarningPopup>(true));

    // A soft restart resets the managers; the flag belongs to the process.
    queue.killAll();
    reporter.reset();
    reporter.showStorageSpacePostPopup();
    reporter.flushPendingErrors();
    pump(300);
    EXPECT_FALSE(queue.isTypeActive<StorageWarningPopup>(true));
}

TEST_F(SystemAlertsTest, RequestsBeforeTheQueueExistsNeverThrow) {
    queue.killAll();
    LayerEnum::layerManager()->removeAllLayers();
    LayerEnum::initialize(nullptr); // fresh layers, not stacked
    EXPECT_NO_THROW(front->closeSlowConnectionPopups());
    EXPECT_NO_THROW(front->closeAndroidSplashPopupIfLast());
    // With no stacked layer the popup can't be seen, but the request must still be recorded, as
    // the size of 1 below shows.
    EXPECT_NO_THROW(front->showRefreshPopup("t", "b", {"Refresh"}, [] {}));
    EXPECT_EQ(front->blockingPopups().size(), 1u) << "kept, so the start can tell where it stopped";
}

} // namespace
