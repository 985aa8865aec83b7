/*
 * Drives an AnimatedPopupProxy through the popup queue with the parts of a conversation replaced
 * by test hooks. The fixture's constructor installs hooks that hand out a ReadyView and report it
 * ready at once, and that log each hint lock and release; the destructor clears them. A test makes
 * a proxy, stages it where it needs a running conversation, and ends that by a skip event or by
 * disposing the proxy. The results are read from the shared counters and logs of the fixture and
 * from the input mode and UI manager, which are global.
 */
#include "vess/quests/ui/popups/AnimatedPopupProxy.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../../ui/popups/VessPopupTestSupport.h"
#include "platform/core/Event.h"
#include "platform/display/Multitouch.h"
#include "vess/datatypes/VessPopupCategoryEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/quests/ui/components/IConversationView.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/popups/AnimatedConversationPopup.h"
#include "vess/ui/popups/ConversationParts.h"

namespace {

using vess::datatypes::VessPopupCategoryEnum;
using vess::events::QuestEvent;
using vess::quests::ui::popups::AnimatedPopupProxy;
using vess::ui::popups::ConversationParts;
using namespace vesspopuptest;

// A view that is ready as soon as it is made, and taps on request.
class ReadyView : public vess::quests::ui::components::IConversationView {
public:
    // The dispatcher is not owned; tapSkip() may be called only while it is alive.
    explicit ReadyView(platform::EventDispatcher* parent) : parent(parent) {}
    void showDialog(const std::string&, const std::string&) override {}
    void showView() override {}
    void hideView() override {}
    // Just leaves a mark. The fixture shares ownership of the view, so the flag can still be read
    // after the conversation has let go of it.
    void disposeUI() override { disposed = true; }
    void setVisible(bool) override {}
    [[nodiscard]] platform::Rectangle getDialogBoxBounds() const override { return {}; }
    // Sends the skip event to the dispatcher the view was made with, as a tap on a real skip
    // button would reach the player.
    void tapSkip() const { parent->dispatchEvent(platform::Event(QuestEvent::SKIP_ALL_DIALOGS)); }

    platform::EventDispatcher* parent;
    bool disposed = false;
};

// Two hint controllers' worth of locks: which one a release goes to is what matters.
struct Hints {
    // Read by the lock hook at the moment it is called; changing it later does not affect a lock
    // already taken.
    bool sceneActive = false;
    int controller = 1;
    std::vector<std::string> log;
};

class AnimatedPopupProxyTest : public ::testing::Test, public VessPopupFixture {
protected:
    AnimatedPopupProxyTest() {
        auto& registry = platform::ClassRegistry::instance();
        registry.registerClass<AnimatedPopupProxy>(AnimatedPopupProxy::QUALIFIED_NAME, {});
        auto& parts = ConversationParts::current();
        // `view` is assigned before ready() because ready() runs inside the hook: whatever it sets
        // off happens before the caller has received the return value.
        parts.makeNativeView = [this](std::vector<std::string>, platform::EventDispatcher* parent,
                                      std::function<void()> ready) {
            view = std::make_shared<ReadyView>(parent);
            ready();
            return view;
        };
        // Only this hook records showOverUI, so an empty `overUI` also proves that the native view
        // was chosen.
        parts.makeStage3DView = [this](std::vector<std::string>, platform::EventDispatcher* parent,
                                       std::function<void()> ready, bool showOverUI, bool) {
            view = std::make_shared<ReadyView>(parent);
            overUI.push_back(showOverUI);
            ready();
            return view;
        };
        parts.showSpinner = [] {};
        parts.hideSpinner = [] {};
        // An empty function means that there was nothing to lock, which the proxy reports as
        // holdsHintLock() being false.
        parts.lockSceneIdleHint = [this]() -> std::function<void()> {
            if (!hints.sceneActive) {
                return nullptr;
            }
            // Copied by value, so the release names the controller that was locked even if
            // hints.controller has changed since.
            const int locked = hints.controller;
            hints.log.push_back("lock " + std::to_string(locked));
            return [this, locked] { hints.log.push_back("release " + std::to_string(locked)); };
        };
    }
    ~AnimatedPopupProxyTest() override {
        // The hooks capture this fixture, so they are dropped while its members still exist.
        ConversationParts::current() = {};
        platform::Multitouch::reset();
    }

    // A proxy whose player speaks the given text instead of a quest's.
    std::shared_ptr<AnimatedPopupProxy> proxy(std::vector<std::string> categories = {"conversation"},
                                              bool showOverUI = false) {
        // The callback counts into `closes`, which lets a test tell one closing call from none or
        // from two.
        return r51core::ui::UIComponent::create<AnimatedPopupProxy>(
            nullptr, [this] { ++closes; }, false, std::move(categories), showOverUI);
    }

    std::shared_ptr<ReadyView> view;
    std::vector<bool> overUI;
    Hints hints;
    int closes = 0;
};

TEST_F(AnimatedPopupProxyTest, TheCategoriesByTheirKeys) {
    EXPECT_TRUE(proxy()->isInCategory(VessPopupCategoryEnum::CONVERSATION));
    EXPECT_FALSE(proxy()->isInCategory(VessPopupCategoryEnum::NORMAL_CATEGORY));
    EXPECT_TRUE(proxy({})->isInCategory(VessPopupCategoryEnum::NORMAL_CATEGORY));
    // The unknown key is dropped without emptying the list or adding the normal category; that one
    // stands in only when no key is given.
    auto mixed = proxy({"no_such_category", "LEVELUP"});
    EXPECT_EQ(*mixed->categories(),
              (VessPopupCategoryEnum::CategoryList{&VessPopupCategoryEnum::LEVEL_UP_CATEGORY}));
    EXPECT_FALSE(mixed->pausesGpu()) << "the world goes on behind a conversation";
}

// Staged, the proxy starts its conversation; the conversation's end closes it and calls back once.
TEST_F(AnimatedPopupProxyTest, StagingStartsTheConversationAndItsEndClosesTheProxy) {
    auto host = proxy();
    EXPECT_EQ(host->player(), nullptr) << "nothing plays while it waits in the queue";
    EXPECT_EQ(queue.displayPopup(host), "display");
    ASSERT_NE(host->player(), nullptr);
    EXPECT_TRUE(host->player()->isStarted());
    EXPECT_EQ(overUI, std::vector<bool>{}) << "a quest without text is the hub's still speaker";
    ASSERT_TRUE(view);
    // The callback has run by the time tapSkip() returns, before the clock moves. Leaving the
    // queue is checked only after another 2000 ms.
    view->tapSkip();
    EXPECT_EQ(closes, 1);
    time.advance(2000);
    EXPECT_FALSE(queue.isStaged(host));
    EXPECT_EQ(vess::ui::VessUIManager::instance().enabledCount(), 0);
}

TEST_F(AnimatedPopupProxyTest, AnotherStagedPopupPutsTheConversationOverTheUI) {
    // The result is "asked or other staged": either one alone puts the conversation over the UI.
    // The trace prints the two flags, so "01" is the row that asked without another popup.
    struct Row {
        bool otherStaged;
        bool asked;
        bool expected;
    };
    for (const Row row : {Row{false, false, false}, Row{false, true, true}, Row{true, false, true}}) {
        SCOPED_TRACE(std::to_string(row.otherStaged) + std::to_string(row.asked));
        // The popups of the previous row must be gone, or they would count as the other staged
        // popup in this one.
        queue.killAll();
        time.advance(2000);
        if (row.otherStaged) {
            queue.displayIndependantPopup(make("other"));
        }
        auto host = proxy({"conversation"}, row.asked);
        queue.displayIndependantPopup(host);
        // Read after staging, since the other popup can turn a false argument into true.
        EXPECT_EQ(host->showOverUI(), row.expected);
    }
}

// The lock is the one taken when the proxy was made: nothing taken, nothing released, even with
// a scene running at dispose; taken, released once, on the controller that was locked.
TEST_F(AnimatedPopupProxyTest, TheHintLockIsReleasedOnlyIfTakenAndOnItsController) {
    auto noScene = proxy();
    EXPECT_FALSE(noScene->holdsHintLock());
    // Switched on between creation and dispose: a proxy that asked again on its way out would now
    // get a lock and leave a line in the log.
    hints.sceneActive = true;
    noScene->dispose();
    EXPECT_TRUE(hints.log.empty());

    auto inScene = proxy();
    EXPECT_TRUE(inScene->holdsHintLock());
    // A release that looked up the current controller would log "release 2".
    hints.controller = 2; // another scene's controller by the time the proxy goes
    inScene->dispose();
    // A second dispose and then the destructor follow; the single "release 1" shows that neither
    // repeats it.
    inScene->dispose();
    inScene.reset();
    EXPECT_EQ(hints.log, (std::vector<std::string>{"lock 1", "release 1"}));
}

// Taken off by someone else while it plays, the conversation still ends: blocker, input mode and
// callback are not left behind.
TEST_F(AnimatedPopupProxyTest, DisposedWhilePlayingTheConversationEnds) {
    // A mode other than NONE, so that putting back the earlier mode can be told from leaving the
    // conversation's in place.
    platform::Multitouch::setInputMode(platform::Multitouch::GESTURE);
    auto host = proxy();
    queue.displayPopup(host);
    ASSERT_TRUE(host->player() && host->player()->isStarted());
    EXPECT_EQ(platform::Multitouch::inputMode(), platform::Multitouch::NONE);
    // Called on the proxy directly, not through the queue, so the proxy has to end its own player.
    host->dispose();
    EXPECT_TRUE(host->player()->isEnded());
    EXPECT_TRUE(view->disposed);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(vess::ui::VessUIManager::instance().enabledCount(), 0);
    EXPECT_EQ(platform::Multitouch::inputMode(), platform::Multitouch::GESTURE);
}

} // namespace
