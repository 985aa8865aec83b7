/*
 * Runs a view switch as a round of questions and answers. switchToView sorts the screens of both
 * views into those to remove, add and refresh, then asks the leaving and entering ones to prepare.
 * Each answers through a callback, at once or later, and the last answer triggers completeSwitch.
 * A generation number stamped into each callback makes answers to a finished or reset switch fall
 * flat.
 */
#include "r51core/ui/managers/ViewManager.h"

#include <algorithm>

#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/events/ScreenEvent.h"
#include "r51core/ui/interaction/InteractionManager.h"

namespace r51core::ui {

bool ViewManager::registerView(const std::string& viewType, std::shared_ptr<View> view) {
    return viewMap_.try_emplace(viewType, std::move(view)).second;
}

bool ViewManager::deregisterView(const std::string& viewType, const std::shared_ptr<View>&) {
    return viewMap_.erase(viewType) > 0;
}

void ViewManager::setCurrentView(std::shared_ptr<View> view) {
    currentView_ = std::move(view);
}

Screen::SwitchCallback ViewManager::answerFor(std::uint64_t generation) {
    return [this, generation](Screen& screen) { onScreenAnswered(generation, screen); };
}

bool ViewManager::switchToView(const std::string& viewType, bool, std::any switchContext,
                               std::function<void()> callback) {
    if (switchInProgress_) {
        R51::logger().log(R51LogLevel::LOG_LEVEL_DEBUG, "[object ViewManager]",
                          "A switch is already in progress");
        return false;
    }
    switchCallback_ = std::move(callback);
    switchContext_ = std::move(switchContext);
    screensToAdd_.clear();
    screensToRemove_.clear();
    screensToRefresh_.clear();
    answered_.clear();
    // Runs before the lookup, so the mode is cleared even when the key turns out to be unknown or
    // already current.
    InteractionManager::instance().clearMode();

    auto found = viewMap_.find(viewType);
    if (found == viewMap_.end() || found->second == currentView_) {
        return true;
    }
    switchInProgress_ = true;
    lastView_ = currentView_;
    lastViewType_ = currentViewType_;
    // The new view is current from here on, while its screens are still preparing.
    currentView_ = found->second;
    currentViewType_ = viewType;

    if (lastView_) {
        for (const auto& screen : lastView_->screens()) {
            // Going from screens A, B to B, C puts A in the remove list, C in the add list and B
            // in the refresh list.
            if (!currentView_->lists(*screen)) {
                screensToRemove_.push_back(screen);
                answered_[screen.get()] = false;
            }
        }
    }
    for (const auto& screen : currentView_->screens()) {
        if (!lastView_ || !lastView_->lists(*screen)) {
            screensToAdd_.push_back(screen);
            // All entries must be in the map before the first screen is asked; otherwise an
            // immediate answer could look like the last one and complete the switch early.
            answered_[screen.get()] = false;
        } else {
            screensToRefresh_.push_back(screen);
        }
    }

    const std::uint64_t generation = ++generation_;
    // With no screen to ask, no answer would ever come, so the switch completes here.
    if (screensToAdd_.empty() && screensToRemove_.empty()) {
        completeSwitch();
        return true;
    }
    // Copies: a screen that answers at once may complete the switch and clear the lists.
    for (auto list = screensToRemove_; const auto& screen : list) {
        // A screen's call may reset the manager, which moves the generation on; the remaining
        // screens are then not asked.
        if (generation_ == generation) {
            screen->preSwitchFrom(answerFor(generation));
        }
    }
    for (auto list = screensToAdd_; const auto& screen : list) {
        if (generation_ == generation) {
            screen->preSwitchTo(answerFor(generation));
        }
    }
    return true;
}

void ViewManager::onScreenAnswered(std::uint64_t generation, Screen& screen) {
    if (generation != generation_ || !switchInProgress_) {
        return;
    }
    auto it = answered_.find(&screen);
    if (it == answered_.end()) {
        return;
    }
    // A repeated answer just sets the same flag again.
    it->second = true;
    if (std::all_of(answered_.begin(), answered_.end(), [](const auto& entry) { return entry.second; })) {
        completeSwitch();
    }
}

void ViewManager::completeSwitch() {
    // Done first, so that an answer arriving during the calls below counts as stale and cannot
    // complete the switch twice.
    ++generation_;
    auto removed = std::move(screensToRemove_);
    auto added = std::move(screensToAdd_);
    auto refreshed = std::move(screensToRefresh_);
    // A moved-from vector has no guaranteed content, hence the explicit clear.
    screensToRemove_.clear();
    screensToAdd_.clear();
    screensToRefresh_.clear();
    answered_.clear();
    for (const auto& screen : removed) {
        screen->postSwitchFrom();
    }
    for (const auto& screen : added) {
        screen->postSwitchTo();
    }
    for (const auto& screen : refreshed) {
        screen->refresh();
    }
    // Requests made from the post-switch calls above are still refused; from here a listener or
    // the callback may start the next switch.
    switchInProgress_ = false;
    ScreenEvent event(ScreenEvent::SCREEN_CHANGED, added, removed, switchContext_);
    managers::GlobalEventManager::instance().dispatchEvent(event);
    // The member is emptied before the call, so the callback runs once and a switch started inside
    // it can store its own.
    if (auto callback = std::exchange(switchCallback_, nullptr)) {
        callback();
    }
    switchContext_.reset();
}

void ViewManager::reset() {
    // Outdates the callbacks still held by screens of a running switch.
    ++generation_;
    // The local pointer keeps the view alive while its screens are called.
    if (auto view = currentView_) {
        for (const auto& screen : view->screens()) {
            // Each screen finishes by itself as soon as it answers, without waiting for the others
            // or using the manager's state.
            screen->preSwitchFrom([](Screen& answering) { answering.postSwitchFrom(); });
        }
    }
    viewMap_.clear();
    switchInProgress_ = false;
    switchCallback_ = nullptr;
    switchContext_.reset();
    screensToAdd_.clear();
    screensToRemove_.clear();
    screensToRefresh_.clear();
    answered_.clear();
    currentView_.reset();
    currentViewType_.reset();
    lastView_.reset();
    lastViewType_.reset();
}

// A null screen matches none, so the value then goes to all screens of the current view.
void ViewManager::setOtherScreensTouchable(const Screen* screen, bool value) {
    if (!currentView_) {
        return;
    }
    for (const auto& s : currentView_->screens()) {
        if (s.get() != screen) {
            s->setTouchable(value);
        }
    }
}

void ViewManager::handleMouseWheel(double delta) {
    if (!currentView_) {
        return;
    }
    for (const auto& s : currentView_->screens()) {
        s->handleMouseWheel(delta);
    }
}

} // namespace r51core::ui
