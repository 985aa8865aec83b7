/*
 * Queues widgets and draws them in one pass, highest validationPriority first. The first add after
 * a pass subscribes to the tick, and later ones share that subscription until validateStack ends
 * it. stack_ and keys_ must change together, since an index found in one is used in the other.
 */
#include "vess/ui/base/managers/UILayoutManager.h"

#include <algorithm>

#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/GlobalEventManager.h"

namespace vess::ui {

using r51core::managers::GlobalEventManager;

void UILayoutManager::add(const std::shared_ptr<IUISprite>& target) {
    if (!target) {
        return;
    }
    // Looking up the bare address avoids locking each weak handle; a widget queued twice keeps its
    // first place.
    if (std::find(keys_.begin(), keys_.end(), target.get()) == keys_.end()) {
        stack_.push_back(target);
        keys_.push_back(target.get());
    }
    arm();
}

void UILayoutManager::remove(const IUISprite* target) {
    auto it = std::find(keys_.begin(), keys_.end(), target);
    if (it == keys_.end()) {
        return;
    }
    // stack_ goes first, because erasing from keys_ would invalidate the iterator the index comes
    // from.
    stack_.erase(stack_.begin() + (it - keys_.begin()));
    keys_.erase(it);
}

void UILayoutManager::arm() {
    if (invalidated_) {
        return;
    }
    invalidated_ = true;
    subscribed_ = true;
    GlobalEventManager::instance().addEventListener(r51core::events::TimeElapsedEvent::TYPE, this,
                                                    &UILayoutManager::onTick, false, 0, true);
}

void UILayoutManager::unsubscribe() {
    if (subscribed_) {
        GlobalEventManager::instance().removeEventListener(r51core::events::TimeElapsedEvent::TYPE, this,
                                                           &UILayoutManager::onTick);
        subscribed_ = false;
    }
}

void UILayoutManager::onTick(platform::Event&) {
    validateStack();
}

void UILayoutManager::validateStack() {
    unsubscribe();
    // Cleared before the drawing, so that an add made from inside drawNow can arm a new tick.
    invalidated_ = false;
    isValidating_ = true;
    if (!stack_.empty()) {
        // The strong copies keep each widget alive through the pass. Since the queue is emptied
        // before drawing, a widget that queues itself again waits for the next pass.
        std::vector<std::shared_ptr<IUISprite>> copy;
        copy.reserve(stack_.size());
        for (auto& weak : stack_) {
            if (auto sprite = weak.lock()) {
                copy.push_back(std::move(sprite));
            }
        }
        stack_.clear();
        keys_.clear();
        // A stable sort, so widgets of equal priority are drawn in the order they were queued.
        std::stable_sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) {
            return a->validationPriority() > b->validationPriority();
        });
        for (auto& sprite : copy) {
            sprite->drawNow();
        }
    }
    isValidating_ = false;
}

void UILayoutManager::reset() {
    unsubscribe();
    stack_.clear();
    keys_.clear();
    invalidated_ = true;
    isValidating_ = false;
}

} // namespace vess::ui
