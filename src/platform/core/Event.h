/*
 * Carries an event's data and the state of its trip through the dispatcher. EventDispatcher, a
 * friend, writes phase and targets directly, while listeners steer the trip through the stop and
 * prevent methods, which only set flags that the dispatcher reads between calls. The target stays
 * set after a dispatch, and that is how a second dispatch knows to send a clone instead.
 */
#pragma once

#include <memory>
#include <string>

namespace platform {

class EventDispatcher;

// In order of travel. Capturing and Bubbling are entered only when the target has ancestors, and
// AtTarget calls the listeners registered without capture.
enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// A runtime event: a type string, bubbling and cancelable flags and the propagation state that the
// dispatcher fills in. Subclasses add their fields and override clone(), which a re-dispatch uses.
class Event {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* EXIT_FRAME = "exitFrame";
    static constexpr const char* FRAME_CONSTRUCTED = "frameConstructed";
    static constexpr const char* RENDER = "render";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* EXITING = "exiting";
    static constexpr const char* FULLSCREEN = "fullScreen";
    static constexpr const char* INIT = "init";
    static constexpr const char* UNLOAD = "unload";
    static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    // Copies the propagation state too, target included, so clone() has to reset it afterwards.
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    [[nodiscard]] const std::string& type() const noexcept { return type_; }
    [[nodiscard]] bool bubbles() const noexcept { return bubbles_; }
    [[nodiscard]] bool cancelable() const noexcept { return cancelable_; }
    [[nodiscard]] EventPhase eventPhase() const noexcept { return phase_; }
    [[nodiscard]] EventDispatcher* target() const noexcept { return target_; }
    [[nodiscard]] EventDispatcher* currentTarget() const noexcept { return currentTarget_; }

    // The remaining listeners of the current node still run; the dispatcher tests this flag before
    // moving to another node.
    void stopPropagation() noexcept { stopped_ = true; }
    // Sets both flags because the loop over one node's listeners tests stoppedImmediate_, while
    // the loops over nodes test only stopped_.
    void stopImmediatePropagation() noexcept { stopped_ = stoppedImmediate_ = true; }
    // Only a cancelable event can be cancelled, as in the runtime.
    void preventDefault() noexcept {
        if (cancelable_) {
            defaultPrevented_ = true;
        }
    }
    // Still readable after a first dispatch. On a re-dispatch the listeners mark the clone, so
    // only dispatchEvent's return value tells the result.
    [[nodiscard]] bool isDefaultPrevented() const noexcept { return defaultPrevented_; }
    [[nodiscard]] bool isPropagationStopped() const noexcept { return stopped_; }
    [[nodiscard]] bool isImmediatePropagationStopped() const noexcept { return stoppedImmediate_; }

    // A copy of the event's data with fresh propagation state.
    [[nodiscard]] virtual std::unique_ptr<Event> clone() const;

    [[nodiscard]] virtual std::string toString() const;

protected:
    void resetPropagation() noexcept;

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventPhase phase_ = EventPhase::None;
    // Not owned, and not cleared when the dispatch ends, so it may outlive the dispatcher it
    // points to.
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool stoppedImmediate_ = false;
    bool defaultPrevented_ = false;
};

// Implements clone() for an event class that is copyable.
template <class Derived, class Base = Event> class EventBase : public Base {
public:
    using Base::Base;
    [[nodiscard]] std::unique_ptr<Event> clone() const override {
        // The cast needs Derived to be the class that inherits from this template. A class derived
        // further must override clone() again, or it is copied as Derived without its added
        // fields.
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        copy->resetPropagation();
        return copy;
    }
};

} // namespace platform
