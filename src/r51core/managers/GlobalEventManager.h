#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/core/Trackable.h"
#include "r51core/managers/Process.h"

namespace r51core::managers {

// The process-wide bus of the display-list event model. Components that hold no reference to each
// other announce state changes here under plain string types.
//
// Listener identity is the dispatcher's: an owner and its method, or the handle returned for a
// callable. The same identity added twice for a type and phase is one registration; removing an
// unknown one changes nothing. Beside the dispatcher the bus keeps a record of what is registered
// through it, per type, for the leak report; the record holds nothing alive and forgets owners
// that are gone.
//
// Created on first use and never reset by a soft restart: each manager removes its own listeners.
class GlobalEventManager
    : public platform::Singleton<GlobalEventManager, platform::ProcessReset::Scope::Process>,
      public platform::Trackable {
    friend Singleton;

public:
    // A callable; its identity is the returned handle (remove it through removeEventListener so
    // that the record forgets it too; a handle removed directly also drops out of the report).
    platform::ListenerHandle addEventListener(const std::string& type,
                                              std::function<void(platform::Event&)> listener,
                                              bool useCapture = false, int priority = 0);
    void removeEventListener(platform::ListenerHandle& handle);

    // A method of a Trackable or enable_shared_from_this owner reached by raw pointer; never keeps
    // the owner alive. `useWeakReference` drops the registration once the owner is gone.
    template <class T, class E>
    void addEventListener(const std::string& type, T* owner, void (T::*method)(E&), bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) {
        dispatcher_.addEventListener(type, owner, method, useCapture, priority, useWeakReference);
        record(type, platform::ListenerKey::of(owner, method), lifeOf(owner));
    }
    // A method of a shared owner: a strong registration keeps it alive, a weak one does not.
    template <class T, class E>
    void addEventListener(const std::string& type, const std::shared_ptr<T>& owner, void (T::*method)(E&),
                          bool useCapture = false, int priority = 0, bool useWeakReference = false) {
        dispatcher_.addEventListener(type, owner, method, useCapture, priority, useWeakReference);
        record(type, platform::ListenerKey::of(owner.get(), method),
               std::weak_ptr<const void>(std::static_pointer_cast<const void>(owner)));
    }
    template <class T, class E>
    void removeEventListener(const std::string& type, const T* owner, void (T::*method)(E&),
                             bool useCapture = false) {
        dispatcher_.removeEventListener(type, owner, method, useCapture);
        forget(type, platform::ListenerKey::of(owner, method));
    }
    template <class T, class E>
    void removeEventListener(const std::string& type, const std::shared_ptr<T>& owner, void (T::*method)(E&),
                             bool useCapture = false) {
        removeEventListener(type, static_cast<const T*>(owner.get()), method, useCapture);
    }

    bool dispatchEvent(platform::Event& event) { return dispatcher_.dispatchEvent(event); }
    bool dispatchEvent(platform::Event&& event) { return dispatcher_.dispatchEvent(event); }
    [[nodiscard]] bool hasEventListener(const std::string& type) const {
        return dispatcher_.hasEventListener(type);
    }

    // The types with listeners still registered through the bus and how many callables each has.
    // Lines of types come in no fixed order.
    [[nodiscard]] std::string getReport() const;

    // Dispatches the event, then marks its type as happened for the life of the process.
    void dispatchInitializationEvent(platform::Event& event);
    void dispatchInitializationEvent(platform::Event&& event) { dispatchInitializationEvent(event); }
    // Runs `callBack` once every listed type has happened: at once when all have already (or the
    // list is empty), else when the last one arrives, whoever dispatches it.
    void waitOnInitializationEvents(const std::vector<std::string>& types, std::function<void()> callBack);
    // The bus's own listener for the awaited types.
    void handleInitializationEvent(platform::Event& event);

    // Back to the just-created state: no listeners, no marks, no waits.
    void reset();

private:
    GlobalEventManager() = default;

    struct RecordEntry {
        platform::ListenerKey key;
        std::weak_ptr<const void> alive; // for owner registrations
        platform::ListenerHandle handle; // for callables
        bool isHandle = false;
        [[nodiscard]] bool live() const;
    };
    struct InitRecord {
        bool happened = false;
        std::vector<std::shared_ptr<Process>> waiting;
    };
    struct Join {
        std::shared_ptr<Process> process;
        std::vector<std::string> pending;
    };

    template <class T> static std::weak_ptr<const void> lifeOf(T* owner) {
        if constexpr (std::is_base_of_v<platform::Trackable, T>) {
            return static_cast<const platform::Trackable*>(owner)->lifeToken();
        } else {
            return std::weak_ptr<const void>(
                std::static_pointer_cast<const void>(owner->weak_from_this().lock()));
        }
    }
    void record(const std::string& type, const platform::ListenerKey& key, std::weak_ptr<const void> alive);
    void forget(const std::string& type, const platform::ListenerKey& key);

    platform::EventDispatcher dispatcher_;
    std::map<std::string, std::vector<RecordEntry>> listeners_;
    std::map<std::string, InitRecord> initRecord_;
    std::unordered_map<const Process*, Join> joins_;
};

} // namespace r51core::managers
