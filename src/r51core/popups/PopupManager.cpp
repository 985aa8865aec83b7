/*
 * Runs popups from request to removal. A request is judged, then staged at once, queued, parked or
 * refused; a short one-shot timer later sorts the queue and tries its head. Staging puts the
 * overlay and popup into a layer and starts the transition in. Killing marks the popup and starts
 * the transition out; the popup leaves its layer when the transition-ended event comes back over
 * the global bus. Once no staged popup is left, that event also frees the stage for the queue, so
 * initialize() must have run before popups are shown.
 */
#include "r51core/popups/PopupManager.h"

#include <algorithm>
#include <climits>

#include "platform/core/ClassRegistry.h"
#include "platform/display/Stage.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/events/PopupEvent.h"
#include "r51core/popups/events/PopupTransitionEvent.h"

namespace r51core::popups {

namespace {
const char* const REPORTER = "[object PopupManager]";

template <class List> bool holds(const List& list, const Popup* popup) {
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.get() == popup; });
}
// Matches by address and does nothing when there is no entry, so callers need not check first.
template <class List> void drop(List& list, const Popup* popup) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == popup; }),
               list.end());
}
} // namespace

PopupManager::PopupManager(Token) {}
PopupManager::~PopupManager() = default;

// May be called again: the lists are emptied without killing their popups, while the paused and
// permanently disabled flags keep their values.
void PopupManager::initialize(std::shared_ptr<ui::Layer> layer, std::shared_ptr<Transition> transition,
                              OverlayRenderer overlayRenderer) {
    overlayRenderer_ = overlayRenderer ? std::move(overlayRenderer) : [](platform::Sprite& sprite) {
        auto* g = sprite.graphics();
        g->clear();
        g->beginFill(0x000000, 0.5);
        g->drawRect(0, 0, Game::appWidth(), Game::appHeight());
        g->endFill();
    };
    transition_ = transition ? std::move(transition) : std::make_shared<Transition>();
    // Replaced, never doubled.
    transitionEndedListener_ = managers::GlobalEventManager::instance().addEventListener(
        PopupTransitionEvent::TRANSITION_ENDED, [this](platform::Event& e) { onTransitionEnded(e); });
    resizeListener_ = {};
    if (auto* stage = device::StageReference::stage()) {
        resizeListener_ = stage->addEventListener("resize", [this](platform::Event& e) { onStageResize(e); });
    }
    popupLayer_ = std::move(layer);
    staged_.clear();
    queued_.clear();
    showLater_.clear();
    suppressed_.clear();
    if (!retryTimer_) {
        retryTimer_ = std::make_unique<platform::Timer>(RETRY_DELAY_MS, 1);
        retryListener_ = retryTimer_->addEventListener("timer", [this](platform::Event&) { attempt(); });
    }
    initialized_ = true;
}

void PopupManager::reset() {
    transitionEndedListener_ = {};
    resizeListener_ = {};
    retryListener_ = {};
    retryTimer_.reset();
    popupLayer_.reset();
    staged_.clear();
    queued_.clear();
    showLater_.clear();
    suppressed_.clear();
    active_ = paused_ = permanentlyDisabled_ = initialized_ = false;
    classSort_.reset();
    transition_.reset();
    overlayRenderer_ = nullptr;
    nextArrival_ = 0;
}

void PopupManager::changeLayer(std::shared_ptr<ui::Layer> layer) {
    // Runs while popupLayer_ is still the old layer, since onTransitionEnded() looks up the layer
    // to remove a popup from when the event arrives.
    killAll();
    for (auto list = staged_; const auto& p : list) {
        transition_->killTransition(p);
    }
    active_ = false;
    popupLayer_ = std::move(layer);
}

void PopupManager::enable() {
    paused_ = false;
    requestRetry();
}

void PopupManager::disable() {
    paused_ = true;
}

void PopupManager::permanentlyDisable() {
    permanentlyDisabled_ = true;
}

void PopupManager::setClassSort(std::vector<std::string> classNames) {
    classSort_ = std::move(classNames);
}

void PopupManager::clearClassSort() {
    classSort_.reset();
}

// The order of the checks matters: a suppressed popup is parked even when the stage is free, and a
// pause holds back even a popup that asks to bypass. With a popup already staged, a plain request
// is queued, an idle one is ignored and one with bypass is displayed.
std::string PopupManager::canDisplayPopup(const PopupPtr& popup, bool bypassActive) const {
    if (permanentlyDisabled_ || !popup) {
        return IGNORE;
    }
    if (popup->markedForKill()) {
        return IGNORE;
    }
    if (willPopupBeSuppressed(popup)) {
        return SHOW_LATER;
    }
    if ((!active_ || bypassActive || popup->bypassRequested()) && !paused_) {
        return DISPLAY;
    }
    if (!popup->isIdle()) {
        return QUEUE;
    }
    return IGNORE;
}

std::string PopupManager::displayPopup(const PopupPtr& popup, bool usesOverlay, bool bypassActive) {
    if (permanentlyDisabled_ || !popup) {
        return IGNORE;
    }
    // Both choices are kept on the popup because attempt() may show it later and passes them on
    // again.
    popup->setUsesOverlay(usesOverlay);
    popup->setBypassRequested(bypassActive);
    std::string action = canDisplayPopup(popup, bypassActive);
    if (action == DISPLAY) {
        stage(popup, true);
    } else if (action == QUEUE) {
        enqueue(popup);
    } else if (action == SHOW_LATER) {
        park(popup);
    }
    requestRetry();
    return action;
}

void PopupManager::displayIndependantPopup(const PopupPtr& popup, bool usesOverlay) {
    (void)displayPopup(popup, usesOverlay, true);
}

void PopupManager::enqueue(const PopupPtr& popup) {
    // A second request for a waiting popup keeps its first arrival number and thus its place among
    // equals.
    if (!holds(queued_, popup.get())) {
        popup->setArrival(++nextArrival_);
        queued_.push_back(popup);
    }
}

void PopupManager::park(const PopupPtr& popup) {
    if (!holds(showLater_, popup.get())) {
        showLater_.push_back(popup);
    }
}

const std::shared_ptr<ui::Layer>& PopupManager::targetLayerOf(const Popup& popup) const {
    return popup.layer() ? popup.layer() : popupLayer_;
}

// With firstStaging false the popup and its overlay are only put into the layer again: the popup
// is not listed a second time and no transition starts, but ON_SHOW_POPUP is still sent.
void PopupManager::stage(const PopupPtr& popup, bool firstStaging) {
    const auto& layer = targetLayerOf(*popup);
    if (popup->usesOverlay()) {
        // The overlay goes in before the popup so that it lies beneath it.
        makeOverlay(popup);
        layer->addComponent(popup->overlayReference);
    }
    popup->requestDownloadAndRender();
    layer->addComponent(popup);
    if (firstStaging) {
        staged_.push_back(popup);
        active_ = true;
        popup->setMarkedForKill(false);
        // A popup that is not ready yet gets its transition later, through
        // checkTransitionOnPopup().
        if (popup->isAllReady()) {
            startTransitionIn(popup);
        }
    }
    sendEvent(ON_SHOW_POPUP, popup);
}

// Reuses the popup's overlay if it has one, so a resize redraws the same component instead of
// adding another.
void PopupManager::makeOverlay(const PopupPtr& popup) {
    auto overlay = popup->overlayReference;
    if (!overlay) {
        overlay = ui::UIComponent::create<ui::UIComponent>(std::make_shared<platform::Sprite>());
    }
    if (auto sprite = overlay->display()) {
        if (popup->customOverlayRenderer) {
            popup->customOverlayRenderer(*sprite);
        } else {
            overlayRenderer_(*sprite);
        }
        sprite->setMouseEnabled(true);
    }
    popup->overlayReference = overlay;
}

bool PopupManager::transitionsAllowed() const {
    auto* stage = device::StageReference::stage();
    // The rate must be above the cutoff: a stage at exactly 20 gets no transitions, nor does a
    // missing stage.
    return stage != nullptr && stage->frameRate() > FPS_CUTOFF;
}

void PopupManager::startTransitionIn(const PopupPtr& popup) {
    // The transition is started even when it is not wanted and then brought to its end at once, so
    // the popup reaches its shown state by one path, and onShow() runs either way.
    transition_->transIn(popup);
    if (!(popup->useTransition() && transitionsAllowed())) {
        transition_->killTransition(popup);
    }
    popup->onShow();
}

void PopupManager::checkTransitionOnPopup(const PopupPtr& popup) {
    if (popup && isStaged(popup)) {
        startTransitionIn(popup);
    }
}

void PopupManager::updateStagedPopupsForScreenChange() {
    for (auto list = staged_; const auto& p : list) {
        stage(p, false);
    }
}

void PopupManager::requestRetry() {
    if (!retryTimer_) {
        return;
    }
    // Each call starts the delay over, so a burst of changes leads to one attempt: with calls at 0
    // and 20 ms it comes at about 53 ms.
    retryTimer_->reset();
    retryTimer_->start();
}

// Needs classSort_ to be set. With the list {A, B}, A gives 0, B gives 1 and an unlisted class
// gives INT_MAX, which places it after the listed ones.
int PopupManager::classPosition(const Popup& popup) const {
    const std::string name = platform::ClassRegistry::instance().qualifiedNameOf(popup);
    auto it = std::find(classSort_->begin(), classSort_->end(), name);
    return it == classSort_->end() ? INT_MAX : static_cast<int>(it - classSort_->begin());
}

bool PopupManager::comesBefore(const Popup& a, const Popup& b) const {
    if (classSort_) {
        const int pa = classPosition(a), pb = classPosition(b);
        if (pa != pb) {
            return pa < pb;
        }
    }
    // The lower number goes first: priority 1 is shown before priority 5. Classes that tie, such
    // as two unlisted ones, are decided here.
    if (a.priority() != b.priority()) {
        return a.priority() < b.priority();
    }
    return a.arrival() < b.arrival();
}

// Tries only the head, so a head that must wait holds back those behind it. After a success
// displayPopup() starts the timer again, which gives the next one its turn; otherwise nothing
// happens until another change asks for a retry.
void PopupManager::attempt() {
    if (!initialized_ || queued_.empty() || paused_) {
        return;
    }
    std::stable_sort(queued_.begin(), queued_.end(),
                     [this](const PopupPtr& a, const PopupPtr& b) { return comesBefore(*a, *b); });
    auto head = queued_.front();
    if (canDisplayPopup(head, false) == DISPLAY) {
        // Erased before it is shown, while begin() is still the head; listeners called by
        // displayPopup() may change the queue.
        queued_.erase(queued_.begin());
        (void)displayPopup(head, head->usesOverlay(), head->bypassRequested());
    }
}

bool PopupManager::killPopup(const PopupPtr& popup) {
    if (!popup || popup->markedForKill() || permanentlyDisabled_) {
        return false;
    }
    // A queued or parked popup that is killed must not come back later.
    drop(queued_, popup.get());
    drop(showLater_, popup.get());
    // Set before transOut(), because onTransitionEnded() clears the mark and may run inside that
    // call; set afterwards, it would stay on.
    popup->setMarkedForKill(true);
    if (popup->display()) {
        popup->display()->setMouseEnabled(false);
        popup->display()->setMouseChildren(false);
    }
    transition_->transOut(popup);
    popup->cleanupPreTransition();
    if (!(popup->useTransition() && transitionsAllowed())) {
        transition_->killTransition(popup);
    }
    return true;
}

void PopupManager::onTransitionEnded(platform::Event& event) {
    auto* typed = dynamic_cast<PopupTransitionEvent*>(&event);
    if (typed == nullptr || !typed->popup) {
        return;
    }
    PopupPtr popup = typed->popup;
    const auto& layer = targetLayerOf(*popup);
    if (layer) {
        const auto& overlay = popup->overlayReference;
        if (popup->usesOverlay() && overlay && overlay->parent() == layer.get()) {
            layer->removeComponent(*overlay);
        }
        // The scheduled layer counts too, so a popup that is not yet a child of the layer is also
        // taken back.
        if (popup->parent() == layer.get() || popup->scheduledLayer() == layer.get()) {
            layer->removeComponent(*popup);
        }
    }
    popup->setMarkedForKill(false);
    if (popup->display()) {
        popup->display()->setMouseEnabled(true);
        popup->display()->setMouseChildren(true);
    }
    // killActivePopups takes the popup out of the list before it kills it; a popup that was only
    // queued or parked clears nothing.
    const bool wasStaged = holds(staged_, popup.get());
    drop(staged_, popup.get());
    if (staged_.empty() && (wasStaged || active_)) {
        // Cleared before the event goes out, so a listener can have a new popup displayed at once.
        // When killActivePopups() closes two popups, the first end that finds staged_ empty turns
        // active_ off, so the event is sent once and not twice.
        active_ = false;
        requestRetry();
        sendEvent(STAGE_FULLY_CLEARED, popup);
    }
}

void PopupManager::onStageResize(platform::Event& event) {
    // A copy, because ending a transition may take a popup out of staged_.
    for (auto list = staged_; const auto& p : list) {
        transition_->killTransition(p);
        if (!p->display()) {
            continue;
        }
        if (event.target() == device::StageReference::stage() && p->usesOverlay()) {
            makeOverlay(p);
        }
        p->alignX();
        p->alignY();
    }
}

void PopupManager::killActivePopups() {
    while (!staged_.empty()) {
        auto last = staged_.back();
        // Taken out before the kill, so the loop ends even when killPopup() refuses, as it does
        // for a popup already closing.
        staged_.pop_back();
        killPopup(last);
    }
}

void PopupManager::killAll() {
    if (!initialized_) {
        return;
    }
    // The queue goes first, so that the retry set off by clearing the stage finds nothing to show.
    // Queued popups are only cleaned up, with no transition; parked ones stay parked.
    while (!queued_.empty()) {
        auto last = queued_.back();
        queued_.pop_back();
        if (!last->markedForKill()) {
            last->cleanupPreTransition();
        }
    }
    killActivePopups();
}

void PopupManager::suppressCategory(const PopupCategory& category) {
    // Listed before anything is killed, so a popup of this category requested from a close
    // callback is already held back.
    if (!isCategorySuppressed(&category)) {
        suppressed_.push_back(&category);
    }
    std::vector<PopupPtr> stagedOfCategory;
    for (const auto& p : staged_) {
        if (p->isInCategory(category)) {
            stagedOfCategory.push_back(p);
        }
    }
    for (auto list = queued_; const auto& p : list) {
        if (p->isInCategory(category)) {
            if (category.canShowLater()) {
                park(p);
            }
            drop(queued_, p.get());
        }
    }
    // A staged popup goes through the kill path (its waiter dropped, its close callbacks run, and
    // by default it is disposed): it cannot be staged again, so it is dropped, not parked.
    for (const auto& p : stagedOfCategory) {
        if (category.canShowLater()) {
            R51::logger().log(R51LogLevel::LOG_LEVEL_WARNING, REPORTER,
                              "Staged popup " + platform::ClassRegistry::instance().qualifiedNameOf(*p) +
                                  " dropped on suppressing category " + category.key() + ", not shown later");
        }
        killPopup(p);
    }
}

void PopupManager::unsuppressCategory(const PopupCategory& category) {
    if (!initialized_) {
        return;
    }
    std::erase(suppressed_, &category);
    if (category.canShowLater()) {
        for (auto list = showLater_; const auto& p : list) {
            if (p->isInCategory(category)) {
                drop(showLater_, p.get());
                // Gets a new arrival number, so it waits behind popups of the same class position
                // and priority that are already queued.
                enqueue(p);
            }
        }
    }
    requestRetry();
}

bool PopupManager::willPopupBeSuppressed(const PopupPtr& popup) const {
    if (!popup) {
        return false;
    }
    return std::any_of(suppressed_.begin(), suppressed_.end(),
                       [&](const PopupCategory* c) { return popup->isInCategory(*c); });
}

bool PopupManager::isCategorySuppressed(const PopupCategory* category) const {
    return category != nullptr &&
           std::find(suppressed_.begin(), suppressed_.end(), category) != suppressed_.end();
}

// The result runs staged, queued, parked; a popup held in two of the chosen lists appears twice.
std::vector<PopupManager::PopupPtr> PopupManager::getPopupsInCategory(const PopupCategory& category,
                                                                      bool includeStaged, bool includeQueued,
                                                                      bool includeSuppressed) const {
    std::vector<PopupPtr> out;
    auto collect = [&](const std::vector<PopupPtr>& list) {
        for (const auto& p : list) {
            if (p->isInCategory(category)) {
                out.push_back(p);
            }
        }
    };
    if (includeStaged) {
        collect(staged_);
    }
    if (includeQueued) {
        collect(queued_);
    }
    if (includeSuppressed) {
        collect(showLater_);
    }
    return out;
}

PopupManager::PopupPtr PopupManager::getPopupWithView(const platform::DisplayObject* display) const {
    for (const auto& p : staged_) {
        if (!p->markedForKill() && !p->isDisposed() && p->display().get() == display) {
            return p;
        }
    }
    return nullptr;
}

// Goes by the popup's parent and not by staged_, so it is false for a popup shown in a layer of
// its own, and whenever there is no shared layer.
bool PopupManager::isStaged(const PopupPtr& popup) const {
    return popup && popupLayer_ && popup->parent() == popupLayer_.get();
}

bool PopupManager::isQueued(const PopupPtr& popup) const {
    return holds(queued_, popup.get());
}

bool PopupManager::isShownLater(const PopupPtr& popup) const {
    return holds(showLater_, popup.get());
}

// Reaches only the popups staged now; one staged later is not touched.
void PopupManager::disableAllClicks() {
    for (const auto& p : staged_) {
        if (p->display()) {
            p->display()->setMouseEnabled(false);
            p->display()->setMouseChildren(false);
        }
    }
}

void PopupManager::enableAllClicks() {
    for (const auto& p : staged_) {
        if (p->display()) {
            p->display()->setMouseEnabled(true);
            p->display()->setMouseChildren(true);
        }
    }
}

void PopupManager::sendEvent(const char* type, const PopupPtr& popup) {
    PopupEvent event(type, popup);
    managers::GlobalEventManager::instance().dispatchEvent(event);
}

} // namespace r51core::popups
