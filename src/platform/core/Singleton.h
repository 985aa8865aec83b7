#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/ProcessReset.h"

namespace platform {

// What the process reset does with a singleton.
struct Tracked {};        // its `reset()` goes on the reset list when it is made (the default)
struct NothingToReset {}; // it keeps no state: nothing goes on the list
struct Remade {};         // held by a shared_ptr: the reset drops it and the next use makes another
struct RemadeShared {};   // Remade, and `instance()` hands out the shared_ptr itself

namespace detail {

// The qualified name of the type in a `__PRETTY_FUNCTION__` of a template with one type `T`.
std::string singletonTypeName(std::string_view prettyFunction);

template <class T> std::string qualifiedName() {
    return singletonTypeName(__PRETTY_FUNCTION__);
}

} // namespace detail

template <class T>
concept Resettable = requires(T& t) {
    t.reset();
};

template <class T>
concept ForgetsProcessState = requires(T& t) {
    t.forgetProcessState();
};

// The one way a class becomes a singleton reached through `T::instance()`:
//
//   class FrameManager : public platform::Singleton<FrameManager> {
//       friend Singleton; // or a public constructor taking `Token`, which only the class can make
//   ...
//
// `instance()` makes the object on first use and then puts its `reset()` on the process's reset
// list under the class's qualified name, in `Scope` (see ProcessReset): tracked once its
// constructor has returned, so what the constructor made is reset before it. A class whose
// `reset()` keeps something for the next start (the soft restart's reset) drops that in
// `forgetProcessState()`, tracked right after it as "<name> (process)" in `Scope::Process`.
// A class that must be held by a shared_ptr (it hands out `shared_from_this()`) makes itself in
// `static std::shared_ptr<T> makeInstance(Token)`; the base keeps that pointer for the process.
//
// `Remade` singletons are held by a shared_ptr (display objects that sit on the stage). The reset
// runs the class's static `resetInstance()` or `reset()`, which takes the object out with
// `release()` and tears it down (without either, the object is only dropped). The next
// `instance()` makes a new one: through `makeInstance(Token)` where the class has it, then its
// `instanceMade()` where it has one, once it is the instance; one whose `instanceStale()` says so
// is replaced the same way. `instance()` hands out a reference, or with `RemadeShared` the
// shared_ptr itself (`instancePtr()` in both).
//
// A class whose destructor would reach what is gone at exit (a GPU context) says
// `static constexpr bool NEVER_DESTROYED = true;` and is left to the process's end.
template <class T, ProcessReset::Scope Scope = ProcessReset::Scope::Start, class Kind = Tracked>
class Singleton {
    static constexpr bool remade = std::is_same_v<Kind, Remade> || std::is_same_v<Kind, RemadeShared>;
    static_assert(remade || std::is_same_v<Kind, Tracked> || std::is_same_v<Kind, NothingToReset>,
                  "a singleton is Tracked, Remade, RemadeShared or has NothingToReset");

protected:
    // Lets a class keep its constructor public (for make_shared and friends) and still be made
    // only by itself and this base.
    struct Token {
        explicit Token() = default;
    };

    Singleton() = default;
    ~Singleton() = default;

public:
    // Spelled out, not deduced, so that `&T::instance` names a function before its first call.
    using InstanceRef = std::conditional_t<std::is_same_v<Kind, RemadeShared>, const std::shared_ptr<T>&, T&>;

    static InstanceRef instance() {
        if constexpr (std::is_same_v<Kind, Remade>) {
            return static_cast<T&>(*instancePtr());
        } else if constexpr (std::is_same_v<Kind, RemadeShared>) {
            return instancePtr();
        } else {
            static T& object = make();
            return static_cast<T&>(object);
        }
    }

    static const std::shared_ptr<T>& instancePtr() requires remade {
        [[maybe_unused]] static const bool tracked = ProcessReset::track(
            detail::qualifiedName<T>(),
            [] {
                if constexpr (requires { T::resetInstance(); }) {
                    T::resetInstance();
                } else if constexpr (requires { T::reset(); }) {
                    T::reset();
                } else {
                    (void)release();
                }
            },
            Scope);
        auto& held = slot();
        bool stale = !held;
        if constexpr (requires { held->instanceStale(); }) {
            stale = stale || held->instanceStale();
        }
        if (stale) {
            held = makeShared();
            // Once it is the instance, so that what this starts finds it there.
            if constexpr (requires { held->instanceMade(); }) {
                held->instanceMade();
            }
        }
        return held;
    }

    // Whether a Remade singleton is there now (asking for it would make one).
    static bool isInstantiated() requires remade { return slot() != nullptr; }

protected:
    // Takes a Remade singleton out (null when there is none): the next `instance()` makes another.
    static std::shared_ptr<T> release() requires remade { return std::move(slot()); }

private:
    static std::shared_ptr<T>& slot() requires remade {
        static std::shared_ptr<T> held;
        return held;
    }

    static std::shared_ptr<T> makeShared() {
        if constexpr (requires { T::makeInstance(Token{}); }) {
            return T::makeInstance(Token{});
        } else {
            return std::make_shared<T>(Token{});
        }
    }

    static T& make() {
        static_assert(std::is_base_of_v<Singleton, T>, "T derives from Singleton<T, ...>");
        static_assert(std::is_same_v<Kind, NothingToReset> || Resettable<T>,
                      "a singleton has a public reset() that returns it to its just-created state, "
                      "or says NothingToReset");
        static T& object = store();
        if constexpr (std::is_same_v<Kind, Tracked>) {
            const std::string name = detail::qualifiedName<T>();
            ProcessReset::track(
                name, [] { object.reset(); }, Scope);
            if constexpr (ForgetsProcessState<T>) {
                ProcessReset::track(
                    name + " (process)", [] { object.forgetProcessState(); }, ProcessReset::Scope::Process);
            }
        }
        return object;
    }

    static T& store() {
        if constexpr (requires { T::makeInstance(Token{}); }) {
            static const std::shared_ptr<T> held = T::makeInstance(Token{});
            return *held;
        } else if constexpr (requires { requires T::NEVER_DESTROYED; }) {
            return *new T(construct());
        } else {
            static T object = construct();
            return object;
        }
    }

    static T construct() {
        if constexpr (requires { T(Token{}); }) {
            return T(Token{});
        } else {
            return T();
        }
    }
};

} // namespace platform
