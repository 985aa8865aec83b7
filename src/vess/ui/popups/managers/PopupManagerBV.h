#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "r51core/popups/PopupManager.h"
#include "vess/ui/popups/PopupCallback.h"
#include "vess/ui/popups/history/PageData.h"
#include "vess/ui/popups/history/PopupHistoryManager.h"

namespace r51core::ui {
class Layer;
}

namespace vess::ui::popups {

class FullScreenPopupPageHolder;
class PopupPageHolderView;
class PopupSubview;
class VessPopup;

// The game's one front to the popup queue: it sets the queue up on the popup layer and owns the
// shared full-screen page shell, which it reuses while it is up or waiting and makes anew once it
// has gone. Made on first use; `dispose` drops it, so the next use starts with no shell.
class PopupManagerBV
    : public platform::Singleton<PopupManagerBV, platform::ProcessReset::Scope::Start, platform::Remade> {

public:
    using ShellPtr = std::shared_ptr<FullScreenPopupPageHolder>;
    using History = vess::ui::popups::history::PopupHistoryManager::History;
    using SubviewClass = vess::ui::popups::history::SubviewClass;

    static constexpr const char* ACTIVE_SUBVIEW_READY = "active_subview_ready";

    explicit PopupManagerBV(Token);
    ~PopupManagerBV();
    // Stops listening and drops the front.
    static void dispose();

    // The queue on `layer` (the popup layer by default) with `transition` (a plain one by default),
    // then paused until the loading overlay enables it.
    void initialize(std::shared_ptr<r51core::ui::Layer> layer = nullptr,
                    std::shared_ptr<r51core::popups::Transition> transition = nullptr,
                    r51core::popups::PopupManager::OverlayRenderer overlayRenderer = nullptr);

    // A live page of the class with equal data in the history is shown again, else a new one; then
    // "active_subview_ready" goes out on the global bus. Throws without a class, once the shell is
    // obtained.
    ShellPtr showSubviewClass(const SubviewClass& subViewClass, vess::ui::popups::history::PageData viewData = {},
                              bool disposeOld = false);
    // `holderView` is used only for a new shell.
    ShellPtr showSubviewClassWithHolderView(const SubviewClass& subViewClass,
                                            const std::shared_ptr<PopupPageHolderView>& holderView = nullptr,
                                            vess::ui::popups::history::PageData viewData = {}, bool disposeOld = false);
    // The active shell, made and displayed when there is none; whatever the queue decided.
    ShellPtr displayPopupHolder(const std::shared_ptr<PopupPageHolderView>& popupView = nullptr,
                                bool usesOverlay = true, bool bypassActive = false);
    ShellPtr setActiveSubView(const std::shared_ptr<PopupSubview>& subview, bool disposeOld = false,
                              bool bypassActive = false);
    // A close callback given replaces the popup's own.
    std::shared_ptr<VessPopup> displayPopup(const std::shared_ptr<VessPopup>& popup, bool usesOverlay = true,
                                            bool bypassActive = false,
                                            PopupCallback onCloseCallback = nullptr);

    // The shell's history as a new list of the same entries; none without a shell or view. Unless
    // `preserveInstances`, every page (the one on screen too) is disposed and reopens by class.
    [[nodiscard]] std::optional<History> copyHistory(bool preserveInstances = false);
    // Nothing for an empty list; else the shell shows the list's last entry.
    void restoreFromHistory(const History& history, bool clearExistingHistory = true);

    [[nodiscard]] const ShellPtr& activePopup() const { return activePopup_; }

private:
    void onPopupRemove(platform::Event& event);
    void onStageCleared(platform::Event& event);
    // A page shell of exactly the shell's class, staged or queued and not being killed: a subclass
    // (another part's own shell) does not count.
    [[nodiscard]] static bool shellClassActive();

    ShellPtr activePopup_;
    platform::ScopedListener removeListener_;
    platform::ScopedListener clearedListener_;
};

} // namespace vess::ui::popups
