#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Singleton.h"
#include "platform/core/Trackable.h"
#include "vess/ui/base/IUISprite.h"

namespace vess::ui {

// Gathers the widgets whose layout is out of date and draws each of them once, together, on the
// next "time_elapsed" tick or when a caller runs the queue. The tick subscription exists only
// while something waits, so an idle toolkit costs nothing per frame.
//
// Widgets are held weakly: one that goes away without leaving the queue is skipped, never drawn.
class UILayoutManager : public platform::Singleton<UILayoutManager>, public platform::Trackable {
    friend Singleton;

public:
    void add(const std::shared_ptr<IUISprite>& target);
    void remove(const IUISprite* target);
    // Also the tick's handler.
    void validateStack();

    [[nodiscard]] bool invalidated() const { return invalidated_; }
    [[nodiscard]] bool isValidating() const { return isValidating_; }
    [[nodiscard]] std::size_t size() const { return stack_.size(); }
    // Back to the just-created state (armed, nothing queued, no subscription): a soft restart.
    void reset();

private:
    UILayoutManager() = default;
    void onTick(platform::Event&);
    void arm();
    void unsubscribe();

    std::vector<std::weak_ptr<IUISprite>> stack_;
    std::vector<const IUISprite*> keys_; // identity of stack_'s entries, same order
    // Starts armed without a subscription: widgets queued before the first run wait for a direct
    // run, which a widget's readiness always makes.
    bool invalidated_ = true;
    bool isValidating_ = false;
    bool subscribed_ = false;
};

} // namespace vess::ui
