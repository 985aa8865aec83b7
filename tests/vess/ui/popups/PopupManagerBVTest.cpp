#include "vess/ui/popups/managers/PopupManagerBV.h"

#include <memory>
#include <string>
#include <vector>

#include "PopupQueueArtFixture.h"
#include "platform/core/Error.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/managers/VessPopupPriorityManager.h"
#include "vess/ui/VessPopupTemplateSmall.h"
#include "vess/ui/popups/BuildingUnlockPopup.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/GamePopupFront.h"
#include "vess/ui/popups/SceneIntroPopup.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace {

using vess::ui::popups::history::PageData;
using vess::ui::popups::history::SubviewClass;
using vess::ui::popups::FullScreenPopupPageHolder;
using vess::ui::popups::PopupManagerBV;
using vess::ui::popups::PopupPageHolderView;
using vess::ui::popups::PopupSubview;
using vess::ui::popups::VessPopup;

class FrontPageA : public PopupSubview {
public:
    using PopupSubview::PopupSubview;
};
class FrontPageB : public PopupSubview {
public:
    using PopupSubview::PopupSubview;
};

class PopupManagerBVTest : public popuptest::PopupQueueArtFixture {
protected:
    void SetUp() override {
        PopupQueueArtFixture::SetUp();
        serveArt();
        ready = r51core::managers::GlobalEventManager::instance().addEventListener(
            PopupManagerBV::ACTIVE_SUBVIEW_READY, [this](platform::Event&) { ++readyEvents; });
    }
    void TearDown() override {
        PopupManagerBV::dispose();
        PopupQueueArtFixture::TearDown();
    }
    [[nodiscard]] int shellsStaged() const {
        int n = 0;
        for (const auto& p : queue.stagedPopUps()) {
            n += std::dynamic_pointer_cast<FullScreenPopupPageHolder>(p) ? 1 : 0;
        }
        return n;
    }
    static std::size_t historySize(const PopupManagerBV::ShellPtr& shell) {
        return shell->view()->historyManager()->history().size();
    }

    PopupManagerBV& front = PopupManagerBV::instance();
    int readyEvents = 0;
    platform::ScopedListener ready;
};

// Two pages in a row go into one shell, displayed once; a holder view offered while a shell is up
// is not used.
TEST_F(PopupManagerBVTest, PagesShareOneShellWhileItIsUp) {
    auto first = front.showSubviewClass(SubviewClass::of<FrontPageA>());
    auto unused = r51core::assets::WaitingForAssetsSprite::create<PopupPageHolderView>();
    auto second = front.showSubviewClassWithHolderView(SubviewClass::of<FrontPageB>(), unused);
    EXPECT_EQ(first, second);
    EXPECT_NE(second->view(), unused);
    EXPECT_EQ(front.activePopup(), first);
    EXPECT_EQ(readyEvents, 2);
    pump(500);
    EXPECT_EQ(shellsStaged(), 1);
    EXPECT_EQ(queue.numQueued(), 0) << "displayed once";
    EXPECT_EQ(historySize(first), 2U);
    EXPECT_TRUE(std::dynamic_pointer_cast<FrontPageB>(first->view()->subView()));
    EXPECT_EQ(first->display(), first->view()) << "the view is the display once rendered";

    // Closed: the front forgets it; the next page makes a fresh shell with a history of its own.
    first->closePopup();
    EXPECT_EQ(front.activePopup(), nullptr);
    EXPECT_FALSE(front.copyHistory().has_value());
    auto fresh = front.showSubviewClass(SubviewClass::of<FrontPageA>());
    EXPECT_NE(fresh, first);
    EXPECT_EQ(historySize(fresh), 1U);
}

// A page instance goes into the active shell, or into a new one made for it; a shell that exists
// is not handed to the queue again.
TEST_F(PopupManagerBVTest, APageInstanceGoesIntoTheActiveShell) {
    auto page = r51core::assets::WaitingForAssetsSprite::create<FrontPageA>();
    auto shell = front.setActiveSubView(page);
    ASSERT_TRUE(shell);
    EXPECT_EQ(front.activePopup(), shell);
    auto other = r51core::assets::WaitingForAssetsSprite::create<FrontPageB>();
    EXPECT_EQ(front.setActiveSubView(other), shell);
    pump(500);
    EXPECT_EQ(shellsStaged(), 1);
    EXPECT_EQ(queue.numQueued(), 0);
    EXPECT_EQ(shell->view()->subView(), other);
    EXPECT_EQ(historySize(shell), 2U);
}

// A shell the queue dropped from its waiting list without a word, or refused, is not kept: the next
// page gets a shell that is put on screen, instead of going into one nobody will ever see.
TEST_F(PopupManagerBVTest, APageNeverGoesIntoAShellThatIsNotShown) {
    auto blocker =
        r51core::ui::UIComponent::create<VessPopup>(std::nullopt, std::make_shared<platform::Sprite>());
    (void)queue.displayPopup(blocker);
    pump(500);
    auto workshop = front.showSubviewClass(SubviewClass::of<FrontPageA>());
    ASSERT_TRUE(queue.isQueued(workshop)) << "waits behind the popup on screen";
    (void)queue.removeTypeFromQueue<FullScreenPopupPageHolder>();
    blocker->closePopup();
    pump(500);
    ASSERT_EQ(front.activePopup(), workshop) << "the fault: nothing told the front";

    auto kingdom = r51core::assets::WaitingForAssetsSprite::create<FrontPageB>();
    auto shell = front.setActiveSubView(kingdom, true);
    EXPECT_NE(shell, workshop);
    EXPECT_EQ(front.activePopup(), shell);
    pump(500);
    EXPECT_TRUE(queue.isStaged(shell)) << "the new shell is on screen";
    EXPECT_EQ(shell->view()->subView(), kingdom);
    // The page's next switch stays in the shell on screen.
    auto refreshed = r51core::assets::WaitingForAssetsSprite::create<FrontPageB>();
    EXPECT_EQ(front.setActiveSubView(refreshed, true), shell);
    EXPECT_EQ(shell->view()->subView(), refreshed);
    EXPECT_EQ(shellsStaged(), 1);

    // Refused outright: the page still gets a shell, but the front keeps none.
    shell->closePopup();
    pump(500);
    queue.permanentlyDisable();
    auto refused = front.setActiveSubView(r51core::assets::WaitingForAssetsSprite::create<FrontPageA>());
    ASSERT_TRUE(refused);
    EXPECT_FALSE(queue.isStaged(refused));
    EXPECT_EQ(front.activePopup(), nullptr);
}

TEST_F(PopupManagerBVTest, WithoutAClassThePageHolderFailsAfterTheShellIsObtained) {
    EXPECT_THROW(front.showSubviewClass(SubviewClass{}), platform::Error);
    EXPECT_TRUE(front.activePopup());
}

// A copy keeping its instances outlives the shell; the page on screen goes with the shell and is
// made again from its class on restore. An empty list restores nothing.
TEST_F(PopupManagerBVTest, CopyAndRestoreTheHistory) {
    front.restoreFromHistory({});
    EXPECT_EQ(front.activePopup(), nullptr) << "an empty list opens no shell";

    auto shell = front.showSubviewClass(SubviewClass::of<FrontPageA>(), PageData("a"));
    front.showSubviewClass(SubviewClass::of<FrontPageB>(), PageData("b"));
    pump(500);
    auto pageA = shell->view()->historyManager()->history()[0]->view;
    auto pageB = shell->view()->subView();
    auto copy = front.copyHistory(true);
    ASSERT_TRUE(copy.has_value());
    ASSERT_EQ(copy->size(), 2U);
    shell->closePopup();
    EXPECT_FALSE(pageA->isDisposed());
    EXPECT_TRUE(pageB->isDisposed());

    front.restoreFromHistory(*copy);
    auto restored = front.activePopup();
    ASSERT_TRUE(restored);
    EXPECT_NE(restored, shell);
    pump(500);
    EXPECT_EQ(restored->view()->historyManager()->history(), *copy);
    auto shown = restored->view()->subView();
    EXPECT_TRUE(std::dynamic_pointer_cast<FrontPageB>(shown));
    EXPECT_NE(shown, pageB) << "made again from its class";

    // Without instances every page of the copy is dropped, to reopen by class and data.
    auto stripped = front.copyHistory(false);
    ASSERT_TRUE(stripped.has_value());
    for (const auto& item : *stripped) {
        EXPECT_EQ(item->view, nullptr);
    }
}

TEST_F(PopupManagerBVTest, AnOwnersCloseCallbackReplacesThePopupsOwn) {
    int own = 0, given = 0;
    auto popup =
        r51core::ui::UIComponent::create<VessPopup>(std::nullopt, std::make_shared<platform::Sprite>());
    popup->onCloseCallback = [&] { ++own; };
    EXPECT_EQ(front.displayPopup(popup, true, false, [&] { ++given; }), popup);
    popup->closePopup();
    EXPECT_EQ(own, 0);
    EXPECT_EQ(given, 1);
}

// The queue starts paused on the game's popup layer; the soft restart's dispose leaves a fresh
// front that no longer hears the old shell.
TEST_F(PopupManagerBVTest, InitialiseAndDispose) {
    front.initialize(layer);
    EXPECT_TRUE(queue.initialized());
    vess::ui::popups::GamePopupFront recording;
    EXPECT_TRUE(recording.isPopupQueueInitialized());
    auto popup =
        r51core::ui::UIComponent::create<VessPopup>(std::nullopt, std::make_shared<platform::Sprite>());
    EXPECT_EQ(queue.displayPopup(popup), "queue") << "paused until the loading overlay enables it";
    queue.enable();
    pump(100);
    EXPECT_TRUE(queue.isStaged(popup));

    auto shell = front.displayPopupHolder();
    PopupManagerBV::dispose();
    auto& again = PopupManagerBV::instance();
    EXPECT_EQ(again.activePopup(), nullptr);
    queue.killAll();
    EXPECT_EQ(again.activePopup(), nullptr);
}

// Classes in the order's list by their own class; any other class, a subclass of a listed one
// included, after them all; two unlisted classes equal.
// The tutorial's own intro is a subclass of the game's.
class TutorialSceneIntroPopup : public vess::ui::popups::SceneIntroPopup {
    using SceneIntroPopup::SceneIntroPopup;
};
class OtherPopup : public VessPopup {
    using VessPopup::VessPopup;
};

TEST_F(PopupManagerBVTest, TheClassOrder) {
    auto& registry = platform::ClassRegistry::instance();
    ASSERT_EQ(vess::managers::VessPopupPriorityManager::CLASS_ORDER[0],
              std::string(vess::ui::popups::BuildingUnlockPopup::QUALIFIED_NAME));
    ASSERT_EQ(vess::managers::VessPopupPriorityManager::CLASS_ORDER[2],
              std::string(vess::ui::popups::SceneIntroPopup::QUALIFIED_NAME));
    registry.registerClass<TutorialSceneIntroPopup>("frontest::TutorialSceneIntroPopup", {});
    registry.registerClass<OtherPopup>("frontest::OtherPopup", {});
    vess::managers::VessPopupPriorityManager priorities;
    auto unlock = r51core::ui::UIComponent::create<vess::ui::popups::BuildingUnlockPopup>(
        vess::ui::popups::BuildingUnlockView::Building{});
    auto intro = r51core::ui::UIComponent::create<vess::ui::popups::SceneIntroPopup>(nullptr, nullptr);
    auto shell = r51core::ui::UIComponent::create<FullScreenPopupPageHolder>();
    auto tutorialIntro = r51core::ui::UIComponent::create<TutorialSceneIntroPopup>(nullptr, nullptr);
    auto other = r51core::ui::UIComponent::create<OtherPopup>();
    const std::vector<std::shared_ptr<VessPopup>> ordered = {unlock, intro, shell};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        for (std::size_t j = i + 1; j < ordered.size(); ++j) {
            EXPECT_TRUE(queue.comesBefore(*ordered[i], *ordered[j])) << i << " before " << j;
            EXPECT_FALSE(queue.comesBefore(*ordered[j], *ordered[i])) << j << " not before " << i;
        }
        EXPECT_TRUE(queue.comesBefore(*ordered[i], *tutorialIntro)) << "a subclass is not its parent";
        EXPECT_TRUE(queue.comesBefore(*ordered[i], *other));
    }
    // Two unlisted classes compare by priority and arrival only.
    tutorialIntro->setArrival(2);
    other->setArrival(1);
    EXPECT_TRUE(queue.comesBefore(*other, *tutorialIntro));
}

// The data managers' small popup is the template with one button that closes it.
TEST_F(PopupManagerBVTest, TheDataManagersSmallPopupAndKill) {
    auto& popups = vess::ui::popups::GamePopupQueue::instance();
    popups.showSmallPopup("Not all ingredients", "OK");
    pump(500);
    ASSERT_EQ(queue.numStaged(), 1);
    auto small = std::dynamic_pointer_cast<vess::ui::VessPopupTemplateSmall>(queue.lastStagedPopup());
    ASSERT_TRUE(small);
    EXPECT_EQ(small->bodyField()->text(), "Not all ingredients");
    EXPECT_EQ(small->title(), "");
    click(*small->defaultButton());
    EXPECT_TRUE(small->isDisposed());

    popups.showSmallPopup("One", "OK");
    popups.showSmallPopup("Two", "OK");
    EXPECT_EQ(queue.numStaged(), 2) << "shown at once, beside each other";
    popups.killActivePopups();
    EXPECT_EQ(queue.numStaged(), 0);
}

} // namespace
