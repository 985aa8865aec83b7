#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/core/Trackable.h"

namespace platform {

class ListenerTable;

// Identity of a registration: who listens (owner address and method) or, for a callable
// registered through a handle, the handle's number. Adding the same identity again for the same
// type and phase changes nothing; removing an unknown one changes nothing.
struct ListenerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    std::uint64_t handleId = 0;

    friend bool operator==(const ListenerKey&, const ListenerKey&) = default;

    template <class T, class M> static ListenerKey of(const T* owner, M T::*method) {
        static_assert(sizeof(method) <= sizeof(ListenerKey::method));
        ListenerKey key;
        key.owner = owner;
        std::memcpy(key.method.data(), &method, sizeof(method));
        return key;
    }
};

// Removes the registration it was returned for. Safe to use after the dispatcher is gone.
class ListenerHandle {
public:
    ListenerHandle() = default;
    void remove();
    [[nodiscard]] bool active() const;
    [[nodiscard]] std::uint64_t id() const { return id_; }

private:
    friend class EventDispatcher;
    ListenerHandle(std::weak_ptr<ListenerTable> table, std::string type, bool capture, std::uint64_t id)
        : table_(std::move(table)), type_(std::move(type)), capture_(capture), id_(id) {}

    std::weak_ptr<ListenerTable> table_;
    std::string type_;
    bool capture_ = false;
    std::uint64_t id_ = 0;
};

// A handle that removes its registration when it goes out of scope.
class ScopedListener {
public:
    ScopedListener() = default;
    ScopedListener(ListenerHandle h) : handle_(std::move(h)) {} // NOLINT: implicit by design
    ScopedListener(ScopedListener&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    ScopedListener& operator=(ScopedListener&& o) noexcept {
        if (this != &o) {
            handle_.remove();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;
    ~ScopedListener() { handle_.remove(); }

    void reset() {
        handle_.remove();
        handle_ = {};
    }
    [[nodiscard]] bool active() const { return handle_.active(); }

private:
    ListenerHandle handle_;
};

// One registration. `alive` is set for owners that can die while registered: an expired token
// means the owner is gone, and the entry is skipped (and dropped) rather than called.
struct ListenerEntry {
    ListenerKey key;
    std::function<void(Event&)> call;
    std::weak_ptr<const void> alive;
    bool tracked = false;
    bool weak = false;
    std::shared_ptr<void> strongOwner; // a shared owner registered strongly is kept alive, as in the runtime
    int priority = 0;
};

// The runtime's event dispatcher: listeners per type and phase, called by descending priority and
// then in order of registration.
//
// Mutation during a dispatch: a node's listener list is taken when the dispatch reaches that node.
// A listener added meanwhile is not called at that node in this dispatch (it may be at a later node
// or phase); one removed meanwhile is still called at a node whose list was already taken, and never
// after. An owner that is destroyed is never called.
//
// A listener that throws is reported as an uncaught error (MainLoop::uncaughtErrorEvents()) and the
// dispatch goes on with the remaining listeners, nodes and phases, as the runtime does; nothing it
// throws leaves dispatchEvent.
class EventDispatcher {
public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // A callable: its identity is the returned handle, the only way to remove it again.
    [[nodiscard]] ListenerHandle addEventListener(const std::string& type,
                                                  std::function<void(Event&)> listener,
                                                  bool useCapture = false, int priority = 0);

    // A method of an object reached by raw pointer. The object must be Trackable or owned by a
    // shared_ptr through enable_shared_from_this; it is never kept alive by the registration, and
    // a destroyed owner is skipped. `useWeakReference` drops the registration once the owner is gone.
    template <class T, class E>
    void addEventListener(const std::string& type, T* owner, void (T::*method)(E&), bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) {
        static_assert(std::is_base_of_v<Event, E>, "listeners take an Event or a subclass");
        ListenerEntry entry;
        entry.key = ListenerKey::of(owner, method);
        entry.call = bindMethod(owner, method);
        entry.alive = lifeTokenOf(owner);
        entry.tracked = true;
        entry.weak = useWeakReference;
        entry.priority = priority;
        addEntry(type, useCapture, std::move(entry));
    }

    // A method of a shared owner. A strong registration keeps the owner alive, a weak one does not.
    template <class T, class E>
    void addEventListener(const std::string& type, const std::shared_ptr<T>& owner, void (T::*method)(E&),
                          bool useCapture = false, int priority = 0, bool useWeakReference = false) {
        static_assert(std::is_base_of_v<Event, E>, "listeners take an Event or a subclass");
        ListenerEntry entry;
        entry.key = ListenerKey::of(owner.get(), method);
        T* raw = owner.get();
        entry.call = bindMethod(raw, method);
        entry.alive = std::weak_ptr<const void>(std::static_pointer_cast<const void>(owner));
        entry.tracked = true;
        entry.weak = useWeakReference;
        if (!useWeakReference) {
            entry.strongOwner = owner;
        }
        entry.priority = priority;
        addEntry(type, useCapture, std::move(entry));
    }

    template <class T, class E>
    void removeEventListener(const std::string& type, const T* owner, void (T::*method)(E&),
                             bool useCapture = false) {
        removeKey(type, useCapture, ListenerKey::of(owner, method));
    }
    template <class T, class E>
    void removeEventListener(const std::string& type, const std::shared_ptr<T>& owner, void (T::*method)(E&),
                             bool useCapture = false) {
        removeKey(type, useCapture, ListenerKey::of(owner.get(), method));
    }
    void removeEventListener(ListenerHandle& handle) { handle.remove(); }

    // Dispatches the event from this object. An event that was dispatched before is cloned first.
    // Returns false when a cancelable event had its default prevented.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(static_cast<Event&>(event)); }

    [[nodiscard]] bool hasEventListener(const std::string& type) const;
    // Whether a listener for the type sits on this object or on an ancestor it dispatches through.
    [[nodiscard]] bool willTrigger(const std::string& type) const;

    // Removes every registration on this object.
    void removeAllEventListeners();
    // Removes every registration of one type on this object, in both phases.
    void removeEventListenersOfType(const std::string& type);

protected:
    // The propagation path for display objects: ancestors from the parent up to the root, each kept
    // alive for the length of the dispatch. Plain dispatchers have none.
    virtual void collectAncestors(std::vector<std::shared_ptr<EventDispatcher>>& out) const;

    // The object that listeners see as target and current target (the object itself by default).
    [[nodiscard]] bool hasOwnListener(const std::string& type, bool capture) const;

private:
    friend class ListenerHandle;

    template <class T, class E>
    static std::function<void(Event&)> bindMethod(T* owner, void (T::*method)(E&)) {
        if constexpr (std::is_same_v<E, Event>) {
            return [owner, method](Event& e) { (owner->*method)(e); };
        } else {
            return [owner, method](Event& e) {
                auto* typed = dynamic_cast<E*>(&e);
                if (typed == nullptr) {
                    throw TypeError("Type Coercion failed: cannot convert " + e.toString() +
                                        " to the listener's event class",
                                    1034);
                }
                (owner->*method)(*typed);
            };
        }
    }

    template <class T> static std::weak_ptr<const void> lifeTokenOf(T* owner) {
        if constexpr (std::is_base_of_v<Trackable, T>) {
            return static_cast<const Trackable*>(owner)->lifeToken();
        } else {
            static_assert(
                requires { owner->weak_from_this(); },
                "a raw-pointer owner must be Trackable or enable_shared_from_this");
            auto w = owner->weak_from_this();
            if (w.expired()) {
                throw ArgumentError(
                    "addEventListener: owner is not held by a shared_ptr; derive it from Trackable");
            }
            return std::weak_ptr<const void>(std::static_pointer_cast<const void>(w.lock()));
        }
    }

    void addEntry(const std::string& type, bool capture, ListenerEntry entry);
    void removeKey(const std::string& type, bool capture, const ListenerKey& key);
    void invokeAt(EventDispatcher& node, Event& event, bool capture);

    ListenerTable& table();

    std::shared_ptr<ListenerTable> table_; // created on the first registration
};

} // namespace platform
