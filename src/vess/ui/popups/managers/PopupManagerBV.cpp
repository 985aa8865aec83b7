/*
 * Shows pages in one shared full-screen shell and passes popups to the process-wide queue. The
 * methods share `activePopup_`: displayPopupHolder and setActiveSubView set it just before they
 * hand a new shell to the queue and clear it when the queue does not keep that shell, while two
 * bus listeners clear it once the queue reports the shell gone. Showing a page by class and
 * restoring a history both obtain the shell through displayPopupHolder and then work on its view,
 * which may be null. initialize gives the queue its layer and transition and leaves it disabled.
 */
#include "vess/ui/popups/managers/PopupManagerBV.h"

#include <algorithm>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Event.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/popups/events/PopupEvent.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace vess::ui::popups {

namespace {
using r51core::popups::PopupEvent;
using r51core::popups::PopupManager;

// Compares by address, so another shell of the same class does not count as this one.
bool holds(const std::vector<PopupManager::PopupPtr>& list, const r51core::popups::Popup* popup) {
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.get() == popup; });
}

// A shell is worth reusing only while the queue still means to show it: on screen and not closing,
// waiting its turn, or held back by a suppressed category. One the queue refused or dropped without
// telling anyone would swallow every page put into it.
bool stillShown(const PopupManager::PopupPtr& shell) {
    // A null shell counts as not shown, so callers need no check of their own before asking.
    if (!shell || shell->isDisposed()) {
        return false;
    }
    const auto& queue = PopupManager::instance();
    // The kill mark is looked at only for a staged shell; one that is queued or held for later
    // passes without that test.
    return (holds(queue.stagedPopUps(), shell.get()) && !shell->markedForKill()) || queue.isQueued(shell) ||
           queue.isShownLater(shell);
}
} // namespace

PopupManagerBV::PopupManagerBV(Token) {
    auto& bus = r51core::managers::GlobalEventManager::instance();
    // Both handlers capture `this`, so the listeners are kept as scoped members and end with the
    // object.
    removeListener_ =
        bus.addEventListener(PopupEvent::POPUP_REMOVED, [this](platform::Event& e) { onPopupRemove(e); });
    clearedListener_ =
        bus.addEventListener(PopupEvent::STAGE_CLEARED, [this](platform::Event& e) { onStageCleared(e); });
}

PopupManagerBV::~PopupManagerBV() = default;

void PopupManagerBV::dispose() {
    (void)release();
}

void PopupManagerBV::initialize(std::shared_ptr<r51core::ui::Layer> layer,
                                std::shared_ptr<r51core::popups::Transition> transition,
                                PopupManager::OverlayRenderer overlayRenderer) {
    auto& queue = PopupManager::instance();
    queue.initialize(layer ? std::move(layer) : LayerEnum::popupLayer(),
                     transition ? std::move(transition) : std::make_shared<r51core::popups::Transition>(),
                     std::move(overlayRenderer));
    // Comes after the queue's own set-up, so the queue is left disabled whatever state that set-up
    // put it in.
    queue.disable();
}

void PopupManagerBV::onPopupRemove(platform::Event& event) {
    auto* typed = dynamic_cast<PopupEvent*>(&event);
    // The bus reports the removal of other popups too; only the very instance held here clears the
    // pointer.
    if (typed != nullptr && activePopup_ && typed->popup == activePopup_) {
        activePopup_.reset();
    }
}

void PopupManagerBV::onStageCleared(platform::Event& event) {
    auto* typed = dynamic_cast<PopupEvent*>(&event);
    // Wider than the removal test: a cleared popup of the shell type, subclasses included, drops
    // the pointer even when it is another instance.
    if (typed != nullptr && std::dynamic_pointer_cast<FullScreenPopupPageHolder>(typed->popup)) {
        activePopup_.reset();
    }
}

// Asks about the class, not about one instance, so displayPopupHolder pairs it with a search for
// its own shell. The registered name is compared because a cast would let subclasses through.
bool PopupManagerBV::shellClassActive() {
    const auto& registry = platform::ClassRegistry::instance();
    auto isShell = [&](const PopupManager::PopupPtr& p) {
        return registry.qualifiedNameOf(*p) == FullScreenPopupPageHolder::QUALIFIED_NAME;
    };
    const auto& queue = PopupManager::instance();
    for (const auto& p : queue.stagedPopUps()) {
        if (isShell(p) && !p->markedForKill()) {
            return true;
        }
    }
    const auto queued = queue.getQueuedPopups();
    return std::any_of(queued.begin(), queued.end(), isShell);
}

// Reuses the active shell unless it is closing, and hands it to the queue only when it is neither
// waiting nor up. The shell is returned even if the queue turned it down, so callers can use the
// result without a null check, though its view still needs one.
PopupManagerBV::ShellPtr
PopupManagerBV::displayPopupHolder(const std::shared_ptr<PopupPageHolderView>& popupView, bool usesOverlay,
                                   bool bypassActive) {
    // A closing shell is not brought back: it would take the page with it when it goes.
    const bool closing = activePopup_ && (activePopup_->markedForKill() || activePopup_->isDisposed());
    auto shell = activePopup_ && !closing
                     ? activePopup_
                     : r51core::ui::UIComponent::create<FullScreenPopupPageHolder>(popupView);
    const auto& queue = PopupManager::instance();
    // Staged means in the queue's staged list: a shell whose view is still loading has no display
    // and so is not in its layer yet, and handing it over again would queue it a second time.
    const bool waiting = queue.isQueued(shell);
    const bool up = holds(queue.stagedPopUps(), shell.get()) && shellClassActive();
    if (!waiting && !up) {
        // Set before the queue is called, so that a removal or clearing announced during the call
        // finds this shell and clears it. The local `shell` keeps the object alive in that case.
        activePopup_ = shell;
        (void)displayPopup(shell, usesOverlay, bypassActive);
        // Forgetting a shell the queue did not keep makes the next call build a new one instead of
        // filling one that is never seen.
        if (!stillShown(shell)) {
            activePopup_.reset();
        }
    }
    return shell;
}

PopupManagerBV::ShellPtr PopupManagerBV::showSubviewClass(const SubviewClass& subViewClass,
                                                          vess::ui::popups::history::PageData viewData,
                                                          bool disposeOld) {
    return showSubviewClassWithHolderView(subViewClass, nullptr, std::move(viewData), disposeOld);
}

PopupManagerBV::ShellPtr
PopupManagerBV::showSubviewClassWithHolderView(const SubviewClass& subViewClass,
                                               const std::shared_ptr<PopupPageHolderView>& holderView,
                                               vess::ui::popups::history::PageData viewData, bool disposeOld) {
    auto shell = displayPopupHolder(holderView);
    // Without a view the page is skipped, yet the ready event below still goes out and the shell
    // is still returned.
    if (const auto& view = shell->view()) {
        view->showSubViewByClass(subViewClass, std::move(viewData), disposeOld);
    }
    // The event lives on the stack, so a listener must not keep its address after the dispatch.
    platform::Event ready(ACTIVE_SUBVIEW_READY);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(ready);
    return shell;
}

PopupManagerBV::ShellPtr PopupManagerBV::setActiveSubView(const std::shared_ptr<PopupSubview>& subview,
                                                          bool disposeOld, bool bypassActive) {
    // Held: the page may close the shell it is shown in.
    auto shell = activePopup_;
    // Stricter than displayPopupHolder: a shell the queue has silently dropped is replaced here
    // even if it is neither closing nor disposed. With no active shell the test fails as well, so
    // `shell` is non-null from here on.
    if (!stillShown(shell)) {
        shell = r51core::ui::UIComponent::create<FullScreenPopupPageHolder>();
        activePopup_ = shell;
        (void)displayPopup(shell, true, bypassActive);
        if (!stillShown(shell)) {
            activePopup_.reset();
        }
    }
    if (const auto& view = shell->view()) {
        view->showSubView(subview, disposeOld);
    }
    return shell;
}

std::shared_ptr<VessPopup> PopupManagerBV::displayPopup(const std::shared_ptr<VessPopup>& popup,
                                                        bool usesOverlay, bool bypassActive,
                                                        PopupCallback onCloseCallback) {
    if (!popup) {
        return popup;
    }
    // An empty callback leaves the popup's own in place. It is set before the queue sees the
    // popup, so a close during that call already finds it.
    if (onCloseCallback) {
        popup->onCloseCallback = std::move(onCloseCallback);
    }
    (void)PopupManager::instance().displayPopup(popup, usesOverlay, bypassActive);
    return popup;
}

std::optional<PopupManagerBV::History> PopupManagerBV::copyHistory(bool preserveInstances) {
    // No value means there was nothing to copy from, which a caller can tell apart from a history
    // that exists but is empty.
    if (!activePopup_ || !activePopup_->view() || !activePopup_->view()->historyManager()) {
        return std::nullopt;
    }
    return activePopup_->view()->historyManager()->copyHistory(preserveInstances);
}

void PopupManagerBV::restoreFromHistory(const History& history, bool clearExistingHistory) {
    // Returns before a shell is made, so an empty list neither opens a popup nor clears the
    // present history, whatever `clearExistingHistory` says.
    if (history.empty()) {
        return;
    }
    auto shell = displayPopupHolder();
    const auto& view = shell->view();
    if (!view || !view->historyManager()) {
        return;
    }
    auto& manager = *view->historyManager();
    if (clearExistingHistory) {
        manager.clearHistory();
    }
    // Added in list order, so the list's last entry is the newest when the view is asked for its
    // last one.
    for (const auto& item : history) {
        manager.add(item);
    }
    view->showLastView(false);
}

} // namespace vess::ui::popups
