/*
 * Presses the back key on a stage and checks what becomes of the popup on top. The key goes from
 * the stage to BackKeyHandler, which asks PopupBackKeyContext about the popup staged last in the
 * queue. A shell with several pages steps back one page, a shell with one page or a popup that
 * allows it closes, and otherwise the exit confirmation is raised. The alert double counts those
 * confirmations, so a test can tell a handled key from one that fell through.
 */
#include "vess/ui/popups/managers/PopupBackKeyContext.h"

#include <functional>
#include <memory>
#include <string>

#include "PopupArtFixture.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "platform/display/Keyboard.h"
#include "vess/device/BackKeyHandler.h"
#include "vess/device/ExitConfirmation.h"
#include "vess/device/IExitAlert.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::popups::PopupPageHolderView;
using vess::ui::popups::PopupSubview;

class Page : public PopupSubview {
public:
    using PopupSubview::PopupSubview;
};

// The loading overlay was hidden; no scene runs.
struct OverlayHidden : vess::device::NoBackKeyContext {
    [[nodiscard]] bool isLoadingOverlayHidden() const override { return true; }
    // A returning player: the running scene may take the exit.
    [[nodiscard]] bool isFirstTutorialPlayed() const override { return true; }
};


// Counts the calls and drops the callback, so the question is never answered and no exit follows.
struct CountingAlert : vess::device::IExitAlert {
    int shown = 0;
    void show(const std::string&, const std::string&, const std::string&, const std::string&,
              std::function<void(int)>) override {
        ++shown;
    }
    void close() override {}
};

class PopupBackKeyContextTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        tutorialtest::setReturningPlayersTutorialProgress();
        serveArt();
        startQueue();
    }
    void TearDown() override {
        // The front is a singleton that may still hold its shared shell, so it is disposed of
        // before the base class clears the stage.
        vess::ui::popups::PopupManagerBV::dispose();
        PopupArtFixture::TearDown();
    }
    void pressBack() { stage->handleKey(true, platform::Keyboard::BACK); }
    std::shared_ptr<popuptest::HostPopup> showInQueue(std::shared_ptr<platform::Sprite> view,
                                                      bool closable = false) {
        auto popup = host(std::move(view), closable);
        queue().displayPopup(popup);
        // Gives the queue time to stage the popup, since the back key acts on the one staged last.
        pump(100);
        return popup;
    }

    // Each object below is built from ones declared above it, so this order must be kept.
    OverlayHidden others;
    vess::ui::popups::PopupBackKeyContext context{others};
    CountingAlert alert;
    vess::device::ExitConfirmation exit{*stage, alert};
    vess::device::BackKeyHandler handler{*stage, context, exit};
};

TEST_F(PopupBackKeyContextTest, TheBackKeyWalksBackThePageHistoryThenClosesTheShell) {
    auto holder = WaitingForAssetsSprite::create<PopupPageHolderView>();
    auto first = holder->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<Page>(), "first");
    // The same class with another text is a new history entry, so the holder now has two.
    holder->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<Page>(), "second");
    auto shell = showInQueue(holder);
    ASSERT_EQ(queue().lastStagedPopup(), shell);
    // The kind follows from the view: the same HostPopup class around a plain sprite counts as a
    // GamePopup.
    EXPECT_EQ(context.kindOf(shell), vess::device::StagedPopupKind::PagedFullScreen);

    pressBack();
    EXPECT_EQ(holder->subView(), first);
    EXPECT_EQ(holder->historyManager()->history().size(), 1u);
    EXPECT_FALSE(shell->isDisposed());

    pressBack();
    EXPECT_TRUE(shell->isDisposed()) << "one page left: the shell closes";
    EXPECT_EQ(alert.shown, 0);
}

TEST_F(PopupBackKeyContextTest, TheFrontsSharedShellGoesBackToo) {
    auto& front = vess::ui::popups::PopupManagerBV::instance();
    front.showSubviewClass(vess::ui::popups::history::SubviewClass::of<Page>(), "first");
    // The second call adds its page to the shell that the first one opened, so one press leaves a
    // history of 1 and the next closes the shell.
    auto shell = front.showSubviewClass(vess::ui::popups::history::SubviewClass::of<Page>(), "second");
    pump();
    ASSERT_EQ(queue().lastStagedPopup(), shell);
    pressBack();
    EXPECT_EQ(shell->view()->historyManager()->history().size(), 1u);
    pressBack();
    EXPECT_TRUE(shell->isDisposed());
    // The front lets go of a closed shell.
    EXPECT_EQ(front.activePopup(), nullptr);
}

TEST_F(PopupBackKeyContextTest, AGamePopupClosesOnlyWhenItAllowsTheBackKey) {
    auto closable = showInQueue(std::make_shared<platform::Sprite>(), true);
    EXPECT_EQ(context.kindOf(closable), vess::device::StagedPopupKind::GamePopup);
    pressBack();
    EXPECT_TRUE(closable->isDisposed());

    auto stays = showInQueue(std::make_shared<platform::Sprite>(), false);
    pressBack();
    EXPECT_FALSE(stays->isDisposed());
    // The count covers both presses: the first closed its popup without an alert, the second
    // raised the only one.
    EXPECT_EQ(alert.shown, 1) << "the exit confirmation instead";
}

} // namespace
