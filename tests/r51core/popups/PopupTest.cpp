/*
 * Exercises a popup by way of the shared queue: closing by click, category flags, centring,
 * disposal, and the path from a failed asset load to the refresh popup. PopupTest joins the gtest
 * base with PopupFixture, so a test starts with its own stage, layer and event log, while the
 * queue is a process-wide instance that the fixture initialises again. The last test also installs
 * an error reporter and has to take it out before returning.
 */
#include "r51core/popups/Popup.h"

#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "r51core/Game.h"
#include "r51core/backend/ClientErrorReportManager.h"

namespace {

using namespace popuptest;

class PopupTest : public ::testing::Test, public PopupFixture {};

TEST_F(PopupTest, AClickOnASpriteOutOfButtonModeDoesNotClose) {
    auto p = make("p");
    queue.displayPopup(p);
    auto button = std::make_shared<platform::Sprite>();
    // The event is passed on so that closeThisPopup can look at the clicked sprite. The same
    // listener runs on both dispatches, yet the queue empties only after setButtonMode(true).
    auto keep = button->addEventListener("click", [&](platform::Event& e) { p->closeThisPopup(&e); });
    button->dispatchEvent(platform::Event("click"));
    EXPECT_EQ(queue.numStaged(), 1);
    button->setButtonMode(true);
    button->dispatchEvent(platform::Event("click"));
    EXPECT_EQ(queue.numStaged(), 0);

    auto q = make("q");
    queue.displayPopup(q);
    // Without an event there is no sprite to judge, so the call closes the popup directly.
    q->closeThisPopup();
    EXPECT_EQ(queue.numStaged(), 0);
}

TEST_F(PopupTest, CategoriesAreComparedByIdentity) {
    // Has the same text as VIRAL but is another object; a comparison by name would match it below.
    const PopupCategory viralTwin{"viral"};
    auto p = make("p");
    EXPECT_FALSE(p->isInCategory(PopupCategoriesEnum::VIRAL));
    p->flagAsCategory(PopupCategoriesEnum::VIRAL);
    p->flagAsCategory(PopupCategoriesEnum::CONVERSATION);
    EXPECT_TRUE(p->isInCategory(PopupCategoriesEnum::VIRAL));
    EXPECT_TRUE(p->isInCategory(PopupCategoriesEnum::CONVERSATION));
    EXPECT_FALSE(p->isInCategory(viralTwin));
    EXPECT_FALSE(p->isIdle());
    p->flagAsCategory(PopupCategoriesEnum::IDLE);
    EXPECT_TRUE(p->isIdle());
}

// Created when the factory returns; loads nothing until staged, then is centred on every load.
TEST_F(PopupTest, MadeUnloadedAndCentredOnEveryLoad) {
    r51core::Game::setAppWidth(400);
    r51core::Game::setAppHeight(300);
    auto p = make("p");
    EXPECT_EQ(log, (Log{"popupEvent_created p"}));
    EXPECT_FALSE(p->isAllReady());
    queue.displayPopup(p);
    // The sprite is 100 x 50, so x is (400 - 100) / 2 = 150. After the second load it is (600 -
    // 100) / 2 = 250, and y is (300 - 50) / 2 = 125.
    EXPECT_DOUBLE_EQ(p->x(), 150);
    r51core::Game::setAppWidth(600);
    p->requestDownloadAndRender();
    EXPECT_DOUBLE_EQ(p->x(), 250);
    EXPECT_DOUBLE_EQ(p->y(), 125);
}

TEST_F(PopupTest, APopupThatKeepsItselfIsNotDisposedWhenItLeaves) {
    auto p = make("p");
    // With this off, leaving the queue just detaches the popup: the parent goes, the display stays
    // and still takes the mouse.
    p->autoDisposeOnLayerChange = false;
    queue.displayPopup(p);
    queue.killPopup(p);
    EXPECT_FALSE(p->isDisposed());
    EXPECT_NE(p->display(), nullptr);
    EXPECT_TRUE(p->display()->mouseEnabled());
    EXPECT_EQ(p->parent(), nullptr);
}

} // namespace

namespace {

// Counts the refresh popups asked of the error reporter.
class RecordingReporter : public r51core::backend::ClientErrorReportManager {
public:
    int assetFailures = 0;
    void showAssetLoadingFailedPopup() override { ++assetFailures; }
};

// A popup that can be told its assets failed, and one of the refresh popup's own kind.
class FailingPopup : public NamedPopup {
public:
    FailingPopup(ConstructionKey key, std::string name, bool isRefreshPopup)
        : NamedPopup(key, std::move(name)) {
        // The flag is the inverse of the argument, so that the refresh popup's own failure does
        // not ask for another refresh popup.
        refreshOnAssetFailure_ = !isRefreshPopup;
    }
    using NamedPopup::assetDownloadFailed;
};

TEST_F(PopupTest, AFailedPopupEndsInTheRefreshPopupUnlessItIsThatPopup) {
    platform::ClassRegistry::instance().registerClass<FailingPopup>("popuptest::FailingPopup", {});
    RecordingReporter reporter;
    r51core::backend::ClientErrorReportManager::install(&reporter);
    auto ordinary = r51core::ui::UIComponent::create<FailingPopup>("ordinary", false);
    ordinary->assetDownloadFailed(nullptr);
    EXPECT_EQ(reporter.assetFailures, 1);
    auto refresh = r51core::ui::UIComponent::create<FailingPopup>("refresh", true);
    refresh->assetDownloadFailed(nullptr);
    EXPECT_EQ(reporter.assetFailures, 1) << "the refresh popup's own failure must not ask for itself";
    // The reporter is a local of this test, so the global pointer to it has to be cleared before
    // it goes out of scope.
    r51core::backend::ClientErrorReportManager::install(nullptr);
}

} // namespace
