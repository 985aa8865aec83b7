/*
 * Declares the popup queue and what its callers can rely on. Requests enter through
 * displayPopup(), which answers with one of the action strings, and popups leave through the kill
 * methods. In between they sit in staged_, queued_ or showLater_, while active_, paused_ and
 * permanentlyDisabled_ decide how far a request gets. The templates pick popups by dynamic type,
 * so subclasses of T count as well. Call initialize() first: it supplies the layer, the transition
 * and the timer that works off the queue.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/core/Timer.h"
#include "r51core/popups/Popup.h"
#include "r51core/popups/PopupCategory.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"

namespace r51core::popups {

class PopupTransitionEvent;

// The one queue every popup goes through. For each request it decides to show the popup now
// ("display"), queue it ("queue"), park it while a category of it is suppressed ("show_later") or
// drop it ("ignore"). Staged popups lie in a layer above their dim overlay; the queue's head is
// tried again 1000/30 ms after every change, on the runtime clock.
class PopupManager : public platform::Singleton<PopupManager> {

public:
    using PopupPtr = std::shared_ptr<Popup>;
    using OverlayRenderer = std::function<void(platform::Sprite&)>;

    static constexpr int FPS_CUTOFF = 20;
    // One frame at 30 frames a second, about 33.3 ms.
    static constexpr double RETRY_DELAY_MS = 1000.0 / 30;
    // This and ON_SHOW_POPUP have the same text as STAGE_CLEARED and POPUP_SHOWN of PopupEvent;
    // each pair must change together.
    static constexpr const char* STAGE_FULLY_CLEARED = "stage fully cleared event";
    static constexpr const char* ON_SHOW_POPUP = "on_show_popup";
    static constexpr const char* DISPLAY = "display";
    static constexpr const char* QUEUE = "queue";
    static constexpr const char* SHOW_LATER = "show_later";
    static constexpr const char* IGNORE = "ignore";

    explicit PopupManager(Token);
    ~PopupManager();

    // A null transition gives the base Transition, which works at once; a null renderer gives a
    // half-transparent black sheet of the app's size.
    void initialize(std::shared_ptr<ui::Layer> layer, std::shared_ptr<Transition> transition,
                    OverlayRenderer overlayRenderer = nullptr);
    // Back to just made: not listening, nothing staged, queued or suppressed, no layer.
    void reset();
    [[nodiscard]] bool initialized() const { return initialized_; }
    void changeLayer(std::shared_ptr<ui::Layer> layer);

    void enable();
    // Leaves staged popups alone. While paused, no new popup is staged: idle requests are ignored
    // and others wait.
    void disable();
    // Also makes killPopup() refuse, and only reset() undoes it.
    void permanentlyDisable();
    [[nodiscard]] bool active() const { return active_; }
    [[nodiscard]] bool paused() const { return paused_; }
    void setClassSort(std::vector<std::string> classNames);
    void clearClassSort();

    std::string displayPopup(const PopupPtr& popup, bool usesOverlay = true, bool bypassActive = false);
    void displayIndependantPopup(const PopupPtr& popup, bool usesOverlay = true);
    void checkTransitionOnPopup(const PopupPtr& popup);
    void updateStagedPopupsForScreenChange();

    // True means the kill has begun, not that it is over. With the base Transition the popup is
    // already off the stage on return; with a slower one it stays in staged_, marked, until its
    // transition ends.
    bool killPopup(const PopupPtr& popup);
    void killActivePopups();
    void killAll();
    template <class T> std::vector<PopupPtr> killActiveOfType() {
        std::vector<PopupPtr> killed;
        // A copy, because killPopup() may take popups out of staged_ before it returns.
        for (auto list = staged_; const auto& p : list) {
            if (dynamic_cast<T*>(p.get()) != nullptr && killPopup(p)) {
                killed.push_back(p);
            }
        }
        return killed;
    }
    // Hands the popups over without killing or cleaning them up; both they and those that stay
    // keep their order.
    template <class T> std::vector<PopupPtr> removeTypeFromQueue() {
        std::vector<PopupPtr> taken, kept;
        for (const auto& p : queued_) {
            (dynamic_cast<T*>(p.get()) != nullptr ? taken : kept).push_back(p);
        }
        queued_ = std::move(kept);
        return taken;
    }
    // The staged ones are killed first, which also takes them out of the queue, so a killed popup
    // is not listed twice.
    template <class T> std::vector<PopupPtr> killPopupsOfType() {
        auto out = killActiveOfType<T>();
        auto removed = removeTypeFromQueue<T>();
        out.insert(out.end(), removed.begin(), removed.end());
        return out;
    }

    void suppressCategory(const PopupCategory& category);
    void unsuppressCategory(const PopupCategory& category);
    [[nodiscard]] bool willPopupBeSuppressed(const PopupPtr& popup) const;
    [[nodiscard]] bool isCategorySuppressed(const PopupCategory* category) const;

    // By default a popup that is still closing counts as active.
    template <class T>
    [[nodiscard]] bool isTypeActive(bool includeQueued = false, bool includeMarkedForKill = true) const {
        for (const auto& p : staged_) {
            if (dynamic_cast<T*>(p.get()) != nullptr && (includeMarkedForKill || !p->markedForKill())) {
                return true;
            }
        }
        if (includeQueued) {
            for (const auto& p : queued_) {
                if (dynamic_cast<T*>(p.get()) != nullptr) {
                    return true;
                }
            }
        }
        return false;
    }
    template <class T> [[nodiscard]] PopupPtr getStagedPopupOfType() const {
        for (const auto& p : staged_) {
            if (dynamic_cast<T*>(p.get()) != nullptr && !p->markedForKill() && !p->isDisposed()) {
                return p;
            }
        }
        return nullptr;
    }
    [[nodiscard]] PopupPtr getPopupWithView(const platform::DisplayObject* display) const;
    [[nodiscard]] bool isStaged(const PopupPtr& popup) const;
    [[nodiscard]] bool isQueued(const PopupPtr& popup) const;
    [[nodiscard]] bool isShownLater(const PopupPtr& popup) const;
    // Parked popups do not count.
    [[nodiscard]] bool isPopupStagedOrQueued() const { return !staged_.empty() || !queued_.empty(); }
    [[nodiscard]] int numStaged() const { return static_cast<int>(staged_.size()); }
    [[nodiscard]] int numQueued() const { return static_cast<int>(queued_.size()); }
    [[nodiscard]] PopupPtr stagedPopup() const { return staged_.empty() ? nullptr : staged_.front(); }
    [[nodiscard]] PopupPtr lastStagedPopup() const { return staged_.empty() ? nullptr : staged_.back(); }
    // Refers to the live list, which staging and kills change; take the copy from
    // getStagedPopups() to loop over while popups are killed.
    [[nodiscard]] const std::vector<PopupPtr>& stagedPopUps() const { return staged_; }
    [[nodiscard]] std::vector<PopupPtr> getStagedPopups() const { return staged_; }
    [[nodiscard]] std::vector<PopupPtr> getQueuedPopups() const { return queued_; }
    void disableAllClicks();
    void enableAllClicks();

    // The queue order: class position, then priority, then arrival; a strict weak order.
    [[nodiscard]] bool comesBefore(const Popup& a, const Popup& b) const;

protected:
    // displayPopup() and attempt() both decide through this, so an override changes both.
    [[nodiscard]] virtual std::string canDisplayPopup(const PopupPtr& popup, bool bypassActive = false) const;
    [[nodiscard]] std::vector<PopupPtr> getPopupsInCategory(const PopupCategory& category,
                                                            bool includeStaged = true,
                                                            bool includeQueued = true,
                                                            bool includeSuppressed = false) const;

private:
    void stage(const PopupPtr& popup, bool firstStaging);
    void makeOverlay(const PopupPtr& popup);
    void startTransitionIn(const PopupPtr& popup);
    [[nodiscard]] bool transitionsAllowed() const;
    void requestRetry();
    void attempt();
    void enqueue(const PopupPtr& popup);
    void park(const PopupPtr& popup);
    void onTransitionEnded(platform::Event& event);
    void onStageResize(platform::Event& event);
    [[nodiscard]] const std::shared_ptr<ui::Layer>& targetLayerOf(const Popup& popup) const;
    [[nodiscard]] int classPosition(const Popup& popup) const;
    static void sendEvent(const char* type, const PopupPtr& popup);

    std::shared_ptr<ui::Layer> popupLayer_;
    std::vector<PopupPtr> staged_, queued_, showLater_;
    // Not owned: a category must outlive its suppression, and is matched by address.
    std::vector<const PopupCategory*> suppressed_;
    // Not the same as staged_ having entries: killActivePopups() empties the list, yet this stays
    // true until a transition ends.
    bool active_ = false;
    bool paused_ = false;
    bool permanentlyDisabled_ = false;
    bool initialized_ = false;
    // Without a value, or with an empty list, class plays no part in the order.
    std::optional<std::vector<std::string>> classSort_;
    std::shared_ptr<Transition> transition_;
    OverlayRenderer overlayRenderer_;
    std::unique_ptr<platform::Timer> retryTimer_;
    // Declared after retryTimer_ and so destroyed before it.
    platform::ScopedListener retryListener_;
    platform::ScopedListener transitionEndedListener_;
    platform::ScopedListener resizeListener_;
    // Starts over only in reset(), so numbers stay unique within the queue.
    std::uint64_t nextArrival_ = 0;
};

} // namespace r51core::popups
